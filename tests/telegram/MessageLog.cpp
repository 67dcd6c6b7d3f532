/*
 * Replaces Qt's global message handler for as long as a MessageLog exists. Qt takes a plain
 * function, so the list and the previous handler are shared by the whole file: have one instance
 * at a time. Entries stay until clear().
 */
#include "MessageLog.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct Entry
{
    QtMsgType type;
    QString text;
};

QMutex logMutex;
QList<Entry> entries;
QtMessageHandler previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker locker(&logMutex);
        entries.append(Entry{type, text});
    }
    // Passed on outside the lock, so a slow handler does not keep other threads waiting.
    if (previous)
        previous(type, context, text);
}

}

MessageLog::MessageLog()
{
    previous = qInstallMessageHandler(collect);
}

MessageLog::~MessageLog()
{
    qInstallMessageHandler(previous);
}

QStringList MessageLog::messages() const
{
    QMutexLocker locker(&logMutex);
    QStringList result;
    for (const Entry &entry : entries)
        result.append(entry.text);
    return result;
}

QStringList MessageLog::warnings(const QString &prefix) const
{
    QMutexLocker locker(&logMutex);
    QStringList result;
    for (const Entry &entry : entries) {
        // Tested by name because QtInfoMsg is numbered above QtFatalMsg.
        if (entry.type != QtDebugMsg && entry.type != QtInfoMsg && entry.text.startsWith(prefix))
            result.append(entry.text);
    }
    return result;
}

void MessageLog::clear()
{
    QMutexLocker locker(&logMutex);
    entries.clear();
}
