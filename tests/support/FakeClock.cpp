/*
 * Feeds MonotonicClock a number that moves only when a test changes it.
 */
#include "FakeClock.h"

#include "foundation/MonotonicClock.h"

namespace {
qint64 fakeNow = 0;
}

void FakeClock::install(qint64 start)
{
    // Set first, so the new source never starts on a stale time.
    fakeNow = start;
    MonotonicClock::setSource([]() { return fakeNow; });
}

void FakeClock::set(qint64 now)
{
    fakeNow = now;
}

void FakeClock::advance(qint64 milliseconds)
{
    fakeNow += milliseconds;
}

qint64 FakeClock::now()
{
    return fakeNow;
}

void FakeClock::remove()
{
    MonotonicClock::setSource(nullptr);
}
