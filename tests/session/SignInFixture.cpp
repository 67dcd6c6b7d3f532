/*
 * Builds a connection with its probe and signs it in to the fake account.
 */
#include "SignInFixture.h"

SignInFixture::SignInFixture(const FakeWorld &world)
    : FakeAccount(world)
{
    connection = std::make_unique<TelegramConnection>();
    probe = std::make_unique<TelegramConnectionProbe>(connection.get());
}

SignInFixture::~SignInFixture()
{
    connection.reset();
}

void SignInFixture::start()
{
    // Queued first, because a dialog beyond the script is cancelled.
    prompter.answer(fake.world().code);
    connection->start(false);
    clientId = fake.lastClientId();
}
