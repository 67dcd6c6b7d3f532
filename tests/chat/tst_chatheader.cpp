/*
 * Checks the words under a chat's title, the pixels of the window's frame and bands, and when the
 * minute timer repaints. The text tests are data-driven: rows go either to the static lastSeenText
 * with a fixed clock, or through the setters of a fresh ChatWindow whose subtitle is then
 * compared. The painting tests read pixels back from an image and take positions and colours from
 * ChatWindowProbe. The English translator installed at the start is shared by the whole
 * application, so the test that removes it puts it back before comparing.
 */
#include "support/TestMain.h"

#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "support/DevicePixels.h"

#include <QDateTime>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QTranslator>

namespace {
const QString ben = QStringLiteral("1001");
const QString group = QStringLiteral("-1001234567890");

QJsonObject status(const QString &type)
{
    return QJsonObject{{"@type", type}};
}

// The time travels as a double, as JSON numbers do; whole seconds of present-day dates are far
// below 2^53, so none are lost.
QJsonObject offlineSince(const QDateTime &seen)
{
    return QJsonObject{{"@type", "userStatusOffline"}, {"was_online", double(seen.toSecsSinceEpoch())}};
}

// Built in local time, so a text such as "yesterday at 22:00" does not depend on one particular
// time zone.
QDateTime at(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the watched widget still paints itself.
        return false;
    }
};
}

// The header's words and painting, with the program's English translation loaded.
class TestChatHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failure here makes Qt Test skip the other tests, which would otherwise all report wrong
    // words.
    void initTestCase() { QVERIFY(ChatFixture::useEnglish()); }

    // Without the translation the counts read "(s)"; with it, English plurals.
    void englishPlurals()
    {
        ChatWindow window(group, QStringLiteral("Weekend plans"));
        window.setMembers(1, false);
        QCOMPARE(window.subtitle(), QStringLiteral("1 member"));
        window.setMembers(5, false);
        QCOMPARE(window.subtitle(), QStringLiteral("5 members"));
        window.setMembers(1, true);
        QCOMPARE(window.subtitle(), QStringLiteral("1 subscriber"));

        QCoreApplication::removeTranslator(&ChatFixture::english());
        window.setMembers(5, false);
        // Kept in a variable because QCOMPARE leaves the function when it fails: comparing before
        // the translator is back would spoil the tests that follow.
        const QString untranslated = window.subtitle();
        QCoreApplication::installTranslator(&ChatFixture::english());
        QCOMPARE(untranslated, QStringLiteral("5 member(s)"));
    }

    void lastSeenText_data()
    {
        QTest::addColumn<QJsonObject>("status");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        // At 23:00, 25 hours back is 22:00 on the day before, so a distance of more than 24 hours
        // can still be "yesterday".
        const QDateTime now = at(2024, 3, 15, 23, 0);
        QTest::newRow("bot") << status("bot") << now << "bot";
        QTest::newRow("online") << status("userStatusOnline") << now << "online";
        QTest::newRow("recently") << status("userStatusRecently") << now << "last seen recently";
        QTest::newRow("last week") << status("userStatusLastWeek") << now << "last seen within a week";
        QTest::newRow("last month") << status("userStatusLastMonth") << now << "last seen within a month";
        QTest::newRow("empty status") << status("userStatusEmpty") << now << "last seen a long time ago";
        // Without a type the time is ignored and the vaguest wording is used.
        QTest::newRow("no type") << QJsonObject{{"was_online", 1}} << now << "last seen a long time ago";
        // This row and the next four sit on both sides of each limit. Units are rounded down: 3599
        // s is 59 full minutes, 86399 s is 23 full hours.
        QTest::newRow("59 s") << offlineSince(now.addSecs(-59)) << now << "last seen just now";
        QTest::newRow("60 s") << offlineSince(now.addSecs(-60)) << now << "last seen 1 minute ago";
        QTest::newRow("3599 s") << offlineSince(now.addSecs(-3599)) << now << "last seen 59 minutes ago";
        QTest::newRow("3600 s") << offlineSince(now.addSecs(-3600)) << now << "last seen 1 hour ago";
        QTest::newRow("86399 s") << offlineSince(now.addSecs(-86399)) << now << "last seen 23 hours ago";
        // A time ahead of the clock, here by five minutes, must not give a negative count.
        QTest::newRow("future") << offlineSince(now.addSecs(300)) << now << "last seen just now";
        // 1e300 fits no 64-bit integer, so it has to be bounded before it is converted; it then
        // counts as a time in the future.
        QTest::newRow("far beyond any date") << QJsonObject{{"@type", "userStatusOffline"}, {"was_online", 1e300}}
                                             << now << "last seen just now";
        // From 24 hours on the calendar day decides, not the number of hours.
        QTest::newRow("25 h, yesterday") << offlineSince(at(2024, 3, 14, 22, 0)) << now
                                         << "last seen yesterday at 22:00";
        // Half an hour of the 15th, all of the 14th and one hour of the 13th make 25.5 hours:
        // close to the row above in length, but two dates back.
        QTest::newRow("25.5 h, two days back") << offlineSince(at(2024, 3, 13, 23, 0)) << at(2024, 3, 15, 0, 30)
                                               << "last seen on 13/03/2024";
        QTest::newRow("a year back") << offlineSince(at(2023, 1, 2, 8, 15)) << now << "last seen on 02/01/2023";
    }
    void lastSeenText()
    {
        // Inside this function the variable hides the helper function of the same name.
        QFETCH(QJsonObject, status);
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        QCOMPARE(ChatWindow::lastSeenText(status, now), text);
    }

    void subtitle_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<int>("contactStatus"); // -1: not set
        QTest::addColumn<QString>("bio");
        QTest::addColumn<QJsonObject>("lastSeen");
        QTest::addColumn<int>("members");       // -1: not set
        QTest::addColumn<bool>("channel");
        QTest::addColumn<int>("online");
        QTest::addColumn<QString>("text");
        const QJsonObject none;
        QTest::newRow("nothing yet") << ben << -1 << "" << none << -1 << false << 0 << "";
        QTest::newRow("online") << ben << 0 << "" << none << -1 << false << 0 << "Online";
        QTest::newRow("offline") << ben << 2 << "" << none << -1 << false << 0 << "Offline";
        // A number without a known meaning leaves the line empty instead of showing a wrong
        // status.
        QTest::newRow("unknown status") << ben << 7 << "" << none << -1 << false << 0 << "";
        // Runs of white space in the bio, line breaks included, become one space and the ends are
        // trimmed, so the text fits on one line.
        QTest::newRow("away with bio") << ben << 1 << "two\n   words " << none << -1 << false << 0
                                       << "Away \u00b7 two words";
        QTest::newRow("bio alone") << ben << -1 << "likes tea" << none << -1 << false << 0 << "likes tea";
        // Status 0 alone would read "Online"; the last-seen words take its place, while the bio
        // still follows.
        QTest::newRow("last seen wins over status")
            << ben << 0 << "likes tea" << status("userStatusRecently") << -1 << false << 0
            << "last seen recently \u00b7 likes tea";
        // A group uses neither contact status nor bio, and an online count without a member count
        // shows nothing.
        QTest::newRow("group before its information") << group << 0 << "a bio" << none << -1 << false << 3 << "";
        QTest::newRow("group") << group << -1 << "" << none << 6 << false << 2 << "6 members, 2 online";
        QTest::newRow("group, none online") << group << -1 << "" << none << 6 << false << 0 << "6 members";
        // A channel leaves out the online count, even when it is 12.
        QTest::newRow("channel") << group << -1 << "" << none << 1500 << true << 12 << "1,500 subscribers";
        // Zero members is a known count and is shown, unlike -1, for which setMembers is not
        // called.
        QTest::newRow("empty group") << group << -1 << "" << none << 0 << false << 0 << "0 members";
    }
    void subtitle()
    {
        QFETCH(QString, mail);
        QFETCH(int, contactStatus);
        QFETCH(QString, bio);
        QFETCH(QJsonObject, lastSeen);
        QFETCH(int, members);
        QFETCH(bool, channel);
        QFETCH(int, online);
        QFETCH(QString, text);
        ChatWindow window(mail, QStringLiteral("Chat"));
        // The test for -1 comes before the cast, which would turn it into a huge status number.
        if (contactStatus >= 0)
            window.setContactStatus(unsigned(contactStatus));
        if (!bio.isEmpty())
            window.setContactInfo(bio);
        if (!lastSeen.isEmpty())
            window.setLastSeen(lastSeen);
        if (members >= 0)
            window.setMembers(members, channel);
        window.setOnlineMembers(online);
        QCOMPARE(window.subtitle(), text);
    }

    // The frame of a 40 x 40 box in the default skin's border on white.
    void drawBox_data()
    {
        QTest::addColumn<QList<QPoint>>("pixels");
        QTest::addColumn<QColor>("colour");
        const QColor border(1, 72, 178);
        const QColor white(255, 255, 255);
        // The corners mirror each other: the right x is 39 - x, but the lower y is 40 - y, as the
        // frame has four rows on top and three below. So (3, 8) pairs with (36, 8) and (3, 32).
        QTest::newRow("shade 1") << QList<QPoint>{{3, 8}, {7, 4}, {36, 8}, {32, 4}, {3, 32}, {7, 36}, {36, 32}, {32, 36}}
                                 << QColor(206, 222, 239);
        QTest::newRow("shade 2") << QList<QPoint>{{3, 7}, {6, 4}, {36, 7}, {33, 4}, {3, 33}, {6, 36}, {36, 33}, {33, 36}}
                                 << QColor(156, 181, 231);
        QTest::newRow("shade 3") << QList<QPoint>{{4, 5}, {35, 5}, {4, 35}, {35, 35}} << QColor(99, 148, 214);
        QTest::newRow("shade 4") << QList<QPoint>{{3, 6}, {5, 4}, {36, 6}, {34, 4}, {3, 34}, {5, 36}, {36, 34}, {34, 36}}
                                 << QColor(49, 107, 198);
        QTest::newRow("border corners")
            << QList<QPoint>{{3, 4}, {4, 4}, {3, 5}, {36, 4}, {35, 4}, {36, 5}, {3, 36}, {4, 36}, {3, 35}, {36, 36}}
            << border;
        QTest::newRow("four rows on top") << QList<QPoint>{{20, 0}, {20, 1}, {20, 2}, {20, 3}, {8, 3}, {31, 3}}
                                          << border;
        QTest::newRow("three on the other sides")
            << QList<QPoint>{{0, 20}, {1, 20}, {2, 20}, {37, 20}, {38, 20}, {39, 20}, {20, 37}, {20, 38}, {20, 39}}
            << border;
        // These points touch the frame from within: (3, 9) and (8, 4) lie one pixel past the
        // lightest shade.
        QTest::newRow("inside") << QList<QPoint>{{20, 4}, {3, 20}, {36, 20}, {20, 36}, {3, 9}, {8, 4}, {4, 6}, {5, 5}}
                                << white;
    }
    void drawBox()
    {
        QFETCH(QList<QPoint>, pixels);
        QFETCH(QColor, colour);
        ChatWindow window(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(window);
        // The colours in the rows belong to this skin; another one fails here, not in a puzzling
        // pixel comparison.
        QCOMPARE(probe.borderColor(), QColor(1, 72, 178));
        QCOMPARE(probe.chatBackground(), QColor(255, 255, 255));
        // On a screen of two device pixels per pixel each pixel is a square of four, all
        // of its colour: the frame stays whole and the corners stay round.
        for (const int ratio : {1, 2}) {
            QImage image(40 * ratio, 40 * ratio, QImage::Format_RGB32);
            // The image has 40 x 40 logical pixels at either ratio, so the same drawing call and
            // the same points serve both.
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            {
                // The painter lives in its own block so that painting has ended before the image
                // is read.
                QPainter painter(&image);
                probe.drawBox(&painter, 0, 0, 40, 40);
            }
            for (const QPoint &pixel : pixels) {
                const QString wrong = DevicePixels::mismatch(image, pixel, colour);
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            }
        }
    }

    // The painted window: header band, toolbar strip and the line above the input.
    void painted()
    {
        auto window = ChatFixture::shownWindow(group, QStringLiteral("Weekend plans"), QSize(400, 360));
        window->setMembers(6, false);
        ChatWindowProbe probe(*window);
        const int M = probe.menuBar()->height();
        const int I = probe.inputHeight();
        // M + A is 338 whatever the height of the menu bar; the lower sample points are counted
        // from there, upwards by the height of the input.
        const int A = 360 - M - 22;
        const QImage image = window->grab().toImage();
        QCOMPARE(image.pixelColor(390, M + 30), probe.borderColor());       // header band
        QCOMPARE(image.pixelColor(390, M + A - I - 20), probe.toolbarColor()); // toolbar strip
        QCOMPARE(image.pixelColor(390, M + A - I + 1), probe.borderColor());  // the line above the input
        QCOMPARE(image.pixelColor(1, M + 100), probe.borderColor());         // the frame
        QCOMPARE(image.pixelColor(100, M + 40), probe.chatBackground());     // between frame and view
        int white = 0;
        // The area holds 112 x 30 pixels. The band's own colour has a lightness of about 89, so it
        // does not count.
        for (int x = 8; x < 120; ++x) {
            for (int y = M + 2; y < M + 32; ++y)
                white += image.pixelColor(x, y).lightness() > 200;
        }
        QVERIFY2(white > 40, "the title and subtitle are drawn in white on the band");
    }

    // The minute timer repaints only while last-seen words are shown.
    void minuteRepaint()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben"));
        ChatWindowProbe probe(*window);
        PaintCounter counter;
        window->installEventFilter(&counter);
        // Delivers the paint events left over from showing the window, which would otherwise be
        // counted as the tick's.
        QCoreApplication::processEvents();
        counter.paints = 0;
        probe.minuteTick();
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        window->setLastSeen(status("userStatusRecently"));
        QCoreApplication::processEvents();
        // Setting the last-seen status may repaint by itself; the count starts again so that it
        // holds the tick alone.
        counter.paints = 0;
        probe.minuteTick();
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
        QCOMPARE(probe.minuteTimerInterval(), 60000);
    }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it.
QUILLOR_TEST_MAIN(TestChatHeader)
#include "tst_chatheader.moc"
