#include "support/TestMain.h"

#include "session/FakeAccount.h"
#include "support/DialogAnswers.h"
#include "support/ActionWithText.h"
#include "support/ModalScript.h"
#include "chat/ChatWindow.h"
#include "contacts/ContactList.h"
#include "foundation/ArchiveLock.h"
#include "foundation/Settings.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PasswordDialog.h"
#include "options/OptionsDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {
QString storedLanguage()
{
    Settings::setGroup(QStringLiteral("Settings"));
    return Settings::readEntry(QStringLiteral("Language"), QStringLiteral("en"));
}
}

// The session ends on the server's side while the Options dialog, and a password
// dialog inside it, are open over a conversation window (which the end of the
// session deletes) or over the main window (which stays).
class TestOptionsSession : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeAccount> fixture;

private Q_SLOTS:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("Sounds"), QStringLiteral("no"));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && fixture) {
            for (const auto &box : fixture->prompter.boxes)
                qWarning() << box.kind << box.text;
            for (const auto &ask : fixture->prompter.asked)
                qWarning() << "asked" << ask.label;
            qWarning() << fixture->fake.calls();
        }
        fixture.reset();
    }

    void sessionEnds_data()
    {
        QTest::addColumn<bool>("overChat");
        QTest::addColumn<QString>("during");
        for (bool overChat : {true, false}) {
            const char *over = overChat ? "over a conversation" : "over the main window";
            QTest::addRow("%s, previewing a language", over) << overChat << "language";
            QTest::addRow("%s, choosing a password", over) << overChat << "choose";
            QTest::addRow("%s, asked for the password", over) << overChat << "ask";
            QTest::addRow("%s, choosing the new password", over) << overChat << "change";
            QTest::addRow("%s, told it is wrong", over) << overChat << "wrong";
        }
    }

    void sessionEnds()
    {
        QFETCH(bool, overChat);
        QFETCH(QString, during);

        fixture = std::make_unique<FakeAccount>(FakeWorld::defaultWorld());
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("Language"), QStringLiteral("en"));
        if (during == QLatin1String("choose"))
            ArchiveLock::clear();
        else
            ArchiveLock::setPassword(QStringLiteral("old"));

        MainWindow window;
        window.show();
        MainView *view = window.centralView();
        fixture->prompter.answer(fixture->fake.world().code);
        view->signIn();
        QTRY_VERIFY_WITH_TIMEOUT(view->isSignedIn(), 3000);
        const int client = fixture->fake.lastClientId();

        // A conversation opened from the list: the list passes its Options request on and
        // deletes it when the session ends.
        QPointer<ChatWindow> chat;
        if (overChat) {
            QTRY_VERIFY(view->contactList->findUser(QStringLiteral("1001")));
            chat = view->contactList->openChat(view->contactList->findUser(QStringLiteral("1001")));
            QVERIFY(chat);
        }

        // Ends the session from the server and waits until the program has seen it.
        auto endSession = [&]() {
            fixture->fake.endSession(client);
            QTRY_VERIFY_WITH_TIMEOUT(!view->isSignedIn(), 10000);
        };
        QPointer<OptionsDialog> options;
        ModalScript script;
        script.then<OptionsDialog>([&](OptionsDialog *dialog) {
            options = dialog;
            dialog->findChild<QListWidget *>(QStringLiteral("pageList"))->setCurrentRow(2);
            const char *button = during == QLatin1String("choose")   ? "protectButton"
                                 : during == QLatin1String("wrong") ? "removeButton"
                                                                     : "changeButton";
            if (during == QLatin1String("language")) {
                auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("languageBox"));
                languages->setCurrentIndex(languages->findData(QStringLiteral("de")));
                QCOMPARE(storedLanguage(), QStringLiteral("de"));
                const QPointer<OptionsDialog> guard = dialog;
                endSession();
                if (guard)
                    guard->reject();
            } else {
                dialog->findChild<QPushButton *>(QLatin1String(button))->click();
            }
        });
        if (during == QLatin1String("ask") || during == QLatin1String("change") || during == QLatin1String("wrong")) {
            script.then<QInputDialog>([&](QInputDialog *input) {
                const QPointer<QInputDialog> guard = input;
                input->setTextValue(during == QLatin1String("wrong") ? QStringLiteral("bad") : QStringLiteral("old"));
                if (during == QLatin1String("ask"))
                    endSession();
                if (guard)
                    guard->accept();
            });
        }
        if (during == QLatin1String("wrong")) {
            script.then<QMessageBox>([&](QMessageBox *box) {
                const QPointer<QMessageBox> guard = box;
                endSession();
                if (guard)
                    guard->accept();
            });
        }
        const bool endsChoosing = during == QLatin1String("choose") || during == QLatin1String("change");
        if (endsChoosing || (during == QLatin1String("ask") && !overChat)) {
            script.then<PasswordDialog>([&, endsChoosing](PasswordDialog *dialog) {
                const QPointer<PasswordDialog> guard = dialog;
                DialogAnswers::typePasswords(dialog, QStringLiteral("new"), QStringLiteral("new"), false);
                if (endsChoosing)
                    endSession();
                if (guard)
                    guard->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            });
        }
        // Over the main window the dialog is still there once the session ended.
        if (!overChat && during != QLatin1String("language"))
            script.then<OptionsDialog>([](OptionsDialog *dialog) { dialog->reject(); });

        if (overChat)
            actionWithText(chat, QStringLiteral("&Options..."))->trigger();
        else
            window.item(17)->trigger();

        QVERIFY(script.done());
        QVERIFY(!view->isSignedIn());
        // Over a conversation the dialogs were dismissed with it; they go with the window
        // once their loops have returned.
        QVERIFY(options.isNull() || !options->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(options.isNull());
        if (overChat)
            QTRY_VERIFY(chat.isNull());
        QCOMPARE(fixture->prompter.boxes.size(), 1);
        // The session ended while German was previewed: the notice came in German.
        QCOMPARE(fixture->prompter.boxes.first().text, during == QLatin1String("language")
                                                           ? QStringLiteral("Deine Telegram-Sitzung wurde beendet.")
                                                           : QStringLiteral("Your Telegram session has been closed."));
        // Neither accepted nor cancelled, a dialog that went with its window ends as
        // Cancel does: the previewed language is taken back.
        QCOMPARE(storedLanguage(), QStringLiteral("en"));

        // Over the main window the password dialogs could be finished; over a
        // conversation they went away unanswered and nothing changed.
        const bool changed = !overChat && during != QLatin1String("language") && during != QLatin1String("wrong");
        if (during == QLatin1String("choose"))
            QCOMPARE(ArchiveLock::isProtected() && ArchiveLock::check(QStringLiteral("new")), changed);
        else
            QVERIFY(ArchiveLock::check(changed ? QStringLiteral("new") : QStringLiteral("old")));
    }

    // The main window goes while the dialog it opened over another window previews a
    // language, and that window goes too, the dialog with it: the preview is taken back
    // in the settings, and nothing touches the main window that is gone.
    void mainWindowGoesDuringPreview()
    {
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("Language"), QStringLiteral("en"));
        auto *over = new QWidget;
        over->show();
        auto *window = new MainWindow;
        const QPointer<MainWindow> alive(window);
        ModalScript script;
        script.then<OptionsDialog>([&](OptionsDialog *dialog) {
            auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("languageBox"));
            languages->setCurrentIndex(languages->findData(QStringLiteral("de")));
            QCOMPARE(storedLanguage(), QStringLiteral("de"));
            delete window;
            delete over;
        });
        window->showOptions(over);
        QVERIFY(script.done());
        QVERIFY(alive.isNull());
        QCOMPARE(storedLanguage(), QStringLiteral("en"));
    }
};

QUILLOR_TEST_MAIN(TestOptionsSession)
#include "tst_optionssession.moc"
