#pragma once

#include "SignInFixture.h"

#include <QJsonObject>
#include <QString>

// A connection signed in to the fake Telegram, in a world with two contacts (Ben and
// Cleo), a stranger (Dev), a group, a muted group and a channel. The model holds the
// world's users, the account's own name and the three group chats.
class MessageSession : public SignInFixture
{
public:
    static constexpr qint64 me = 1000;
    static constexpr qint64 ben = 1001;
    static constexpr qint64 cleo = 1002;
    static constexpr qint64 dev = 1003;
    static constexpr qint64 group = -1001234567890;
    static constexpr qint64 quietGroup = -1001234567891;
    static constexpr qint64 channel = -1009876543210;
    static constexpr qint64 unknownGroup = -1005555555555;

    // The world above; tests add histories and files to it before signIn().
    static FakeWorld world();
    static QJsonObject groupChat(qint64 chatId, const QString &title, bool isChannel, bool muted);

    // Resets the fake to the world and writes the credentials and the sign-in number.
    explicit MessageSession(const FakeWorld &world = MessageSession::world());

    // Signs in; false when the account could not be brought to the signed-in state.
    bool signIn();
};
