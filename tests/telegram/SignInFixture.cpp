/*
 * Sets up the shared fake, the prompter, the credentials and the settings before it creates the
 * connection, so they are in place from its first moment. start() likewise queues the code before
 * the sign-in begins.
 */
#include "SignInFixture.h"

#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "telegram/TelegramConfig.h"

#include <QDir>
#include <QFile>

SignInFixture::SignInFixture(const FakeWorld &world)
    : fake(FakeTelegram::instance())
{
    fake.reset();
    fake.setReceiveWaitLimit(50);
    fake.setWorld(world);
    Prompter::install(&prompter);

    QDir().mkpath(UserPaths::configDirectory());
    QFile file(TelegramConfig::configPath());
    if (file.open(QIODevice::WriteOnly))
        file.write("api_id = 12345678\napi_hash = 0123456789abcdef0123456789abcdef\n");
    file.close();
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(QStringLiteral("Login"), world.phoneNumber);
    Settings::setRememberSession(false);
    // Clears what an earlier test may have stored in this folder.
    QDir(UserPaths::dataDirectory() + QStringLiteral("/tdlib")).removeRecursively();

    connection = std::make_unique<TelegramConnection>();
    probe = std::make_unique<TelegramConnectionProbe>(connection.get());
}

SignInFixture::~SignInFixture()
{
    // The connection goes while the prompter is still installed; the pointer is withdrawn before
    // the prompter itself is destroyed.
    connection.reset();
    Prompter::install(nullptr);
}

void SignInFixture::start()
{
    prompter.answer(fake.world().code);
    connection->start(false);
    clientId = fake.lastClientId();
}
