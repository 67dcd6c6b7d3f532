#pragma once

#include "faketd/FakeWorld.h"

// A fake world with something of every kind the fake Telegram can send: the rich contact
// list (FakeChats::richWorld), a bot with commands, a stranger with a number, group
// information, messages of every content the fake makes, a photo file and a two-step
// password ("secret", hint "the usual").
class EverythingWorld
{
public:
    static constexpr qint64 bot = 1020;
    static constexpr qint64 stranger = 1011;

    static FakeWorld make();
};
