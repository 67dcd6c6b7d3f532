#pragma once

#include <QtGlobal>

#ifdef Q_OS_MACOS
// Milliseconds since the last input event of any kind in the user's whole session,
// from CoreGraphics.
qint64 macIdleMilliseconds();
#endif
