#pragma once

#include "faketd/FakeWorld.h"

// The fake world the conversation tests sign in to: the default account with its two
// contacts (Ben online with a bio, Cleo offline) and a group of six, "Weekend plans",
// in the main chat list.
namespace HubWorld {

constexpr qint64 ben = 1001;
constexpr qint64 cleo = 1002;
constexpr qint64 weekendSupergroup = 1234567890;
// The group's chat id.
qint64 weekend();
FakeWorld make();
// What the tests of the whole program set first: closing the last window does not quit,
// no sounds, the program in English, and the offline contacts shown.
void prepareProgram();

}
