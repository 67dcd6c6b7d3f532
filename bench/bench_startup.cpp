// Measures the built program from outside, from its start to its sign-in window on an X
// server of its own, and the memory it holds then, against the same program made to load
// TDLib at start (QUILLOR_TDLIB_AT_START), as it did when it was linked to TDLib:
// - the time from starting the process to the map of its first window;
// - its resident memory (VmRSS) just after that.
// Runs alternate between the two, after one unmeasured run of each; every figure is a
// median. With --smoke only two runs of each.

#include "BenchSupport.h"
#include "support/PrivateXServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Replies and events from xcb are allocated with malloc and owned by the caller, so they must go
// back through free; the default delete of unique_ptr would not match.
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// startOnce always sets startMs once it has a connection, but the other two fields keep their
// defaults unless a window was mapped.
struct Run
{
    double startMs = 0;
    double residentMb = 0;
    bool tdlibMapped = false;
};

// Searches the memory map of the process, so the process must still be running; a file that can't
// be opened also gives false.
bool mapsTdLib(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libtdjson");
}

// One start of the program to its first mapped window; false when none came.
bool startOnce(const QString &program, const QString &display, bool tdlibAtStart, Run *run)
{
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The root window reports the mapping of its direct children. This is selected before the
    // program starts, so its first window can't be missed.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const char pidName[] = "_NET_WM_PID";
    // The 0 creates the atom if no client has used the name yet. Waiting for the reply also
    // ensures that the server has handled the event selection sent before it.
    Reply<xcb_intern_atom_reply_t> pidAtom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(pidName)), pidName), nullptr));
    xcb_flush(connection);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QUILLOR_TDJSON"));
    // The variable is removed in the other case, so a value inherited from the caller's shell
    // can't turn both kinds of run into the same one.
    if (tdlibAtStart)
        environment.insert(QStringLiteral("QUILLOR_TDLIB_AT_START"), QStringLiteral("1"));
    else
        environment.remove(QStringLiteral("QUILLOR_TDLIB_AT_START"));
    QProcess quillor;
    quillor.setProcessEnvironment(environment);
    quillor.setStandardOutputFile(QProcess::nullDevice());
    quillor.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer clock;
    // Started before the process is launched, so the cost of creating it is counted.
    clock.start();
    quillor.start(program, {});
    bool mapped = false;
    // A failed start leaves pid at 0, which skips the loop and ends in false.
    const qint64 pid = quillor.waitForStarted(10000) ? quillor.processId() : 0;
    while (pid && !mapped && clock.elapsed() < 30000) {
        Reply<xcb_generic_event_t> event(xcb_poll_for_event(connection));
        if (!event) {
            // A null event means either an empty queue or a broken connection; only the latter
            // ends the wait early.
            if (xcb_connection_has_error(connection))
                break;
            QThread::usleep(100);
            continue;
        }
        // The top bit marks events sent by another client and is masked off: 0x93 becomes 0x13,
        // which is 19, a map notification.
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        // Asks for one 32-bit unit, hence the length of 4 below. A window that is already gone or
        // has no such property doesn't match, and the loop waits for the next one.
        Reply<xcb_get_property_reply_t> owner(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, map->window, pidAtom ? pidAtom->atom : 0, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        mapped = owner && xcb_get_property_value_length(owner.get()) == 4
            && *static_cast<const quint32 *>(xcb_get_property_value(owner.get())) == quint32(pid);
    }
    // Read before the pause below, so those 300 ms are not part of the start time.
    run->startMs = Bench::milliseconds(clock.nsecsElapsed());
    if (mapped) {
        // Let the first paint finish before reading the memory.
        QThread::msleep(300);
        run->residentMb = Bench::residentKb(pid) / 1024.0;
        run->tdlibMapped = mapsTdLib(pid);
    }
    // Comes after the readings from /proc, which need the live process. Waiting for the exit keeps
    // this run from overlapping the next.
    quillor.kill();
    quillor.waitForFinished(10000);
    xcb_disconnect(connection);
    return mapped;
}

}

int main(int argc, char *argv[])
{
    Bench::PrivateHome home;
    QCoreApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    const int runs = smoke ? 2 : 15;
    // Relative to the benchmark's own directory: from build/a/b it leads to build/bin/quillor.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin/quillor");
    PrivateXServer server;
    if (!server.start()) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }

    std::vector<double> lazyMs, eagerMs, lazyMb, eagerMb;
    // The opposite starting values suit the folding below: one lazy run with TDLib mapped makes
    // the first true, and one eager run without it makes the second false.
    bool lazyMapsTdLib = false, eagerMapsTdLib = true;
    Run warm;
    if (!startOnce(program, server.display(), false, &warm) || !startOnce(program, server.display(), true, &warm)) {
        std::fprintf(stderr, "the program showed no window\n");
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        Run lazy, eager;
        // Each pass measures both kinds back to back, so slow drift of the machine touches both.
        // One failure ends the benchmark without printing figures.
        if (!startOnce(program, server.display(), false, &lazy) || !startOnce(program, server.display(), true, &eager)) {
            std::fprintf(stderr, "the program showed no window\n");
            return 1;
        }
        lazyMs.push_back(lazy.startMs);
        eagerMs.push_back(eager.startMs);
        lazyMb.push_back(lazy.residentMb);
        eagerMb.push_back(eager.residentMb);
        lazyMapsTdLib = lazyMapsTdLib || lazy.tdlibMapped;
        eagerMapsTdLib = eagerMapsTdLib && eager.tdlibMapped;
    }

    // The ratios divide lazy by eager, so below 1 favours lazy loading: 200 ms against 250 ms
    // gives 0.80.
    const double startLazy = Bench::median(lazyMs), startEager = Bench::median(eagerMs);
    const double memoryLazy = Bench::median(lazyMb), memoryEager = Bench::median(eagerMb);
    std::printf("start to the sign-in window: %.1f ms, with TDLib loaded at start %.1f ms: ratio %.2f\n", startLazy,
                startEager, startLazy / startEager);
    std::printf("resident memory at the sign-in window: %.1f MB, with TDLib loaded at start %.1f MB: ratio %.2f\n",
                memoryLazy, memoryEager, memoryLazy / memoryEager);
    std::printf("TDLib mapped at the sign-in window: %s; with TDLib loaded at start: %s (%d runs each)\n",
                lazyMapsTdLib ? "yes" : "no", eagerMapsTdLib ? "yes" : "no", runs);
    // Checked after printing, so the figures stay visible on failure. The exit status depends on
    // where TDLib was mapped, not on the times or memory.
    if (lazyMapsTdLib || !eagerMapsTdLib) {
        std::fprintf(stderr, "TDLib was not where it should be\n");
        return 1;
    }
    return 0;
}
