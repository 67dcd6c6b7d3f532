#pragma once

#include "FakeWorld.h"

#include <QJsonObject>

class QRandomGenerator;

// A large account for benchmarks and load tests: `users` users, two in five of them
// contacts with a status each; `chats` chats (private chats, basic groups,
// supergroups and channels, one in ten archived, some muted and unread) and ten
// folders over them. The same sizes give the same world.
class FakeLargeWorld
{
public:
    static const qint64 firstUser = 100000;
    static const int folderCount = 10;

    static FakeWorld make(int users, int chats);
    // One of online, offline, recently and last week, with the fields TDLib gives.
    static QJsonObject randomStatus(QRandomGenerator &random);
};
