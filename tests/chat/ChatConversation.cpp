/*
 * Signs a new view in to the fake account, polls the contact list until Ben's row arrives, then
 * opens his chat. A QPointer holds the window, so it reads null once destroyed.
 */
#include "ChatConversation.h"

#include "contacts/ContactList.h"

#include <QTest>

ChatConversation::ChatConversation(const FakeWorld &world) : account(world)
{
}

bool ChatConversation::open()
{
    view = std::make_unique<MainView>();
    view->resize(300, 600);
    view->show();
    return account.signIn(*view) && openBen();
}

bool ChatConversation::openBen()
{
    ContactList *list = view->contactList;
    const QString mail = QString::number(ben);
    if (!QTest::qWaitFor([&] { return list->findUser(mail) != nullptr; }))
        return false;
    chat = list->openChat(list->findUser(mail));
    return chat;
}
