// A test program linked with the fake Telegram gives the fake's functions to the
// program's TDLib loader, which then opens no library.
#include "telegram/TdJson.h"
#include "telegram/TdLibrary.h"

namespace {
const bool linked = [] {
    TdLibrary::use({&td_create_client_id, &td_send, &td_receive, &td_execute});
    return true;
}();
}
