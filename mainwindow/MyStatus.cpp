/*
 * Draws the header with the user's own status picture, name and status word, and offers a menu to
 * change status or name. A menu choice only emits a signal; the display changes when showStatus or
 * setName is called, so it shows what was reported and not what was clicked. Colours and pictures
 * come from the skin and words from the translation, and both can be reloaded at any time. The
 * texts are measured and placed again at each paint, so a new name, font or width needs no more
 * than a repaint.
 */
#include "mainwindow/MyStatus.h"

#include "foundation/AppFontFamily.h"
#include "foundation/ColourBar.h"
#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "foundation/StatusIcon.h"
#include "mainwindow/CursorImages.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {
// The bar and the decoration are laid out for at least this width.
constexpr int minimumLayoutWidth = 171;
// Texts never start left of this.
constexpr int textLeft = 53;

// Draws the shown form of the text, so setWidth has to be called before. The y value is the
// baseline, which is why callers add the ascent to a top edge.
void drawPoints(QPainter *painter, const TextPoints &text, int x, int baseline)
{
    painter->setFont(text.font);
    painter->setPen(text.color);
    painter->drawText(QPoint(x, baseline), text.shown);
}
}

MyStatus::MyStatus(QWidget *parent) : QWidget(parent)
{
    setCursor(CursorImages::hand());
    // Qt no longer clears the widget before painting, so paintEvent must fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    decoration = QPixmap(dataPath(QStringLiteral("skins/default/linux.png")));

    const QString family = appFontFamily();
    nameText.setFont(family, 12, 63);
    caption.setFont(family, 10, 50);
    statusText.setFont(family, 10, 50);
    caption.color = QColor(128, 128, 128);

    menu = new QMenu(this);
    insertStatus(StatusIcon::icon(StatusIcon::Online), 0);
    insertStatus(StatusIcon::icon(StatusIcon::AppearOffline), 3);
    menu->addSeparator();
    QAction *rename = menu->addAction(QString());
    connect(rename, &QAction::triggered, this, &MyStatus::personalSettings);
    // Shares the map with the status values 0 and 3, so its key must differ from any status added
    // there.
    actions.insert(9, rename);

    // Comes after the menu is filled, because it uses the actions 0, 3 and 9 without a null check.
    loadLanguage();
    loadSkin();
}

// The value serves both as the key for setting the text later and as the argument of the signal.
void MyStatus::insertStatus(const QIcon &icon, int value)
{
    QAction *action = menu->addAction(icon, QString());
    connect(action, &QAction::triggered, this, [this, value]() { Q_EMIT setStatus(value); });
    actions.insert(value, action);
}

void MyStatus::loadSkin()
{
    // The pictures are replaced inside the same members, so statusImage, which points at one of
    // them, stays valid.
    onlineImage = QPixmap(Settings::readEntrySkinFile(QStringLiteral("onlinehigh.png")));
    decoration = QPixmap(Settings::readEntrySkinFile(QStringLiteral("linux.png")));
    offlineImage = QPixmap(Settings::readEntrySkinFile(QStringLiteral("offlinehigh.png")));
    awayImage = QPixmap(Settings::readEntrySkinFile(QStringLiteral("awayhigh.png")));

    // Read before the text colours, whose look-ups take the background as an argument.
    background = Settings::readEntrySkinColor(QStringLiteral("BackGroundColor"),
                                              QGuiApplication::palette().color(QPalette::Base));
    textColor = Settings::readEntrySkinTextColor(QStringLiteral("StatusTextColor"), QColor(0, 0, 0), background);
    nameText.color = textColor;
    statusText.color = textColor;
    caption.color =
        Settings::readEntrySkinTextColor(QStringLiteral("StatusLabelColor"), QColor(128, 128, 128), background);
    update();
}

void MyStatus::showStatus(int status)
{
    currentStatus = status;
    switch (status) {
    case 0:
        statusText.setText(QLatin1Char('(') + tr("Online") + QLatin1Char(')'));
        statusImage = &onlineImage;
        break;
    case 1:
        statusText.setText(QLatin1Char('(') + tr("Away") + QLatin1Char(')'));
        statusImage = &awayImage;
        break;
    case 3:
        statusText.setText(QLatin1Char('(') + tr("Appear Offline") + QLatin1Char(')'));
        statusImage = &offlineImage;
        break;
    // For another value, such as 2, the previous word and picture stay.
    default:
        break;
    }
    update();
}

void MyStatus::setName(QString name)
{
    nameText.setText(name);
    update();
}

void MyStatus::loadLanguage()
{
    caption.setText(tr("My Status:"));
    actions.value(0)->setText(tr("Online"));
    actions.value(3)->setText(tr("Appear Offline"));
    actions.value(9)->setText(tr("Change My Name..."));
    // Builds the status word again in the new language.
    showStatus(currentStatus);
}

// Qt numbers the buttons 1 for left, 2 for right and 4 for middle, so one comparison is enough.
void MyStatus::mouseReleaseEvent(QMouseEvent *event)
{
    // The left and the right button; the middle one and the extra buttons do nothing.
    if (event->button() > Qt::RightButton)
        return;
    menu->popup(mapToGlobal(QPoint(19, height() - 1)));
}

void MyStatus::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    // In a widget 150 wide the bar and decoration are placed as if it had 171, and their right
    // part is cut off.
    const int L = std::max(W, minimumLayoutWidth);
    QPainter painter(this);
    painter.fillRect(0, 0, W, H, background);

    ColourBar::paint(painter, H - 3, {32, L - 67, L - 45, L - 23}, L - 2);

    // The menu arrow, a small triangle pointing down.
    for (int row = 0; row < 4; ++row)
        painter.fillRect(QRect(32 + row, H - 15 + row, 9 - 2 * row, 1), textColor);
    // The tip of the arrow: the rows above are 9, 7, 5 and 3 wide, each starting one pixel further
    // right.
    painter.fillRect(QRect(36, H - 11, 1, 1), textColor);

    if (statusImage)
        painter.drawPixmap(1, 1, *statusImage);
    painter.drawPixmap(L - 3 - decoration.width(), H - 7 - decoration.height(), decoration);

    paintTexts(&painter);
}

void MyStatus::paintTexts(QPainter *painter)
{
    const int W = width();
    const int H = height();

    caption.setWidth(W - textLeft);
    drawPoints(painter, caption, 52, H - 40 + caption.metrics.ascent());

    const int right = W - 3 - decoration.width();
    const int wordWidth = statusText.metrics.horizontalAdvance(statusText.text);
    const int nameWidth = nameText.metrics.horizontalAdvance(nameText.text);
    // The word follows the name by 4 pixels but stops short of the decoration. With right at 229,
    // a word of 60 and a name of 80, it starts at 137; with a name of 200, at 169, leaving the
    // name 116.
    const int wordLeft = std::min(std::max(right - wordWidth, textLeft), nameWidth + 57);

    statusText.setWidth(right - wordLeft);
    // Lines up the lower edges of the two texts to within one pixel, though their fonts differ in
    // size.
    drawPoints(painter, statusText, wordLeft,
               H - 26 + nameText.metrics.height() - statusText.metrics.height() + statusText.metrics.ascent());

    nameText.setWidth(wordLeft - textLeft);
    drawPoints(painter, nameText, textLeft, H - 25 + nameText.metrics.ascent());
}
