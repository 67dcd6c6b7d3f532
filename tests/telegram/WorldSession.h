#pragma once

#include "ConnectionLog.h"
#include "SignInFixture.h"

#include <memory>

// A connection that signs in to the fake Telegram for real: the fake holds the given
// world, the credentials and the sign-in number are written, and every signal the
// connection sends from its construction on is in the log.
class WorldSession : public SignInFixture
{
public:
    explicit WorldSession(const FakeWorld &world);
    ~WorldSession();

    // start(), then waits for connected(true) and the first group publication after it,
    // which follows the folders' details; false when either does not come.
    bool signIn();
    // Index in the log of the first connected(true); -1 when none.
    int connectedAt() const;

    std::unique_ptr<ConnectionLog> log;
};
