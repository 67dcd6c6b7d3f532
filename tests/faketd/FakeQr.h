#pragma once

#include "FakeTelegram.h"

#include <QHash>
#include <QString>

// The QR-code sign-in of the fake Telegram. requestQrCodeAuthentication shows the client
// a link of its own (authorizationStateWaitOtherDeviceConfirmation); refresh shows a new
// one, as TDLib does while it waits. A test reads the link back from the code the
// program draws and scans it: only the link shown last signs the account in.
class FakeQr
{
public:
    static void installHandlers(QHash<QString, FakeTelegram::Handler> &handlers);

    // Shows the waiting client a new link and returns it; empty when the client does not
    // wait for a confirmation.
    static QString refresh(FakeTelegram &fake, int clientId);
    // The link the client shows now; empty when none.
    static QString currentLink(int clientId);
    // The other device scanned a code. When it is the client's current link the sign-in
    // goes on (the password state or ready) and true is returned; any other text changes
    // nothing.
    static bool scan(FakeTelegram &fake, int clientId, const QString &link);
};
