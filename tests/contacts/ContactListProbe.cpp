/*
 * Turns the internal state of a ContactList into plain texts, counts and points that tests can
 * compare. Row queries reflect the last paint, so paint() has to come before them, while group and
 * user queries read the current data directly.
 */
#include "ContactListProbe.h"

#include <QImage>

QImage ContactListProbe::paint()
{
    return list.grab().toImage();
}

QStringList ContactListProbe::rowTexts() const
{
    QStringList texts;
    for (const ContactList::Row &row : list.rows)
        texts << row.item->text();
    return texts;
}

QPoint ContactListProbe::rowCentre(int i) const
{
    // A bad index, including a negative one turned huge by the cast, throws instead of reading
    // past the rows.
    const ContactList::Row &row = list.rows.at(size_t(i));
    return QPoint(60, row.top + row.height / 2);
}

QList<unsigned> ContactListProbe::groupOrder() const
{
    QList<unsigned> ids;
    for (const auto &group : list.groups)
        ids << group->id;
    return ids;
}

QString ContactListProbe::headerText(unsigned groupId) const
{
    const ContactList::Group *group = list.findGroup(groupId);
    // The marker tells a missing group from one with an empty header.
    return group ? group->header.text() : QStringLiteral("<no group>");
}

QStringList ContactListProbe::members(unsigned groupId) const
{
    QStringList texts;
    if (const ContactList::Group *group = list.findGroup(groupId))
        for (const auto &link : group->members)
            texts << link->control.text();
    return texts;
}

int ContactListProbe::shownCount(unsigned groupId) const
{
    const ContactList::Group *group = list.findGroup(groupId);
    // -1 means no such group, as against 0 for one that shows nobody.
    return group ? group->shownCount : -1;
}

int ContactListProbe::linksOf(const QString &mail) const
{
    const ContactList::User *user = list.findUser(mail);
    return user ? int(user->links.size()) : -1;
}

int ContactListProbe::rowsOf(const QString &mail) const
{
    // Counts from the groups' side without using the user's own links, so a test can compare it
    // with linksOf() to see that both agree.
    int count = 0;
    for (const auto &group : list.groups)
        for (const auto &link : group->members)
            count += link->user->mail == mail;
    return count;
}
