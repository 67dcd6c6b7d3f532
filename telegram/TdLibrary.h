#pragma once

#include <QString>
#include <QStringList>

// TDLib's four JSON functions, taken at run time from libtdjson. The program does not
// link the library: it is opened when first needed (the first client of a sign-in), with
// its symbols kept out of the process's global scope and bound to its own copies, so
// that its OpenSSL and C++ library never meet the system's (Qt's TLS uses those).
//
// The library is looked for only beside the program, in the installed library folder
// (../lib/quillor from the program's folder) and, for a program inside the build tree,
// in the build tree; never in the current folder or along the loader's search path.
// QUILLOR_TDJSON names another library that provides the same four functions (the fake
// Telegram: QUILLOR_TDJSON=build/lib/libfaketdjson.so build/bin/quillor).
class TdLibrary
{
public:
    struct Functions
    {
        int (*createClientId)() = nullptr;
        void (*send)(int clientId, const char *request) = nullptr;
        const char *(*receive)(double timeout) = nullptr;
        const char *(*execute)(const char *request) = nullptr;
    };

    // The library's file name, as TDLib's build names itself.
    static QString fileName();
    // The files tried, in order, when QUILLOR_TDJSON is not set.
    static QStringList candidates();

    // Opens the library unless that was done; false when it cannot be opened, with the
    // loader's reason for every file tried (each names its file) in *error. A failure is
    // not remembered: the next call tries again.
    static bool load(QString *error = nullptr);
    static bool isLoaded();
    // The functions of the loaded library; loads it when that was not done yet. Callers
    // make sure it loads (TelegramConnection::start does before the first client).
    static const Functions &functions();
    // Makes these the functions: a program linked with the fake Telegram opens nothing.
    static void use(const Functions &functions);

    // For the start-up benchmark and the test of TLS beside TDLib: with
    // QUILLOR_TDLIB_AT_START set, opens TDLib itself now (the candidates above, whatever
    // QUILLOR_TDJSON says) and sets its log level, as a program linked to it would have it
    // at start. Does nothing otherwise.
    static void loadAtStartWhenAsked();
};
