/*
 * Drives a ContactList widget with synthetic key, mouse, wheel and tool tip events and checks the
 * rows, selection, scrolling, menus and pixels that come out. A test fills its own list with users
 * and chats, paints it through a ContactListProbe, and then reads the row texts, positions and
 * timers from that probe. The list brings its rows up to date at a paint, so the order is: change
 * the data, paint, then look at rows or aim at their centres. The skin directory, the settings,
 * the application version and the fake clock are shared by the whole process, so tests that change
 * them rely on being followed by a reset.
 */
#include "support/TestMain.h"

#include "ContactListProbe.h"
#include "chat/ChatWindow.h"
#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "support/DevicePixels.h"
#include "support/ShownToolTip.h"
#include "support/FakeClock.h"
#include "support/TestSettings.h"
#include "support/TestSkin.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWheelEvent>

namespace {

// Also the background colour that initTestCase() writes to the skin, so white at a sampled pixel
// means that nothing was drawn there.
const QColor white(255, 255, 255);
const QColor navy(10, 36, 106);  // a selected item in the focused look
const QColor grey(212, 208, 200); // a selected item in the unfocused look

// The ids are how lists and tests refer to a group: the membership object given to regroup() names
// 997, and findGroup(997) returns this one.
QJsonArray groupChats()
{
    return QJsonArray{QJsonObject{{"id", 997}, {"nombre", "Group chats"}}};
}

// Rows after a paint: 0 "No unread messages", 1 "Group chats (2)", 2 "Family (4)",
// 3 "Work", 4 "Online (2)", 5 "Ann", 6 "Bo", 7 "Not Online (1)" (collapsed: no Cy).
void fill(ContactList &list)
{
    // A chat added here has no group yet; regroup() below places it under a header. The unread
    // count set next is what turns "Family" into "Family (4)".
    list.telegramGroup("-1", "Family");
    list.groupUnread("-1", 4);
    list.telegramGroup("-2", "Work");
    // Puts both chats under 997, hence "Group chats (2)". That number counts the chats and not the
    // unread messages, which stand behind each chat's own name.
    list.regroup(groupChats(), QJsonObject{{"-1", QJsonArray{997}}, {"-2", QJsonArray{997}}});
    // The 998 passed here does not make a user online; changeStateUser() does. States 0 and 1 both
    // count as online, so Ann and Bo end up under the same header.
    list.newUser("1", "Ann", 0, 998);
    list.changeStateUser("1", 0, QString());
    list.newUser("2", "Bo", 0, 998);
    list.changeStateUser("2", 1, QString());
    // Cy gets no changeStateUser() call and is therefore listed under Not Online, although 998 is
    // passed for him as well.
    list.newUser("3", "Cy", 0, 998);
}

// The list of fill() at 200 x 300, painted once.
struct FilledList
{
    FilledList()
    {
        // Members are initialised before this body runs, so the probe already watches the list
        // while it is filled. The paint at the end gives the rows positions, without which a test
        // could not click on them.
        fill(list);
        list.resize(200, 300);
        probe.paint();
    }
    // Must stay declared before the probe, which is initialised from it; members are constructed
    // in the order of their declaration.
    ContactList list;
    ContactListProbe probe{list};
};

// The index in this list is the row number that the tests use. It has to change together with
// fill(); keys() compares against it before pressing anything, so that a changed fixture fails
// there and not as a puzzling row number.
const QStringList filledRows{"No unread messages", "Group chats (2)", "Family (4)", "Work",
                             "Online (2)",         "Ann",             "Bo",         "Not Online (1)"};

// Sends the event straight to the widget and returns after it was handled, so its effect can be
// checked on the next line without an event loop.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    // QMouseEvent tells the button that caused the event from the buttons held afterwards. A left
    // press has LeftButton in both, while its release has LeftButton as the cause and nothing
    // held.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                         ? Qt::MouseButtons()
                                         : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// No paint takes place between or after the two events. A caller that changes the rows with a
// click has to paint before it asks for the next row centre.
void click(QWidget *widget, Qt::MouseButton button, QPoint at)
{
    sendMouse(widget, QEvent::MouseButtonPress, button, at);
    sendMouse(widget, QEvent::MouseButtonRelease, button, at);
}

// Press, release, double click, release: what a double click delivers.
void doubleClick(QWidget *widget, QPoint at)
{
    // The first click of the pair takes effect on its own before the double click arrives, and
    // both hit the same point of the same layout.
    click(widget, Qt::LeftButton, at);
    sendMouse(widget, QEvent::MouseButtonDblClick, Qt::LeftButton, at);
    sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, at);
}

// Sends an angle delta without a pixel delta, as a plain mouse wheel does. A positive delta
// scrolls towards the top and lowers the scroll bar's value; 120 is one notch of a common wheel.
void wheel(QWidget *widget, int delta)
{
    QWheelEvent event(QPointF(50, 50), widget->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

// The bounds are inclusive because QRect::bottom() and right() name the last row and column inside
// the rectangle. One differing pixel is enough for false, and an empty area gives true.
bool allOf(const QImage &image, const QRect &area, const QColor &colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

// The colour just inside the left edge of row i's item: the selection box, if any.
QColor rowFill(const QImage &image, const ContactListProbe &probe, int i)
{
    const TextControl *item = probe.rows().at(size_t(i)).item;
    // A row with a link has its item at x 48 and one without at x 26, so the sample is taken in
    // column 49 or 27, half way down the item. The image must come from the same paint as the
    // probe's rows.
    const int x = probe.rows().at(size_t(i)).link ? 48 : 26;
    return image.pixelColor(x + 1, item->y() + item->height() / 2);
}

} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around each test and each of its
// data rows. A slot ending in _data supplies the rows for the test of the same name.
class TestContactListView : public QObject
{
    Q_OBJECT

private:
    // A resource directory with a default skin and no images: nothing but text,
    // colours and the corners is drawn.
    QTemporaryDir bare;

private Q_SLOTS:
    // The skin has to be on disk and the data directory set before settings are loaded and the
    // first list is painted.
    void initTestCase()
    {
        QDir().mkpath(bare.path() + QStringLiteral("/skins/default"));
        QFile conf(bare.path() + QStringLiteral("/skins/default/skin.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // These two colours are repeated as expectations: the border in corners_data() and the
        // background as the constant white.
        conf.write("BorderColor=1,72,178\nBackGroundColor=255,255,255\n");
        // Closing flushes the buffered text, so that a later reader finds the whole file.
        conf.close();
        setDataDirectory(bare.path());
        Settings::load();
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
        // A version that is not empty makes the list draw a mark near its lower right corner;
        // versionMark() depends on this value being set.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
    }

    // Runs after a failed test too. A failing QVERIFY or QCOMPARE returns from the test at once,
    // so removing the clock at the end of the test itself would not be enough.
    void cleanup() { FakeClock::remove(); }

    // Undoes the skin change of darkSkin() and gives each data row the same starting point.
    void init()
    {
        TestSettings::put(QStringLiteral("Skin"), QStringLiteral("default"));
        TestSettings::put(QStringLiteral("ShowOffline"), QStringLiteral("no"));
    }

    void corners_data()
    {
        QTest::addColumn<QPoint>("pixel"); // from the left corner: x, and y above the bottom row
        QTest::addColumn<QColor>("colour");
        const QColor border(1, 72, 178);
        QTest::newRow("level 1 side") << QPoint(0, 4) << QColor(206, 222, 239);
        QTest::newRow("level 1 bottom") << QPoint(4, 0) << QColor(206, 222, 239);
        QTest::newRow("level 2 side") << QPoint(0, 3) << QColor(156, 181, 231);
        QTest::newRow("level 2 bottom") << QPoint(3, 0) << QColor(156, 181, 231);
        // This level has a single entry because (1, 1) is its own mirror image across the corner's
        // diagonal; the side and bottom entries of the other levels are such pairs.
        QTest::newRow("level 3") << QPoint(1, 1) << QColor(99, 148, 214);
        QTest::newRow("level 4 side") << QPoint(0, 2) << QColor(49, 107, 198);
        QTest::newRow("level 4 bottom") << QPoint(2, 0) << QColor(49, 107, 198);
        QTest::newRow("border corner") << QPoint(0, 0) << border;
        QTest::newRow("border bottom") << QPoint(1, 0) << border;
        QTest::newRow("border side") << QPoint(0, 1) << border;
        // The corner takes five pixels along each edge, offsets 0 to 4, so offset 5 must already
        // show the background.
        QTest::newRow("background above") << QPoint(0, 5) << white;
        QTest::newRow("background beside") << QPoint(5, 0) << white;
        QTest::newRow("background inside") << QPoint(1, 2) << white;
    }

    void corners()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        // Without a version there is no version mark, and the corners are all that is drawn at the
        // bottom of an empty list.
        QCoreApplication::setApplicationVersion(QString());
        ContactList list;
        list.resize(200, 300);
        // At two device pixels per pixel (QT_SCALE_FACTOR=2) every pixel is a square of
        // four of its colour.
        for (const int ratio : {1, 2}) {
            const QImage image = DevicePixels::render(list, ratio);
            // Turns the offset into a pixel of the 200 x 300 list and checks its mirror image as
            // well: the offset (3, 0) becomes (3, 299) on the left and (196, 299) on the right.
            for (const QPoint &at : {QPoint(pixel.x(), 299 - pixel.y()), QPoint(199 - pixel.x(), 299 - pixel.y())}) {
                const QString wrong = DevicePixels::mismatch(image, at, colour);
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            }
        }
        // Later tests, versionMark() among them, expect the version from initTestCase().
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
    }

    void onlineAndNotOnlineHeaders()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.resize(200, 300);
        // Both users are added with 998 but have no state yet, so the header that appears is Not
        // Online.
        list.newUser("1", "Ann", 0, 998);
        list.newUser("2", "Bo", 0, 998);
        probe.paint();
        // New rows are counted at the next paint, before any sort.
        QCOMPARE(probe.rowTexts(), (QStringList{"No unread messages", "Not Online (2)"}));
        list.sortUsers();
        probe.paint();
        // Everyone offline: no Online header; Not Online is collapsed at first.
        QCOMPARE(probe.rowTexts(), (QStringList{"No unread messages", "Not Online (2)"}));
        // The second argument of collapse() is the wanted expanded state: true opens the group and
        // false closes it.
        list.collapse(list.findGroup(999), true);
        probe.paint();
        QCOMPARE(probe.rowTexts(), (QStringList{"No unread messages", "Not Online (2)", "Ann", "Bo"}));

        // Status changes move rows at the next paint.
        list.changeStateUser("2", 0, QString());
        // The new state is stored but the rows are still those of the last paint, so the texts
        // must not have changed yet.
        QCOMPARE(probe.rowTexts(), (QStringList{"No unread messages", "Not Online (2)", "Ann", "Bo"}));
        probe.paint();
        // Online is open from the start, unlike Not Online, so Bo shows at once. Ann stays visible
        // because Not Online was opened above.
        QCOMPARE(probe.rowTexts(), (QStringList{"No unread messages", "Online (1)", "Bo", "Not Online (1)", "Ann"}));
        list.changeStateUser("1", 1, QString());
        probe.paint();
        // With nobody left offline the Not Online header goes away altogether, even though the
        // group is open.
        QCOMPARE(probe.rowTexts(), (QStringList{"No unread messages", "Online (2)", "Ann", "Bo"}));

        // A collapsed Online keeps its header.
        list.collapse(list.findGroup(998), false);
        probe.paint();
        QCOMPARE(probe.rowTexts(), (QStringList{"No unread messages", "Online (2)"}));
    }

    void chatGroupsComeFirst()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.resize(200, 600);
        fill(list);
        list.telegramGroup("-3", "Old");
        list.telegramGroup("-4", "News");
        list.telegramGroup("44", "Dee");
        // The groups are given as 994 to 997 but drawn as 997, 996, 995, 994, so the array's order
        // does not decide. 1002 and 0 have members and still get no header: chat "-1" shows once,
        // under Group chats, and Ann stays under Online.
        list.regroup(QJsonArray{QJsonObject{{"id", 994}, {"nombre", "Archived chats"}},
                                QJsonObject{{"id", 995}, {"nombre", "Channels"}},
                                QJsonObject{{"id", 996}, {"nombre", "Other chats"}},
                                QJsonObject{{"id", 997}, {"nombre", "Group chats"}},
                                QJsonObject{{"id", 1002}, {"nombre", "Folder"}},
                                QJsonObject{{"id", 0}, {"nombre", "Contacts"}}},
                     QJsonObject{{"-1", QJsonArray{997, 1002}}, {"-2", QJsonArray{997}}, {"-3", QJsonArray{994}},
                                 {"-4", QJsonArray{995}}, {"44", QJsonArray{996}}, {"1", QJsonArray{0}}});
        probe.paint();
        QCOMPARE(probe.rowTexts(),
                 (QStringList{"No unread messages", "Group chats (2)", "Family (4)", "Work", "Other chats (1)", "Dee",
                              "Channels (1)", "News", "Archived chats (1)", "Old", "Online (2)", "Ann", "Bo",
                              "Not Online (1)"}));
        // A collapsed chat group shows its header only; an empty one is not drawn.
        list.collapse(list.findGroup(995), false);
        // Removes the sole member of 994, so its header disappears, while the collapsed 995 keeps
        // a header with its count.
        list.remStateUser("-3", 0);
        probe.paint();
        QCOMPARE(probe.rowTexts(),
                 (QStringList{"No unread messages", "Group chats (2)", "Family (4)", "Work", "Other chats (1)", "Dee",
                              "Channels (1)", "Online (2)", "Ann", "Bo", "Not Online (1)"}));
    }

    void keys_data()
    {
        QTest::addColumn<int>("start"); // -1: nothing selected
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("groupChatsOpen");
        QTest::addColumn<bool>("notOnlineOpen");
        QTest::addColumn<int>("firstRow");

        // Four rows fit: Page Up and Page Down move by three.
        QTest::newRow("none, Down") << -1 << int(Qt::Key_Down) << 0 << true << false << 0;
        QTest::newRow("none, Up") << -1 << int(Qt::Key_Up) << 0 << true << false << 0;
        QTest::newRow("none, Home") << -1 << int(Qt::Key_Home) << 0 << true << false << 0;
        // The last of eight rows comes to the bottom of a page of four, so the first visible row
        // is 7 - 4 + 1 = 4.
        QTest::newRow("none, End") << -1 << int(Qt::Key_End) << 7 << true << false << 4;
        // Without a selection Page Down counts from row 0: 0 + 3 = 3. Row 3 is the last one on the
        // first page, so nothing scrolls.
        QTest::newRow("none, Page Down") << -1 << int(Qt::Key_PageDown) << 3 << true << false << 0;
        QTest::newRow("none, Page Up") << -1 << int(Qt::Key_PageUp) << 0 << true << false << 0;
        QTest::newRow("none, Left") << -1 << int(Qt::Key_Left) << -1 << true << false << 0;
        QTest::newRow("unread line, Up") << 0 << int(Qt::Key_Up) << 0 << true << false << 0;
        QTest::newRow("unread line, Down") << 0 << int(Qt::Key_Down) << 1 << true << false << 0;
        QTest::newRow("unread line, Left") << 0 << int(Qt::Key_Left) << 0 << true << false << 0;
        QTest::newRow("unread line, Page Down") << 0 << int(Qt::Key_PageDown) << 3 << true << false << 0;
        QTest::newRow("row, Up") << 3 << int(Qt::Key_Up) << 2 << true << false << 0;
        QTest::newRow("row, Left to its header") << 3 << int(Qt::Key_Left) << 1 << true << false << 0;
        // The header of row 6 is row 4. Selecting through the probe leaves the list at the top
        // with rows 0 to 3 in view, so row 4 becomes the last visible one and the first is 4 - 4 +
        // 1 = 1.
        QTest::newRow("row, Left scrolls up to its header") << 6 << int(Qt::Key_Left) << 4 << true << false << 1;
        QTest::newRow("row, Right") << 5 << int(Qt::Key_Right) << 5 << true << false << 0;
        QTest::newRow("row, Page Up") << 6 << int(Qt::Key_PageUp) << 3 << true << false << 0;
        QTest::newRow("header, Page Down to the end") << 4 << int(Qt::Key_PageDown) << 7 << true << false << 4;
        // The selection cannot go further, but the key still brings it into view: the first row
        // goes from 0 to 4.
        QTest::newRow("last, Down") << 7 << int(Qt::Key_Down) << 7 << true << false << 4;
        QTest::newRow("header, Left collapses") << 1 << int(Qt::Key_Left) << 1 << false << false << 0;
        QTest::newRow("header, Right when open") << 1 << int(Qt::Key_Right) << 1 << true << false << 0;
        // Opening a header leaves the selection where it is and does not scroll, so the first row
        // stays 0 although row 7 is out of view.
        QTest::newRow("header, Right opens") << 7 << int(Qt::Key_Right) << 7 << true << true << 0;
        QTest::newRow("header, Return toggles") << 1 << int(Qt::Key_Return) << 1 << false << false << 0;
        QTest::newRow("header, Enter toggles") << 7 << int(Qt::Key_Enter) << 7 << true << true << 0;
    }

    void keys()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(bool, groupChatsOpen);
        QFETCH(bool, notOnlineOpen);
        QFETCH(int, firstRow);
        ContactList list;
        ContactListProbe probe(list);
        fill(list);
        // Four and a half lines: a line height of 16 would give 72 pixels. The half row at the
        // bottom does not count towards a page, hence the four page rows checked below.
        list.resize(200, probe.lineHeight() * 9 / 2);
        probe.paint();
        QCOMPARE(probe.pageRows(), 4);
        QCOMPARE(probe.rowTexts(), filledRows);
        // A start of -1 leaves the list without a selection.
        probe.select(start);

        QTest::keyClick(&list, Qt::Key(key));
        QCOMPARE(probe.selectedRow(), row);
        // The expanded state is read without a paint, since the key changes the group itself and
        // not just its drawing.
        QCOMPARE(list.findGroup(997)->expanded, groupChatsOpen);
        QCOMPARE(list.findGroup(999)->expanded, notOnlineOpen);
        QCOMPARE(probe.firstRow(), firstRow);
        // None of the data rows presses Return or Enter on a user row, so no chat may have been
        // opened for Ann.
        QVERIFY(!list.findUser("1")->chat);
    }

    // The list has users and chats here but no laid out rows, as these come with a paint, so Down
    // finds nothing to select.
    void keysBeforeAnyPaintDoNothing()
    {
        ContactList list;
        ContactListProbe probe(list);
        fill(list);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(probe.selectedRow(), -1);
    }

    void returnOpensAndMenuKeyShowsTheMenu()
    {
        FilledList shown;
        ContactList &list = shown.list;
        ContactListProbe &probe = shown.probe;
        probe.select(5);
        QTest::keyClick(&list, Qt::Key_Return);
        ChatWindow *window = list.findUser("1")->chat;
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle().contains(QStringLiteral("Ann")), true);
        QTest::keyClick(&list, Qt::Key_Return);
        // A second Return must reuse the user's window and not create another one.
        QCOMPARE(list.findUser("1")->chat, window);

        // Not on a header; on a user row just below it.
        probe.select(4);
        QTest::keyClick(&list, Qt::Key_Menu);
        QVERIFY(!probe.menu());
        probe.select(6);
        QTest::keyClick(&list, Qt::Key_Menu);
        QVERIFY(probe.menu());
        QCOMPARE(probe.menuUser(), list.findUser("2"));
        const TextControl *item = probe.rows().at(6).item;
        QCOMPARE(probe.menu()->pos(), list.mapToGlobal(QPoint(48, item->y() + item->height())));
    }

    void clicksOnHeaders()
    {
        FilledList shown;
        ContactList &list = shown.list;
        ContactListProbe &probe = shown.probe;
        // The list has not been activated, so it starts without the focused look; the click below
        // is what switches it on.
        QVERIFY(!probe.focusedLook());
        click(&list, Qt::LeftButton, probe.rowCentre(1));
        QVERIFY(probe.focusedLook());
        QCOMPARE(probe.selectedRow(), 1);
        QVERIFY(!list.findGroup(997)->expanded);
        // The collapse has removed two rows, so the layout is renewed before the next click is
        // aimed.
        probe.paint();
        doubleClick(&list, probe.rowCentre(1));
        // A double click toggles twice, once for each half, so the group collapsed above opens and
        // closes again.
        QVERIFY(!list.findGroup(997)->expanded);
        probe.paint();
        click(&list, Qt::LeftButton, probe.rowCentre(1));
        QVERIFY(list.findGroup(997)->expanded);

        // Other buttons select without toggling, and open no menu on a header.
        probe.paint();
        click(&list, Qt::RightButton, probe.rowCentre(4));
        QCOMPARE(probe.selectedRow(), 4);
        QVERIFY(list.findGroup(998)->expanded);
        QVERIFY(!probe.menu());
        click(&list, Qt::MiddleButton, probe.rowCentre(7));
        QCOMPARE(probe.selectedRow(), 7);
        QVERIFY(!list.findGroup(999)->expanded);

        // Below the last row: the selection goes.
        click(&list, Qt::LeftButton, QPoint(60, 290));
        QCOMPARE(probe.selectedRow(), -1);
    }

    void clicksOnRows()
    {
        FilledList shown;
        ContactList &list = shown.list;
        ContactListProbe &probe = shown.probe;
        click(&list, Qt::LeftButton, probe.rowCentre(5));
        QCOMPARE(probe.selectedRow(), 5);
        // A single click on a user selects the row and opens no chat; that takes a double click or
        // Return.
        QVERIFY(!list.findUser("1")->chat);

        // Pressed on one row, released on another: nothing on release.
        sendMouse(&list, QEvent::MouseButtonPress, Qt::RightButton, probe.rowCentre(5));
        sendMouse(&list, QEvent::MouseButtonRelease, Qt::RightButton, probe.rowCentre(6));
        QVERIFY(!probe.menu());
        // The unread line can be selected with the right button but, like a header, has no menu.
        click(&list, Qt::RightButton, probe.rowCentre(0));
        QCOMPARE(probe.selectedRow(), 0);
        QVERIFY(!probe.menu());
        click(&list, Qt::RightButton, probe.rowCentre(6));
        QVERIFY(probe.menu());
        QCOMPARE(probe.menuUser(), list.findUser("2"));
        // Opened by mouse, the menu appears at the pointer; opened by key, it appears below the
        // row, as returnOpensAndMenuKeyShowsTheMenu() checks.
        QCOMPARE(probe.menu()->pos(), list.mapToGlobal(probe.rowCentre(6)));

        doubleClick(&list, probe.rowCentre(2));
        ChatWindow *window = list.findUser("-1")->chat;
        QVERIFY(window);
        QVERIFY(window->isVisible());
    }

    void clicksOnTheUnreadLine()
    {
        FilledList shown;
        ContactList &list = shown.list;
        ContactListProbe &probe = shown.probe;
        click(&list, Qt::LeftButton, probe.rowCentre(0));
        // Three users and two chats from fill(). With no unread messages the click has no chat to
        // open and must not create a record.
        QCOMPARE(probe.userCount(), 3 + 2);

        // A chat the list does not know: a record named by the title, without rows.
        list.unreadChanged(2, "-77", "Club & Co");
        probe.paint();
        QCOMPARE(probe.rowTexts().first(), QStringLiteral("2 unread messages"));
        click(&list, Qt::LeftButton, probe.rowCentre(0));
        ContactList::User *club = list.findUser("-77");
        QVERIFY(club);
        QCOMPARE(club->name, QStringLiteral("Club & Co"));
        // The record exists to hold the chat window. As it is not in the list, it gets no row, and
        // the name keeps its ampersand unchanged.
        QVERIFY(!club->inList);
        QCOMPARE(probe.rowsOf("-77"), 0);
        QVERIFY(club->chat && club->chat->isVisible());

        // A known chat opens its record.
        list.unreadChanged(1, "-1", "Family");
        probe.paint();
        click(&list, Qt::LeftButton, probe.rowCentre(0));
        QVERIFY(list.findUser("-1")->chat);
    }

    // One row costs a delta of 40, so a notch of 120 moves three rows. What is left over is kept
    // with its sign in "rest" and added to the next event.
    void wheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("rest");
        QTest::newRow("30 is not a row") << 10 << QList<int>{30} << 10 << 30;
        // 30 + 30 = 60, which is one row of 40 with 20 left over.
        QTest::newRow("30 and 30 is one row") << 10 << QList<int>{30, 30} << 9 << 20;
        QTest::newRow("three times 40") << 10 << QList<int>{40, 40, 40} << 7 << 0;
        QTest::newRow("a notch is three rows") << 10 << QList<int>{120} << 7 << 0;
        QTest::newRow("down") << 10 << QList<int>{-40} << 11 << 0;
        // The first -50 moves one row and leaves -10; with the second this makes -60, another row
        // and -20 left.
        QTest::newRow("down by 50 twice") << 10 << QList<int>{-50, -50} << 12 << -20;
        QTest::newRow("there and back") << 10 << QList<int>{10, -10} << 10 << 0;
        // The list cannot move above row 0, but whole rows are still taken off the sum: 40 leaves
        // 0 and 50 leaves 10. Otherwise 90 would pile up and delay the next scroll down.
        QTest::newRow("at the top") << 0 << QList<int>{40, 50} << 0 << 10;
    }

    void wheel()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, deltas);
        QFETCH(int, value);
        QFETCH(int, rest);
        ContactList list;
        ContactListProbe probe(list);
        // Thirty online users, their header and the unread line make 32 rows, so with four rows to
        // a page the value can reach 28 and a start at 10 is far from both ends.
        for (int i = 0; i < 30; ++i) {
            list.newUser(QString::number(i), QStringLiteral("Contact %1").arg(i), 0, 998);
            list.changeStateUser(QString::number(i), 0, QString());
        }
        list.resize(200, probe.lineHeight() * 9 / 2);
        probe.paint();
        probe.scrollBar()->setValue(start);
        QCOMPARE(probe.firstRow(), start);
        // The qualified name is needed because inside the class a plain wheel() means this test
        // and not the helper above.
        for (int delta : deltas)
            ::wheel(&list, delta);
        QCOMPARE(probe.scrollBar()->value(), value);
        QCOMPARE(probe.firstRow(), value);
        QCOMPARE(probe.wheelRest(), rest);

        // Scrolling moves whole rows, the unread line included.
        probe.paint();
        QCOMPARE(probe.rows().at(size_t(value)).item->y(), 0);
    }

    void scrollBar()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.resize(200, 300);
        const QString longName = QStringLiteral("A person with a name far too long for any list width");
        list.newUser("0", longName, 0, 998);
        list.changeStateUser("0", 0, QString());
        probe.paint();
        QVERIFY(probe.scrollBar()->isHidden());
        // Measured while the bar is hidden. Row 2 is the long name, after the unread line and the
        // Online header.
        const int rowWidth = probe.rows().at(2).item->width();

        for (int i = 1; i < 40; ++i) {
            list.newUser(QString::number(i), QStringLiteral("Contact %1").arg(i), 0, 998);
            list.changeStateUser(QString::number(i), 0, QString());
        }
        probe.paint();
        QScrollBar *bar = probe.scrollBar();
        QVERIFY(!bar->isHidden());
        const int sbw = bar->sizeHint().width();
        // The bar ends five pixels above the bottom, 300 - 5 = 295, and so leaves the rows free
        // that the rounded corner occupies.
        QCOMPARE(bar->geometry(), QRect(200 - sbw, 0, sbw, 295));
        // Forty users, the unread line and the Online header.
        QCOMPARE(probe.rowCount(), 42);
        // The value is the index of the first visible row, so its maximum is the position at which
        // the last page is just full.
        QCOMPARE(bar->maximum(), 42 - probe.pageRows());
        // Rows keep their width whether or not the bar shows.
        QCOMPARE(probe.rows().at(2).item->text(), longName);
        QCOMPARE(probe.rows().at(2).item->width(), rowWidth);
        // The item keeps the full text for text() and shows a shortened one. Tool tips depend on
        // this difference.
        QVERIFY(probe.rows().at(2).item->shownText().endsWith(QStringLiteral("...")));

        // Scrolls away from the top first, so that the checks below show the position returning to
        // 0 once two rows are left.
        bar->setValue(5);
        list.collapse(list.findGroup(998), false);
        probe.paint();
        QVERIFY(bar->isHidden());
        QCOMPARE(probe.firstRow(), 0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 0);
    }

    void versionMark()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.resize(200, 300);
        // Covers x 130 to 191 and y 284 to 295, an area that no row reaches in a list this empty,
        // so pixels other than white come from the mark.
        const QRect mark(130, 284, 62, 12);
        QVERIFY(!allOf(probe.paint(), mark, white));
        QCoreApplication::setApplicationVersion(QString());
        const QImage without = probe.paint();
        // The image is already taken, so the version can be put back before the check, which would
        // leave the test early if it failed.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
        QVERIFY(allOf(without, mark, white));

        // With the scroll bar it moves left by the bar's width.
        for (int i = 0; i < 40; ++i)
            list.newUser(QString::number(i), QStringLiteral("Contact %1").arg(i), 0, 998);
        // These users are offline and their group starts collapsed; without opening it there would
        // be too few rows for a scroll bar.
        list.collapse(list.findGroup(999), true);
        // This paint lays out the rows and shows the bar, whose width is read next. The picture to
        // examine comes from the second paint.
        probe.paint();
        const int sbw = probe.scrollBar()->width();
        const QImage image = probe.paint();
        QVERIFY(!allOf(image, mark.translated(-sbw, 0), white));
    }

    void selectionLooks()
    {
        FilledList shown;
        ContactList &list = shown.list;
        ContactListProbe &probe = shown.probe;
        probe.select(5);
        // Rows start in the focused look; the window's activation switches it.
        QCOMPARE(rowFill(probe.paint(), probe, 5), navy);
        list.activate(false);
        QCOMPARE(rowFill(probe.paint(), probe, 5), grey);
        // An unselected row keeps the background, which shows that the grey belongs to the
        // selection.
        QCOMPARE(rowFill(probe.paint(), probe, 6), white);
        list.activate(true);
        QCOMPARE(rowFill(probe.paint(), probe, 5), navy);
    }

    // Rows that go away take the selection with them; a selected row that stays is
    // no longer drawn as selected, so that a single row shows the selection.
    void removedRowsTakeTheSelection()
    {
        FilledList shown;
        ContactList &list = shown.list;
        ContactListProbe &probe = shown.probe;
        probe.select(6);
        QCOMPARE(rowFill(probe.paint(), probe, 6), navy);
        list.remStateUser("1", 0);
        // Ann's row was removed, not the selected one, but Bo moves up from row 6 to row 5. The
        // selection is dropped at once, before any paint, so no stale index remains.
        QCOMPARE(probe.selectedRow(), -1);
        QImage image = probe.paint();
        QCOMPARE(probe.rowTexts().at(5), QStringLiteral("Bo"));
        QCOMPARE(rowFill(image, probe, 5), white);

        probe.select(2);
        QCOMPARE(rowFill(probe.paint(), probe, 2), navy);
        // Chat "-2" is missing from the new memberships, so Work loses its row. Family stays but
        // loses the selection.
        list.regroup(groupChats(), QJsonObject{{"-1", QJsonArray{997}}});
        QCOMPARE(probe.selectedRow(), -1);
        image = probe.paint();
        QCOMPARE(probe.rowTexts(), (QStringList{"No unread messages", "Group chats (1)", "Family (4)", "Online (1)",
                                                "Bo", "Not Online (1)"}));
        for (int row = 0; row < 6; ++row)
            QCOMPARE(rowFill(image, probe, row), white);
    }

    void emptyList()
    {
        ContactList list;
        ContactListProbe probe(list);
        // With the clock starting at 1000, loading begins at 1000 and ends at 6000.
        FakeClock::install(1000);
        list.resize(250, 400);
        QSignalSpy add(&list, &ContactList::addContactRequested);

        // Before any sign-in the no-contacts text shows at once.
        probe.paint();
        QVERIFY(probe.hintText().startsWith(QStringLiteral("You have no contacts")));
        const QRect link = probe.hintLinkRect();
        QVERIFY(!link.isEmpty());
        // The hint keeps 24 pixels free on both sides, 250 - 2 * 24 = 202, and its link starts no
        // higher than two line heights from the top.
        QVERIFY(QRect(24, 2 * probe.lineHeight(), 202, 400).contains(link));
        // Two pixels left of the link is still inside the hint's area, so this shows that the text
        // around the link does not react.
        click(&list, Qt::LeftButton, QPoint(link.left() - 2, link.center().y()));
        QCOMPARE(add.size(), 0);
        click(&list, Qt::RightButton, link.center());
        QCOMPARE(add.size(), 0);
        click(&list, Qt::LeftButton, link.center());
        QCOMPARE(add.size(), 1);

        // After sign-in: loading for five seconds, not clickable.
        list.setNotify(true);
        probe.paint();
        QCOMPARE(probe.hintText(), QStringLiteral("Loading contacts..."));
        QVERIFY(probe.hintLinkRect().isNull());
        // Clicks where the link was before; the old rectangle must no longer count while the list
        // is loading.
        click(&list, Qt::LeftButton, link.center());
        QCOMPARE(add.size(), 1);
        // Brings the clock to 5999, one millisecond before the end; the next step reaches 6000 and
        // the text changes.
        FakeClock::advance(4999);
        probe.paint();
        QVERIFY(probe.hintLinkRect().isNull());
        FakeClock::advance(1);
        probe.paint();
        QVERIFY(probe.hintText().startsWith(QStringLiteral("You have no contacts")));
        QVERIFY(!probe.hintLinkRect().isNull());

        // A header or row hides the hint.
        list.newUser("1", "Ann", 0, 998);
        // Ann is offline, and her group is collapsed, so the Not Online header alone is enough to
        // hide the hint.
        probe.paint();
        QVERIFY(probe.hintLinkRect().isNull());
    }

    // A coarse timer may wake up to 5% early: the list then waits for the rest of the
    // five seconds instead of staying at "Loading contacts..." until something repaints it.
    void loadingEndsAfterEarlyWakeUp()
    {
        ContactList list;
        ContactListProbe probe(list);
        FakeClock::install(1000);
        list.resize(250, 400);
        list.setNotify(true);
        QVERIFY(probe.loadingTimer().isActive());
        // The five seconds plus a margin of 100 milliseconds.
        QCOMPARE(probe.loadingTimer().interval(), 5100);
        QCOMPARE(probe.loadingTimer().timerType(), Qt::CoarseTimer);

        // The earliest wake-up of a coarse timer set to 5100: 5 percent of that is 255, and 5100 -
        // 255 = 4845.
        FakeClock::advance(4845);
        probe.loadingTimeout();
        QVERIFY(probe.loadingTimer().isActive());
        // At 4845 there are 155 milliseconds of the five seconds left; with the margin of 100 the
        // timer is started again with 255.
        QCOMPARE(probe.loadingTimer().interval(), 255);
        probe.paint();
        QCOMPARE(probe.hintText(), QStringLiteral("Loading contacts..."));

        // 4845 + 255 = 5100, which is past the five seconds, so this timeout ends the loading
        // text.
        FakeClock::advance(255);
        probe.loadingTimeout();
        probe.paint();
        QVERIFY(probe.hintText().startsWith(QStringLiteral("You have no contacts")));
        QVERIFY(!probe.hintLinkRect().isNull());
    }

    void pointer()
    {
        FilledList shown;
        ContactList &list = shown.list;
        ContactListProbe &probe = shown.probe;
        // The list sets a cursor of its own just for places that can be clicked. Over a user row
        // the attribute must stay unset, so that the inherited cursor applies.
        QVERIFY(!list.testAttribute(Qt::WA_SetCursor));
        sendMouse(&list, QEvent::MouseMove, Qt::NoButton, probe.rowCentre(5));
        QVERIFY(!probe.handCursor());
        QVERIFY(!list.testAttribute(Qt::WA_SetCursor));
        sendMouse(&list, QEvent::MouseMove, Qt::NoButton, probe.rowCentre(4));
        QVERIFY(probe.handCursor());
        // The hot spot tells the cursors apart: (5, 0) for the hand, and (0, 0) once it is gone
        // again.
        QCOMPARE(list.cursor().hotSpot(), QPoint(5, 0));
        sendMouse(&list, QEvent::MouseMove, Qt::NoButton, probe.rowCentre(0));
        QVERIFY(probe.handCursor());
        sendMouse(&list, QEvent::MouseMove, Qt::NoButton, probe.rowCentre(5));
        QVERIFY(!probe.handCursor());
        QCOMPARE(list.cursor().hotSpot(), QPoint(0, 0));

        ContactList empty;
        ContactListProbe emptyProbe(empty);
        empty.resize(250, 400);
        emptyProbe.paint();
        sendMouse(&empty, QEvent::MouseMove, Qt::NoButton, emptyProbe.hintLinkRect().center());
        QVERIFY(emptyProbe.handCursor());
        // A point near the lower left edge, away from the link, must take the hand away again.
        sendMouse(&empty, QEvent::MouseMove, Qt::NoButton, QPoint(5, 390));
        QVERIFY(!emptyProbe.handCursor());
    }

    // Names as others write them: the tool tip of a cut row shows them as written.
    void hostileNameToolTips_data()
    {
        QTest::addColumn<QString>("name");
        // The tail makes each name too long for the list, as a row that fits shows no tip. The
        // text is passed as an argument to "%s", so a percent sign in it is not read as a format.
        for (const QString &text : ShownToolTip::hostileTexts())
            QTest::addRow("%s", qPrintable(text)) << text + QStringLiteral(" with a tail the list has to cut");
    }

    void hostileNameToolTips()
    {
        QFETCH(QString, name);
        ContactList list;
        ContactListProbe probe(list);
        list.resize(200, 300);
        list.newUser("1", name, 0, 998);
        list.changeStateUser("1", 0, QString());
        probe.paint();
        QCOMPARE(probe.rowTexts(), (QStringList{"No unread messages", "Online (1)", name}));
        const QPoint at = probe.rowCentre(2);
        // Sends the tool tip event directly, so the test need not wait for the hover delay.
        QHelpEvent help(QEvent::ToolTip, at, list.mapToGlobal(at));
        QCoreApplication::sendEvent(&list, &help);
        QVERIFY(QToolTip::isVisible());
        // The tip's text is read before hideText(), and the tip is hidden before the comparisons,
        // which may leave the test early.
        const ShownToolTip shown = ShownToolTip::of(QToolTip::text());
        QToolTip::hideText();
        QCOMPARE(shown.text, name);
        // Markup in a name has to appear as characters and must not turn into an image.
        QVERIFY(!shown.hasPicture);
    }

    // A row cut short shows its whole text, as plain text, in a tool tip.
    void toolTips()
    {
        ContactList list;
        ContactListProbe probe(list);
        list.resize(200, 300);
        const QString longName = QStringLiteral("A <b>bold</b> & long name that the list has to cut");
        list.newUser("1", longName, 0, 998);
        list.newUser("2", "Bo", 0, 998);
        list.changeStateUser("1", 0, QString());
        list.changeStateUser("2", 0, QString());
        probe.paint();
        QCOMPARE(probe.rowTexts(), (QStringList{"No unread messages", "Online (2)", longName, "Bo"}));

        // Gives the tip as a reader would see it, with the markup resolved, or an empty string if
        // no tip is showing.
        auto tipAt = [&](QPoint at) {
            QHelpEvent help(QEvent::ToolTip, at, list.mapToGlobal(at));
            QCoreApplication::sendEvent(&list, &help);
            return QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText() : QString();
        };
        // A row that fits, the icon left of the cut row, below the rows: no tip.
        QCOMPARE(tipAt(probe.rowCentre(3)), QString());
        // x 30 lies left of a user row's item, which starts at 48, so even the cut row gives no
        // tip there.
        QCOMPARE(tipAt(QPoint(30, probe.rowCentre(2).y())), QString());
        QCOMPARE(tipAt(QPoint(60, 290)), QString());
        // This case comes last because a tip that is still showing would make the cases without
        // one fail.
        QCOMPARE(tipAt(probe.rowCentre(2)), longName);
    }

    // A dark background and a skin without text colours: light text.
    void darkSkin()
    {
        TestSkin::use(QStringLiteral("night"), {{"BackGroundColor", "30,30,30"}});
        ContactList list;
        ContactListProbe probe(list);
        fill(list);
        list.resize(200, 300);
        const QImage image = probe.paint();
        // The image is already rendered, so the default skin can return before the checks.
        TestSettings::put(QStringLiteral("Skin"), QStringLiteral("default"));
        // A point below the rows, which shows that the dark skin was really in use.
        QCOMPARE(image.pixelColor(100, 290), QColor(30, 30, 30));
        // One row of each kind: the unread line, a header and a user.
        for (int row : {0, 1, 5}) {
            const TextControl *item = probe.rows().at(size_t(row)).item;
            // Counts pixels lighter than the middle of the range. The background of 30, 30, 30 has
            // a lightness of 30, so it adds nothing and a count above 0 must come from what the
            // row draws.
            int light = 0;
            for (int y = item->y(); y < item->y() + item->height(); ++y)
                for (int x = 26; x < 150; ++x)
                    light += image.pixelColor(x, y).lightness() > 128;
            QVERIFY2(light > 0, qPrintable(QStringLiteral("row %1").arg(row)));
        }
    }
};

// The class is defined in a .cpp file, so the generated moc code has to be included after it, as
// the last line does.
QUILLOR_TEST_MAIN(TestContactListView)
#include "tst_contactlistview.moc"
