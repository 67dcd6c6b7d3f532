/*
 * Reads this process's memory figures and map from the text files in /proc/self. resident() and
 * peak() share statusFigure(), which finds one line by its key and converts kB to bytes.
 */
#include "ProcessMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace {
// A "VmXXX:   1234 kB" figure of /proc/self/status, in bytes.
qint64 statusFigure(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // With the key "VmRSS:", a line "VmRSS:  1500 kB" gives 1500 * 1024 = 1536000.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}
}

qint64 ProcessMemory::resident()
{
    return statusFigure("VmRSS:");
}

qint64 ProcessMemory::peak()
{
    return statusFigure("VmHWM:");
}

bool ProcessMemory::resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

QStringList ProcessMemory::mappings(const QString &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // An unreadable map yields one entry, so a test that expects no mappings fails instead of
    // passing.
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable maps")};
    QStringList lines;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains(name.toLocal8Bit()))
            lines.append(QString::fromLocal8Bit(line));
    }
    return lines;
}
