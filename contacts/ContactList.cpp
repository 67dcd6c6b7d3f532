#include "contacts/ContactList.h"

#include "foundation/Settings.h"

#include <algorithm>

ContactList::ContactList(QWidget *parent) : QWidget(parent)
{
    initValues();
}

ContactList::~ContactList()
{
    clearAll();
}

void ContactList::initValues()
{
    if (!findGroup(999)) {
        insertGroup(tr("Not Online"), 999);
        Settings::setGroup(QStringLiteral("Settings"));
        findGroup(999)->expanded =
            Settings::readEntry(QStringLiteral("ShowOffline"), QStringLiteral("no")).toLower() == QLatin1String("yes");
    }
    if (!findGroup(998))
        insertGroup(tr("Online"), 998);
    sortGroups();
}

void ContactList::clearAll()
{
    groups.clear();
    update();
}

void ContactList::sortGroups()
{
    auto rank = [](unsigned id) {
        switch (id) {
        case 0: return 1;
        case 997: return 2;
        case 996: return 3;
        case 995: return 4;
        case 994: return 5;
        case 998: return 6;
        case 999: return 7;
        default: return 0;
        }
    };
    std::stable_sort(groups.begin(), groups.end(), [&](const auto &a, const auto &b) {
        const int ra = rank(a->id);
        const int rb = rank(b->id);
        if (ra != rb)
            return ra < rb;
        if (ra == 0)
            return QString::compare(a->name.toUpper(), b->name.toUpper()) < 0;
        return false;
    });
}

void ContactList::sortUsers()
{
}

void ContactList::setNotify(bool on)
{
    notify = on;
}

void ContactList::loadSkin()
{
    update();
}

void ContactList::activate(bool on)
{
    active = on;
    update();
}

void ContactList::chooseContact()
{
}

ContactList::Group *ContactList::findGroup(unsigned id) const
{
    for (const auto &g : groups)
        if (g->id == id)
            return g.get();
    return nullptr;
}

void ContactList::scrollChange(int) {}

void ContactList::insertGroup(QString name, uint id)
{
    auto group = std::make_unique<Group>();
    group->name = name;
    group->id = id;
    groups.insert(groups.begin(), std::move(group));
}

void ContactList::newUser(QString, QString, uint, uint) {}
void ContactList::changeStateUser(QString, uint, QString) {}
void ContactList::onAction(int) {}
void ContactList::remStateUser(QString, uint) {}
void ContactList::addStateUser(QString, QString, uint) {}

void ContactList::loadLanguage()
{
    if (Group *g = findGroup(998))
        g->name = tr("Online");
    if (Group *g = findGroup(999))
        g->name = tr("Not Online");
    update();
}

void ContactList::newMessage(QString, QString, QString, QString, bool, qint64, qint64, bool, QJsonObject) {}
void ContactList::olderHistory(QString, QJsonArray) {}
void ContactList::telegramGroup(QString, QString) {}
void ContactList::setChannel(QString, bool) {}
void ContactList::groupUnread(QString, uint) {}
void ContactList::setReadOnly(QString, bool) {}
void ContactList::history(QString, QJsonArray) {}
void ContactList::draftChanged(QString, QString) {}
void ContactList::bioChanged(QString, QString) {}
void ContactList::commandsChanged(QString, QJsonArray) {}
void ContactList::membersChanged(QString, int, bool) {}
void ContactList::lastSeenChanged(QString, QJsonObject) {}
void ContactList::onlineMembersChanged(QString, int) {}
void ContactList::deleteOptions(QString, qint64, bool, bool) {}
void ContactList::regroup(QJsonArray, QJsonObject) {}
void ContactList::unreadChanged(uint, QString, QString) {}
void ContactList::typing(QString, QString, bool) {}
void ContactList::openConversation(QString) {}
void ContactList::messageFailed(QString, QString) {}
void ContactList::messageEdited(QString, qint64, QString) {}
void ContactList::messagesDeleted(QString, QJsonArray) {}
void ContactList::messageIdChanged(QString, qint64, qint64) {}
void ContactList::closeChat(QString) {}
void ContactList::fileReady(int, QString) {}
