#pragma once

#include "telegram/TdClient.h"
#include "telegram/TelegramConnection.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <limits>

// Helpers shared by the source files of TelegramConnection; not for other classes.
namespace TelegramConnectionPrivate {

inline const QString boxTitle = QStringLiteral("Quillor");

inline QString typeOf(const QJsonObject &object)
{
    return object.value(QLatin1String("@type")).toString();
}

inline QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

// Ends a client at once: TDLib's client is closed or logged out and its thread stopped.
// The object goes now, unless it is handing us an answer further up the call stack;
// then it goes with its deferred deletion.
inline void endNow(TdClient *old)
{
    if (!old)
        return;
    old->shutDown();
    if (old->isDispatching()) {
        old->setParent(nullptr);
        old->deleteLater();
    } else {
        delete old;
    }
}

// A chat or user id from the contact list's decimal text; 0 when it is not a number.
inline qint64 idFromText(const QString &id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok, 10);
    return ok ? value : 0;
}

inline QString chatIdText(qint64 id)
{
    return QString::number(id);
}

// The ids of a model table in ascending order: what goes out once per chat leaves in
// the same order on every run, whatever the hash order.
template <typename Table>
QList<qint64> ascendingIds(const Table &table)
{
    QList<qint64> ids;
    ids.reserve(table.size());
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        ids.append(it.key());
    std::sort(ids.begin(), ids.end());
    return ids;
}

inline QList<qint64> ascendingIds(const QSet<qint64> &set)
{
    QList<qint64> ids(set.cbegin(), set.cend());
    std::sort(ids.begin(), ids.end());
    return ids;
}

inline bool recordShown(const TelegramConnection::GroupChat &record, bool showArchived)
{
    return record.inMain || (record.inArchive && showArchived);
}

inline bool recordArchived(const TelegramConnection::GroupChat &record)
{
    return record.inArchive && !record.inMain;
}

// Whether a chat's unread messages count in the total: not a muted group, not a
// channel, not archived.
inline bool unreadCounted(const QHash<qint64, TelegramConnection::GroupChat> &groupChats,
                          const QHash<qint64, TelegramConnection::GroupChat> &otherChats, qint64 chatId)
{
    const auto group = groupChats.constFind(chatId);
    if (group != groupChats.cend())
        return !group->muted && !group->isChannel && !recordArchived(*group);
    const auto other = otherChats.constFind(chatId);
    return other == otherChats.cend() || !recordArchived(*other);
}

// The id of a chat folder (a chatFolderInfo of the folder list) when 1000 + id, its
// contact-list group, is an int above the program's own groups; 0 for any other value,
// and such a folder is left out.
inline int folderIdOf(const QJsonObject &folder)
{
    const int id = folder.value(QLatin1String("id")).toInt();
    return id > 0 && id <= std::numeric_limits<int>::max() - 1000 ? id : 0;
}

inline int folderGroupId(int folderId)
{
    return folderId + 1000;
}

inline QJsonObject typedObject(const QString &type)
{
    return QJsonObject{{QStringLiteral("@type"), type}};
}

}
