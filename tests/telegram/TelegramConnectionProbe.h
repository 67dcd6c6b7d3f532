#pragma once

#include "telegram/TelegramConnection.h"

// Looks inside a TelegramConnection for tests.
class TelegramConnectionProbe
{
public:
    explicit TelegramConnectionProbe(TelegramConnection *connection)
        : connection(connection)
    {
    }

    TdClient *client() const { return connection->client; }
    TdClient *retiring() const { return connection->retiring.data(); }
    bool signedIn() const { return connection->signedIn; }
    void setSignedIn(bool on) { connection->signedIn = on; }
    bool closing() const { return connection->closing; }
    bool showArchived() const { return connection->showArchived; }
    QString sessionDirectory() const { return connection->sessionDirectory; }
    QString phoneNumber() const { return connection->phoneNumber; }

private:
    TelegramConnection *connection;
};
