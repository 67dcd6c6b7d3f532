#pragma once

#include <QtGlobal>

// A clock the test moves by hand, in MonotonicClock's place while it is installed.
class FakeClock
{
public:
    static void install(qint64 start);
    static void set(qint64 now);
    static void advance(qint64 milliseconds);
    static qint64 now();
    // Gives MonotonicClock its real clock back.
    static void remove();
};
