/*
 * Prepares the shared FakeTelegram instance, the settings and the on-disk state for a sign-in,
 * then drives a MainView through signing in and out. The waits keep the event loop running until
 * the view reports the new state or time runs out.
 */
#include "FakeAccount.h"

#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "mainwindow/MainView.h"
#include "telegram/TelegramConfig.h"

#include <QDir>
#include <QFile>
#include <QTest>

FakeAccount::FakeAccount(const FakeWorld &world)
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
    QDir(UserPaths::dataDirectory() + QStringLiteral("/tdlib")).removeRecursively();
}

FakeAccount::~FakeAccount()
{
    // The installed pointer refers to a member, so it is withdrawn before that member is
    // destroyed.
    Prompter::install(nullptr);
}

bool FakeAccount::signIn(MainView &view, int timeoutMs)
{
    // Queued before connecting, since a question asked with an empty script counts as cancelled.
    prompter.answer(fake.world().code);
    view.connectToTelegram();
    return QTest::qWaitFor([&view]() { return view.isSignedIn(); }, timeoutMs);
}

bool FakeAccount::endSession(MainView &view, int timeoutMs)
{
    fake.endSession(fake.lastClientId());
    return QTest::qWaitFor([&view]() { return !view.isSignedIn(); }, timeoutMs);
}
