#include "mainwindow/MacIdleTime.h"

#ifdef Q_OS_MACOS
#include <cstdint>

// CoreGraphics' event-source query, declared here with the types it takes:
// CGEventSourceStateID (int32), CGEventType (uint32), CFTimeInterval (double).
extern "C" double CGEventSourceSecondsSinceLastEventType(std::int32_t stateID, std::uint32_t eventType);

qint64 macIdleMilliseconds()
{
    // The combined session state, and every kind of input event.
    constexpr std::int32_t combinedSessionState = 0;
    constexpr std::uint32_t anyInputEvent = ~std::uint32_t(0);
    return qint64(CGEventSourceSecondsSinceLastEventType(combinedSessionState, anyInputEvent) * 1000);
}
#endif
