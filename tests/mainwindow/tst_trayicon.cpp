/*
 * Puts a TrayIcon through sessions, statuses, names and unread counts, then compares what comes
 * out: the icon's pixels, the tooltip, the menu and the state of the window behind it. Small
 * helpers turn icons and menus into values that QCOMPARE can compare, with pictures of the default
 * skin as the expected icons. Slots with a _data partner run once per row of its table. The tests
 * build their own window and tray icon, so what they share is the application object.
 */
#include "support/TestMain.h"

#include "foundation/DataDirectory.h"
#include "mainwindow/TrayIcon.h"

#include <QAction>
#include <QMenu>

namespace {
// QImage treats images of different formats as unequal, so this and shown() both convert to the
// same one. A missing file gives a null image.
QImage fileImage(const char *name)
{
    return QImage(dataPath(QStringLiteral("skins/default/") + QLatin1String(name)))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture at 16 by 16. QIcon scales down to the size asked for but not up.
QImage shown(TrayIcon &icon)
{
    return icon.systemTrayIcon()->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
}

// Fully clear pixels are passed over because their colour does not show. An image with no visible
// pixel therefore counts as grey, and a caller that must rule that out needs another check.
bool isGrey(const QImage &image)
{
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p = plain.pixel(x, y);
            if (qAlpha(p) > 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)))
                return false;
        }
    }
    return true;
}

QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}
}

class TestTrayIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Windows are shown and closed along the way. By Qt's default, closing the last one would ask
    // the application to quit, but exitQuits() needs the Exit item to do that.
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void startsSignedOut()
    {
        QWidget window;
        TrayIcon icon(&window);
        QCOMPARE(icon.systemTrayIcon()->toolTip(), QStringLiteral("Quillor\nNot signed in"));
        QCOMPARE(shown(icon), fileImage("zel-down.png"));
        QVERIFY(!icon.isAnimating());
        QCOMPARE(menuTexts(icon.contextMenu()), (QStringList{"&Open Quillor", "E&xit"}));
        QCOMPARE(icon.systemTrayIcon()->contextMenu(), icon.contextMenu());
    }

    // (session, status, unread) -> icon and tooltip. Icons: down, up, grey, chat. The
    // tray's text holds no markup character: '&' is U+FF06.
    void states_data()
    {
        QTest::addColumn<int>("session");
        QTest::addColumn<int>("status");
        QTest::addColumn<uint>("unread");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("tip");
        QTest::newRow("signed out") << 0 << 0 << 0u << "down" << "Quillor\nNot signed in";
        // The count arrives while signed in and the session ends afterwards; neither chat picture
        // nor count line may remain.
        QTest::newRow("signed out, unread kept quiet") << 0 << 0 << 4u << "down" << "Quillor\nNot signed in";
        QTest::newRow("unknown session") << 2 << 0 << 0u << "down" << "Quillor\nNot signed in";
        QTest::newRow("online") << 3 << 0 << 0u << "up" << "Quillor\nRobin \uFF06 Co (Online)";
        QTest::newRow("away") << 3 << 1 << 0u << "grey" << "Quillor\nRobin \uFF06 Co (Away)";
        // Status 1 and 3 grey the icon and have texts of their own; 2 and the unknown 7 look like
        // 0.
        QTest::newRow("status 2 is online") << 3 << 2 << 0u << "up" << "Quillor\nRobin \uFF06 Co (Online)";
        QTest::newRow("appear offline") << 3 << 3 << 0u << "grey" << "Quillor\nRobin \uFF06 Co (Appear Offline)";
        QTest::newRow("unknown status") << 3 << 7 << 0u << "up" << "Quillor\nRobin \uFF06 Co (Online)";
        QTest::newRow("one unread") << 3 << 0 << 1u << "chat" << "Quillor\nRobin \uFF06 Co (Online)\n1 unread message";
        QTest::newRow("two unread, away") << 3 << 1 << 2u << "chat" << "Quillor\nRobin \uFF06 Co (Away)\n2 unread messages";
        // 4000000000 is above the largest 32-bit int, 2147483647, so the count must stay unsigned
        // all the way into the text.
        QTest::newRow("many unread") << 3 << 3 << 4000000000u << "chat"
                                     << "Quillor\nRobin \uFF06 Co (Appear Offline)\n4000000000 unread messages";
    }

    void states()
    {
        QFETCH(int, session);
        QFETCH(int, status);
        QFETCH(uint, unread);
        QFETCH(QString, icon);
        QFETCH(QString, tip);
        QWidget window;
        TrayIcon tray(&window);
        // Signed in first, so that name, status and count reach a running session; the row's own
        // session comes last and may end it.
        tray.setSession(3);
        tray.setName(QStringLiteral("Robin & Co"));
        tray.setStatus(status);
        tray.setUnread(unread);
        tray.setSession(session);
        // A session change clears the count, so rows that stay signed in get it once more before
        // the comparison.
        if (session == 3)
            tray.setUnread(unread);
        QCOMPARE(tray.systemTrayIcon()->toolTip(), tip);
        const QImage image = shown(tray);
        if (icon == QLatin1String("down"))
            QCOMPARE(image, fileImage("zel-down.png"));
        else if (icon == QLatin1String("up"))
            QCOMPARE(image, fileImage("zel-up.png"));
        else if (icon == QLatin1String("chat"))
            QCOMPARE(image, fileImage("zel-chat.png"));
        else {
            // The grey icon is checked by its traits instead of against a file. The size check
            // rules out an empty image, which would pass as grey.
            QVERIFY(isGrey(image));
            QVERIFY(image != fileImage("zel-up.png"));
            QCOMPARE(image.size(), QSize(16, 16));
        }
        QVERIFY(!tray.isAnimating());
    }

    void unreadFallsBackToPresence()
    {
        QWidget window;
        TrayIcon tray(&window);
        tray.setSession(3);
        tray.setUnread(3);
        QCOMPARE(shown(tray), fileImage("zel-chat.png"));
        tray.setUnread(0);
        QCOMPARE(shown(tray), fileImage("zel-up.png"));
        QCOMPARE(tray.systemTrayIcon()->toolTip(), QStringLiteral("Quillor\n (Online)"));
    }

    // A count that came while signed out is cleared by the next session change.
    void unreadWhileSignedOut()
    {
        QWidget window;
        TrayIcon tray(&window);
        tray.setUnread(5);
        QCOMPARE(tray.unread(), 5u);
        QCOMPARE(tray.systemTrayIcon()->toolTip(), QStringLiteral("Quillor\nNot signed in"));
        // The step from 0 to 1 drops the 5, so reaching 3 later shows the up picture and not the
        // chat one.
        tray.setSession(1);
        QCOMPARE(tray.unread(), 0u);
        tray.setSession(3);
        QCOMPARE(tray.systemTrayIcon()->toolTip(), QStringLiteral("Quillor\n (Online)"));
        QCOMPARE(shown(tray), fileImage("zel-up.png"));
    }

    // The test calls nextFrame() itself and does not run the event loop, so no timer can move the
    // animation between two checks. The three calls take the frames through 1, 2, 1, 2; a restart
    // would show as a jump back to 1.
    void signingInAnimates()
    {
        QWidget window;
        TrayIcon tray(&window);
        tray.setSession(1);
        QVERIFY(tray.isAnimating());
        QCOMPARE(tray.systemTrayIcon()->toolTip(), QStringLiteral("Quillor\nSigning in..."));
        QCOMPARE(shown(tray), fileImage("zel-upping1.png"));
        tray.nextFrame();
        QCOMPARE(shown(tray), fileImage("zel-upping2.png"));
        // A status or name change only touches the tooltip; the frame stays.
        tray.setStatus(1);
        tray.setName(QStringLiteral("Robin"));
        QVERIFY(tray.isAnimating());
        QCOMPARE(shown(tray), fileImage("zel-upping2.png"));
        QCOMPARE(tray.systemTrayIcon()->toolTip(), QStringLiteral("Quillor\nSigning in..."));
        tray.nextFrame();
        QCOMPARE(shown(tray), fileImage("zel-upping1.png"));
        // Signing in again while the animation runs leaves it to its rhythm.
        tray.nextFrame();
        tray.setSession(1);
        QCOMPARE(shown(tray), fileImage("zel-upping2.png"));
        // Signed out at once.
        tray.setSession(0);
        QVERIFY(!tray.isAnimating());
        QCOMPARE(shown(tray), fileImage("zel-down.png"));
        // A new sign-in starts from the first frame.
        tray.setSession(1);
        QCOMPARE(shown(tray), fileImage("zel-upping1.png"));
        tray.setSession(3);
        QVERIFY(!tray.isAnimating());
        // The status 1 set during the sign-in was kept and takes effect now, so the icon is grey,
        // not the up picture.
        QVERIFY(isGrey(shown(tray)));
    }

    // The values match Qt's qGray(), (11 * red + 16 * green + 5 * blue) / 32 rounded down, with
    // alpha unchanged. Orange gives (2200 + 1600 + 250) / 32 = 126.56, so 126; pure green gives
    // 4080 / 32 = 127.5, so 127.
    void greyed_data()
    {
        QTest::addColumn<QRgb>("in");
        QTest::addColumn<QRgb>("out");
        QTest::newRow("orange") << qRgba(200, 100, 50, 255) << qRgba(126, 126, 126, 255);
        QTest::newRow("half clear") << qRgba(10, 20, 30, 128) << qRgba(18, 18, 18, 128);
        QTest::newRow("white") << qRgba(255, 255, 255, 255) << qRgba(255, 255, 255, 255);
        QTest::newRow("pure green") << qRgba(0, 255, 0, 255) << qRgba(127, 127, 127, 255);
        // A fully clear pixel is converted too: 2805 / 32 = 87.66 gives 87, and alpha stays 0.
        QTest::newRow("clear") << qRgba(255, 0, 0, 0) << qRgba(87, 87, 87, 0);
    }

    void greyed()
    {
        QFETCH(QRgb, in);
        QFETCH(QRgb, out);
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, in);
        image.setPixel(1, 0, qRgba(0, 0, 0, 255));
        const QImage grey = TrayIcon::greyed(image);
        // ARGB32 keeps colours apart from alpha. In a premultiplied format the 87 of the fully
        // clear row would be lost.
        QCOMPARE(grey.format(), QImage::Format_ARGB32);
        QCOMPARE(grey.pixel(0, 0), out);
        QCOMPARE(grey.pixel(1, 0), qRgba(0, 0, 0, 255));
    }

    void menuHoldsTheSessionItems()
    {
        QWidget window;
        TrayIcon tray(&window);
        // Both actions are declared after the tray and so destroyed before it; a QAction removes
        // itself from its menus when it is destroyed.
        QAction status(QStringLiteral("&My Status"));
        QAction signOut(QStringLiteral("Sign &Out"));
        tray.setSessionActions(&status, &signOut);
        QCOMPARE(menuTexts(tray.contextMenu()),
                 (QStringList{"&Open Quillor", "-", "&My Status", "Sign &Out", "-", "E&xit"}));
        // The items stay the main window's own: their state shows in the menu.
        signOut.setVisible(false);
        QVERIFY(!tray.contextMenu()->actions().at(3)->isVisible());
    }

    // The window is hidden only when it is in front: visible, not minimised, active.
    void click_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("visibleAfter");
        QTest::addColumn<bool>("activeAfter");
        // before: 0 hidden, 1 minimised, 2 behind another window, 3 active
        QTest::newRow("click, hidden") << int(QSystemTrayIcon::Trigger) << 0 << true << true;
        QTest::newRow("click, minimised") << int(QSystemTrayIcon::Trigger) << 1 << true << true;
        QTest::newRow("click, behind") << int(QSystemTrayIcon::Trigger) << 2 << true << true;
        QTest::newRow("click, active") << int(QSystemTrayIcon::Trigger) << 3 << false << false;
        QTest::newRow("double click, active") << int(QSystemTrayIcon::DoubleClick) << 3 << false << false;
        QTest::newRow("double click, hidden") << int(QSystemTrayIcon::DoubleClick) << 0 << true << true;
        // Context click, middle click and the unknown reason leave the window as it was, whether
        // hidden, active or behind.
        QTest::newRow("context menu, hidden") << int(QSystemTrayIcon::Context) << 0 << false << false;
        QTest::newRow("context menu, active") << int(QSystemTrayIcon::Context) << 3 << true << true;
        QTest::newRow("middle click, hidden") << int(QSystemTrayIcon::MiddleClick) << 0 << false << false;
        QTest::newRow("unknown, behind") << int(QSystemTrayIcon::Unknown) << 2 << true << false;
    }

    void click()
    {
        QFETCH(int, reason);
        QFETCH(int, before);
        QFETCH(bool, visibleAfter);
        QFETCH(bool, activeAfter);
        QWidget window;
        QWidget other;
        TrayIcon tray(&window);
        if (before > 0) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        // Qt still counts a minimised window as visible, so isVisible() alone would not prove that
        // the click restored it.
        if (before == 1)
            window.setWindowState(Qt::WindowMinimized);
        if (before == 2) {
            other.show();
            other.activateWindow();
            // Activation passes through the window system and can arrive late; without the wait
            // the click might meet another starting state.
            QTRY_VERIFY(other.isActiveWindow());
        }
        if (before == 3) {
            window.activateWindow();
            QTRY_VERIFY(window.isActiveWindow());
        }
        tray.activated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(window.isVisible(), visibleAfter);
        if (visibleAfter)
            QVERIFY(!window.isMinimized());
        // Activation is waited for here as well. The branch for a visible but inactive window
        // serves the row "unknown, behind".
        if (activeAfter)
            QTRY_VERIFY(window.isActiveWindow());
        else if (visibleAfter)
            QVERIFY(before == 3 || !window.isActiveWindow());
    }

    void openBringsTheWindowForward()
    {
        QWidget window;
        TrayIcon tray(&window);
        tray.contextMenu()->actions().first()->trigger();
        QVERIFY(window.isVisible());
        QTRY_VERIFY(window.isActiveWindow());
    }

    // Offscreen there is no tray: the icon is not shown, and nothing may count on it.
    void noTrayNoIcon()
    {
        QWidget window;
        TrayIcon tray(&window);
        // Checked first, so the test fails on a platform with a tray instead of testing a
        // different case.
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        tray.show();
        QVERIFY(!tray.systemTrayIcon()->isVisible());
        QVERIFY(!tray.isVisible());
    }

    void retranslates()
    {
        QWidget window;
        TrayIcon tray(&window);
        tray.contextMenu()->actions().first()->setText(QStringLiteral("stale"));
        tray.loadLanguage();
        QCOMPARE(tray.contextMenu()->actions().first()->text(), QStringLiteral("&Open Quillor"));
    }

    // Last: it runs the application's event loop to its end.
    void exitQuits()
    {
        QWidget window;
        TrayIcon tray(&window);
        bool quit = false;
        QMetaObject::Connection c = connect(qApp, &QCoreApplication::aboutToQuit, this, [&]() { quit = true; });
        // Fires once exec() is processing events, so there is a loop for the item to end.
        QTimer::singleShot(0, [&]() { tray.contextMenu()->actions().last()->trigger(); });
        // If the Exit item does not quit, this ends the loop after five seconds with code 1, and
        // the comparison with 0 fails instead of the test hanging.
        QTimer::singleShot(5000, qApp, []() { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        // The lambda writes to a local variable while its context object outlives this function,
        // so the connection has to go before the return.
        disconnect(c);
        QVERIFY(quit);
    }
};

QUILLOR_TEST_MAIN(TestTrayIcon)
#include "tst_trayicon.moc"
