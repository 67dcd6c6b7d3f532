/*
 * Reads the data segment's present size and limits its growth from there; address and thread
 * sanitizer builds get an empty above().
 */
#include "MemoryCap.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
namespace {
// The data segment in use now, from /proc; 0 when unknown.
rlim_t dataInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line "VmData:  2048 kB" gives 2048 * 1024 = 2097152 bytes.
        if (line.startsWith("VmData:"))
            return rlim_t(line.mid(7).trimmed().split(' ').value(0).toULongLong()) * 1024;
    }
    return 0;
}
}

void MemoryCap::above(rlim_t bytes)
{
    const rlim_t inUse = dataInUse();
    if (inUse == 0)
        return;
    // The hard limit drops too, so an unprivileged process cannot raise the cap again.
    const rlimit limit{inUse + bytes, inUse + bytes};
    setrlimit(RLIMIT_DATA, &limit);
}
#else
void MemoryCap::above(rlim_t) {}
#endif
