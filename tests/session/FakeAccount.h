#pragma once

#include "ScriptedPrompter.h"
#include "faketd/FakeTelegram.h"

class MainView;

// The fake Telegram ready for the world's account to sign in: the fake holds the given
// world, the credentials and the sign-in number are written, no session is remembered,
// and the prompter answers the connection's questions.
class FakeAccount
{
public:
    explicit FakeAccount(const FakeWorld &world);
    virtual ~FakeAccount();

    // Signs a central view in as the user does (Sign In, the code typed) and waits until
    // it is signed in; false when it is not within the time.
    bool signIn(MainView &view, int timeoutMs = 20000);
    // The server ends the session of the last client (signed out on another device) and
    // the view is waited for until it is signed out; false when it is not.
    bool endSession(MainView &view, int timeoutMs = 10000);

    FakeTelegram &fake;
    ScriptedPrompter prompter;
};
