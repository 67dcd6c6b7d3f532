#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <memory>

// The program itself: the built quillor binary, started on the scripted fake Telegram
// with a remembered login, reaches the signed-in window on its own and ends cleanly
// when its window is closed from the title bar. Runs on the X server of scripts/test,
// which has no tray, and without a session bus, so closing the window ends the program.
namespace {
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

class X11
{
public:
    X11() : connection(xcb_connect(nullptr, nullptr)) {}
    ~X11() { xcb_disconnect(connection); }
    bool ok() const { return !xcb_connection_has_error(connection); }

    xcb_atom_t atom(const char *name)
    {
        Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 256), nullptr));
        if (!reply)
            return QByteArray();
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    // The mapped top-level window of the process titled "Quillor"; 0 when none.
    xcb_window_t mainWindowOf(qint64 pid)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
        if (!tree)
            return 0;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const QByteArray ownPid = property(children[i], atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
            if (ownPid.size() != 4 || *reinterpret_cast<const quint32 *>(ownPid.constData()) != quint32(pid))
                continue;
            Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            if (property(children[i], atom("_NET_WM_NAME"), atom("UTF8_STRING")) == "Quillor")
                return children[i];
        }
        return 0;
    }

    // The minimum size the window asks of the window manager.
    QSize minimumSize(xcb_window_t window)
    {
        const QByteArray hints = property(window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
        if (hints.size() < 7 * 4)
            return QSize();
        const auto *fields = reinterpret_cast<const quint32 *>(hints.constData());
        const quint32 minimumSet = 1 << 4;
        return (fields[0] & minimumSet) ? QSize(int(fields[5]), int(fields[6])) : QSize();
    }

    // What a title bar's close button sends.
    void close(xcb_window_t window)
    {
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
    }

private:
    xcb_connection_t *connection;
};

int modeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

void writeFile(const QString &path, const QByteArray &content, int mode)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}

class TestQuillor : public QObject
{
    Q_OBJECT

private:
    QString build() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/../.."); }

private Q_SLOTS:
    void remembersLoginAndEndsCleanly()
    {
        const QString program = build() + QStringLiteral("/bin/quillor");
        const QString fake = build() + QStringLiteral("/lib/libfaketdjson.so");
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QVERIFY2(QFileInfo::exists(fake), qPrintable(fake));
        X11 x11;
        QVERIFY(x11.ok());

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.filePath(QStringLiteral(".local/share/quillor"));
        QVERIFY(QDir().mkpath(data));
        QCOMPARE(::chmod(QFile::encodeName(data).constData(), 0755), 0);
        // Signed in at the last end, remembered, automatic: the fake's account.
        writeFile(data + QStringLiteral("/quillor.conf"),
                  "[Settings]\nAutoSignIn=yes\nLanguage=en\nLogin=+15550100\nMainWindowVisible=yes\n"
                  "SavePassword=yes\nWasConnected=yes\n",
                  0644);
        writeFile(data + QStringLiteral("/telegram.conf"), "api_id = 12345\napi_hash = 0123456789abcdef0123456789abcdef\n",
                  0644);
        // The session the fake Telegram kept for that account: ready without a code.
        writeFile(data + QStringLiteral("/tdlib/15550100/fake-telegram-session"), "15550100", 0600);

        QProcessEnvironment environment;
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        const QList<std::pair<QString, QString>> variables = {
            {"HOME", home.path()},
            {"XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share"))},
            {"XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config"))},
            {"XDG_CACHE_HOME", home.filePath(QStringLiteral(".cache"))},
            {"XDG_RUNTIME_DIR", runtime},
            {"DISPLAY", qEnvironmentVariable("DISPLAY")},
            {"PATH", qEnvironmentVariable("PATH")},
            {"LANG", QStringLiteral("C.UTF-8")},
            {"TZ", QStringLiteral("UTC")},
            {"QT_QPA_PLATFORM", QStringLiteral("xcb")},
            {"LD_PRELOAD", fake},
            // A sanitizer build preloads the fake ahead of its runtime.
            {"ASAN_OPTIONS", QStringLiteral("verify_asan_link_order=0")},
            {"LSAN_OPTIONS", qEnvironmentVariable("LSAN_OPTIONS")},
        };
        for (const auto &[name, value] : variables)
            environment.insert(name, value);

        QProcess quillor;
        quillor.setProcessEnvironment(environment);
        quillor.setWorkingDirectory(home.path());
        quillor.setProcessChannelMode(QProcess::MergedChannels);
        quillor.start(program, {});
        QVERIFY2(quillor.waitForStarted(), qPrintable(quillor.errorString()));
        auto output = [&quillor]() { return QString::fromLocal8Bit(quillor.readAll()); };

        xcb_window_t window = 0;
        const bool shown = QTest::qWaitFor([&]() { return (window = x11.mainWindowOf(quillor.processId())) != 0; }, 20000);
        QVERIFY2(shown, qPrintable(QStringLiteral("no window:\n") + output()));
        // Signed in, the window's minimum is 300 x 560; at the sign-in form it is wider.
        const bool signedIn = QTest::qWaitFor([&]() { return x11.minimumSize(window) == QSize(300, 560); }, 20000);
        QVERIFY2(signedIn, qPrintable(QStringLiteral("minimum size %1 x %2:\n")
                                          .arg(x11.minimumSize(window).width())
                                          .arg(x11.minimumSize(window).height()) +
                                      output()));
        // The folder with the settings and credentials was narrowed at the start.
        QCOMPARE(modeOf(data), 0700);
        QCOMPARE(modeOf(data + QStringLiteral("/telegram.conf")), 0600);

        x11.close(window);
        const bool ended = quillor.waitForFinished(20000);
        if (!ended) {
            quillor.kill();
            quillor.waitForFinished();
        }
        const QString log = output();
        QVERIFY2(ended, qPrintable(QStringLiteral("still running after the close:\n") + log));
        QVERIFY2(quillor.exitStatus() == QProcess::NormalExit && quillor.exitCode() == 0, qPrintable(log));

        // Ended signed in: the next start signs in by itself. The settings were written
        // at the end, for the owner only.
        const QString settings = readFile(data + QStringLiteral("/quillor.conf"));
        QVERIFY2(settings.contains(QStringLiteral("\nWasConnected=yes\n")), qPrintable(settings));
        QVERIFY2(settings.contains(QStringLiteral("\nMainWindowGeometry=")), qPrintable(settings));
        QVERIFY2(settings.contains(QStringLiteral("\nLogin=+15550100\n")), qPrintable(settings));
        QCOMPARE(modeOf(data + QStringLiteral("/quillor.conf")), 0600);
    }
};

QUILLOR_TEST_MAIN(TestQuillor)
#include "tst_quillor_x11.moc"
