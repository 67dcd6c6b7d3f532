/*
 * Holds the data behind the contact list: user records, groups, and the links that give a user a
 * row in a group. The vectors users and groups own their records, and a group owns its links;
 * usersById, User::links, selected and menuUser are plain pointers that have to be dropped along
 * with what they point to. Changes reported for a chat id update the record, then its row texts
 * and open window, and ask for a repaint. initValues creates groups 998 and 999, which regroup
 * keeps while it replaces all others.
 */
#include "contacts/ContactList.h"

#include "chat/ChatWindow.h"
#include "contacts/Notification.h"
#include "foundation/AppFontFamily.h"
#include "foundation/ModalRun.h"
#include "foundation/Settings.h"
#include "foundation/Sounds.h"

#include <QJsonValue>
#include <QMenu>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <utility>

// Groups outside 994 to 999 can exist, but addToGroup and regroup give them no rows.
bool ContactList::isDrawn(unsigned groupId)
{
    return groupId >= 994 && groupId <= 999;
}

ContactList::User *ContactList::findUser(const QString &mail) const
{
    return usersById.value(mail, nullptr);
}

ContactList::Group *ContactList::findGroup(unsigned id) const
{
    for (const auto &group : groups)
        if (group->id == id)
            return group.get();
    return nullptr;
}

// Call it before links or groups are destroyed: selected points into their controls, and the
// entries of rows refer to them. The flags are cleared as well, because regroup reuses controls
// and a reused one would still look selected.
void ContactList::forgetRows()
{
    if (selected) {
        selected->setSelected(false);
        selected->setActive(false);
        selected = nullptr;
    }
    rows.clear();
}

// Marks the order as out of date and asks for a repaint. Qt merges pending update() calls, so a
// burst of status changes doesn't sort once per change.
void ContactList::scheduleSort()
{
    sortPending = true;
    update();
}

void ContactList::scheduleCount()
{
    countPending = true;
    update();
}

// Resets the unread line, scrolling, menu and selection, but leaves users and existing groups
// alone; emptying those is the work of clearAll.
void ContactList::initValues()
{
    unreadTotal = 0;
    unreadMail.clear();
    unreadName.clear();
    setTextMail(0);
    resetScroll();
    if (menu) {
        // Hidden at once, deleted later: the menu may still be handling the event that led here.
        menu->hide();
        menu->deleteLater();
    }
    menu = nullptr;
    menuUser = nullptr;
    forgetRows();
    // The stored setting is read when the group is created, so a later call keeps the state the
    // user has chosen since. Without an entry the group starts collapsed.
    if (!findGroup(999)) {
        insertGroup(tr("Not Online"), 999);
        Settings::setGroup(QStringLiteral("Settings"));
        findGroup(999)->expanded =
            Settings::readEntry(QStringLiteral("ShowOffline"), QStringLiteral("no")).toLower() == QLatin1String("yes");
    }
    if (!findGroup(998))
        insertGroup(tr("Online"), 998);
    sortGroups();
    update();
}

// The order matters: first the index and the rows, then the windows, then groups with their links,
// and last the users those links point to.
void ContactList::clearAll()
{
    usersById.clear();
    forgetRows();
    // Windows go first, while every record still exists; whatever they emit on the
    // way finds no record any more. Each saves its draft while the session can still
    // take it and leaves the screen at once; it is deleted once no dialog's loop runs:
    // one may have been opened from the window's own menu, whose handling goes on when
    // the loop returns.
    for (const auto &user : users) {
        // The record lets go of its window before retire runs, so nothing called from there can
        // reach the window through the record.
        if (ChatWindow *window = std::exchange(user->chat, nullptr)) {
            // Has to come before the disconnect: the draft leaves the window as a signal relayed
            // by this list.
            window->retire();
            disconnect(window, nullptr, this, nullptr);
            ModalRun::deleteWhenUnwound(window);
        }
    }
    groups.clear();
    users.clear();
    // An entry of a menu still open now finds no user, and onAction returns.
    menuUser = nullptr;
    update();
}

// The group's name must be set before the call, as the header takes its text from it.
void ContactList::setUpHeader(Group *group) const
{
    group->header.setBorder(true);
    group->header.setColor(groupColor.red(), groupColor.green(), groupColor.blue());
    group->header.setFont(appFontFamily(), 10, 63);
    group->header.setFocused(true);
    group->header.setText(group->name);
}

void ContactList::insertGroup(QString name, uint id)
{
    auto group = std::make_unique<Group>();
    group->name = name;
    group->id = id;
    setUpHeader(group.get());
    // New groups go to the front, and regroup counts on that when it reads groups.front() right
    // after the call.
    groups.insert(groups.begin(), std::move(group));
}

// Gives the user a row in the group. The group owns the link and the user keeps a bare pointer to
// it, so both sides must be removed together, as remStateUser does.
void ContactList::addToGroup(User *user, Group *group)
{
    // Nothing draws the rows of the other groups, so they are not built.
    if (!isDrawn(group->id))
        return;
    auto link = std::make_unique<UserLink>();
    // The template brings the look of a row; just the text differs from user to user.
    link->control = rowTemplate;
    link->control.setText(setTextUser(user));
    link->user = user;
    user->links.push_back(link.get());
    group->members.push_front(std::move(link));
}

// Gives "News (3)" for a group chat with three unread messages, "News" with none, and "Ann
// (Blocked)" for a blocked contact. Names are joined with + and not put through arg, so a "%1"
// inside a name stays as it is.
QString ContactList::setTextUser(const User *user) const
{
    if (user->groupChat) {
        if (user->groupUnread != 0)
            return user->name + QStringLiteral(" (%1)").arg(user->groupUnread);
        return user->name;
    }
    if (user->blocked)
        return user->name + QStringLiteral(" (") + tr("Blocked") + QLatin1Char(')');
    return user->name;
}

void ContactList::refreshNameUser(User *user)
{
    if (user->inList) {
        const QString text = setTextUser(user);
        // A user in several drawn groups has one link in each, and all of them show the same text.
        for (UserLink *link : user->links)
            link->control.setText(text);
    }
    update();
}

// Finds or creates the record, then applies the list: 0 puts the user in the contact list, 2
// blocks, and another value such as 3 leaves a new record in no list. A record that exists keeps
// its name.
void ContactList::newUser(QString mail, QString name, uint list, uint group)
{
    if (mail.isEmpty())
        return;
    User *user = findUser(mail);
    if (!user) {
        auto record = std::make_unique<User>();
        record->mail = mail;
        record->name = name.isEmpty() ? mail : name;
        // The position in users, which regroup uses as an index into memberOf. It holds because
        // users grows at the end and is emptied as a whole.
        record->index = int(users.size());
        user = record.get();
        users.push_back(std::move(record));
        usersById.insert(mail, user);
    }
    if (list == 0) {
        // A one-person conversation that becomes a contact stops counting as a group chat, so its
        // menu offers Block and Delete contact.
        if (user->groupChat && !mail.startsWith(QLatin1Char('-')))
            user->groupChat = false;
        user->inList = true;
        // With an unknown group the user is in the list but gets no row here.
        if (Group *target = findGroup(group)) {
            addToGroup(user, target);
            scheduleCount();
        }
    } else if (list == 2) {
        user->blocked = true;
        refreshNameUser(user);
    }
}

void ContactList::changeStateUser(QString mail, uint status, QString name)
{
    if (User *user = findUser(mail)) {
        // Compared before the status is overwritten: the sound belongs to the change from 2 to
        // something else. Going from 1 to 0 is silent, as is any change while notify is off.
        if (notify && status != 2 && user->status == 2) {
            Sounds::play(Sounds::ContactOnline);
            Notification::login(mail, name.isEmpty() ? user->name : name);
        }
        user->status = status;
        if (user->chat)
            user->chat->setContactStatus(status);
        // An empty name means no news about it, and the known one stays.
        if (!name.isEmpty())
            user->name = name;
        refreshNameUser(user);
    }
    scheduleSort();
}

// Works on known users and creates neither record nor row, unlike newUser.
void ContactList::addStateUser(QString mail, QString, uint list)
{
    User *user = findUser(mail);
    if (!user)
        return;
    if (list == 0) {
        user->inList = true;
        scheduleSort();
    } else if (list == 2) {
        user->blocked = true;
    }
    refreshNameUser(user);
}

// The record itself stays in users with its window, so an open chat goes on working after the
// contact has left the list.
void ContactList::remStateUser(QString mail, uint list)
{
    User *user = findUser(mail);
    if (!user)
        return;
    if (list == 0) {
        user->inList = false;
        // Before the links are erased below, since the selection may point into one of them.
        forgetRows();
        for (const auto &group : groups) {
            auto &members = group->members;
            const auto first = std::find_if(members.begin(), members.end(),
                                            [user](const auto &link) { return link->user == user; });
            if (first == members.end())
                continue;
            // The user's pointer goes first; the erase after it destroys the link.
            user->links.erase(std::remove(user->links.begin(), user->links.end(), first->get()), user->links.end());
            members.erase(first);
        }
        scheduleCount();
    } else if (list == 2) {
        user->blocked = false;
    }
    refreshNameUser(user);
    update();
}

void ContactList::telegramGroup(QString mail, QString title)
{
    // Makes the record if there is none. An empty id creates nothing, and the lookup below then
    // ends the method.
    newUser(mail, title, 3, 0);
    User *user = findUser(mail);
    if (!user)
        return;
    user->inList = true;
    user->groupChat = true;
    // Any value but 2 counts as online, so a group chat is not treated as an offline contact.
    user->status = 0;
    user->name = title;
    refreshNameUser(user);
}

void ContactList::setChannel(QString mail, bool isChannel)
{
    if (User *user = findUser(mail))
        user->isChannel = isChannel;
}

void ContactList::setReadOnly(QString mail, bool readOnly)
{
    User *user = findUser(mail);
    if (!user)
        return;
    // Kept in the record as well, because createChat applies it to a window opened later.
    user->readOnly = readOnly;
    if (user->chat)
        user->chat->setReadOnly(readOnly);
}

void ContactList::groupUnread(QString mail, uint total)
{
    User *user = findUser(mail);
    // An unchanged count returns early and saves setting the text of every row again.
    if (!user || user->groupUnread == total)
        return;
    user->groupUnread = total;
    refreshNameUser(user);
}

void ContactList::unreadChanged(uint total, QString mail, QString name)
{
    unreadTotal = total;
    // activateRow opens this chat when the unread line is chosen; with an empty id the line does
    // nothing.
    unreadMail = mail;
    unreadName = name;
    setTextMail(int(total));
    update();
}

void ContactList::setTextMail(int total)
{
    if (total == 0)
        mailLine.setText(tr("No unread messages"));
    else if (total == 1)
        mailLine.setText(tr("1 unread message"));
    else
        mailLine.setText(tr("%1 unread messages").arg(total));
}

// Replaces every group but 998 and 999 by the published ones and fills them from membership, which
// maps a chat id to its group ids. Old rows are set aside, handed back to the same users and
// supplemented where they run short. Spares left over are destroyed on return, when no user links
// to them any more.
void ContactList::regroup(QJsonArray published, QJsonObject membership)
{
    forgetRows();
    // The Group objects are made anew, so the ids of collapsed ones are noted here to carry the
    // state over.
    QSet<unsigned> collapsed;
    for (const auto &group : groups)
        if (!group->expanded && group->id != 998 && group->id != 999)
            collapsed.insert(group->id);

    // The rows of the groups that go are kept aside, by user: a user who gets a row
    // again takes one of its own back, its text measured already.
    struct Spare
    {
        User *user;
        std::unique_ptr<UserLink> link;
    };
    std::vector<Spare> spares;
    for (const auto &group : groups) {
        if (group->id == 998 || group->id == 999)
            continue;
        for (auto &link : group->members)
            spares.push_back(Spare{link->user, std::move(link)});
    }
    // Sorting by address has no meaning for display; it brings the spares of one user together, so
    // that lower_bound can find the first of them.
    std::stable_sort(spares.begin(), spares.end(), [](const Spare &a, const Spare &b) { return a.user < b.user; });
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [](const auto &group) { return group->id != 998 && group->id != 999; }),
                 groups.end());
    // All links are dropped and those of the two kept groups entered again, so that no user points
    // to a spare that may not be used.
    for (const auto &user : users)
        user->links.clear();
    for (const auto &group : groups)
        for (const auto &link : group->members)
            link->user->links.push_back(link.get());

    for (const QJsonValue &value : published) {
        const QJsonObject record = value.toObject();
        const unsigned id = unsigned(record.value(QLatin1String("id")).toInteger());
        insertGroup(record.value(QLatin1String("nombre")).toString(), id);
        if (collapsed.contains(id))
            groups.front()->expanded = false;
    }

    // The membership read once, in its own order, then taken user by user.
    std::vector<QJsonArray> memberOf(users.size());
    // Ids without a record are skipped; users missing from membership keep an empty array and get
    // no row.
    for (auto it = membership.constBegin(); it != membership.constEnd(); ++it)
        if (const User *user = findUser(it.key()))
            memberOf[size_t(user->index)] = it.value().toArray();

    // Backwards, because rows are pushed to the front: with users A and B, B goes in first and A
    // lands before it, which restores the order of users.
    for (auto it = users.rbegin(); it != users.rend(); ++it) {
        User *user = it->get();
        if (!user->inList)
            continue;
        const QJsonArray &in = memberOf[size_t(user->index)];
        auto spare = std::lower_bound(spares.begin(), spares.end(), user,
                                      [](const Spare &a, const User *b) { return a.user < b; });
        for (const QJsonValue &groupId : in) {
            Group *group = findGroup(unsigned(groupId.toInteger()));
            if (!group || !isDrawn(group->id))
                continue;
            // True once the user's own spares are used up. A user with two spares and three drawn
            // groups takes both back and gets a new row for the third.
            if (spare == spares.end() || spare->user != user) {
                addToGroup(user, group);
                continue;
            }
            UserLink *link = spare->link.get();
            link->control.setText(setTextUser(user));
            link->control.setFocused(true);
            // The link stays at the same address when its ownership moves to the group in the next
            // line, so the pointer remains valid.
            user->links.push_back(link);
            group->members.push_front(std::move(spare->link));
            ++spare;
        }
    }

    sortGroups();
    for (const auto &group : groups)
        sortUsersGroups(group.get());
    update();
}

// A null group or an unchanged state is ignored. The state of group 999 is also stored, as the yes
// or no that initValues reads; the other groups keep theirs in memory.
void ContactList::collapse(Group *group, bool expanded)
{
    if (!group || group->expanded == expanded)
        return;
    group->expanded = expanded;
    if (group->id == 999) {
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("ShowOffline"), expanded ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    update();
}
