#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects every message written through Qt's message logger, from any thread, while
// passing it on to the handler that was installed before.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();

    QStringList messages() const;
    // Only warnings (and worse) that start with the prefix.
    QStringList warnings(const QString &prefix = QString()) const;
    void clear();
};
