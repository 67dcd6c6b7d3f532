/*
 * Shows the sign-in form, or an animation or text while signing in or out, depending on
 * currentStatus: 0 for the form, 1 for connecting, 2 for disconnecting. Settings hold the form's
 * lasting values: fillForm() reads them whenever the form returns, and saveForm() writes them
 * before a request signal goes out. loadLanguage() and loadSkin() can run again at any time and
 * end by restyling and placing the form. The connecting and disconnecting screens have no widgets
 * of their own; paintEvent() draws them.
 */
#include "mainwindow/LoginView.h"

#include "foundation/AppFontFamily.h"
#include "foundation/Settings.h"
#include "foundation/StatusIcon.h"
#include "mainwindow/AvatarFrame.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QConicalGradient>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {
// Adds 0.5 and truncates: the rounding of the form's layout.
int half(double v)
{
    // A half goes up for positive values: 147.5 becomes 148. Negative values would be cut towards
    // zero instead.
    return int(v + 0.5);
}
}

LoginView::LoginView(QWidget *parent) : QWidget(parent)
{
    // Promises Qt that paintEvent() covers the whole area, which it does by filling it with the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    signingIn.setFont(appFontFamily(), 10, 63);
    signingOut.setFont(appFontFamily(), 10, 63);

    form = new QWidget(this);
    avatar = new AvatarFrame(form);
    title = new QLabel(form);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    subtitle = new QLabel(form);
    subtitle->setObjectName(QStringLiteral("subtitle"));
    subtitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    subtitle->setWordWrap(true);

    phoneBox = new QComboBox(form);
    phoneBox->setObjectName(QStringLiteral("phoneBox"));
    phoneBox->setEditable(true);
    // Return must not add the typed text to the list; saveForm() decides what is stored and in
    // which order.
    phoneBox->setInsertPolicy(QComboBox::NoInsert);
    // No completion inline: a number typed in full and signed in with Return stays the
    // number typed, not a longer one of the list that begins like it.
    phoneBox->setCompleter(nullptr);
    phoneBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    phoneBox->setMinimumContentsLength(14);

    statusLabel = new QLabel(form);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusBox = new QComboBox(form);
    statusBox->setObjectName(QStringLiteral("statusBox"));
    // As wide as its longest text: "Appear Offline" and most of its translations are
    // longer than eight characters.
    statusBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    statusBox->setMinimumContentsLength(8);
    // The order is fixed: loadLanguage() and fillForm() address these entries as 0 and 1. The
    // texts come from loadLanguage(), while the data strings are what gets saved, independent of
    // the language.
    statusBox->addItem(StatusIcon::icon(StatusIcon::Online), QString(), QStringLiteral("online"));
    statusBox->addItem(StatusIcon::icon(StatusIcon::AppearOffline), QString(), QStringLiteral("hidden"));
    // Lets the shortcut letter in the label's text move the focus to the box.
    statusLabel->setBuddy(statusBox);

    rememberBox = new QCheckBox(form);
    rememberBox->setObjectName(QStringLiteral("rememberBox"));
    automaticBox = new QCheckBox(form);
    automaticBox->setObjectName(QStringLiteral("automaticBox"));

    qrLink = new QLabel(form);
    qrLink->setObjectName(QStringLiteral("qrLink"));
    qrLink->setTextFormat(Qt::RichText);
    qrLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);

    signInButton = new QPushButton(form);
    signInButton->setObjectName(QStringLiteral("signInButton"));
    signInButton->setMinimumWidth(110);

    websiteLink = new QLabel(this);
    websiteLink->setObjectName(QStringLiteral("websiteLink"));
    websiteLink->setTextFormat(Qt::RichText);

    connect(phoneBox, &QComboBox::editTextChanged, this, &LoginView::refreshButton);
    connect(phoneBox->lineEdit(), &QLineEdit::returnPressed, this, &LoginView::signIn);
    // Signing in automatically is offered only with a remembered session. The check mark itself
    // stays when the box is greyed out.
    connect(rememberBox, &QCheckBox::toggled, automaticBox, &QCheckBox::setEnabled);
    connect(qrLink, &QLabel::linkActivated, this, [this](const QString &) {
        if (currentStatus != 0)
            return;
        // The choices are kept for a QR sign-in as well. No phone number is needed on this path.
        saveForm();
        Q_EMIT connectQrRequested();
    });
    connect(signInButton, &QPushButton::clicked, this, &LoginView::signIn);
    connect(websiteLink, &QLabel::linkActivated, this,
            [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });

    loadLanguage();
    loadSkin();
    currentStatus = 0;
    if (animation)
        animation->setPaused(true);
    fillForm();
    form->show();
    websiteLink->show();
    update();
}

LoginView::~LoginView()
{
    // The movie is created without a parent, so nothing else deletes it.
    delete animation;
}

// t = 0 gives a and t = 1 gives b, with each channel rounded. For 51 and 255 at 0.55 the sum is 51
// + 112.2 + 0.5, which gives 163. A t far enough outside 0 to 1 drives a channel out of range and
// yields an invalid colour.
QColor LoginView::mix(const QColor &a, const QColor &b, double t)
{
    const int r = int(a.red() + (b.red() - a.red()) * t + 0.5);
    const int g = int(a.green() + (b.green() - a.green()) * t + 0.5);
    const int bl = int(a.blue() + (b.blue() - a.blue()) * t + 0.5);
    if (r < 0 || r > 255 || g < 0 || g > 255 || bl < 0 || bl > 255)
        return QColor();
    return QColor(r, g, bl);
}

void LoginView::refreshButton()
{
    signInButton->setEnabled(!phoneBox->currentText().trimmed().isEmpty());
}

// Reached by the button and by Return in the phone field. Return works even while the button is
// disabled, so the empty number is tested again here.
void LoginView::signIn()
{
    if (currentStatus != 0)
        return;
    if (phoneBox->currentText().trimmed().isEmpty()) {
        phoneBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The signal carries no data, so the number and choices have to be in the settings before it
    // is sent.
    saveForm();
    Q_EMIT connectRequested();
}

void LoginView::setStatus(int status)
{
    currentStatus = status;
    if (animation) {
        // A movie that has run out must be started again; a paused one continues from its present
        // frame.
        if (status == 1 && animation->state() == QMovie::NotRunning)
            animation->start();
        animation->setPaused(status != 1);
    }
    if (status == 0)
        fillForm();
    form->setVisible(status == 0);
    websiteLink->setVisible(status == 0);
    update();
}

void LoginView::fillForm()
{
    Settings::setGroup(QStringLiteral("Settings"));
    const QStringList numbers =
        Settings::readEntry(QStringLiteral("Login"), QString()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Clearing and refilling would call refreshButton() for passing states. It is called once by
    // hand below, when the text is final.
    phoneBox->blockSignals(true);
    phoneBox->clear();
    phoneBox->addItems(numbers);
    phoneBox->setEditText(numbers.isEmpty() ? QString() : numbers.first());
    statusBox->setCurrentIndex(
        Settings::readEntry(QStringLiteral("SignInStatus"), QStringLiteral("online")) == QLatin1String("hidden") ? 1
                                                                                                                  : 0);
    rememberBox->setChecked(Settings::rememberSession());
    automaticBox->setChecked(Settings::readEntry(QStringLiteral("AutoSignIn"), QStringLiteral("yes")) ==
                             QLatin1String("yes"));
    // Set explicitly, because setChecked() emits toggled() only when the state really changes.
    automaticBox->setEnabled(rememberBox->isChecked());
    refreshButton();
    phoneBox->blockSignals(false);
}

void LoginView::saveForm()
{
    Settings::setGroup(QStringLiteral("Settings"));
    const QString number = phoneBox->currentText().trimmed();
    if (!number.isEmpty()) {
        QStringList numbers =
            Settings::readEntry(QStringLiteral("Login"), QString()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // The number moves to the front without leaving a duplicate: with "A;B;C" stored, signing
        // in with C saves "C;A;B". fillForm() then shows C first. An empty number leaves the list
        // as it is.
        numbers.removeAll(number);
        numbers.prepend(number);
        Settings::writeEntry(QStringLiteral("Login"), numbers.join(QLatin1Char(';')));
    }
    Settings::setRememberSession(rememberBox->isChecked());
    Settings::writeEntry(QStringLiteral("AutoSignIn"),
                         automaticBox->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
    Settings::writeEntry(QStringLiteral("SignInStatus"), statusBox->currentData().toString());
    Settings::writeEntry(QStringLiteral("Password"), QString());
}

void LoginView::loadLanguage()
{
    signingIn.setText(tr("Signing In..."));
    signingOut.setText(tr("Signing Out..."));
    title->setText(tr("Sign in"));
    subtitle->setText(tr("Enter your phone number to start chatting"));
    phoneBox->lineEdit()->setPlaceholderText(tr("Phone number, e.g. +34 600 123 456"));
    statusLabel->setText(tr("Sign in &as:"));
    statusBox->setItemText(0, tr("Online"));
    statusBox->setItemText(1, tr("Appear Offline"));
    rememberBox->setText(tr("&Remember me"));
    automaticBox->setText(tr("Sign me in a&utomatically"));
    signInButton->setText(tr("&Sign In"));
    // The two links get their translated text in styleForm(), and new texts change the size hints
    // placeForm() works with. Both calls are therefore needed after a change of language.
    styleForm();
    placeForm();
    update();
}

void LoginView::loadSkin()
{
    background = Settings::readEntrySkinColor(QStringLiteral("BackGroundColor"),
                                              QGuiApplication::palette().color(QPalette::Base));
    skyTop = Settings::readEntrySkinColor(QStringLiteral("LoginSkyTopColor"), QStringLiteral("154,215,239"));
    skyGlow = Settings::readEntrySkinColor(QStringLiteral("LoginSkyGlowColor"), QStringLiteral("108,204,241"));
    skyBottom = Settings::readEntrySkinColor(QStringLiteral("LoginSkyBottomColor"), QStringLiteral("194,236,254"));
    textColor = Settings::readEntrySkinColor(QStringLiteral("TextLoginColor"), QStringLiteral("51,51,51"));

    delete animation;
    // Deleting the old movie also ends its connection. A file that cannot be read leaves a movie
    // without frames, and the painting code treats its picture as having no height.
    animation = new QMovie(Settings::readEntrySkinFile(QStringLiteral("login-ani.mng")));
    connect(animation, &QMovie::frameChanged, this, [this](int) { update(); });
    // Started even when it is paused right after, so that the first frame is loaded.
    // paintDisconnecting() needs that frame's height.
    animation->start();
    if (currentStatus != 1)
        animation->setPaused(true);

    styleForm();
    placeForm();
    update();
}

void LoginView::styleForm()
{
    const QColor titleColor =
        Settings::readEntrySkinColor(QStringLiteral("LoginTitleColor"), QStringLiteral("29,47,127"));
    const QColor linkColor = Settings::readEntrySkinColor(QStringLiteral("LoginLinkColor"), QStringLiteral("67,132,192"));

    const QList<QWidget *> styled = {subtitle, statusLabel, rememberBox, automaticBox, qrLink, websiteLink};
    for (QWidget *w : styled) {
        QPalette pal = w->palette();
        // Active and inactive get the same colours, so the form does not change when its window
        // loses focus.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, QPalette::WindowText, textColor);
            pal.setColor(group, QPalette::Link, linkColor);
        }
        // Disabled text moves 55% of the way towards the background. It shows on the automatic
        // sign-in box while "Remember me" is off.
        pal.setColor(QPalette::Disabled, QPalette::WindowText, mix(textColor, background, 0.55));
        w->setPalette(pal);
    }

    QPalette titlePalette = title->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        titlePalette.setColor(group, QPalette::WindowText, titleColor);
    title->setPalette(titlePalette);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    title->setFont(titleFont);

    const QString style = QStringLiteral("color: %1; text-decoration: none;").arg(linkColor.name());
    const QString anchor = QStringLiteral("<a href=\"%1\" style=\"%2\">%3</a>");
    // All three values go into one arg() call, so a percent sign inside an address or a style is
    // not taken for another placeholder. The translation is escaped because the label reads its
    // text as HTML. "qr" is only a marker, as the handler ignores the link it receives.
    qrLink->setText(anchor.arg(QStringLiteral("qr"), style, tr("Sign in with a QR code").toHtmlEscaped()));
    websiteLink->setText(anchor.arg(MainWindow::website(), style, tr("Quillor website").toHtmlEscaped()));
}

void LoginView::placeForm()
{
    // The form fills the view from (0, 0), so positions inside it equal positions in the view.
    // arrange() relies on this for the website link, which is a child of the view itself.
    form->setGeometry(0, 0, width(), height());
    arrange(width(), true);
}

// Walks down the form once, either placing the widgets or only measuring, and returns the height
// needed. Sharing the walk keeps minimumSizeHint() in agreement with the real layout; a new row
// has to advance y in both modes.
int LoginView::arrange(int W, bool apply) const
{
    if (apply)
        avatar->setGeometry((W - avatar->width()) / 2, 13, avatar->width(), avatar->height());

    const int titleHeight = title->sizeHint().height();
    if (apply)
        title->setGeometry(0, half(159 - titleHeight / 2.0), W, titleHeight);

    const int tw = std::min(W, 400) - 20;
    const int subtitleHeight = subtitle->heightForWidth(tw);
    const int lineHeight = QFontMetrics(subtitle->font()).height();
    if (apply)
        subtitle->setGeometry((W - tw) / 2, half(182.5 - lineHeight / 2.0), tw, subtitleHeight);
    // Further lines of a wrapped subtitle push everything below it down by their height. With a
    // single line nothing moves.
    const int extra = std::max(subtitleHeight - lineHeight, 0);

    // The column is 217 wide and centred. At W = 400 it starts at 91, so reach() allows widths
    // from 217 to 299: 250 stays 250, and 350 is cut to 299.
    const int x0 = (W - 217) / 2;
    // A control whose text is longer than the column reaches into the margin.
    const auto reach = [x0, W](int needed) { return std::max(217, std::min(needed, W - 10 - x0)); };
    const int phoneTop = 219 + extra;
    const int phoneHeight = std::max(phoneBox->sizeHint().height(), 23);
    if (apply)
        phoneBox->setGeometry(x0, phoneTop, reach(phoneWidth()), phoneHeight);
    // From here on y is the vertical centre of a row, not its top. With a box 23 high at 219, the
    // status row is centred on 268.5.
    double y = (phoneTop + phoneHeight - 1) + 27.5;

    const QSize label = statusLabel->sizeHint();
    if (apply)
        statusLabel->setGeometry(x0, half(y - label.height() / 2.0), label.width(), label.height());
    const QSize box = statusBox->sizeHint();
    // Label and box share a row if they fit with a gap of 6 and a margin of 10; at W = 400 they
    // may take 293 together. Otherwise the box goes below the label, indented by 8, and the later
    // rows move down by its height plus 4.
    if (x0 + label.width() + box.width() + 6 <= W - 10) {
        if (apply)
            statusBox->setGeometry(x0 + label.width() + 6, half(y - box.height() / 2.0), box.width(), box.height());
    } else {
        if (apply)
            statusBox->setGeometry(x0 + 8, half(y + label.height() / 2.0 + 4), box.width(), box.height());
        y += box.height() + 4;
    }

    const auto boxWidth = [&reach](const QWidget *box) { return reach(box->sizeHint().width()); };
    y += 36;
    const int rememberHeight = rememberBox->sizeHint().height();
    if (apply)
        rememberBox->setGeometry(x0, half(y - rememberHeight / 2.0), boxWidth(rememberBox), rememberHeight);
    y += 28;
    const int automaticHeight = automaticBox->sizeHint().height();
    if (apply)
        automaticBox->setGeometry(x0, half(y - automaticHeight / 2.0), boxWidth(automaticBox), automaticHeight);
    y += 24;
    const QSize qr = qrLink->sizeHint();
    if (apply)
        qrLink->setGeometry(x0, half(y - qr.height() / 2.0), qr.width(), qr.height());

    // With a one-line subtitle, a phone box 23 high and a single status row, y is 356.5 and the
    // button starts at 381. At a height of 23 the form then needs 464.
    const int b = half(y + 24.5);
    const QSize hint = signInButton->sizeHint();
    // Centred at the width the button really takes: its minimum width of 110 wins
    // over a narrower hint.
    const int bw = std::max({hint.width(), 75, signInButton->minimumWidth()});
    const int bh = std::max(hint.height(), 23);
    if (apply)
        signInButton->setGeometry((W - bw) / 2, b, bw, bh);
    const int needed = b + bh + 60;

    if (apply) {
        const QSize site = websiteLink->sizeHint();
        // Centred 24.5 above the bottom edge. In a view shorter than needed it keeps its place
        // below the button and is cut off, instead of sliding up over the form.
        websiteLink->setGeometry(21, half(std::max(height(), needed) - 24.5 - site.height() / 2.0), site.width(),
                                 site.height());
    }
    return needed;
}

// The phone box as wide as its example number: the text with the line edit's
// margins, and what the box's frame and arrow take beside its edit field.
int LoginView::phoneWidth() const
{
    QStyleOptionComboBox option;
    option.initFrom(phoneBox);
    option.editable = true;
    // The width here is only a trial value. What the style leaves for the edit field is subtracted
    // from it, giving the room for frame and arrow: a field of 190 would mean 27.
    option.rect = QRect(0, 0, 217, std::max(phoneBox->sizeHint().height(), 23));
    const QRect field =
        phoneBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, phoneBox);
    const QLineEdit *edit = phoneBox->lineEdit();
    const QMargins margins = edit->textMargins();
    // Rounded up: the line edit elides a text whose fractional width exceeds its room.
    const int text = int(std::ceil(QFontMetricsF(edit->font()).horizontalAdvance(edit->placeholderText()))) +
                     margins.left() + margins.right() + 4; // the line edit's own margin of 2 on each side
    return std::max(phoneBox->sizeHint().width(), option.rect.width() - field.width() + text);
}

// At least 400 wide, and wide enough that the column's widest control fits beside its
// left edge x0 = (W - 217) / 2 with 10 to spare: W - x0 >= widest + 10.
QSize LoginView::minimumSizeHint() const
{
    const int widest = std::max({phoneWidth(), rememberBox->sizeHint().width(), automaticBox->sizeHint().width(),
                                 qrLink->sizeHint().width()});
    // The 198 relies on x0 being rounded down. For a widest control of 320, W is 442 and x0 is
    // 112, which leaves 330, exactly 320 + 10. Up to 299 the minimum of 400 is enough.
    const int W = std::max(400, 2 * widest - 198);
    // The height is measured at this same width, because wrapping of the subtitle and the status
    // row depends on it.
    return QSize(W, arrange(W, false));
}

void LoginView::resizeEvent(QResizeEvent *)
{
    placeForm();
}

void LoginView::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    QPainter p(this);
    p.fillRect(0, 0, W, H, background);
    if (currentStatus == 0)
        paintSky(&p);

    const QString version = QCoreApplication::applicationVersion();
    if (!version.isEmpty()) {
        QColor pen = Settings::readEntrySkinTextColor(QStringLiteral("ContactTextColor"), Qt::black, background);
        pen.setAlphaF(0.45);
        p.setPen(pen);
        p.setFont(QFont(appFontFamily(), 8, QFont::Normal, false));
        // A QRect made from two points includes both, so the text ends 7 pixels from the right
        // edge and 6 from the bottom.
        p.drawText(QRect(QPoint(0, 0), QPoint(W - 8, H - 7)), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("v") + version);
    }

    if (currentStatus == 2)
        paintDisconnecting(&p);
    else if (currentStatus == 1)
        paintConnecting(&p);
}

void LoginView::paintSky(QPainter *p)
{
    const int W = width();
    const int H = height();

    QLinearGradient band(0, 0, 0, 87);
    // Pairs of position and share of background. The last is pure background, so the band runs
    // into the plain area below without a visible edge.
    const double stops[][2] = {{0, 0}, {0.14, 0.16}, {0.25, 0.34}, {0.43, 0.54}, {0.66, 0.78}, {0.83, 0.91}, {1, 1}};
    for (const auto &s : stops)
        band.setColorAt(s[0], mix(skyTop, background, s[1]));
    p->fillRect(0, 0, W, 87, band);

    const qreal d = devicePixelRatioF();
    // Rays and glow get an image of their own because the fade below erases by alpha; done
    // directly on the view, it would erase the band as well. The image has device pixels, so it
    // stays sharp on scaled screens.
    QImage overlay(qRound(W * d), qRound(87 * d), QImage::Format_ARGB32_Premultiplied);
    overlay.setDevicePixelRatio(d);
    overlay.fill(Qt::transparent);
    {
        QPainter o(&overlay);
        o.setRenderHint(QPainter::Antialiasing, true);
        const QRectF whole(0, 0, W, 87);

        QConicalGradient rays(W / 2.0, -52.2, 0);
        // Even stops are clear and odd ones faintly white, giving 14 rays round the circle. The
        // count of 28 must stay even, so that first and last stop match where the circle closes.
        for (int i = 0; i <= 28; ++i)
            rays.setColorAt(i / 28.0, QColor(255, 255, 255, i % 2 ? 40 : 0));
        o.fillRect(whole, rays);

        QRadialGradient glow(W / 2.0, 0, 0.42 * W);
        QColor clear = skyGlow;
        clear.setAlpha(0);
        glow.setColorAt(0, skyGlow);
        glow.setColorAt(1, clear);
        o.save();
        o.translate(W / 2.0, 0);
        // Flattens the round glow into an ellipse: at W = 400 it reaches 168 to each side but only
        // about 50 down. The height of 290 shrinks to 87, the height of the band.
        o.scale(1, 0.3);
        o.translate(-W / 2.0, 0);
        o.fillRect(QRectF(0, 0, W, 290), glow);
        o.restore();

        // Keeps what is already drawn in proportion to the alpha of the new fill, whose colour
        // does not matter. At 0.6 of the height about 24% is left, and at the bottom nothing.
        o.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, 0, 0, 87);
        fade.setColorAt(0, QColor(0, 0, 0, 255));
        fade.setColorAt(0.6, QColor(0, 0, 0, 60));
        fade.setColorAt(1, QColor(0, 0, 0, 0));
        o.fillRect(whole, fade);
    }
    // Drawn after the inner block, so that the painter on the image has finished.
    p->drawImage(0, 0, overlay);

    const int y0 = int(0.7 * H);
    QLinearGradient bottom(0, y0, 0, H);
    // Starts with the background colour, so the lower 30% begins to tint without an edge.
    bottom.setColorAt(0, background);
    bottom.setColorAt(1, skyBottom);
    p->fillRect(QRect(QPoint(0, y0), QPoint(W - 1, H - 1)), bottom);
}

void LoginView::paintConnecting(QPainter *p)
{
    const QPixmap frame = animation ? animation->currentPixmap() : QPixmap();
    const QSize size = frame.deviceIndependentSize().toSize();
    if (!frame.isNull())
        p->drawPixmap(int(std::floor((width() - size.width()) / 2.0)), 26, frame);
    // The picture starts at 26, so the text follows 11 below it. Without a picture the height is 0
    // and the text starts at 37.
    paintCentered(p, signingIn, size.height() + 37);
}

void LoginView::paintDisconnecting(QPainter *p)
{
    // The picture is not drawn here, but its height still counts, so the text stands at the same
    // height as while signing in.
    const int frameHeight = animation ? animation->currentPixmap().deviceIndependentSize().toSize().height() : 0;
    paintCentered(p, signingOut, frameHeight + 37);
}

// Breaks the text at spaces, filling a line until the next word would exceed the width. The
// metrics must belong to the font set here, or lines would break and centre wrongly.
void LoginView::paintCentered(QPainter *p, TextPoints &text, int top)
{
    const int W = width();
    p->setFont(text.font);
    p->setPen(textColor);
    const QFontMetrics &fm = text.metrics;

    QStringList lines;
    QString line;
    bool started = false;
    for (const QString &word : text.text.split(QLatin1Char(' '))) {
        // A flag marks the first word, since an empty line could also come from an empty word
        // between two spaces.
        if (!started) {
            line = word;
            started = true;
            continue;
        }
        const QString longer = line + QLatin1Char(' ') + word;
        if (fm.horizontalAdvance(longer) <= W) {
            line = longer;
        } else {
            lines << line;
            // A word wider than the view is not split; it gets its own line and sticks out on both
            // sides.
            line = word;
        }
    }
    if (started)
        lines << line;

    for (const QString &l : lines) {
        // drawText() expects the baseline, so the ascent is added to the top of the line. Rounding
        // down keeps the position consistent when a line is too wide and the offset is negative.
        p->drawText(int(std::floor((W - fm.horizontalAdvance(l)) / 2.0)), top + fm.ascent(), l);
        top += fm.height();
    }
}
