#include "TdReceiver.h"

#include "telegram/TdJson.h"

TdReceiver::TdReceiver(QObject *parent)
    : QThread(parent)
{
}

void TdReceiver::run()
{
    while (running.load()) {
        const char *text = td_receive(1.0);
        // TDLib's buffer is only valid until the next call: copy it now.
        if (text)
            Q_EMIT received(QByteArray(text));
    }
}
