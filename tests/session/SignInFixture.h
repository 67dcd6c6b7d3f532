#pragma once

#include "FakeAccount.h"
#include "TelegramConnectionProbe.h"
#include "telegram/TelegramConnection.h"

#include <memory>

// A connection of its own ready to sign in to the fake Telegram's account.
class SignInFixture : public FakeAccount
{
public:
    explicit SignInFixture(const FakeWorld &world);
    ~SignInFixture() override;

    // Starts a phone sign-in and answers the code.
    void start();

    std::unique_ptr<TelegramConnection> connection;
    std::unique_ptr<TelegramConnectionProbe> probe;
    int clientId = 0;
};
