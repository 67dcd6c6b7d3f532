/*
 * Sends TDLib JSON requests that manage contacts, groups, bots and chats, and turns the answers
 * into signals or warnings. A method that starts a request first checks that a client exists, some
 * also that the user is signed in, and then passes sendRequest a lambda that runs when the answer
 * comes. Refused block, leave and delete requests go through a delayed warning box, while the
 * other errors become signals or are dropped. Group requests read groupChats, the bot lookup fills
 * users as a cache for command names, and removing a contact takes it out of contacts.
 */
#include "telegram/TelegramConnection.h"

#include "telegram/Prompter.h"
#include "telegram/TelegramConnectionPrivate.h"

#include <QTimer>

#include <memory>

using namespace TelegramConnectionPrivate;

namespace {

// A warning about a refused request. It waits for the answer's handling to return:
// the box runs a nested event loop, and the client that delivered the answer may be
// deleted meanwhile.
void warnAfterAnswer(QObject *context, const QString &text)
{
    // A zero timer fires once control is back in the event loop. With context as its receiver, Qt
    // drops the call if that object is destroyed first. The text is captured by value because the
    // caller's string is gone by then.
    QTimer::singleShot(0, context, [text] { Prompter::current()->warning(boxTitle, text); });
}

// TDLib versions that do not know a contact type answer with this error.
bool isUnknownClassError(const QJsonObject &answer)
{
    // Code 400 covers bad requests in general, so the message has to mention a class as well. A
    // 400 about an invalid phone number does not match and is reported as it is. An answer without
    // a code reads as 0 and does not match either.
    return answer.value(QLatin1String("code")).toInt() == 400
        && answer.value(QLatin1String("message")).toString().contains(QLatin1String("class"), Qt::CaseInsensitive);
}

}

QJsonObject userSender(const QString &id)
{
    // The sender type is fixed to a user, so the id must be a user's. TDLib names chats as senders
    // with another type.
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageSenderUser")},
                       {QStringLiteral("user_id"), idFromText(id)}};
}

// The type name is a parameter because importContact may send the same fields twice under
// different names. Just one contact goes into the array, which is why finishImport looks only at
// the first returned id.
QJsonObject importContactsRequest(const QString &phone, const QString &name, const QString &lastName,
                                  const QString &contactType)
{
    const QJsonObject contact{{QStringLiteral("@type"), contactType},
                              {QStringLiteral("phone_number"), phone},
                              {QStringLiteral("first_name"), name},
                              {QStringLiteral("last_name"), lastName}};
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("importContacts")},
                       {QStringLiteral("contacts"), QJsonArray{contact}}};
}

// Makes at most two attempts. The name, phone and last name are captured by value so that the
// second request can be built after this call has returned.
void TelegramConnection::importContact(QString phone, QString name, QString lastName)
{
    if (!client || !signedIn)
        return;
    sendRequest(importContactsRequest(phone, name, lastName, QStringLiteral("importedContact")),
                [this, phone, name, lastName](const QJsonObject &answer) {
                    // Success and ordinary errors end here. Only the unknown class error leads on
                    // to the second attempt.
                    if (!(isTdError(answer) && isUnknownClassError(answer))) {
                        finishImport(name, answer);
                        return;
                    }
                    // An older TDLib: once more with the contact type it knows.
                    if (!client)
                        return;
                    // This answer goes straight to finishImport, whatever it says, so a second
                    // unknown class error is shown to the user instead of causing a loop.
                    sendRequest(importContactsRequest(phone, name, lastName, QStringLiteral("contact")),
                                [this, name](const QJsonObject &retried) { finishImport(name, retried); });
                });
}

// Every path emits contactImported exactly once: with the error text, with success, or with the
// notice that the number has no account.
void TelegramConnection::finishImport(const QString &firstName, const QJsonObject &answer)
{
    if (isTdError(answer)) {
        Q_EMIT contactImported(false, tr("Could not add the contact:\n%1").arg(errorText(answer)));
        return;
    }
    const QJsonArray ids = answer.value(QLatin1String("user_ids")).toArray();
    // TDLib puts 0 in place of a contact it found no account for, so a filled array is not yet a
    // success. [0] falls through to the notice below, while [12345] counts as imported.
    if (!ids.isEmpty() && jsonId(ids.first()) != 0) {
        Q_EMIT contactImported(true, QString());
        return;
    }
    Q_EMIT contactImported(false, tr("%1 does not have a Telegram account with that number.").arg(firstName));
}

void TelegramConnection::setName(QString name, QString lastName)
{
    if (!client || !signedIn)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("setName")},
                            {QStringLiteral("first_name"), name},
                            {QStringLiteral("last_name"), lastName}},
                [this](const QJsonObject &answer) {
                    // The new name itself comes with the user update.
                    if (isTdError(answer))
                        Q_EMIT nameFailed(errorText(answer));
                });
}

void TelegramConnection::requestBio(QString id)
{
    // TDLib user ids are positive and group chat ids negative, so this also turns away groups.
    const qint64 userId = idFromText(id);
    if (!client || userId <= 0 || !signedIn)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getUserFullInfo")},
                            {QStringLiteral("user_id"), userId}},
                [this, id, userId](const QJsonObject &answer) {
                    if (isTdError(answer))
                        return;
                    // Sent before the look at the commands, so that people who are not bots get
                    // their bio too.
                    Q_EMIT bioChanged(id, bioText(answer));
                    const QJsonArray commands = answer.value(QLatin1String("bot_info"))
                                                    .toObject()
                                                    .value(QLatin1String("commands"))
                                                    .toArray();
                    if (commands.isEmpty())
                        return;
                    // A private chat has one bot: its commands need no "@" suffix.
                    const QJsonArray botCommands{QJsonObject{{QStringLiteral("bot_user_id"), userId},
                                                             {QStringLiteral("commands"), commands}}};
                    // The bare command list was wrapped in the same shape as a group's
                    // bot_commands, which lets commandList serve both cases.
                    Q_EMIT commandsChanged(id, commandList(botCommands, QHash<qint64, QString>()));
                });
}

void TelegramConnection::requestGroupInfo(QString id)
{
    if (!client || !signedIn)
        return;
    // Only chats already in groupChats can be asked about, since the request needs the group's own
    // id and not the chat id.
    const auto group = groupChats.constFind(idFromText(id));
    if (group == groupChats.cend())
        return;
    QJsonObject request;
    if (group->supergroupId != 0) {
        request = QJsonObject{{QStringLiteral("@type"), QStringLiteral("getSupergroupFullInfo")},
                              {QStringLiteral("supergroup_id"), group->supergroupId}};
    } else if (group->basicGroupId != 0) {
        request = QJsonObject{{QStringLiteral("@type"), QStringLiteral("getBasicGroupFullInfo")},
                              {QStringLiteral("basic_group_id"), group->basicGroupId}};
    } else {
        return;
    }
    // Copied now because the iterator may no longer be valid when the answer arrives.
    const bool isChannel = group->isChannel;
    sendRequest(request, [this, id, isChannel](const QJsonObject &answer) {
        if (isTdError(answer))
            return;
        // Supergroup answers carry member_count, basic group answers a members list. Without the
        // field, a list of 7 members gives 7.
        const int count = answer.contains(QLatin1String("member_count"))
            ? answer.value(QLatin1String("member_count")).toInt()
            : int(answer.value(QLatin1String("members")).toArray().size());
        // A count of 0 is taken as not known and leaves the earlier figure alone.
        if (count > 0)
            Q_EMIT membersChanged(id, count, isChannel);

        const QJsonArray botCommands = answer.value(QLatin1String("bot_commands")).toArray();
        if (botCommands.isEmpty() || !client)
            return;
        // The bots' user names tell their commands apart; unknown bots are asked for
        // first, and the last of those answers publishes.
        const auto pending = std::make_shared<int>(0);
        // Example: of three bots one is in users, so pending reaches 2; the first answer lowers it
        // to 1, the second to 0 and publishes. This needs the answers to come after the loop has
        // ended, or the count could touch 0 too early and publish twice.
        for (const QJsonValue &value : botCommands) {
            const qint64 botId = jsonId(value.toObject().value(QLatin1String("bot_user_id")));
            if (users.contains(botId))
                continue;
            ++*pending;
            sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getUser")},
                                    {QStringLiteral("user_id"), botId}},
                        [this, botId, pending, id, botCommands](const QJsonObject &user) {
                            // A failed lookup still counts down below. Otherwise one refused bot
                            // would hold back the commands of all the others.
                            if (!isTdError(user))
                                users.insert(botId, user);
                            if (--*pending == 0)
                                publishBotCommands(id, botCommands);
                        });
        }
        // With every bot already known no answer will come to publish, so it happens here.
        if (*pending == 0)
            publishBotCommands(id, botCommands);
    });
}

void TelegramConnection::publishBotCommands(const QString &chatId, const QJsonArray &botCommands)
{
    QHash<qint64, QString> usernames;
    for (const QJsonValue &value : botCommands) {
        const qint64 botId = jsonId(value.toObject().value(QLatin1String("bot_user_id")));
        // A bot whose lookup failed has no entry in users, and value() then hands usernameOf an
        // empty object.
        usernames.insert(botId, usernameOf(users.value(botId)));
    }
    Q_EMIT commandsChanged(chatId, commandList(botCommands, usernames));
}

void TelegramConnection::block(QString id, QString)
{
    if (!client)
        return;
    // Only the main block list is set. The state 2 sent on success is the one unblock removes, so
    // the two must stay in step.
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("setMessageSenderBlockList")},
                            {QStringLiteral("sender_id"), userSender(id)},
                            {QStringLiteral("block_list"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("blockListMain")}}}},
                [this, id](const QJsonObject &answer) {
                    if (isTdError(answer))
                        warnAfterAnswer(this, tr("Could not block the contact:\n%1").arg(errorText(answer)));
                    else
                        Q_EMIT addStateUser(id, QString(), 2);
                });
}

void TelegramConnection::unblock(QString id, QString)
{
    if (!client)
        return;
    // There is no separate unblock request: a null block_list takes the sender off the list.
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("setMessageSenderBlockList")},
                            {QStringLiteral("sender_id"), userSender(id)},
                            {QStringLiteral("block_list"), QJsonValue(QJsonValue::Null)}},
                [this, id](const QJsonObject &answer) {
                    if (isTdError(answer))
                        warnAfterAnswer(this, tr("Could not unblock the contact:\n%1").arg(errorText(answer)));
                    else
                        Q_EMIT remStateUser(id, 2);
                });
}

void TelegramConnection::leaveChat(QString id)
{
    if (!client)
        return;
    const qint64 chatId = idFromText(id);
    // Read before sending, as the chat's entry may have changed by the time the answer picks its
    // wording.
    const bool isChannel = groupChats.value(chatId).isChannel;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("leaveChat")}, {QStringLiteral("chat_id"), chatId}},
                [this, isChannel](const QJsonObject &answer) {
                    if (!isTdError(answer))
                        return;
                    warnAfterAnswer(this, isChannel
                                              ? tr("Could not leave the channel:\n%1").arg(errorText(answer))
                                              : tr("Could not leave the group:\n%1").arg(errorText(answer)));
                });
}

void TelegramConnection::requestDeleteOptions(QString id, qlonglong msgId)
{
    if (!client || !signedIn)
        return;
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getMessageProperties")},
                            {QStringLiteral("chat_id"), idFromText(id)},
                            {QStringLiteral("message_id"), msgId}},
                [this, id, msgId](const QJsonObject &answer) {
                    // An error is reported as both options false, so whoever asked still gets a
                    // reply and can match it by chat and message id.
                    const bool failed = isTdError(answer);
                    const bool forSelf =
                        !failed && answer.value(QLatin1String("can_be_deleted_only_for_self")).toBool();
                    const bool forEveryone =
                        !failed && answer.value(QLatin1String("can_be_deleted_for_all_users")).toBool();
                    Q_EMIT deleteOptions(id, msgId, forSelf, forEveryone);
                });
}

void TelegramConnection::deleteMessage(QString id, qlonglong msgId, bool revoke)
{
    if (!client || !signedIn)
        return;
    // With revoke true the message is deleted for everyone, which is what
    // can_be_deleted_for_all_users in requestDeleteOptions tells about.
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("deleteMessages")},
                            {QStringLiteral("chat_id"), idFromText(id)},
                            {QStringLiteral("message_ids"), QJsonArray{msgId}},
                            {QStringLiteral("revoke"), revoke}},
                [this](const QJsonObject &answer) {
                    // Success shows as the deletion update.
                    if (isTdError(answer))
                        warnAfterAnswer(this, tr("Could not delete the message:\n%1").arg(errorText(answer)));
                });
}

void TelegramConnection::deleteChat(QString id)
{
    if (!client)
        return;
    // Clears the history and also takes the chat off the list. With revoke false the other side
    // keeps its copy.
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("deleteChatHistory")},
                            {QStringLiteral("chat_id"), idFromText(id)},
                            {QStringLiteral("remove_from_chat_list"), true},
                            {QStringLiteral("revoke"), false}},
                [this](const QJsonObject &answer) {
                    if (isTdError(answer))
                        warnAfterAnswer(this, tr("Could not delete the conversation:\n%1").arg(errorText(answer)));
                });
}

void TelegramConnection::remUser(QString id)
{
    if (!client)
        return;
    const qint64 userId = idFromText(id);
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("removeContacts")},
                            {QStringLiteral("user_ids"), QJsonArray{userId}}},
                [this, id, userId](const QJsonObject &answer) {
                    if (isTdError(answer)) {
                        warnAfterAnswer(this, tr("Could not delete the contact:\n%1").arg(errorText(answer)));
                        return;
                    }
                    // The contact is dropped only after TDLib agreed, so a refusal leaves it
                    // listed. If the entry is already gone, remove() finds nothing and the signal
                    // is not sent.
                    if (contacts.remove(userId))
                        Q_EMIT remStateUser(id, 0);
                });
}
