#pragma once

// TDLib's JSON client interface as libtdjson.so exports it. The program takes these
// functions at run time (TdLibrary); the scripted fake Telegram defines them.
extern "C" {
int td_create_client_id();
void td_send(int client_id, const char *request);
const char *td_receive(double timeout);
const char *td_execute(const char *request);
}
