/*
 * Builds the context menu of a user row, carries out the chosen entry, and runs the dialog that
 * picks a contact to write to. showMenu stores the user in menuUser and gives each entry a code,
 * which comes back through onAction when the entry is triggered. Blocking, deleting and leaving
 * are requested by signal and leave the user's record as it is; writing a message goes through
 * openChat. Both nested loops are followed by stillThere before a record is used again.
 */
#include "contacts/ContactList.h"

#include "chat/ChatWindow.h"
#include "foundation/ModalRun.h"
#include "foundation/PlainMessageBox.h"

#include <QInputDialog>
#include <QMenu>

#include <algorithm>

// The context menu of a user row and the Send an Instant Message chooser. A question
// box or the chooser runs a nested event loop in which the session may end and take
// every record with it: what is needed afterwards is copied before, and the record is
// looked up again by its chat id after the answer.

namespace {
// Codes that travel from the entries built in showMenu to the switch in onAction.
enum MenuCode {
    Block = 0,
    Unblock = 1,
    DeleteContact = 2,
    SendMessage = 3,
    DeleteConversation = 4,
    Leave = 5
};
}

void ContactList::showMenu(User *user, int x, int y)
{
    // popup returns at once, so the user has to be remembered until an entry is triggered.
    menuUser = user;
    // The previous menu is kept until the next one is asked for, so it is deleted here.
    delete menu;
    menu = new QMenu(this);
    auto add = [this](const QString &text, int code) {
        connect(
            menu->addAction(text), &QAction::triggered, this, [this, code]() { onAction(code); });
    };
    add(tr("Send an Instant &Message"), SendMessage);
    menu->addSeparator();
    if (user->groupChat) {
        // An id with a leading '-' is a group or channel, which can be left. Another chat marked
        // groupChat is a conversation with one person, where deleting is what can be offered.
        if (user->mail.startsWith(QLatin1Char('-')))
            add(user->isChannel ? tr("&Leave channel") : tr("&Leave group"), Leave);
        else
            add(tr("&Delete conversation"), DeleteConversation);
    } else {
        if (user->blocked)
            add(tr("&Unblock"), Unblock);
        else
            add(tr("&Block"), Block);
        add(tr("&Delete contact"), DeleteContact);
    }
    menu->popup(QPoint(x, y));
}

ContactList::User *ContactList::stillThere(const QString &mail) const
{
    // With notify off even a known id gives null, so an answer that comes then is dropped like one
    // for a vanished record.
    return notify ? findUser(mail) : nullptr;
}

// Blocks until the question is answered; any result other than Yes counts as a refusal.
bool ContactList::confirm(const QString &title, const QString &text)
{
    // Every question here leaves or deletes: Enter must not say Yes.
    return runPlainMessageBox(window(), QMessageBox::Question, title, text,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void ContactList::onAction(int code)
{
    // initValues and clearAll reset menuUser, so an entry triggered after them does nothing.
    if (!menuUser)
        return;
    const QString mail = menuUser->mail;
    const QString name = menuUser->name;
    switch (code) {
    case Block:
        Q_EMIT block(mail, name);
        return;
    case Unblock:
        Q_EMIT unblock(mail, name);
        return;
    case DeleteContact:
        Q_EMIT remUser(mail);
        return;
    case SendMessage:
        openChat(menuUser);
        return;
    // These two go on below the switch, where the user is asked first.
    case DeleteConversation:
    case Leave:
        break;
    default:
        return;
    }

    QString title;
    QString text;
    if (code == DeleteConversation) {
        title = tr("Delete conversation");
        text = tr("Delete the conversation with %1?\nIts messages will be deleted for you on all "
                  "your devices.")
                   .arg(name);
    } else if (menuUser->isChannel) {
        title = tr("Leave channel");
        text = tr("Leave the channel %1?").arg(name);
    } else {
        title = tr("Leave group");
        text = tr("Leave the group %1?").arg(name);
    }
    if (!confirm(title, text))
        return;
    User *user = stillThere(mail);
    if (!user)
        return;
    // Closing can reach closeChat and the handlers of chatClosed before close returns, hence the
    // second lookup before the request is sent.
    if (user->chat)
        user->chat->close();
    if (!stillThere(mail))
        return;
    if (code == DeleteConversation)
        Q_EMIT deleteChat(mail);
    else
        Q_EMIT leaveChat(mail);
}

// Offers the contacts in the list, without group chats. The User pointers serve to sort and fill
// the dialog; past that point the strings copied from them are used.
void ContactList::chooseContact()
{
    std::vector<const User *> contacts;
    for (const auto &user : users)
        if (user->inList && !user->groupChat)
            contacts.push_back(user.get());
    if (contacts.empty())
        return;
    // Online contacts come before those with status 2, each part by name without regard to case:
    // Carl online, Anna offline and bob online become bob, Carl, Anna.
    std::stable_sort(contacts.begin(), contacts.end(), [](const User *a, const User *b) {
        const bool aOffline = a->status == 2;
        const bool bOffline = b->status == 2;
        if (aOffline != bOffline)
            return bOffline;
        return QString::compare(a->name, b->name, Qt::CaseInsensitive) < 0;
    });
    // Parallel lists: the chat id of items[n] is mails[n], which is how the chosen text leads back
    // to a contact.
    QStringList items;
    QStringList mails;
    for (const User *user : contacts) {
        items.append(user->status == 2 ? user->name : tr("%1 (Online)").arg(user->name));
        mails.append(user->mail);
    }

    auto *dialog = new QInputDialog(window());
    dialog->setWindowTitle(tr("Send an Instant Message"));
    dialog->setLabelText(tr("Choose the contact:"));
    dialog->setComboBoxItems(items);
    dialog->setComboBoxEditable(false);
    dialog->setTextValue(items.first());
    if (!ModalRun::exec(dialog, this))
        return;
    // Result and text are read before the dialog is deleted, since it owns both.
    const bool chosen = dialog->result() == QDialog::Accepted;
    const QString choice = dialog->textValue();
    delete dialog;
    if (!chosen)
        return;
    const qsizetype at = items.indexOf(choice);
    if (at < 0)
        return;
    if (User *user = stillThere(mails.at(at)))
        openChat(user);
}
