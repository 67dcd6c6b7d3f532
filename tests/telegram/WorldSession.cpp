/*
 * Runs a complete sign-in against the fake and finds its end by searching the connection's signal
 * log.
 */
#include "WorldSession.h"

#include <QTest>

WorldSession::WorldSession(const FakeWorld &world)
    : SignInFixture(world)
    , log(std::make_unique<ConnectionLog>(connection.get()))
{
}

WorldSession::~WorldSession()
{
    // The log watches the base class's connection, so it has to go first.
    log.reset();
}

int WorldSession::connectedAt() const
{
    return int(log->entries.indexOf(QStringLiteral("connected(true)")));
}

bool WorldSession::signIn()
{
    start();
    return QTest::qWaitFor([this] {
        const int at = connectedAt();
        if (at < 0)
            return false;
        // Publications logged before connected(true) do not count.
        for (int i = at + 1; i < log->entries.size(); ++i) {
            if (log->entries.at(i).startsWith(QLatin1String("groupsChanged(")))
                return true;
        }
        return false;
    });
}
