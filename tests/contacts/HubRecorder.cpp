/*
 * Turns the signals of one contact list into text that a test can compare. The constructor
 * connects a lambda to each signal it records; the lambda formats the arguments as strings and
 * appends one entry to `calls`, which `named` later filters. The recorder is the list's child and
 * so lives in its thread, which means that a signal emitted there is recorded before the emission
 * returns.
 */
#include "HubRecorder.h"

#include "chat/ChatWindow.h"

namespace {
QString yesNo(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}
}

// The list becomes the parent and deletes the recorder with itself; one made on the stack has to
// go before the list does.
HubRecorder::HubRecorder(ContactList *list)
    : QObject(list)
{
    // Captures only `this`, so the connections can keep copies of it after the constructor has
    // returned. Arguments are joined by bare commas and not escaped: mail "5" with text "a,b"
    // gives "sendMessage(5,a,b)", and no arguments give "addContactRequested()".
    auto add = [this](const QString &name, const QStringList &arguments) {
        calls.append(name + QLatin1Char('(') + arguments.join(QLatin1Char(',')) + QLatin1Char(')'));
    };
    using L = ContactList;
    connect(list, &L::block, this, [add](QString mail, QString name) {
        add("block", { mail, name });
    });
    connect(list, &L::unblock, this, [add](QString mail, QString name) {
        add("unblock", { mail, name });
    });
    connect(list, &L::remUser, this, [add](QString mail) { add("remUser", { mail }); });
    connect(list, &L::deleteChat, this, [add](QString mail) { add("deleteChat", { mail }); });
    connect(list, &L::addContactRequested, this, [add]() { add("addContactRequested", {}); });
    connect(list, &L::leaveChat, this, [add](QString mail) { add("leaveChat", { mail }); });
    connect(list, &L::sendMessage, this, [add](QString mail, QString text) {
        add("sendMessage", { mail, text });
    });
    connect(
        list, &L::requestHistory, this, [add](QString mail) { add("requestHistory", { mail }); });
    connect(list, &L::requestOlder, this, [add](QString mail, qint64 from) {
        add("requestOlder", { mail, QString::number(from) });
    });
    connect(list, &L::requestDraft, this, [add](QString mail) { add("requestDraft", { mail }); });
    connect(list, &L::requestBio, this, [add](QString mail) { add("requestBio", { mail }); });
    connect(list, &L::requestGroupInfo, this,
        [add](QString mail) { add("requestGroupInfo", { mail }); });
    connect(list, &L::requestDeleteOptions, this, [add](QString mail, qint64 id) {
        add("requestDeleteOptions", { mail, QString::number(id) });
    });
    connect(list, &L::deleteMessage, this, [add](QString mail, qint64 id, bool revoke) {
        add("deleteMessage", { mail, QString::number(id), yesNo(revoke) });
    });
    connect(list, &L::requestFile, this,
        [add](int id) { add("requestFile", { QString::number(id) }); });
    // The cast yields null for a null pointer as well as for another type of widget, so both read
    // "other".
    connect(list, &L::optionsRequested, this, [add](QWidget *over) {
        add("optionsRequested",
            { qobject_cast<ChatWindow *>(over) ? QStringLiteral("window")
                                               : QStringLiteral("other") });
    });
    connect(list, &L::draft, this, [add](QString mail, QString text) {
        add("draft", { mail, text });
    });
    connect(list, &L::chatOpened, this, [add](QString mail) { add("chatOpened", { mail }); });
    connect(list, &L::chatClosed, this, [add](QString mail) { add("chatClosed", { mail }); });
    connect(list, &L::markRead, this, [add](QString mail) { add("markRead", { mail }); });
    connect(list, &L::userTyping, this, [add](QString mail, bool on) {
        add("userTyping", { mail, yesNo(on) });
    });
}

QStringList HubRecorder::named(const QString &name) const
{
    QStringList found;
    // The bracket belongs to the prefix, so that only whole names match: "request" does not find
    // "requestFile(3)".
    for (const QString &call : calls)
        if (call.startsWith(name + QLatin1Char('(')))
            found.append(call);
    return found;
}
