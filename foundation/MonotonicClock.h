#pragma once

#include <QtGlobal>

// Milliseconds on the process's monotonic clock. Timed behaviour that decides by the
// clock (the alerts' slide, the screen-area cache, the idle detector's input clock)
// reads it here, so that tests can put a clock of their own in its place and step
// through time without waiting.
class MonotonicClock
{
public:
    using Source = qint64 (*)();

    static qint64 now();
    // Replaces the clock; nullptr restores the real one.
    static void setSource(Source source);
};
