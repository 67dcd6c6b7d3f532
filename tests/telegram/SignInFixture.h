#pragma once

#include "ScriptedPrompter.h"
#include "TelegramConnectionProbe.h"
#include "faketd/FakeTelegram.h"
#include "telegram/TelegramConnection.h"

#include <memory>

// A connection ready to sign in to the fake Telegram: the fake holds the given world,
// the credentials and the sign-in number are written, and the prompter answers.
class SignInFixture
{
public:
    explicit SignInFixture(const FakeWorld &world);
    ~SignInFixture();

    // Starts a phone sign-in and answers the code.
    void start();

    FakeTelegram &fake;
    ScriptedPrompter prompter;
    std::unique_ptr<TelegramConnection> connection;
    std::unique_ptr<TelegramConnectionProbe> probe;
    int clientId = 0;
};
