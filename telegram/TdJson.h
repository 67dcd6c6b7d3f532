#pragma once

// TDLib's JSON client interface. The functions live in libtdjson.so (or, in tests,
// in the scripted fake that provides the same four symbols).
extern "C" {
int td_create_client_id();
void td_send(int client_id, const char *request);
const char *td_receive(double timeout);
const char *td_execute(const char *request);
}
