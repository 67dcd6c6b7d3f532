#pragma once

#include <QByteArray>
#include <QThread>

#include <atomic>

// The thread that waits in TDLib's receive function and hands every received JSON
// text, copied, to the GUI thread. It does nothing else.
class TdReceiver : public QThread
{
    Q_OBJECT
public:
    explicit TdReceiver(QObject *parent = nullptr);

    // The loop runs while this is true; the owning TdClient clears it to stop.
    std::atomic<bool> running{true};

Q_SIGNALS:
    void received(QByteArray json);

protected:
    void run() override;
};
