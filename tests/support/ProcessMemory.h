#pragma once

#include <QString>
#include <QStringList>

// What this process holds in memory, read from /proc/self.
class ProcessMemory
{
public:
    // The memory it holds now (VmRSS), in bytes; -1 when unknown.
    static qint64 resident();
    // The most it has held since it started or since the last resetPeak (VmHWM), in
    // bytes; -1 when unknown.
    static qint64 peak();
    // Lowers the peak to what it holds now; false when that is not possible.
    static bool resetPeak();
    // The lines of its memory map that name a file whose path contains `name`.
    static QStringList mappings(const QString &name);
};
