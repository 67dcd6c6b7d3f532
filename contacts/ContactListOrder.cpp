/*
 * Puts the contact list's groups and members in display order and writes member counts into the
 * group headers. Groups sort by a fixed rank, members by online state and then name, and sorting a
 * group's members ends with a recount. Group 998 also holds the members shown under 999, so both
 * counts come from one pass over 998.
 */
#include "contacts/ContactList.h"

#include <algorithm>

namespace {
// Folders and any other id first, then Contacts, Group chats, Other chats, Channels,
// Archived chats, Online, Not Online.
int groupRank(unsigned id)
{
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
}

QString countSuffix(int count)
{
    return count != 0 ? QStringLiteral(" (%1)").arg(count) : QString();
}
}

void ContactList::sortGroups()
{
    std::stable_sort(groups.begin(), groups.end(), [](const auto &a, const auto &b) {
        const int ra = groupRank(a->id);
        const int rb = groupRank(b->id);
        if (ra != rb)
            return ra < rb;
        // Several groups can share rank 0, so the name decides there; for any other tie, false
        // makes the stable sort keep the present order.
        if (ra == 0)
            return QString::compare(a->name.toUpper(), b->name.toUpper(), Qt::CaseSensitive) < 0;
        return false;
    });
}

// True when a belongs after b: a is offline and b is not, or both are alike in that and a's name
// is greater, ignoring case.
bool ContactList::swapUsers(const UserLink *a, const UserLink *b)
{
    const bool aOffline = a->user->status == 2;
    const bool bOffline = b->user->status == 2;
    if (aOffline != bOffline)
        return aOffline;
    return QString::compare(a->user->name, b->user->name, Qt::CaseInsensitive) > 0;
}

void ContactList::sortUsersGroups(Group *group)
{
    auto &members = group->members;
    // The arguments go in reversed, because swapUsers answers "after" while the sort asks
    // "before".
    std::stable_sort(members.begin(), members.end(),
                     [](const auto &a, const auto &b) { return swapUsers(b.get(), a.get()); });
    countGroup(group);
}

void ContactList::countGroup(Group *group)
{
    const auto &members = group->members;
    const int total = int(members.size());
    const int online = int(std::count_if(members.begin(), members.end(),
                                         [](const auto &link) { return link->user->status != 2; }));
    const unsigned id = group->id;
    if (id >= 994 && id <= 997) {
        group->header.setText(group->name + countSuffix(total));
    } else if (id == 998) {
        group->shownCount = online;
        group->header.setText(group->name + countSuffix(online));
        // With 5 members of which 2 have status 2, 998 shows 3 and 999 shows 2; a call for 999
        // itself changes nothing.
        if (Group *offline = findGroup(999)) {
            offline->shownCount = total - online;
            offline->header.setText(offline->name + countSuffix(total - online));
        }
    }
}

void ContactList::sortUsers()
{
    for (const auto &group : groups)
        sortUsersGroups(group.get());
}
