// TDLib's four JSON functions, answered by the fake Telegram.
#include "FakeTelegram.h"

extern "C" {

int td_create_client_id()
{
    return FakeTelegram::instance().createClientId();
}

void td_send(int client_id, const char *request)
{
    FakeTelegram::instance().send(client_id, request);
}

const char *td_receive(double timeout)
{
    return FakeTelegram::instance().receive(timeout);
}

const char *td_execute(const char *request)
{
    return FakeTelegram::instance().execute(request);
}

}
