/*
 * Reads the replacement source when one is set, otherwise the milliseconds since the real clock's
 * first reading.
 */
#include "MonotonicClock.h"

#include <QElapsedTimer>

namespace {
MonotonicClock::Source source = nullptr;

qint64 realNow()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}
}

qint64 MonotonicClock::now()
{
    return source ? source() : realNow();
}

void MonotonicClock::setSource(Source replacement)
{
    source = replacement;
}
