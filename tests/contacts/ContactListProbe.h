#pragma once

#include "contacts/ContactList.h"

#include <QMenu>
#include <QScrollBar>
#include <QStringList>


class QScrollBar;

// Reads and drives the inside of a ContactList: the rows of the last paint, the
// scroll state and the groups' members.
class ContactListProbe
{
public:
    explicit ContactListProbe(ContactList &list) : list(list) {}

    // The list painted once at its size, so that its rows exist.
    QImage paint();

    const std::vector<ContactList::Row> &rows() const { return list.rows; }
    // The text of every row entry of the last paint, in order.
    QStringList rowTexts() const;
    // A point in the middle of the item of row i.
    QPoint rowCentre(int i) const;
    int selectedRow() const { return list.selectedRow(); }
    void select(int i) { list.selectRow(i); }
    int firstRow() const { return list.firstRow; }
    int rowCount() const { return list.rowCount; }
    int pageRows() const { return list.pageRows; }
    int lineHeight() const { return list.mailLine.height(); }
    int wheelRest() const { return list.wheelRest; }
    bool handCursor() const { return list.handCursor; }
    bool focusedLook() const { return list.focusedLook; }
    bool sortPending() const { return list.sortPending; }
    QRect hintLinkRect() const { return list.hintLinkRect; }
    QString hintText() const { return list.emptyHintText(); }
    const QTimer &loadingTimer() const { return list.loadingTimer; }
    // The loading timer's wake-up, as when it fires.
    void loadingTimeout() { list.loadingTimeout(); }
    QString unreadText() const { return list.mailLine.text(); }
    QScrollBar *scrollBar() const { return list.scrollBar; }
    QMenu *menu() const { return list.menu; }
    ContactList::User *menuUser() const { return list.menuUser; }

    // Group ids in display order.
    QList<unsigned> groupOrder() const;
    QString headerText(unsigned groupId) const;
    // Member row texts of the first group with the id, in order.
    QStringList members(unsigned groupId) const;
    int shownCount(unsigned groupId) const;
    int userCount() const { return int(list.users.size()); }
    // Rows the user's own list knows, and rows of the user in all groups.
    int linksOf(const QString &mail) const;
    int rowsOf(const QString &mail) const;

private:
    ContactList &list;
};
