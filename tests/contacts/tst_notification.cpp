/*
 * Tests the small alert windows that report sign-ins, messages and nudges, from the setting that
 * permits them to the pixels they paint. Most tests raise alerts through the static calls of
 * Notification, take the latest from its shared list of open alerts, and then drive it by hand
 * with a fake clock, synthetic mouse events or a direct call to its step or place method. Expected
 * positions assume one 1920 by 1080 screen, which must be chosen before the application starts.
 * The alert list, the setting, the skin and the clock are shared by the whole process, so they are
 * put back around each test row.
 */
#include "support/TestMain.h"

#include "AlertFixture.h"
#include "support/FakeClock.h"
#include "contacts/Notification.h"
#include "contacts/NotificationEvents.h"
#include "foundation/AppFontFamily.h"
#include "foundation/Settings.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPointer>
#include <QSignalSpy>

namespace {
// Runs during static initialisation, before main, so that the screen layout is settled before any
// application object reads it. The comma expression yields true whatever the call returns, and
// initTestCase checks that the layout took effect.
const bool screensChosen = (AlertFixture::useFixedScreens(), true);

// Sets the group before writing, since the entry goes into whichever group is current in Settings.
void setAlerts(const QString &value)
{
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(QStringLiteral("Notifications"), value);
}

// Relies on new alerts being appended to the list. The pointer is not owned: a test that lets the
// alert be deleted holds it in a QPointer instead, so that it reads as null afterwards.
Notification *newest()
{
    const QList<Notification *> &open = Notification::openAlerts();
    return open.isEmpty() ? nullptr : open.last();
}

// Rows of the image holding a pixel of the text colour given (the flat skin's
// background is white, so every non-white pixel left of the close image is text).
QList<int> inkRows(const QImage &image, bool (*isInk)(QRgb))
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        // Stops at column 119, short of the close image that begins at column 127. The image must
        // be at least 120 pixels wide.
        for (int x = 0; x < 120; ++x) {
            if (isInk(image.pixel(x, y))) {
                rows.append(y);
                // One pixel is enough, so each row is listed once and in rising order; callers use
                // the first and last entries as the top and bottom of the text.
                break;
            }
        }
    }
    return rows;
}

bool anyInk(QRgb p)
{
    // Compares alpha as well: qRgb gives an opaque value, so a white pixel that is not opaque
    // would count as ink.
    return p != qRgb(255, 255, 255);
}

bool blueInk(QRgb p)
{
    // The limits accept only nearly solid blue. An edge pixel blended half with white, about (128,
    // 128, 255), fails on red and green, so thin antialiased strokes may go uncounted.
    return qBlue(p) > 200 && qRed(p) < 120 && qGreen(p) < 120;
}
}

// Qt Test runs a slot once for each row of its _data companion, with init before and cleanup after
// every row. A failed check returns from the slot at once, so whatever must be undone belongs in
// cleanup or ahead of the checks.
class TestNotification : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(screensChosen);
        // Every expected rectangle below is derived from this geometry, so a different screen is
        // reported here once rather than as many puzzling failures later.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
        // The tests close windows over and over; closing the last one must not make Qt end the
        // run.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        // Restored for every row because option() writes other values and several tests switch to
        // the flat skin.
        setAlerts(QStringLiteral("yes"));
        AlertFixture::useDefaultSkin();
    }

    void cleanup()
    {
        // The real clock comes back first, then the open alerts go. The flush at the end also
        // removes alerts that were closed earlier and still wait for their deferred deletion, so
        // the next row starts with slot 1 free.
        FakeClock::remove();
        Notification::closeAll();
        AlertFixture::flushDeletes();
    }

    // Without a desktop shell the free area is the screen less 48 rows at the
    // bottom: rows 0..1031, so the anchor is (1904, 1024).
    void slotGeometry_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRect>("full");
        QTest::newRow("lowest") << 1 << QRect(1756, 904, 148, 120);
        QTest::newRow("second") << 2 << QRect(1756, 784, 148, 120);
        // Slot n has its top at 1024 - 120 * n, so slot 8 starts at 1024 - 960 = 64. A ninth would
        // start at -56, above the screen.
        QTest::newRow("highest that fits") << 8 << QRect(1756, 64, 148, 120);
    }

    void slotGeometry()
    {
        QFETCH(int, slot);
        QFETCH(QRect, full);
        // Slots are handed out from the bottom up, so reaching slot n takes n alerts; the newest
        // one is the one measured.
        for (int i = 0; i < slot; ++i)
            Notification::login(QString::number(i), QStringLiteral("Ann"));
        Notification *alert = newest();
        QVERIFY(alert);
        QCOMPARE(alert->slot(), slot);
        QCOMPARE(alert->anchor(), QPoint(1904, 1024));
        alert->place(120);
        QCOMPARE(alert->geometry(), full);
        // Growing keeps the bottom row and the right column where they are.
        alert->place(30);
        // The bottom row is inclusive: for slot 1 it is 1023, and 30 rows ending there start at
        // 1023 - 29 = 994.
        QCOMPARE(alert->geometry(), QRect(1756, full.bottom() - 29, 148, 30));
        // Heights are held within 1 to 120: 500 gives the full alert, and 0 below still leaves one
        // row.
        alert->place(500);
        QCOMPARE(alert->geometry(), full);
        alert->place(0);
        QCOMPARE(alert->geometry(), QRect(1756, full.bottom(), 148, 1));
    }

    // (1031 - 7) / 120 rounds down to 8: a burst of alerts shows eight of them.
    void burstFillsTheScreenOnly()
    {
        for (int i = 0; i < 20; ++i)
            Notification::speak(QString::number(i), QStringLiteral("Bob"), QStringLiteral("hello"));
        QCOMPARE(Notification::openAlerts().size(), 8);
        // Zero means that no slot is left, as real slots count from 1. The twelve alerts raised
        // beyond the eighth are dropped, not queued, so the list holds the first eight mails in
        // order.
        QCOMPARE(Notification::freeSlot(), 0);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Notification::openAlerts().at(i)->slot(), i + 1);
            QCOMPARE(Notification::openAlerts().at(i)->mail(), QString::number(i));
        }
    }

    // The next slot is one above the highest in use, and gaps lower down are not filled. With
    // slots 1, 2 and 3 taken and 1 given up, the next alert still gets 4; only when none is left
    // does counting restart at 1.
    void slotsAreNotReusedFromBelow()
    {
        for (int i = 0; i < 3; ++i)
            Notification::nudge(QString::number(i), QStringLiteral("Cy"));
        QCOMPARE(Notification::freeSlot(), 4);
        Notification *lowest = Notification::openAlerts().first();
        // Closing only schedules the deletion, so the pointer stays usable and the list keeps its
        // size until flushDeletes has run.
        lowest->dismiss();
        // A closed alert keeps its slot until Qt deletes it.
        QCOMPARE(Notification::openAlerts().size(), 3);
        AlertFixture::flushDeletes();
        QCOMPARE(Notification::openAlerts().size(), 2);
        Notification::login(QStringLiteral("9"), QStringLiteral("Dee"));
        QCOMPARE(newest()->slot(), 4);
        Notification::closeAll();
        QCOMPARE(Notification::freeSlot(), 1);
    }

    void startsOnePixelHighAndShown()
    {
        // With the clock held still no time passes between raising and measuring, so the alert is
        // seen at the very start of its slide.
        FakeClock::install(1000);
        Notification::login(QStringLiteral("5"), QStringLiteral("Ann"));
        Notification *alert = newest();
        QVERIFY(alert->isVisible());
        QCOMPARE(alert->geometry(), QRect(1756, 1023, 148, 1));
        QCOMPARE(alert->nextStepIn(), 15);
        const Qt::WindowFlags flags = alert->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        // Together with WA_ShowWithoutActivating this keeps the keyboard focus in the window the
        // user is working in when an alert appears.
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        // The window type is a value within a mask, not a single bit: Qt::Tool shares bits with
        // other types, so it is compared whole and not with testFlag.
        QCOMPARE(alert->windowType(), Qt::Tool);
        QVERIFY(alert->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(alert->testAttribute(Qt::WA_DeleteOnClose));
        // Without tracking, Qt sends move events only while a button is held, and hovering over
        // the text or the close image would go unnoticed.
        QVERIFY(alert->hasMouseTracking());
        QCOMPARE(alert->cursor().hotSpot(), QPoint(5, 0));
    }

    // The slide follows the clock: 450 ms up, ten seconds standing, 450 ms down.
    void slide_data()
    {
        QTest::addColumn<qint64>("t");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("next");
        QTest::newRow("0") << qint64(0) << 1 << 15;
        QTest::newRow("1") << qint64(1) << 1 << 15;
        // While rising, the height is 120 * t / 450 rounded down and never below 1: 4 ms gives
        // 1.07 and so 1, 225 ms gives 60, and 449 ms gives 119.7 and so 119.
        QTest::newRow("4") << qint64(4) << 1 << 15;
        QTest::newRow("225") << qint64(225) << 60 << 15;
        QTest::newRow("449") << qint64(449) << 119 << 15;
        // At full height one long wait replaces the 15 ms steps. It lasts until 10450, so a step
        // that comes at 5000 waits the remaining 5450.
        QTest::newRow("450") << qint64(450) << 120 << 10000;
        QTest::newRow("5000") << qint64(5000) << 120 << 5450;
        QTest::newRow("10449") << qint64(10449) << 120 << 1;
        QTest::newRow("10450") << qint64(10450) << 120 << 15;
        QTest::newRow("10675") << qint64(10675) << 60 << 15;
        // One millisecond before the end the height works out at 120 * 1 / 450, below one pixel,
        // yet the alert keeps one row and stays visible until it closes.
        QTest::newRow("10899") << qint64(10899) << 1 << 15;
    }

    void slide()
    {
        QFETCH(qint64, t);
        QFETCH(int, height);
        QFETCH(int, next);
        // A start other than zero makes sure that the height depends on the time since the alert
        // was raised, not on the clock's own reading.
        FakeClock::install(50000);
        Notification::login(QStringLiteral("5"), QStringLiteral("Ann"));
        QPointer<Notification> alert = newest();
        FakeClock::set(50000 + t);
        // Called directly rather than through the timer, so the result depends only on the clock
        // value set above, as if the step had come late or early.
        alert->step();
        QCOMPARE(alert->height(), height);
        QCOMPARE(alert->geometry().bottom(), 1023);
        QCOMPARE(alert->nextStepIn(), next);
        QVERIFY(alert->isVisible());
    }

    void slideEndsClosedAndDeleted()
    {
        FakeClock::install(0);
        Notification::login(QStringLiteral("5"), QStringLiteral("Ann"));
        QPointer<Notification> alert = newest();
        // 450 + 10000 + 450 = 10900 is the first moment past the slide down. The step then closes
        // the alert, and a wait of 0 shows that no further step is planned.
        FakeClock::set(10900);
        alert->step();
        QVERIFY(!alert->isVisible());
        QCOMPARE(alert->nextStepIn(), 0);
        // The alert could still be asked above because closing deletes it later, through the event
        // loop; only this flush makes the QPointer null.
        AlertFixture::flushDeletes();
        QVERIFY(alert.isNull());
        QVERIFY(Notification::openAlerts().isEmpty());
    }

    void closeAllDeletesAtOnce()
    {
        for (int i = 0; i < 3; ++i)
            Notification::speak(QString::number(i), QStringLiteral("Bob"), QStringLiteral("hi"));
        // The pointers are copied first because openAlerts() returns a reference to the live list,
        // which closeAll empties.
        QList<QPointer<Notification>> alerts;
        for (Notification *alert : Notification::openAlerts())
            alerts.append(alert);
        // No flush follows, on purpose: unlike dismiss, closeAll must have deleted the alerts by
        // the time it returns.
        Notification::closeAll();
        QVERIFY(Notification::openAlerts().isEmpty());
        for (const QPointer<Notification> &alert : alerts)
            QVERIFY(alert.isNull());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Notification *>(w));
    }

    void option_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("yes") << "yes" << 1;
        // Only the word yes, in any case, permits alerts; every other value here, the empty one
        // included, turns them off.
        QTest::newRow("capitals") << "YES" << 1;
        QTest::newRow("no") << "no" << 0;
        QTest::newRow("other") << "on" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void option()
    {
        QFETCH(QString, value);
        QFETCH(int, shown);
        setAlerts(value);
        Notification::login(QStringLiteral("1"), QStringLiteral("Ann"));
        Notification::speak(QStringLiteral("1"), QStringLiteral("Ann"), QStringLiteral("hi"));
        Notification::nudge(QStringLiteral("1"), QStringLiteral("Ann"));
        // All three come from the same mail and still give three alerts, so one does not replace
        // another.
        QCOMPARE(Notification::openAlerts().size(), 3 * shown);
    }

    void texts_data()
    {
        QTest::addColumn<int>("raise");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("sign-in") << 0 << "Ann" << "" << int(Notification::Login) << "Ann\nhas just signed in.";
        QTest::newRow("message") << 1 << "Bob" << "see you" << int(Notification::Message) << "Bob says:\nsee you";
        QTest::newRow("nudge") << 2 << "Cy" << "" << int(Notification::Nudge) << "Cy\nhas sent you a nudge.";
        // A place holder inside a name or a text is left alone.
        QTest::newRow("heading with %1") << 1 << "Eve%1 (Bank%2)" << "pay %1 now" << int(Notification::Message)
                                         << "Eve%1 (Bank%2) says:\npay %1 now";
        QTest::newRow("name with %1") << 0 << "%1%2" << "" << int(Notification::Login) << "%1%2\nhas just signed in.";
        // The carriage returns vanish and each line feed stays, so the empty line survives and the
        // lone return at the end adds no line.
        QTest::newRow("carriage returns") << 1 << "Bob" << "one\r\ntwo\r\n\r\nthree\r" << int(Notification::Message)
                                          << "Bob says:\none\ntwo\n\nthree";
    }

    void texts()
    {
        QFETCH(int, raise);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, text);
        // A negative number is used because the mail must come through as the exact string given.
        const QString mail = QStringLiteral("-1001234");
        if (raise == 0)
            Notification::login(mail, name);
        else if (raise == 1)
            Notification::speak(mail, name, message);
        else
            Notification::nudge(mail, name);
        Notification *alert = newest();
        QVERIFY(alert);
        QCOMPARE(int(alert->kind()), kind);
        QCOMPARE(alert->mail(), mail);
        QCOMPARE(alert->text(), text);
    }

    void closeArea_data()
    {
        QTest::addColumn<bool>("flatSkin");
        QTest::addColumn<QRect>("area");
        // The area is 13 by 13 with inclusive edges, so it covers columns 127 to 139 and rows 10
        // to 22. The click positions and the pixel checks below rest on these bounds.
        QTest::newRow("default skin") << false << QRect(127, 10, 13, 13);
        QTest::newRow("flat skin") << true << QRect(127, 10, 13, 13);
    }

    void closeArea()
    {
        QFETCH(bool, flatSkin);
        QFETCH(QRect, area);
        if (flatSkin)
            AlertFixture::useFlatSkin();
        Notification::login(QStringLiteral("1"), QStringLiteral("Ann"));
        QCOMPARE(newest()->closeArea(), area);
    }

    // What a press does: (kind, button, where) -> whether the chat is asked for and
    // whether the alert closes.
    void clicks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("closes");
        const QPoint body(40, 60);
        const QPoint closeCorner(127, 10);
        // The last pixel inside the area, 127 + 13 - 1 = 139 and 10 + 13 - 1 = 22. With the point
        // at column 126, just outside, it pins down both edges.
        const QPoint closeFar(139, 22);
        const QPoint besideClose(126, 10);
        // The first number is cast to Notification::Kind in clicks(), so reordering that
        // enumeration would change what these rows test. On the body only the left button acts,
        // and not for a nudge; on the close area any button tried here closes without opening a
        // chat.
        QTest::newRow("message, left") << 1 << int(Qt::LeftButton) << body << true << true;
        QTest::newRow("message, right") << 1 << int(Qt::RightButton) << body << false << false;
        QTest::newRow("message, middle") << 1 << int(Qt::MiddleButton) << body << false << false;
        QTest::newRow("sign-in, left") << 0 << int(Qt::LeftButton) << body << true << true;
        QTest::newRow("nudge, left") << 2 << int(Qt::LeftButton) << body << false << false;
        QTest::newRow("message, close corner") << 1 << int(Qt::LeftButton) << closeCorner << false << true;
        QTest::newRow("message, close far corner") << 1 << int(Qt::RightButton) << closeFar << false << true;
        QTest::newRow("nudge, close") << 2 << int(Qt::RightButton) << closeCorner << false << true;
        QTest::newRow("message, beside close") << 1 << int(Qt::LeftButton) << besideClose << true << true;
        QTest::newRow("nudge, beside close") << 2 << int(Qt::LeftButton) << besideClose << false << false;
    }

    void clicks()
    {
        QFETCH(int, kind);
        QFETCH(int, button);
        QFETCH(QPoint, at);
        QFETCH(bool, opens);
        QFETCH(bool, closes);
        QSignalSpy asked(NotificationEvents::instance(), &NotificationEvents::openConversation);
        Notification::showNotice(QStringLiteral("42"), QStringLiteral("text"), Notification::Kind(kind));
        QPointer<Notification> alert = newest();
        // A new alert is one pixel high, so without this the points used below would lie outside
        // it.
        alert->place(120);
        AlertFixture::enter(alert);
        AlertFixture::move(alert, at);
        AlertFixture::press(alert, at, Qt::MouseButton(button));
        QCOMPARE(asked.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(asked.first().first().toString(), QStringLiteral("42"));
        // Visibility is read before the flush, while a closed alert still exists; afterwards the
        // QPointer tells whether it was really deleted.
        QCOMPARE(alert->isVisible(), !closes);
        AlertFixture::flushDeletes();
        QCOMPARE(alert.isNull(), closes);
    }

    // A receiver of openConversation may close every alert (a session ending); the
    // clicked alert must not be touched afterwards.
    void clickWhoseReceiverClosesAll()
    {
        // The connection is direct, so closeAll deletes the alert while its own press handler is
        // still running.
        QMetaObject::Connection c = connect(NotificationEvents::instance(), &NotificationEvents::openConversation,
                                            this, []() { Notification::closeAll(); });
        Notification::speak(QStringLiteral("1"), QStringLiteral("Bob"), QStringLiteral("hi"));
        QPointer<Notification> alert = newest();
        alert->place(120);
        AlertFixture::press(alert, QPoint(40, 60), Qt::LeftButton);
        // Undone before the checks, since a failing check would return and leave the connection in
        // place to close the alerts of later tests.
        disconnect(c);
        QVERIFY(alert.isNull());
        QVERIFY(Notification::openAlerts().isEmpty());
    }

    void wrapLines_data()
    {
        const QFontMetrics metrics(QFont(appFontFamily(), 10));
        // Widths are measured, not written out, so the rows hold for whatever font is found.
        // wrapLines() must build the same font for them to fit.
        const int pair = metrics.horizontalAdvance(QStringLiteral("aa aa"));
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "aa aa" << pair << QStringList{"aa aa"};
        QTest::newRow("third word wraps") << "aa aa aa" << pair << QStringList{"aa aa", "aa"};
        // One pixel less than two words need puts each word on a line of its own, which fixes the
        // limit as inclusive: a line exactly as wide as the room stays whole.
        QTest::newRow("one short") << "aa aa aa" << pair - 1 << QStringList{"aa", "aa", "aa"};
        QTest::newRow("runs of spaces") << "  aa    aa  " << pair << QStringList{"aa aa"};
        QTest::newRow("paragraphs") << "aa\naa" << 500 << QStringList{"aa", "aa"};
        QTest::newRow("empty paragraph") << "aa\n\naa" << 500 << QStringList{"aa", "", "aa"};
        // A line feed ends one paragraph and opens another, so text that ends in one yields a last
        // empty line.
        QTest::newRow("trailing line feed") << "aa\n" << 500 << QStringList{"aa", ""};
        QTest::newRow("spaces only") << "   " << 500 << QStringList{""};
        QTest::newRow("tab stays in the word") << "aa\taa" << 500 << QStringList{"aa\taa"};
    }

    void wrapLines()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        const QFontMetrics metrics(QFont(appFontFamily(), 10));
        QCOMPARE(Notification::wrapLines(text, metrics, width), lines);
    }

    // A line as wide as the room by whole pixels is kept whole, also when its width in
    // fractions lies a little above.
    void lineThatJustFitsIsKept()
    {
        const QFont font(appFontFamily(), 10);
        const QFontMetrics metrics(font);
        const QFontMetricsF exact(font);
        QString text;
        // Which texts have such a width depends on the font, so several are tried; finding none
        // fails the test instead of letting it pass without checking anything.
        for (const char *candidate : {"har skickat en knuff", "envioute un zunido.", "has just signed in.", "ww www"}) {
            const QString line = QString::fromUtf8(candidate);
            if (exact.horizontalAdvance(line) > metrics.horizontalAdvance(line)) {
                text = line;
                break;
            }
        }
        QVERIFY2(!text.isEmpty(), "no line whose fractional width lies above its whole pixels");
        QCOMPARE(Notification::wrapLines(text, metrics, metrics.horizontalAdvance(text)), QStringList{text});
    }

    void overWideWordIsElided()
    {
        const QFontMetrics metrics(QFont(appFontFamily(), 10));
        // Far wider than the room of 128 pixels. Such a word gets its own line and is cut to one
        // line with an ellipsis, not spread over several, and the word after it starts afresh.
        const QString word(60, QLatin1Char('w'));
        const QStringList lines = Notification::wrapLines(QStringLiteral("hi ") + word + QStringLiteral(" yo"), metrics, 128);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("hi"));
        QVERIFY(lines.at(1).endsWith(QChar(0x2026)));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("www")));
        QVERIFY(metrics.horizontalAdvance(lines.at(1)) <= 128);
        QCOMPARE(lines.at(2), QStringLiteral("yo"));
    }

    // Only the lines that fit above the colour bar are kept, the last one ending in an
    // ellipsis within the width; what fits is kept as it is.
    void fittedLines_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("ellipsis");
        QTest::newRow("all fit") << 3 << 4 << 3 << false;
        QTest::newRow("exactly") << 4 << 4 << 4 << false;
        QTest::newRow("one too many") << 5 << 4 << 4 << true;
        QTest::newRow("many") << 9 << 2 << 2 << true;
        // With no room the result is empty, without even an ellipsis, which is why fittedLines()
        // returns before it asks for a last line.
        QTest::newRow("no room") << 2 << 0 << 0 << false;
    }

    void fittedLines()
    {
        QFETCH(int, count);
        QFETCH(int, room);
        QFETCH(int, kept);
        QFETCH(bool, ellipsis);
        const QFontMetrics metrics(QFont(appFontFamily(), 10));
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << QStringLiteral("line %1 wide wide").arg(i);
        // The room in pixels: whole lines plus a part of one more.
        const QStringList fitted = Notification::fittedLines(lines, metrics, 128, room * metrics.height() + metrics.height() / 2);
        QCOMPARE(fitted.size(), kept);
        for (int i = 0; i + 1 < kept; ++i)
            QCOMPARE(fitted.at(i), lines.at(i));
        if (kept == 0)
            return;
        QCOMPARE(fitted.last().endsWith(QChar(0x2026)), ellipsis);
        if (!ellipsis)
            QCOMPARE(fitted.last(), lines.at(kept - 1));
        else
            QVERIFY(fitted.last().startsWith(QStringLiteral("line %1").arg(kept - 1)));
    }

    // A last kept line that has no room for the ellipsis gives up its end for it.
    void ellipsisTakesTheEndOfAFullLine()
    {
        const QFontMetrics metrics(QFont(appFontFamily(), 10));
        QString full;
        while (metrics.horizontalAdvance(full + QLatin1Char('m')) <= 128)
            full += QLatin1Char('m');
        // Confirms the starting point: the longest run of m that fits leaves no space for the
        // ellipsis, so something has to be cut.
        QVERIFY(metrics.horizontalAdvance(full + QChar(0x2026)) > 128);
        const QStringList fitted
            = Notification::fittedLines({QStringLiteral("first"), full, QStringLiteral("third")}, metrics, 128,
                                        2 * metrics.height());
        QCOMPARE(fitted.size(), 2);
        QCOMPARE(fitted.first(), QStringLiteral("first"));
        QVERIFY(fitted.last().endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(fitted.last()) <= 128);
        // Without its ellipsis the line must be a plain beginning of the original. The size check
        // after it proves that at least one m was given up, not merely that the ellipsis was
        // added.
        QVERIFY(full.startsWith(fitted.last().chopped(1)));
        QVERIFY(fitted.last().size() <= full.size());
    }

    // A message of many lines (capitals and descenders in each) on the default skin: the
    // colour bar along the bottom and the rows below it are painted as under a short
    // message, untouched by text.
    void longMessageLeavesTheBarAlone()
    {
        Notification::speak(QStringLiteral("1"), QStringLiteral("Bob"), QStringLiteral("hi"));
        Notification::speak(QStringLiteral("1"), QStringLiteral("Bob"),
                            QStringLiteral("Jumpy\nQuay\nGypsy\nPlay\nJig\nYup\nQuip"));
        const QList<Notification *> &open = Notification::openAlerts();
        QCOMPARE(open.size(), 2);
        const QImage shortOne = AlertFixture::paint(open.at(0));
        const QImage longOne = AlertFixture::paint(open.at(1));
        const int barTop = Notification::textBottom;
        QCOMPARE(longOne.copy(0, barTop, 148, 120 - barTop), shortOne.copy(0, barTop, 148, 120 - barTop));
        // The text did reach down to the bar: its last line is drawn just above it.
        const QFontMetrics metrics(QFont(appFontFamily(), 10));
        // Counts the whole lines that fit between textTop and the bar and steps back one. If four
        // fit, the last starts three line heights below textTop.
        const int lastTop = Notification::textTop + ((barTop - Notification::textTop) / metrics.height() - 1) * metrics.height();
        QVERIFY(longOne.copy(0, lastTop, 120, metrics.height()) != shortOne.copy(0, lastTop, 120, metrics.height()));
    }

    // The sign-in alert of Ann: two lines, each centred, the first from row 42.
    void paintsCentredLines()
    {
        AlertFixture::useFlatSkin();
        Notification::login(QStringLiteral("1"), QStringLiteral("Ann"));
        const QImage image = AlertFixture::paint(newest());
        const QFontMetrics metrics(QFont(appFontFamily(), 10));
        const QList<int> rows = inkRows(image, anyInk);
        QVERIFY(!rows.isEmpty());
        QVERIFY(rows.first() >= 42);
        // The flat skin shows no ink in these columns below the text, so the last inked row has to
        // belong to the second line.
        QVERIFY(rows.last() < 42 + 2 * metrics.height());
        // Ink in both line bands, none between the background's top and row 42.
        QVERIFY(std::any_of(rows.begin(), rows.end(), [&](int y) { return y < 42 + metrics.height(); }));
        QVERIFY(std::any_of(rows.begin(), rows.end(), [&](int y) { return y >= 42 + metrics.height(); }));
        // Centred: the first line's ink is balanced around the middle column.
        int left = 148, right = -1;
        for (int y = 42; y < 42 + metrics.height(); ++y) {
            for (int x = 0; x < 120; ++x) {
                if (anyInk(image.pixel(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY(right > left);
        // Columns run from 0 to 147, so ink centred exactly has left + right = 147, for example 60
        // and 87. A difference of 4 in the sum allows the text to sit two pixels off centre.
        QVERIFY2(qAbs((left + right) - 147) <= 4, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
        // The close image is drawn at (127, 10) and nothing is drawn as a link.
        QCOMPARE(image.pixel(127, 10), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(139, 22), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(126, 10), qRgb(255, 255, 255));
        QVERIFY(inkRows(image, blueInk).isEmpty());
    }

    // Hovering a clickable alert draws its text as an underlined link; over the close
    // image the text is plain again and the active close image shows.
    void hover_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("link");
        QTest::newRow("sign-in") << int(Notification::Login) << true;
        QTest::newRow("message") << int(Notification::Message) << true;
        QTest::newRow("nudge") << int(Notification::Nudge) << false;
    }

    void hover()
    {
        QFETCH(int, kind);
        QFETCH(bool, link);
        AlertFixture::useFlatSkin();
        // The same text is used for every kind, so a difference in drawing can only come from the
        // kind.
        Notification::showNotice(QStringLiteral("1"), QStringLiteral("Ann\nhello"), Notification::Kind(kind));
        Notification *alert = newest();
        const QFontMetrics metrics(QFont(appFontFamily(), 10));

        AlertFixture::enter(alert);
        AlertFixture::move(alert, QPoint(40, 60));
        QImage image = AlertFixture::paint(alert);
        const QList<int> blue = inkRows(image, blueInk);
        QCOMPARE(!blue.isEmpty(), link);
        if (link) {
            // The underline: a blue row below the first line's baseline.
            QVERIFY(std::any_of(blue.begin(), blue.end(), [&](int y) {
                // "Ann" has no descenders, so blue between the baseline and the end of the first
                // line can only be the underline.
                return y > 42 + metrics.ascent() && y < 42 + metrics.height();
            }));
        }
        QCOMPARE(image.pixel(133, 16), qRgb(255, 0, 0));

        // The middle of the close area, 127 + 6 and 10 + 6. In the flat skin the plain close image
        // is red here and the active one green.
        AlertFixture::move(alert, QPoint(133, 16));
        image = AlertFixture::paint(alert);
        QVERIFY(inkRows(image, blueInk).isEmpty());
        QVERIFY(!inkRows(image, anyInk).isEmpty());
        QCOMPARE(image.pixel(133, 16), qRgb(0, 255, 0));

        // Leaving must clear both hover states, or an alert the pointer has left would go on
        // showing the active close image.
        AlertFixture::leave(alert);
        image = AlertFixture::paint(alert);
        QVERIFY(inkRows(image, blueInk).isEmpty());
        QCOMPARE(image.pixel(133, 16), qRgb(255, 0, 0));
    }

    // Lines with and without carriage returns paint the same.
    void carriageReturnsPaintAsLineFeeds()
    {
        AlertFixture::useFlatSkin();
        Notification::speak(QStringLiteral("1"), QStringLiteral("Bob"), QStringLiteral("one\r\n\r\ntwo"));
        Notification::speak(QStringLiteral("1"), QStringLiteral("Bob"), QStringLiteral("one\n\ntwo"));
        const QList<Notification *> &open = Notification::openAlerts();
        // Whole images are compared, so the empty line in the middle has to take the same height
        // in both.
        QCOMPARE(AlertFixture::paint(open.at(0)), AlertFixture::paint(open.at(1)));
    }
};

// Supplies main for the test class. The class is declared in this source with Q_OBJECT, so its moc
// output has to be included here, after the declaration.
QUILLOR_TEST_MAIN(TestNotification)
#include "tst_notification.moc"
