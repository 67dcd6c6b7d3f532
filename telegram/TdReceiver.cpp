#include "TdReceiver.h"

#include "telegram/TdLibrary.h"

TdReceiver::TdReceiver(QObject *parent)
    : QThread(parent)
{
}

void TdReceiver::run()
{
    while (running.load()) {
        const char *text = TdLibrary::functions().receive(1.0);
        // TDLib's buffer is only valid until the next call: copy it now.
        if (text)
            Q_EMIT received(QByteArray(text));
    }
}
