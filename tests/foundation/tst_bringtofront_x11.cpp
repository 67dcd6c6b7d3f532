/*
 * Checks on a real X11 display that bringToFront shows and restores a window, and that it takes
 * the focus only when told to. One test starts from a second, active window and watches whether
 * activation moves; the other reads the property that tells the window manager about focus at the
 * first show. Activation arrives through the event loop, so the checks that expect a change wait
 * for it.
 */
#include "support/TestMain.h"

#include "foundation/BringToFront.h"

#include <QWidget>
#include <QWindow>

#include <cstring>
#include <xcb/xcb.h>

namespace {
// The window's _NET_WM_USER_TIME, or -1 when it has none: 0 asks the window manager
// not to give the window the focus when it is mapped.
qint64 userTime(QWidget &window)
{
    // Null on any platform but X11, so the test has to run with Qt's xcb plugin. Qt's own
    // connection is used: the server handles its requests in order, so a property that Qt has set
    // before is seen by this query.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    const char name[] = "_NET_WM_USER_TIME";
    // The 0 asks for the atom to be created if no one has used the name yet, so a missing property
    // shows up at the next request instead of here.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!atom)
        return -1;
    // winId() creates the native window if there is none yet. The 1 is a length in 32-bit units,
    // enough for the single value.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, xcb_window_t(window.winId()), atom->atom,
            XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    free(atom);
    qint64 value = -1;
    // A window without the property gives a reply of type none and length 0, which leaves -1. The
    // 64-bit result keeps -1 apart from every 32-bit time.
    if (reply && reply->type == XCB_ATOM_CARDINAL && xcb_get_property_value_length(reply) == 4)
        value = *static_cast<const quint32 *>(xcb_get_property_value(reply));
    free(reply);
    return value;
}
}

class TestBringToFront : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restore_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("activate");
        QTest::addColumn<int>("after"); // without the active flag

        // The states are flags that combine: minimised (1) and maximised (2) make 3, and restoring
        // must clear the 1 alone and leave 2.
        const int min = Qt::WindowMinimized;
        const int max = Qt::WindowMaximized;
        const int full = Qt::WindowFullScreen;
        QTest::newRow("minimised") << min << false << int(Qt::WindowNoState);
        QTest::newRow("minimised, activate") << min << true << int(Qt::WindowNoState);
        QTest::newRow("maximised and minimised") << (min | max) << false << max;
        QTest::newRow("maximised and minimised, activate") << (min | max) << true << max;
        QTest::newRow("full screen and minimised") << (min | full) << false << full;
        QTest::newRow("maximised stays") << max << false << max;
        QTest::newRow("normal stays") << int(Qt::WindowNoState) << true << int(Qt::WindowNoState);
    }

    void restore()
    {
        QFETCH(int, before);
        QFETCH(bool, activate);
        QFETCH(int, after);

        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        QWidget window;
        window.resize(200, 100);
        window.setWindowState(Qt::WindowStates(before));
        // The rows with the minimised flag are not shown here, so bringToFront has to make the
        // window visible as well as clear the flag.
        if (!(before & Qt::WindowMinimized))
            window.show();
        QApplication::processEvents();
        // Showing the window may have activated it, so the other one is made active again;
        // otherwise the checks below could not tell what bringToFront did.
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);

        bringToFront(&window, activate);

        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
        // The active flag is masked out because it depends on the activate column and is checked
        // separately.
        QCOMPARE(int(window.windowState() & ~Qt::WindowActive), after);
        if (activate) {
            QTRY_COMPARE(QApplication::activeWindow(), &window);
        } else {
            QVERIFY(!(window.windowState() & Qt::WindowActive));
            // Give a wrongly queued activation every chance to happen.
            QTest::qWait(50);
            QCOMPARE(QApplication::activeWindow(), &other);
        }
    }

    // A hidden window brought forward without activation is mapped with a user time of
    // 0, so a window manager does not give it the focus, whether its native window was
    // made before or not; it says so only for that show.
    void quietFirstShow_data()
    {
        QTest::addColumn<bool>("made");
        QTest::addColumn<bool>("activate");
        QTest::newRow("native window made before") << true << false;
        QTest::newRow("native window not made yet") << false << false;
        QTest::newRow("made before, activate") << true << true;
        QTest::newRow("not made yet, activate") << false << true;
    }

    void quietFirstShow()
    {
        QFETCH(bool, made);
        QFETCH(bool, activate);
        QWidget window;
        window.resize(200, 100);
        // Asking for the id creates the native window without showing it, which is how this row
        // differs from one where bringToFront has to create it.
        if (made)
            window.winId();

        bringToFront(&window, activate);
        QVERIFY(window.isVisible());
        // A window without the property gives -1 and passes too: only an explicit 0 would refuse
        // the focus.
        if (activate)
            QVERIFY(userTime(window) != 0);
        else
            QCOMPARE(userTime(window), 0);
        // Both marks, on the widget and on its native window, must be gone afterwards, or later
        // shows of the same window would be without focus as well.
        QVERIFY(!window.testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!window.windowHandle()->property("_q_showWithoutActivating").toBool());
    }
};

QUILLOR_TEST_MAIN(TestBringToFront)
#include "tst_bringtofront_x11.moc"
