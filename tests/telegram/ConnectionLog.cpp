/*
 * Subscribes to the connection's signals in the constructor and turns each one into a line of
 * text, so a test can compare whole sequences as string lists. Each lambda formats its arguments
 * with the small helpers and hands them to add(); the one for groupsChanged also keeps the raw
 * JSON in publications. take() empties the log, while of() and without() filter it by signal name
 * and leave it as it is.
 */
#include "ConnectionLog.h"

#include "telegram/TelegramConnection.h"

#include <QJsonDocument>

namespace {

// The compact form keeps an object on one line, and QJsonObject holds its keys sorted, so equal
// objects give equal text.
QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

}

// Passing this as the context of each connection ends the calls when the log is destroyed, so the
// log may go before the connection does.
ConnectionLog::ConnectionLog(TelegramConnection *c)
{
    using C = TelegramConnection;
    // qlonglong holds every int and uint, so a large unsigned count is not printed as a negative
    // number.
    const auto n = [](qlonglong v) { return QString::number(v); };
    connect(c, &C::connected, this, [=](bool ok) { add(QStringLiteral("connected"), {flag(ok)}); });
    connect(c, &C::newPublicName, this, [=](QString name) { add(QStringLiteral("newPublicName"), {name}); });
    connect(c, &C::statusChanged, this, [=](int status) { add(QStringLiteral("statusChanged"), {n(status)}); });
    connect(c, &C::newUser, this, [=](QString id, QString name, uint list, uint group) {
        add(QStringLiteral("newUser"), {id, name, n(list), n(group)});
    });
    connect(c, &C::changeStateUser, this, [=](QString id, uint status, QString name) {
        add(QStringLiteral("changeStateUser"), {id, n(status), name});
    });
    connect(c, &C::remStateUser, this, [=](QString id, uint list) { add(QStringLiteral("remStateUser"), {id, n(list)}); });
    connect(c, &C::addStateUser, this, [=](QString id, QString name, uint list) {
        add(QStringLiteral("addStateUser"), {id, name, n(list)});
    });
    connect(c, &C::draftChanged, this, [=](QString id, QString text) { add(QStringLiteral("draftChanged"), {id, text}); });
    connect(c, &C::bioChanged, this, [=](QString id, QString bio) { add(QStringLiteral("bioChanged"), {id, bio}); });
    connect(c, &C::membersChanged, this, [=](QString id, int count, bool channel) {
        add(QStringLiteral("membersChanged"), {id, n(count), flag(channel)});
    });
    connect(c, &C::lastSeenChanged, this, [=](QString id, QJsonObject status) {
        add(QStringLiteral("lastSeenChanged"), {id, json(status)});
    });
    connect(c, &C::onlineMembersChanged, this, [=](QString id, int count) {
        add(QStringLiteral("onlineMembersChanged"), {id, n(count)});
    });
    connect(c, &C::groupsChanged, this, [=](QJsonArray groups, QJsonObject membership) {
        // Kept raw because the text entry leaves out the membership. Both lists grow together, so
        // the nth publication belongs to the nth groupsChanged entry.
        publications.append(Groups{groups, membership});
        add(QStringLiteral("groupsChanged"), {groupList(groups)});
    });
    connect(c, &C::unreadChanged, this, [=](uint total, QString id, QString name) {
        add(QStringLiteral("unreadChanged"), {n(total), id, name});
    });
    connect(c, &C::groupChat, this, [=](QString id, QString title) { add(QStringLiteral("groupChat"), {id, title}); });
    connect(c, &C::channelChat, this, [=](QString id, bool channel) {
        add(QStringLiteral("channelChat"), {id, flag(channel)});
    });
    connect(c, &C::groupChatUnread, this, [=](QString id, uint total) {
        add(QStringLiteral("groupChatUnread"), {id, n(total)});
    });
    connect(c, &C::chatReadOnly, this, [=](QString id, bool readOnly) {
        add(QStringLiteral("chatReadOnly"), {id, flag(readOnly)});
    });
}

void ConnectionLog::add(const QString &name, const QStringList &args)
{
    entries.append(name + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

void ConnectionLog::clear()
{
    entries.clear();
    publications.clear();
}

QStringList ConnectionLog::take()
{
    // Copied before clear(), which empties publications too; read those first if they are needed.
    const QStringList result = entries;
    clear();
    return result;
}

QStringList ConnectionLog::of(const QString &signal) const
{
    QStringList result;
    // The bracket is part of the prefix, so that asking for groupChat does not also return
    // groupChatUnread(...).
    const QString prefix = signal + QLatin1Char('(');
    for (const QString &entry : entries) {
        if (entry.startsWith(prefix))
            result.append(entry);
    }
    return result;
}

QStringList ConnectionLog::without(const QStringList &signals_) const
{
    QStringList result;
    for (const QString &entry : entries) {
        // Cuts the entry at its first bracket and compares the whole name: groupChat(5, A (B))
        // gives groupChat, whatever brackets the arguments hold.
        if (!signals_.contains(entry.section(QLatin1Char('('), 0, 0)))
            result.append(entry);
    }
    return result;
}

QString ConnectionLog::groupList(const QJsonArray &groups)
{
    QStringList parts;
    for (const QJsonValue &value : groups) {
        const QJsonObject group = value.toObject();
        QString part = QString::number(group.value(QLatin1String("id")).toInt()) + QLatin1Char(' ')
            + group.value(QLatin1String("nombre")).toString();
        // A group should have exactly two keys. Any other count is spelled out so that a
        // comparison fails visibly: id 1, nombre Work and an extra x give "1 Work [keys:
        // id,nombre,x]".
        if (group.keys().size() != 2)
            part += QStringLiteral(" [keys: %1]").arg(group.keys().join(QLatin1Char(',')));
        parts.append(part);
    }
    return parts.join(QStringLiteral("; "));
}

QString ConnectionLog::membershipList(const QJsonObject &membership)
{
    QStringList parts;
    for (auto it = membership.begin(); it != membership.end(); ++it) {
        QStringList ids;
        // A group number that arrives as a string is shown as "?" rather than converted: 1001 with
        // [1, 2] and 1002 with ["3"] give "1001:1,2 1002:?".
        for (const QJsonValue &value : it.value().toArray())
            ids.append(value.isDouble() ? QString::number(value.toInt()) : QStringLiteral("?"));
        parts.append(it.key() + QLatin1Char(':') + ids.join(QLatin1Char(',')));
    }
    return parts.join(QLatin1Char(' '));
}
