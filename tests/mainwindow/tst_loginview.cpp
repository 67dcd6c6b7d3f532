/*
 * Drives the sign-in view through its named child widgets and checks what it stores, requests,
 * lays out and paints; the avatar frame is checked pixel by pixel at the end. Settings fill the
 * form when a view is built or returns to status 0, and saving or a sign-in request writes the
 * edited form back. Status 0 is idle, 1 signing in and 2 signing out; the last two hide the form
 * and refuse requests. The painting cases compare with the skin colours and application version
 * set up once in initTestCase, so a case that changes either puts it back.
 */
#include "support/TestMain.h"

#include "TestSettings.h"
#include "TestSkin.h"
#include "foundation/Settings.h"
#include "mainwindow/AvatarFrame.h"
#include "mainwindow/LoginView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <cmath>

namespace {
// Channel-wise distance of two colours.
int distance(QColor a, QColor b)
{
    // The largest difference of the three channels, not their sum: (10, 20, 30) against (12, 15,
    // 30) gives 5. Alpha is ignored.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Linear mix for the expected colour of a gradient: t = 0 gives a, t = 1 gives b, and a channel
// going from 100 to 200 is 125 at t = 0.25. Callers keep t between 0 and 1.
QColor between(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Whether the phone box's line edit shows its whole example text: its room inside the
// line edit's margins of 2 against the text's width, rounded up as the line edit elides.
bool exampleFits(const LoginView &view)
{
    // Relies on the phone box being editable, since only then does a combo box have a line edit.
    const QLineEdit *edit = view.findChild<QComboBox *>(QStringLiteral("phoneBox"))->lineEdit();
    const double text = QFontMetricsF(edit->font()).horizontalAdvance(edit->placeholderText());
    // A text 150.2 pixels wide needs 151, so the line edit has to be at least 155 wide.
    return edit->width() - 4 >= std::ceil(text);
}

// An example number in a language with long words.
class LongExample : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that there is no translation here, so the other texts stay as
        // they are in the source. The source text must match the view's placeholder exactly for
        // the long example to take effect.
        if (qstrcmp(context, "LoginView") != 0 || qstrcmp(source, "Phone number, e.g. +34 600 123 456") != 0)
            return QString();
        return QStringLiteral("Telefonnummer mit Landesvorwahl, zum Beispiel +49 151 23456789");
    }
    // A translator without a loaded file reports itself as empty by default; this one computes its
    // text and has to say otherwise.
    bool isEmpty() const override { return false; }
};
}

class TestLoginView : public QObject
{
    Q_OBJECT

private:
    // These three must agree with the colour texts given to the "plain" skin, because the painting
    // cases compare grabbed pixels with them.
    const QColor background{250, 250, 240};
    const QColor skyTop{154, 215, 239};
    const QColor skyBottom{194, 236, 254};

    // The view shown in an active window, as the user meets it; its phone box.
    static QComboBox *showActive(LoginView &view)
    {
        view.resize(400, 600);
        view.show();
        view.activateWindow();
        // Focus and typing depend on an active window. QVERIFY returns without a value and cannot
        // be used in a function with a result, so a failure is passed on as null and the caller
        // verifies it.
        if (!QTest::qWaitForWindowActive(&view))
            return nullptr;
        return view.findChild<QComboBox *>(QStringLiteral("phoneBox"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        Settings::load();
        TestSkin::use(QStringLiteral("plain"),
                      {{QStringLiteral("BackGroundColor"), QStringLiteral("250,250,240")},
                       {QStringLiteral("LoginSkyTopColor"), QStringLiteral("154,215,239")},
                       {QStringLiteral("LoginSkyBottomColor"), QStringLiteral("194,236,254")}});
        // The view paints this version in its corner; versionMark counts on it being there.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
    }

    // The title in its own colour at 20 pixels; the other texts and the links in the
    // skin's text and link colours.
    void formStyle()
    {
        // The skin is switched before the view is built, and every colour differs from the others
        // so that a mixed-up entry shows.
        TestSkin::use(QStringLiteral("styled"),
                      {{QStringLiteral("BackGroundColor"), QStringLiteral("250,250,240")},
                       {QStringLiteral("LoginTitleColor"), QStringLiteral("200,10,20")},
                       {QStringLiteral("TextLoginColor"), QStringLiteral("40,50,60")},
                       {QStringLiteral("LoginLinkColor"), QStringLiteral("1,2,3")}});
        LoginView view;
        auto *title = view.findChild<QLabel *>(QStringLiteral("title"));
        QCOMPARE(title->font().pixelSize(), 20);
        // All three groups are checked so that the title keeps its colour in an inactive window or
        // when disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(title->palette().color(group, QPalette::WindowText), QColor(200, 10, 20));
        auto *subtitle = view.findChild<QLabel *>(QStringLiteral("subtitle"));
        QCOMPARE(subtitle->palette().color(QPalette::Active, QPalette::WindowText), QColor(40, 50, 60));
        QCOMPARE(subtitle->palette().color(QPalette::Active, QPalette::Link), QColor(1, 2, 3));
        const QList<QLabel *> labels = view.findChildren<QLabel *>();
        // The link colour sits in the rich text of a label, not only in the palette, so the markup
        // is searched. 1,2,3 becomes #010203 in hexadecimal.
        const bool linkStyled = std::any_of(labels.cbegin(), labels.cend(), [](QLabel *label) {
            return label->text().contains(QStringLiteral("style=\"color: #010203; text-decoration: none;\""));
        });
        QVERIFY(linkStyled);
        // The skin is shared by all cases, and the later ones expect the plain colours again.
        TestSkin::use(QStringLiteral("plain"),
                      {{QStringLiteral("BackGroundColor"), QStringLiteral("250,250,240")},
                       {QStringLiteral("LoginSkyTopColor"), QStringLiteral("154,215,239")},
                       {QStringLiteral("LoginSkyBottomColor"), QStringLiteral("194,236,254")}});
    }

    void fillForm_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("signInStatus");
        QTest::addColumn<QString>("remember");
        QTest::addColumn<QString>("autoSignIn");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("statusIndex");
        QTest::addColumn<bool>("autoChecked");
        QTest::addColumn<bool>("autoEnabled");
        QTest::addColumn<bool>("buttonEnabled");

        // The stored list is split at semicolons, and its first entry becomes the current text.
        QTest::newRow("two numbers") << "+34 600 1;555" << "online" << "yes" << "yes"
                                     << QStringList{"+34 600 1", "555"} << 0 << true << true << true;
        // The empty parts before, between and after the semicolons give no entries. This row also
        // shows that "hidden" selects index 1.
        QTest::newRow("empty fields dropped") << ";;612345678;" << "hidden" << "yes" << "yes"
                                              << QStringList{"612345678"} << 1 << true << true << true;
        // Anything but the exact word "hidden" selects index 0, so a capital letter is enough to
        // fall back to online.
        QTest::newRow("status compared exactly") << "1" << "Hidden" << "yes" << "yes" << QStringList{"1"} << 0
                                                 << true << true << true;
        QTest::newRow("auto compared exactly") << "1" << "online" << "yes" << "YES" << QStringList{"1"} << 0
                                               << false << true << true;
        // Automatic sign-in depends on remembering: without it the box is disabled but still shows
        // its stored tick.
        QTest::newRow("not remembered") << "1" << "online" << "no" << "yes" << QStringList{"1"} << 0 << true
                                        << false << true;
        // With no number to sign in with, the button is disabled while the check boxes stay as
        // stored.
        QTest::newRow("no number") << "" << "online" << "yes" << "yes" << QStringList{} << 0 << true << true
                                   << false;
    }

    void fillForm()
    {
        QFETCH(QString, login);
        QFETCH(QString, signInStatus);
        QFETCH(QString, remember);
        QFETCH(QString, autoSignIn);
        QFETCH(QStringList, items);
        QFETCH(int, statusIndex);
        QFETCH(bool, autoChecked);
        QFETCH(bool, autoEnabled);
        QFETCH(bool, buttonEnabled);

        TestSettings::put(QStringLiteral("Login"), login);
        TestSettings::put(QStringLiteral("SignInStatus"), signInStatus);
        TestSettings::put(QStringLiteral("SavePassword"), remember);
        TestSettings::put(QStringLiteral("AutoSignIn"), autoSignIn);
        LoginView view;
        auto *phone = view.findChild<QComboBox *>(QStringLiteral("phoneBox"));
        QStringList shown;
        for (int i = 0; i < phone->count(); ++i)
            shown << phone->itemText(i);
        QCOMPARE(shown, items);
        // value(0) gives an empty string for an empty list, which is what the box must show in the
        // row without a number.
        QCOMPARE(phone->currentText(), items.value(0));
        QCOMPARE(view.findChild<QComboBox *>(QStringLiteral("statusBox"))->currentIndex(), statusIndex);
        QCOMPARE(view.findChild<QCheckBox *>(QStringLiteral("rememberBox"))->isChecked(), remember == "yes");
        auto *automatic = view.findChild<QCheckBox *>(QStringLiteral("automaticBox"));
        QCOMPARE(automatic->isChecked(), autoChecked);
        QCOMPARE(automatic->isEnabled(), autoEnabled);
        QCOMPARE(view.findChild<QPushButton *>(QStringLiteral("signInButton"))->isEnabled(), buttonEnabled);
    }

    void saveForm_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        // The typed number is trimmed before it is compared, so " 600222 " matches the stored one
        // and moves instead of being added twice.
        QTest::newRow("used number moves to the front") << "600111;600222" << " 600222 " << "600222;600111";
        QTest::newRow("new number in front") << "600111" << "+34 600 333" << "+34 600 333;600111";
        // 7 goes to the front and both old copies are dropped, which leaves 7;8.
        QTest::newRow("every older copy removed") << "7;8;7" << "7" << "7;8";
        // Only the list is left alone for a blank number; the other fields are still saved, as the
        // checks after saveForm show for this row too.
        QTest::newRow("empty number keeps the list") << "600111;600222" << "  " << "600111;600222";
        QTest::newRow("first number") << "" << "600444" << "600444";
    }

    void saveForm()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, expected);

        TestSettings::put(QStringLiteral("Login"), stored);
        // A stored password is needed here to see that saving with the remember box cleared erases
        // it.
        TestSettings::put(QStringLiteral("Password"), QStringLiteral("secret"));
        TestSettings::put(QStringLiteral("SavePassword"), QStringLiteral("yes"));
        LoginView view;
        view.findChild<QComboBox *>(QStringLiteral("phoneBox"))->setEditText(typed);
        view.findChild<QComboBox *>(QStringLiteral("statusBox"))->setCurrentIndex(1);
        view.findChild<QCheckBox *>(QStringLiteral("rememberBox"))->setChecked(false);
        // Clearing the remember box has just disabled this one. A disabled box can still be
        // changed from code, so the "no" expected below comes from this line.
        view.findChild<QCheckBox *>(QStringLiteral("automaticBox"))->setChecked(false);
        view.saveForm();
        QCOMPARE(TestSettings::get(QStringLiteral("Login")), expected);
        QCOMPARE(TestSettings::get(QStringLiteral("Password")), QString());
        QCOMPARE(TestSettings::get(QStringLiteral("SignInStatus")), QStringLiteral("hidden"));
        QCOMPARE(TestSettings::get(QStringLiteral("SavePassword")), QStringLiteral("no"));
        QCOMPARE(TestSettings::get(QStringLiteral("AutoSignIn")), QStringLiteral("no"));
    }

    void rememberDisablesAutomatic()
    {
        TestSettings::put(QStringLiteral("SavePassword"), QStringLiteral("yes"));
        TestSettings::put(QStringLiteral("AutoSignIn"), QStringLiteral("yes"));
        LoginView view;
        auto *remember = view.findChild<QCheckBox *>(QStringLiteral("rememberBox"));
        auto *automatic = view.findChild<QCheckBox *>(QStringLiteral("automaticBox"));
        remember->setChecked(false);
        QVERIFY(!automatic->isEnabled());
        // Disabling must not clear the tick: the choice is still saved as "yes" and is in force
        // again once remembering is switched back on.
        QVERIFY(automatic->isChecked());
        view.saveForm();
        QCOMPARE(TestSettings::get(QStringLiteral("AutoSignIn")), QStringLiteral("yes"));
        remember->setChecked(true);
        QVERIFY(automatic->isEnabled());
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("requested");

        // The last column tells whether a request may go out: it takes a number that is not blank
        // and the idle status.
        QTest::newRow("number") << "+34 600 123 456" << 0 << true;
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("blanks") << "   " << 0 << false;
        QTest::newRow("while signing in") << "600123" << 1 << false;
        QTest::newRow("while signing out") << "600123" << 2 << false;
    }

    void signIn()
    {
        QFETCH(QString, typed);
        QFETCH(int, status);
        QFETCH(bool, requested);

        TestSettings::put(QStringLiteral("Login"), QStringLiteral("999"));
        LoginView view;
        QComboBox *phone = showActive(view);
        QVERIFY(phone);
        auto *button = view.findChild<QPushButton *>(QStringLiteral("signInButton"));
        phone->setEditText(typed);
        view.setStatus(status);
        // Setting status 0 fills the form from the settings, so the typed text is replaced by the
        // stored 999. That is why the text is entered a second time below.
        if (status == 0)
            QCOMPARE(phone->currentText(), QStringLiteral("999"));
        phone->setEditText(typed);
        button->setFocus();

        QString firstWhenAsked;
        // Reads the stored list at the moment of the signal. The slot runs within the emission, so
        // this shows that the form is saved before the request goes out, not after.
        connect(&view, &LoginView::connectRequested, this, [&]() {
            firstWhenAsked = TestSettings::get(QStringLiteral("Login")).section(';', 0, 0);
        });
        QSignalSpy spy(&view, &LoginView::connectRequested);
        QSignalSpy qr(&view, &LoginView::connectQrRequested);
        QTest::keyClick(phone, Qt::Key_Return);
        view.signIn();
        // The Return key and the direct call are two ways to the same request, so an accepted row
        // counts 2.
        QCOMPARE(spy.count(), requested ? 2 : 0);
        QCOMPARE(qr.count(), 0);
        if (requested) {
            QCOMPARE(firstWhenAsked, typed.trimmed());
        } else {
            // A refused request must not save either, so the list is still the one stored at the
            // start.
            QCOMPARE(TestSettings::get(QStringLiteral("Login")), QStringLiteral("999"));
            // The focus is checked only when idle, because in the other two states the phone box
            // is hidden.
            if (status == 0)
                QVERIFY(phone->hasFocus());
        }
    }

    // A number typed in full signs in as typed, although an older entry of the list
    // begins with it (say, one mistyped with a digit too many).
    void typedNumberIsNotCompleted()
    {
        // The longer number stands first, so inline completion, which an editable combo box does
        // by default, would extend the typed one to it.
        TestSettings::put(QStringLiteral("Login"), QStringLiteral("+1 555 01009;+1 555 0100"));
        LoginView view;
        QComboBox *phone = showActive(view);
        QVERIFY(phone);
        phone->lineEdit()->clear();
        phone->setFocus();
        // Sent key by key because completion reacts to typing; setting the text from code would
        // not put it to the test.
        QTest::keyClicks(phone, QStringLiteral("+1 555 0100"));
        QCOMPARE(phone->currentText(), QStringLiteral("+1 555 0100"));
        QSignalSpy spy(&view, &LoginView::connectRequested);
        QTest::keyClick(phone, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        // The number as typed moves to the front, and the longer one stays in the list as an entry
        // of its own.
        QCOMPARE(TestSettings::get(QStringLiteral("Login")), QStringLiteral("+1 555 0100;+1 555 01009"));
    }

    void qrLink_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QString>("storedWhenAsked");

        QTest::newRow("idle with a number") << 0 << "611222333" << true << "611222333;999";
        // Signing in by QR code needs no number. The request goes out all the same and the stored
        // list is left as it was.
        QTest::newRow("idle without a number") << 0 << "" << true << "999";
        // While busy the signal never comes, so the recorded text stays empty.
        QTest::newRow("signing in") << 1 << "611222333" << false << "";
        QTest::newRow("signing out") << 2 << "611222333" << false << "";
    }

    void qrLink()
    {
        QFETCH(int, status);
        QFETCH(QString, typed);
        QFETCH(bool, requested);
        QFETCH(QString, storedWhenAsked);

        TestSettings::put(QStringLiteral("Login"), QStringLiteral("999"));
        LoginView view;
        view.setStatus(status);
        view.findChild<QComboBox *>(QStringLiteral("phoneBox"))->setEditText(typed);
        QString stored;
        connect(&view, &LoginView::connectQrRequested, this,
                [&]() { stored = TestSettings::get(QStringLiteral("Login")); });
        QSignalSpy spy(&view, &LoginView::connectQrRequested);
        QSignalSpy phoneSpy(&view, &LoginView::connectRequested);
        // Emitting the label's signal stands in for a click. The link's target is arbitrary here,
        // since the view must react whatever it is.
        Q_EMIT view.findChild<QLabel *>(QStringLiteral("qrLink"))->linkActivated(QStringLiteral("anything"));
        QCOMPARE(spy.count(), requested ? 1 : 0);
        QCOMPARE(phoneSpy.count(), 0);
        QCOMPARE(stored, storedWhenAsked);
    }

    void formVisibleOnlyWhenIdle()
    {
        LoginView view;
        view.resize(400, 600);
        view.show();
        auto *phone = view.findChild<QComboBox *>(QStringLiteral("phoneBox"));
        auto *site = view.findChild<QLabel *>(QStringLiteral("websiteLink"));
        // Idle comes last, so the widgets have to reappear after having been hidden.
        for (int status : {1, 2, 0}) {
            view.setStatus(status);
            QCOMPARE(phone->isVisible(), status == 0);
            QCOMPARE(site->isVisible(), status == 0);
        }
        // Back to idle the form is filled from the settings again.
        TestSettings::put(QStringLiteral("Login"), QStringLiteral("612000111"));
        // Leaving idle and coming back is what triggers the refill; the setting alone was changed
        // behind the view's back.
        view.setStatus(1);
        view.setStatus(0);
        QCOMPARE(phone->currentText(), QStringLiteral("612000111"));
    }

    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        QTest::newRow("minimum width") << 400 << 640;
        QTest::newRow("wide") << 700 << 900;
        // Exactly at a limit: the column starts at (236 - 217) / 2 = 9 and ends at 226, which is
        // width - 10, so the phone box has no room to grow.
        QTest::newRow("narrow") << 236 << 640;
        // Narrower than the column itself: (200 - 217) / 2 truncates to -8, so the column begins
        // left of the view.
        QTest::newRow("very narrow") << 200 << 500;
        // Lower than the form needs, so the website link is placed by the needed height and not by
        // the view's.
        QTest::newRow("short") << 400 << 300;
    }

    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, height);

        LoginView view;
        view.resize(width, height);
        view.show();
        auto geometryOf = [&](const char *name) { return view.findChild<QWidget *>(QLatin1String(name))->geometry(); };
        const QRect subtitle = geometryOf("subtitle");
        const QRect phone = geometryOf("phoneBox");
        const QRect label = geometryOf("statusLabel");
        const QRect box = geometryOf("statusBox");
        const QRect remember = geometryOf("rememberBox");
        const QRect automatic = geometryOf("automaticBox");
        const QRect button = geometryOf("signInButton");
        const QRect site = geometryOf("websiteLink");
        auto centre = [](const QRect &r) { return r.top() + r.height() / 2.0; };

        const int x0 = (width - 217) / 2;
        // The subtitle stops growing at a view width of 400: 380 pixels for 400 and for 700, but
        // 180 for 200.
        QCOMPARE(subtitle.width(), std::min(width, 400) - 20);
        QCOMPARE(phone.x(), x0);
        // The column's width, or more for the example number where the margin has room.
        if (x0 + 217 >= width - 10) {
            QCOMPARE(phone.width(), 217);
        } else {
            QVERIFY(phone.width() >= 217);
            QVERIFY(phone.right() < width - 10);
            QVERIFY(exampleFits(view));
        }
        const int lineHeight = QFontMetrics(view.findChild<QLabel *>(QStringLiteral("subtitle"))->font()).height();
        // 219 holds for a subtitle of one line; each further line pushes the phone box down. With
        // lines of 17 pixels and a subtitle of 34, it starts at 236.
        QCOMPARE(phone.y(), 219 + std::max(subtitle.height() - lineHeight, 0));

        // The vertical centre of the status row, from which the rows below are measured.
        // QRect::bottom() is the last row inside the box, so a box at 219 with height 25 ends at
        // 243 and y is 270.5. Widgets sit on whole pixels, hence the tolerance of half a pixel.
        double y = phone.bottom() + 27.5;
        QVERIFY(std::abs(centre(label) - y) <= 0.5);
        // Label, gap of 6 and status box share a row only if they end at least 10 pixels before
        // the right edge.
        const bool beside = x0 + label.width() + box.width() + 6 <= width - 10;
        if (beside) {
            QCOMPARE(box.x(), label.x() + label.width() + 6);
            QVERIFY(std::abs(centre(box) - y) <= 0.5);
        } else {
            // Otherwise the box gets a row of its own, indented by 8, and everything below moves
            // down by its height plus 4.
            QCOMPARE(box.x(), x0 + 8);
            QVERIFY(box.y() > label.y());
            y += box.height() + 4;
        }
        QVERIFY(std::abs(centre(remember) - (y + 36)) <= 0.5);
        QVERIFY(std::abs(centre(automatic) - (y + 64)) <= 0.5);
        // The added 0.5 rounds to the nearest pixel when the cast truncates: y = 270.5 gives 383.5
        // and so 383.
        QCOMPARE(button.y(), int(y + 88 + 24.5 + 0.5));
        QCOMPARE(button.x(), (width - button.width()) / 2);

        // The least height that keeps the link clear of the button. The link is centred 24.5 above
        // the bottom of the view, or of this height if the view is lower.
        const int needed = button.y() + button.height() + 60;
        QCOMPARE(site.x(), 21);
        QVERIFY(std::abs(centre(site) - (std::max(height, needed) - 24.5)) <= 0.5);
        QVERIFY(site.top() > button.bottom());
        // The height needed depends on how the subtitle wraps, so it can be compared with the
        // minimum only at the minimum's own width.
        if (width == 400)
            QCOMPARE(view.minimumSizeHint(), QSize(400, needed));
    }

    // An example number longer than the margin allows widens the view's minimum, at
    // which it fits, and narrower it no longer does.
    void longExampleWidensTheMinimum()
    {
        // Installed before the view is built, so that the view takes its example from here from
        // the start.
        LongExample example;
        QCoreApplication::installTranslator(&example);
        LoginView view;
        view.show();
        const QSize minimum = view.minimumSizeHint();
        QVERIFY(minimum.width() > 400);
        view.resize(minimum);
        QVERIFY(exampleFits(view));
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("phoneBox"))->geometry().right() < minimum.width() - 10);
        // One pixel less must be too narrow, which shows that the minimum is no wider than the
        // example needs.
        view.resize(minimum.width() - 1, minimum.height());
        const bool fitsNarrower = exampleFits(view);
        // The result is kept in a variable so that the translator is gone before the last check,
        // which leaves the function when it fails.
        QCoreApplication::removeTranslator(&example);
        QVERIFY(!fitsNarrower);
    }

    void narrowWidthWrapsTheSubtitle()
    {
        // Two views of the same height, so the width alone makes the difference: the extra
        // subtitle height has to show up unchanged in the position of the phone box.
        LoginView wide;
        wide.resize(400, 640);
        wide.show();
        LoginView narrow;
        narrow.resize(200, 640);
        narrow.show();
        const int wideHeight = wide.findChild<QLabel *>(QStringLiteral("subtitle"))->height();
        const int narrowHeight = narrow.findChild<QLabel *>(QStringLiteral("subtitle"))->height();
        QVERIFY(narrowHeight > wideHeight);
        QCOMPARE(narrow.findChild<QWidget *>(QStringLiteral("phoneBox"))->y() -
                     wide.findChild<QWidget *>(QStringLiteral("phoneBox"))->y(),
                 narrowHeight - wideHeight);
    }

    void paintedStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sky");
        QTest::newRow("idle") << 0 << true;
        QTest::newRow("signing in") << 1 << false;
        QTest::newRow("signing out") << 2 << false;
    }

    void paintedStates()
    {
        QFETCH(int, status);
        QFETCH(bool, sky);

        LoginView view;
        view.resize(400, 560);
        view.setStatus(status);
        // grab() renders the view without showing it, so no window has to be on screen.
        const QImage image = view.grab().toImage();
        // The top band starts at the sky colour, brightened by the rays and the glow.
        QCOMPARE(image.pixelColor(200, 0) != background, sky);
        if (sky) {
            // The tolerance is wide at the top because rays and glow lighten the sky colour there;
            // the bottom band is close to its plain colour and gets only 3.
            QVERIFY(distance(image.pixelColor(5, 0), skyTop) <= 40);
            QVERIFY(distance(image.pixelColor(5, 559), skyBottom) <= 3);
            // Row 391, the last before 70 % of the height, is still plain, so the lower band
            // starts no higher than row 392.
            QCOMPARE(image.pixelColor(5, int(0.7 * 560) - 1), background);
        } else {
            QCOMPARE(image.pixelColor(5, 559), background);
        }
        // Between the bands the plain background shows.
        QCOMPARE(image.pixelColor(5, 87), background);
        QCOMPARE(image.pixelColor(5, 200), background);
    }

    void versionMark()
    {
        LoginView view;
        view.resize(400, 560);
        // Signing in paints no sky, so the corner is plain apart from the mark.
        view.setStatus(1);
        // Grabs the view anew at each call and therefore sees the version as it is then. It counts
        // the painted pixels in the lower right corner.
        auto marked = [&]() {
            const QImage image = view.grab().toImage();
            int count = 0;
            for (int y = 530; y < 560; ++y)
                for (int x = 300; x < 400; ++x)
                    count += image.pixelColor(x, y) != background;
            // Nothing within the 7 pixels on the right and 6 at the bottom.
            for (int y = 0; y < 560; ++y)
                for (int x = 393; x < 400; ++x)
                    if (image.pixelColor(x, y) != background)
                        return -1;
            return count;
        };
        QVERIFY(marked() > 0);
        // With no version the count must drop to 0, which also shows that the pixels counted
        // before belonged to the mark.
        QCoreApplication::setApplicationVersion(QString());
        QCOMPARE(marked(), 0);
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
    }

    void signingOutTextBelowTheAnimation()
    {
        // Only the height of the animation's first frame is needed, to work out where the text may
        // begin.
        QMovie movie(Settings::readEntrySkinFile(QStringLiteral("login-ani.mng")));
        movie.jumpToFrame(0);
        const int top = movie.currentPixmap().height() + 37;

        // The version mark would widen the painted area to the right and spoil the test for
        // centring, so it is switched off for the grab.
        QCoreApplication::setApplicationVersion(QString());
        LoginView view;
        view.resize(400, 560);
        view.setStatus(2);
        const QImage image = view.grab().toImage();
        // Put back right after the grab, ahead of the checks, because a failing one returns at
        // once.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
        // Start values outside the picture: -1 means that no painted row was found yet, and left
        // and right close in on the first painted pixel.
        int first = -1;
        int left = 400;
        int right = -1;
        // Ends after the first row holding a pixel that is not background.
        for (int y = 0; y < 560 && first < 0; ++y)
            for (int x = 0; x < 400; ++x)
                if (image.pixelColor(x, y) != background)
                    first = y;
        for (int y = 0; y < 560; ++y)
            for (int x = 0; x < 400; ++x)
                if (image.pixelColor(x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // Nothing may be painted above the text, so an animation drawn in this state would make
        // the first painted row too small.
        QVERIFY(first >= top);
        // The 20 pixels allow for the empty space that a font leaves above its letters.
        QVERIFY(first < top + 20);
        // One line, centred.
        QVERIFY(std::abs((left + right) / 2.0 - 199.5) <= 2);
    }

    void avatarFrame_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("middle");

        // The two pixel-exact edges of the picture, left and right side.
        QTest::newRow("outer edge") << QPoint(10, 50) << QColor("#e5f6fa") << QColor("#cdd5da");
        QTest::newRow("inner edge") << QPoint(11, 50) << QColor("#87a5ac") << QColor("#81898c");
        QTest::newRow("outer edge right") << QPoint(109, 30) << QColor("#e5f6fa") << QColor("#cdd5da");
        QTest::newRow("inner edge right") << QPoint(108, 30) << QColor("#87a5ac") << QColor("#81898c");
    }

    void avatarFrame()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, top);
        QFETCH(QColor, middle);

        AvatarFrame frame;
        QCOMPARE(frame.size(), QSize(120, 120));
        const QImage image = frame.grab().toImage();
        // The picture starts at row 12 and is 96 high, and the colour runs from top to middle over
        // its first half. Row 30 gives 18 / 96 / 0.5 = 0.375, where the outer edge's red has gone
        // from 229 to 220.
        const double t = (pixel.y() - 12) / 96.0 / 0.5;
        QVERIFY2(distance(image.pixelColor(pixel), between(top, middle, t)) <= 2,
                 qPrintable(image.pixelColor(pixel).name()));
    }

    void avatarPicture()
    {
        AvatarFrame frame;
        const QImage image = frame.grab().toImage();
        // Ground beside the shoulders, near the bottom of the picture.
        const QColor ground = between(QColor("#baccd7"), QColor("#c1d6e3"), ((104 - 12) / 96.0 - 0.65) / 0.35);
        QVERIFY(distance(image.pixelColor(14, 104), ground) <= 2);
        // The head's highlight, at the centre of its radial gradient.
        QVERIFY(distance(image.pixelColor(55, 35), QColor("#f4f6f7")) <= 3);
        // The shoulders' light band, 40 % across.
        QVERIFY(distance(image.pixelColor(54, 90), QColor("#e2e5e7")) <= 6);
    }
};

QUILLOR_TEST_MAIN(TestLoginView)
#include "tst_loginview.moc"
