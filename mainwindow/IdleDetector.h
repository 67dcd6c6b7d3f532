#pragma once

#include <QObject>

// Sets the presence to Away after a period without input, and back.
//
// Outer shape only for now: the central view activates it while signed in and
// connects its away signal to the connection; measuring idle time comes with the
// detector itself.
class IdleDetector : public QObject
{
    Q_OBJECT
public:
    explicit IdleDetector(QObject *parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return running; }

Q_SIGNALS:
    void away(bool on);

public Q_SLOTS:
    void check();

private:
    bool running = false;
};
