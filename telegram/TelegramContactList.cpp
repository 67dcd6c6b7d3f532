#include "telegram/TelegramConnection.h"

#include "foundation/Settings.h"
#include "telegram/TelegramConnectionPrivate.h"

#include <QTimer>

#include <algorithm>
#include <memory>

using namespace TelegramConnectionPrivate;

namespace {

// One chat folder's lists, read once for a whole publication.
struct FolderIndex
{
    int groupId = 0;
    QSet<qint64> excluded;
    QSet<qint64> included;
    bool includeContacts = false;
};

void addIds(QSet<qint64> &ids, const QJsonObject &folder, const char *key)
{
    const QJsonArray list = folder.value(QLatin1String(key)).toArray();
    for (const QJsonValue &value : list)
        ids.insert(jsonId(value));
}

FolderIndex indexFolder(int folderId, const QJsonObject &details)
{
    FolderIndex index;
    index.groupId = folderGroupId(folderId);
    addIds(index.excluded, details, "excluded_chat_ids");
    addIds(index.included, details, "pinned_chat_ids");
    addIds(index.included, details, "included_chat_ids");
    index.includeContacts = details.value(QLatin1String("include_contacts")).toBool();
    return index;
}

QJsonObject groupRecord(int id, const QString &name)
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("nombre"), name}};
}

// The chats that one loadFolders round asked about, and the answers so far; shared by
// the round's callbacks and gone with the last of them.
struct FolderBatch
{
    int pending = 0;
    QHash<int, QJsonObject> details;
};

}

bool containsChatId(const QJsonObject &folder, const QString &key, qint64 chatId)
{
    const QJsonValue list = folder.value(key);
    if (!list.isArray())
        return false;
    const QJsonArray ids = list.toArray();
    for (const QJsonValue &value : ids) {
        if (jsonId(value) == chatId)
            return true;
    }
    return false;
}

QString folderName(const QJsonObject &folder)
{
    const QJsonValue name = folder.value(QLatin1String("name"));
    if (name.isObject())
        return name.toObject().value(QLatin1String("text")).toObject().value(QLatin1String("text")).toString();
    if (name.isString())
        return name.toString();
    return folder.value(QLatin1String("title")).toString();
}

QJsonObject onlineOptionRequest(bool online)
{
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("setOption")},
                       {QStringLiteral("name"), QStringLiteral("online")},
                       {QStringLiteral("value"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("optionValueBoolean")},
                                                             {QStringLiteral("value"), online}}}};
}

QJsonArray TelegramConnection::foldersOf(qint64 userId) const
{
    QJsonArray groups;
    for (const QJsonValue &value : folders) {
        const int folderId = folderIdOf(value.toObject());
        const auto details = folderDetails.constFind(folderId);
        if (folderId == 0 || details == folderDetails.cend())
            continue;
        if (containsChatId(*details, QStringLiteral("excluded_chat_ids"), userId))
            continue;
        if (containsChatId(*details, QStringLiteral("pinned_chat_ids"), userId)
            || containsChatId(*details, QStringLiteral("included_chat_ids"), userId)
            || details->value(QLatin1String("include_contacts")).toBool())
            groups.append(folderGroupId(folderId));
    }
    return groups;
}

void TelegramConnection::publishGroups()
{
    if (contacts.isEmpty() && !signedIn)
        return;
    QJsonArray groups;
    // Membership entries are gathered first and inserted in key order, which the JSON
    // object keeps anyway: appending is far cheaper than inserting in the middle.
    QList<QPair<QString, QJsonArray>> members;
    members.reserve(contacts.size() + groupChats.size() + otherChats.size());

    QList<FolderIndex> known;
    for (const QJsonValue &value : qAsConst(folders)) {
        const QJsonObject folder = value.toObject();
        const int folderId = folderIdOf(folder);
        const auto details = folderDetails.constFind(folderId);
        if (folderId == 0 || details == folderDetails.cend())
            continue;
        QString name = folderName(*details);
        if (name.isEmpty())
            name = folderName(folder);
        groups.append(groupRecord(folderGroupId(folderId), name));
        known.append(indexFolder(folderId, *details));
    }

    // Equal to foldersOf() for every contact, with each folder read only once.
    bool contactWithoutFolder = false;
    for (const qint64 id : qAsConst(contacts)) {
        QJsonArray in;
        for (const FolderIndex &folder : qAsConst(known)) {
            if (folder.excluded.contains(id))
                continue;
            if (folder.included.contains(id) || folder.includeContacts)
                in.append(folder.groupId);
        }
        if (in.isEmpty()) {
            in.append(0);
            contactWithoutFolder = true;
        }
        members.append(qMakePair(chatIdText(id), in));
    }
    if (known.isEmpty())
        groups.append(groupRecord(0, tr("Contacts")));
    else if (contactWithoutFolder)
        groups.append(groupRecord(0, tr("Other contacts")));

    bool anyGroup = false;
    bool anyChannel = false;
    bool anyOther = false;
    bool anyArchived = false;
    for (auto it = groupChats.cbegin(); it != groupChats.cend(); ++it) {
        if (!recordShown(*it, showArchived))
            continue;
        int groupId = 997;
        if (recordArchived(*it)) {
            groupId = 994;
            anyArchived = true;
        } else if (it->isChannel) {
            groupId = 995;
            anyChannel = true;
        } else {
            anyGroup = true;
        }
        members.append(qMakePair(chatIdText(it.key()), QJsonArray{groupId}));
    }
    if (anyGroup)
        groups.append(groupRecord(997, tr("Group chats")));
    if (anyChannel)
        groups.append(groupRecord(995, tr("Channels")));

    for (auto it = otherChats.cbegin(); it != otherChats.cend(); ++it) {
        if (!isOtherChat(it.key()))
            continue;
        int groupId = 996;
        if (recordArchived(*it)) {
            groupId = 994;
            anyArchived = true;
        } else {
            anyOther = true;
        }
        members.append(qMakePair(chatIdText(it.key()), QJsonArray{groupId}));
    }
    if (anyOther)
        groups.append(groupRecord(996, tr("Other chats")));
    if (anyArchived)
        groups.append(groupRecord(994, tr("Archived chats")));

    std::sort(members.begin(), members.end(),
              [](const QPair<QString, QJsonArray> &a, const QPair<QString, QJsonArray> &b) { return a.first < b.first; });
    QJsonObject membership;
    for (const auto &member : qAsConst(members))
        membership.insert(member.first, member.second);
    Q_EMIT groupsChanged(groups, membership);
}

void TelegramConnection::scheduleGroups()
{
    // Before sign-in the first publication shows everything at once, and after a
    // session ends nothing may reach the windows any more.
    if (!signedIn)
        return;
    groupsTimer->start();
}

void TelegramConnection::loadFolders()
{
    if (!client)
        return;
    QList<int> folderIds;
    for (const QJsonValue &value : qAsConst(folders)) {
        const int folderId = folderIdOf(value.toObject());
        if (folderId != 0)
            folderIds.append(folderId);
        else
            qDebug("TelegramConnection: carpeta con un id no válido; omitida");
    }
    if (folderIds.isEmpty()) {
        folderDetails.clear();
        publishGroups();
        return;
    }
    const auto batch = std::make_shared<FolderBatch>();
    batch->pending = int(folderIds.size());
    for (const int folderId : qAsConst(folderIds)) {
        sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getChatFolder")},
                                {QStringLiteral("chat_folder_id"), folderId}},
                    [this, batch, folderId](const QJsonObject &answer) {
                        if (!isTdError(answer))
                            batch->details.insert(folderId, answer);
                        if (--batch->pending == 0) {
                            folderDetails = batch->details;
                            publishGroups();
                        }
                    });
    }
}

void TelegramConnection::updateGroupChat(qint64 chatId, bool wasShown)
{
    if (!signedIn)
        return;
    const GroupChat record = groupChats.value(chatId);
    const bool shownNow = recordShown(record, showArchived);
    const QString text = chatIdText(chatId);
    if (shownNow) {
        showGroupChat(chatId, record);
    } else if (wasShown) {
        Q_EMIT remStateUser(text, 0);
    }
    if (wasShown != shownNow)
        scheduleGroups();
}

void TelegramConnection::showGroupChat(qint64 chatId, const GroupChat &record)
{
    const QString text = chatIdText(chatId);
    Q_EMIT groupChat(text, record.title);
    Q_EMIT channelChat(text, record.isChannel);
    Q_EMIT chatReadOnly(text, !canSend(chatId));
}

void TelegramConnection::showOtherChat(qint64 chatId)
{
    const QString text = chatIdText(chatId);
    Q_EMIT groupChat(text, privateChatTitle(chatId));
    Q_EMIT chatReadOnly(text, isDeletedUser(chatId));
}

void TelegramConnection::updateOtherChat(qint64 chatId, bool wasShown)
{
    if (!signedIn)
        return;
    const bool shownNow = isOtherChat(chatId);
    const QString text = chatIdText(chatId);
    if (shownNow) {
        showOtherChat(chatId);
    } else if (wasShown) {
        Q_EMIT remStateUser(text, 0);
    }
    if (wasShown != shownNow)
        scheduleGroups();
}

void TelegramConnection::publishCanSend(qint64 chatId)
{
    if (!signedIn)
        return;
    const auto record = groupChats.constFind(chatId);
    if (record != groupChats.cend() && recordShown(*record, showArchived))
        Q_EMIT chatReadOnly(chatIdText(chatId), !canSend(chatId));
}

void TelegramConnection::setUnread(qint64 chatId, int count)
{
    if (chatId == myId)
        return;
    const bool group = groupChats.contains(chatId);
    if (chatId <= 0 && !group)
        return;
    const int stored = unreadCounts.value(chatId);
    if ((group || isOtherChat(chatId)) && signedIn && count != stored)
        Q_EMIT groupChatUnread(chatIdText(chatId), count < 0 ? 0u : uint(count));
    if (unreadCounted(groupChats, otherChats, chatId))
        adjustUnreadSummary(chatId, stored, count > 0 ? count : 0);
    if (count > 0)
        unreadCounts.insert(chatId, count);
    else
        unreadCounts.remove(chatId);
    publishUnread();
}

void TelegramConnection::adjustUnreadSummary(qint64 chatId, int before, int after)
{
    if (!unreadSummaryValid || before == after)
        return;
    unreadSummaryTotal += after - before;
    if (after > 0) {
        const qint64 last = lastMessageIds.value(chatId);
        if (unreadSummaryChat == 0 || last > unreadSummaryMessage
            || (last == unreadSummaryMessage && chatId < unreadSummaryChat)) {
            unreadSummaryChat = chatId;
            unreadSummaryMessage = last;
        }
    } else if (chatId == unreadSummaryChat) {
        // The newest counted chat left: only a count finds the next one.
        unreadSummaryValid = false;
    }
}

void TelegramConnection::recountUnread(qint64 chatId, bool countedBefore)
{
    const int stored = unreadCounts.value(chatId);
    adjustUnreadSummary(chatId, countedBefore ? stored : 0, unreadCounted(groupChats, otherChats, chatId) ? stored : 0);
}

void TelegramConnection::publishUnread()
{
    if (!signedIn)
        return;
    // The summary holds while only setUnread changed the counts since it was taken and
    // no newest message id moved (any write to that table unshares it from our copy).
    if (!unreadSummaryValid || !lastMessageIds.isSharedWith(unreadSummaryIds)) {
        qint64 total = 0;
        qint64 newest = 0;
        qint64 newestMessage = 0;
        for (auto it = unreadCounts.cbegin(); it != unreadCounts.cend(); ++it) {
            const qint64 chatId = it.key();
            if (!unreadCounted(groupChats, otherChats, chatId))
                continue;
            total += it.value();
            const qint64 last = lastMessageIds.value(chatId);
            // The greatest last message id; between equals the smaller chat id, so the
            // same chat is named on every run.
            if (newest == 0 || last > newestMessage || (last == newestMessage && chatId < newest)) {
                newest = chatId;
                newestMessage = last;
            }
        }
        unreadSummaryTotal = total;
        unreadSummaryChat = newest;
        unreadSummaryMessage = newestMessage;
        unreadSummaryIds = lastMessageIds;
        unreadSummaryValid = true;
    }
    // The sum of many counts may pass what the signal carries: it stays at the most.
    const int total = int(std::clamp<qint64>(unreadSummaryTotal, 0, std::numeric_limits<int>::max()));
    const QString text = unreadSummaryChat != 0 ? chatIdText(unreadSummaryChat) : QString();
    if (total == lastUnreadTotal && text == lastUnreadChat)
        return;
    lastUnreadTotal = total;
    lastUnreadChat = text;
    QString name;
    if (unreadSummaryChat != 0) {
        const auto group = groupChats.constFind(unreadSummaryChat);
        name = group != groupChats.cend() ? group->title : userName(unreadSummaryChat);
    }
    Q_EMIT unreadChanged(uint(total), text, name);
}

void TelegramConnection::setShowArchived(bool on)
{
    if (on == showArchived)
        return;
    showArchived = on;
    if (!signedIn)
        return;
    for (const qint64 id : ascendingIds(groupChats)) {
        if (!recordArchived(groupChats.value(id)))
            continue;
        if (on) {
            updateGroupChat(id, false);
            Q_EMIT groupChatUnread(chatIdText(id), uint(unreadCounts.value(id)));
        } else {
            Q_EMIT remStateUser(chatIdText(id), 0);
        }
    }
    for (const qint64 id : ascendingIds(otherChats)) {
        if (!recordArchived(otherChats.value(id)) || contacts.contains(id) || id == myId)
            continue;
        if (on) {
            updateOtherChat(id, false);
            Q_EMIT groupChatUnread(chatIdText(id), uint(unreadCounts.value(id)));
        } else {
            Q_EMIT remStateUser(chatIdText(id), 0);
        }
    }
    publishGroups();
}

void TelegramConnection::setStatus(int status)
{
    ownStatus = status == 2 || status == 3 ? 3 : 0;
    autoAway = false;
    if (client)
        sendRequest(onlineOptionRequest(ownStatus == 0));
    Q_EMIT statusChanged(ownStatus);
}

void TelegramConnection::setAway(bool away)
{
    if (!client || !signedIn || ownStatus != 0 || away == autoAway)
        return;
    autoAway = away;
    sendRequest(onlineOptionRequest(!away));
    Q_EMIT statusChanged(away ? 1 : 0);
}

// ---------------------------------------------------------------------------------------
// Contacts loading after sign-in

void TelegramConnection::loadContacts()
{
    sendRequest(typedObject(QStringLiteral("getMe")), [this](const QJsonObject &me) {
        if (isTdError(me)) {
            failLogin(tr("Could not sign in:\n%1").arg(errorText(me)));
            return;
        }
        myId = jsonId(me.value(QLatin1String("id")));
        users.insert(myId, me);
        publicName = userName(myId);
        Q_EMIT newPublicName(publicName);
        sendRequest(typedObject(QStringLiteral("getContacts")), [this](const QJsonObject &answer) {
            if (isTdError(answer)) {
                failLogin(tr("Could not load your contacts:\n%1").arg(errorText(answer)));
                return;
            }
            const QJsonArray ids = answer.value(QLatin1String("user_ids")).toArray();
            for (const QJsonValue &value : ids) {
                // An id of 0 names nobody.
                if (const qint64 id = jsonId(value))
                    contacts.insert(id);
            }
            if (contacts.isEmpty()) {
                publishContacts();
                return;
            }
            // Answers still to come, shared by the callbacks of this round.
            const auto pending = std::make_shared<int>(int(contacts.size()));
            for (const qint64 id : ascendingIds(contacts)) {
                sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getUser")},
                                        {QStringLiteral("user_id"), id}},
                            [this, id, pending](const QJsonObject &user) {
                                if (!isTdError(user))
                                    users.insert(id, user);
                                if (--*pending == 0)
                                    publishContacts();
                            });
            }
        });
    });
}

void TelegramConnection::publishContacts()
{
    for (const qint64 id : ascendingIds(contacts))
        showContact(id);
    for (const qint64 id : ascendingIds(groupChats)) {
        const GroupChat record = groupChats.value(id);
        if (!recordShown(record, showArchived))
            continue;
        showGroupChat(id, record);
        Q_EMIT groupChatUnread(chatIdText(id), uint(unreadCounts.value(id)));
    }
    for (const qint64 id : ascendingIds(otherChats)) {
        if (!isOtherChat(id))
            continue;
        showOtherChat(id);
        Q_EMIT groupChatUnread(chatIdText(id), uint(unreadCounts.value(id)));
    }
    publishGroups();
    signedIn = true;
    Settings::setGroup(QStringLiteral("Settings"));
    setStatus(Settings::readEntry(QStringLiteral("SignInStatus"), QStringLiteral("online")) == QLatin1String("hidden")
                  ? 3
                  : 0);
    Q_EMIT connected(true);
    publishUnread();
    loadChats(QStringLiteral("chatListMain"), 0);
    loadChats(QStringLiteral("chatListArchive"), 0);
    loadBlocked(0, 0, std::make_shared<QSet<qint64>>());
    loadFolders();
}

void TelegramConnection::loadChats(const QString &listType, int pass)
{
    if (pass >= 10 || !client)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("loadChats")},
                            {QStringLiteral("chat_list"), typedObject(listType)},
                            {QStringLiteral("limit"), 100}},
                [this, listType, pass](const QJsonObject &answer) {
                    if (!isTdError(answer))
                        loadChats(listType, pass + 1);
                });
}

void TelegramConnection::loadBlocked(int offset, int pass, const std::shared_ptr<QSet<qint64>> &seen)
{
    // As many pages as the chat lists get, whatever total the answers claim.
    if (pass >= 10 || !client)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getBlockedMessageSenders")},
                            {QStringLiteral("block_list"), typedObject(QStringLiteral("blockListMain"))},
                            {QStringLiteral("offset"), offset},
                            {QStringLiteral("limit"), 100}},
                [this, offset, pass, seen](const QJsonObject &answer) {
                    if (isTdError(answer))
                        return;
                    const QJsonArray senders = answer.value(QLatin1String("senders")).toArray();
                    bool anyNew = false;
                    for (const QJsonValue &value : senders) {
                        const QJsonObject sender = value.toObject();
                        const bool user = typeOf(sender) == QLatin1String("messageSenderUser");
                        // Users have positive ids, the chats that may be blocked negative ones.
                        const qint64 id = jsonId(sender.value(user ? QLatin1String("user_id") : QLatin1String("chat_id")));
                        if (id == 0 || seen->contains(id))
                            continue;
                        seen->insert(id);
                        anyNew = true;
                        if (user && contacts.contains(id))
                            Q_EMIT addStateUser(chatIdText(id), QString(), 2);
                    }
                    // A page that brings nobody new ends the paging as an empty one does.
                    const qint64 next = qint64(offset) + senders.size();
                    if (anyNew && next < answer.value(QLatin1String("total_count")).toInt())
                        loadBlocked(int(next), pass + 1, seen);
                });
}
