#include "TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>

namespace {
QTemporaryDir *homeDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quillor-test-XXXXXX"));
    return &dir;
}
}

void TestEnvironment::prepare()
{
    const QString home = homeDir()->path();
    const char *folders[][2] = {{"XDG_DATA_HOME", "/.local/share"},
                                {"XDG_CONFIG_HOME", "/.config"},
                                {"XDG_CACHE_HOME", "/.cache"},
                                {"XDG_STATE_HOME", "/.local/state"},
                                {"XDG_RUNTIME_DIR", "/.runtime"}};
    qputenv("HOME", home.toUtf8());
    for (const auto &f : folders) {
        const QString path = home + QLatin1String(f[1]);
        QDir().mkpath(path);
        qputenv(f[0], path.toUtf8());
    }
    QFile::setPermissions(home + QStringLiteral("/.runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_DATA_DIRS", QByteArray("/usr/share"));
    qputenv("XDG_CONFIG_DIRS", QByteArray("/etc/xdg"));
    qputenv("TZ", "UTC");
    tzset();
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    // Tests never reach the desktop's own session bus. Those run on a private bus of
    // their own (named _dbus) keep it; every other test gets an address where no bus
    // listens, so that no fallback (the runtime folder, autolaunch) finds one either.
    if (qgetenv("QUILLOR_TEST_PRIVATE_BUS") != "1")
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + QFile::encodeName(home) + "/.runtime/no-bus");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString TestEnvironment::home()
{
    return homeDir()->path();
}

QString TestEnvironment::sourceDir()
{
    const QString dir = qEnvironmentVariable("QUILLOR_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(QUILLOR_TEST_SOURCE_DIR) : dir;
}
