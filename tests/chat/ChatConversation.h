#pragma once

#include "ChatWindowProbe.h"
#include "chat/ChatWindow.h"
#include "mainwindow/MainView.h"
#include "session/FakeAccount.h"

#include <QPointer>

#include <memory>

// Ben's conversation window, opened from the contact list of a central view signed in
// to the fake Telegram.
class ChatConversation
{
public:
    static constexpr qint64 ben = 1001;

    explicit ChatConversation(const FakeWorld &world = FakeWorld::defaultWorld());

    // A new central view signed in, and Ben's window opened from its contact list;
    // false when either does not happen.
    bool open();
    // Ben's window opened from the contact list of the signed-in view, as a click on
    // his row does; false when the list does not show him.
    bool openBen();

    ChatWindow *window() const { return chat; }
    ChatWindowProbe probe() const { return ChatWindowProbe(*chat); }

    FakeAccount account;
    FakeTelegram &fake = account.fake;
    std::unique_ptr<MainView> view;
    QPointer<ChatWindow> chat;
};
