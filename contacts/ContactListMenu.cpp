#include "contacts/ContactList.h"

#include <QMenu>

// The context menu in its first form: an empty menu for the row's user at the given
// place. Its commands and the chooser are still to come.

void ContactList::showMenu(User *user, int x, int y)
{
    menuUser = user;
    delete menu;
    menu = new QMenu(this);
    menu->popup(QPoint(x, y));
}

void ContactList::onAction(int) {}

void ContactList::chooseContact() {}
