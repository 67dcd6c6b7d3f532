// quillor-fakedesktop [plasma] [mutter] [watcher]
// Owns the named desktop services and the control service on the session bus, prints
// "ready" once they are registered, and runs until its standard input closes.
#include "DesktopControl.h"
#include "DesktopState.h"
#include "FakeIdleMonitor.h"
#include "FakePlasmaShell.h"
#include "FakeTrayWatcher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {
// Exports the object before claiming the bus name, so a client that waits for the name finds the
// object in place. Returns false, with the reason on stderr, also when another process already
// owns the name.
bool publish(QDBusConnection &bus, const QString &service, const QString &path, QObject *object)
{
    const auto what = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                      QDBusConnection::ExportAllProperties;
    if (!bus.registerObject(path, object, what) || !bus.registerService(service)) {
        std::fprintf(stderr, "fakedesktop: cannot own %s: %s\n", qPrintable(service),
                     qPrintable(bus.lastError().message()));
        return false;
    }
    return true;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "fakedesktop: no session bus\n");
        return 1;
    }
    // One state behind every service, so what the control object sets is what the others answer.
    DesktopState state;
    bool ok = publish(bus, QStringLiteral("org.quillor.FakeDesktop"), QStringLiteral("/FakeDesktop"),
                      new DesktopControl(&state, &app));
    // Drops the program name; with no arguments left only the control service runs.
    const QStringList services = app.arguments().mid(1);
    // After a failure the && keeps later services from being created, but the loop runs on, so
    // each unknown name is still reported.
    for (const QString &name : services) {
        if (name == QLatin1String("plasma"))
            ok = ok && publish(bus, QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                               new FakePlasmaShell(&state, &app));
        else if (name == QLatin1String("mutter"))
            ok = ok && publish(bus, QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                               QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), new FakeIdleMonitor(&state, &app));
        else if (name == QLatin1String("watcher"))
            ok = ok && publish(bus, QStringLiteral("org.kde.StatusNotifierWatcher"),
                               QStringLiteral("/StatusNotifierWatcher"), new FakeTrayWatcher(&state, &app));
        else {
            std::fprintf(stderr, "fakedesktop: unknown service %s\n", qPrintable(name));
            ok = false;
        }
    }
    if (!ok)
        return 1;

    // The test holds our standard input; when it goes, so do we.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&]() {
        // The bytes are thrown away, but they must be read or the notifier would keep firing. Zero
        // means end of input and a negative value an error; either ends the program.
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    std::printf("ready\n");
    // Flushed by hand, since stdout into a pipe is buffered and a waiting reader would not see the
    // line.
    std::fflush(stdout);
    return app.exec();
}
