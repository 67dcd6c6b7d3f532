// Every window in every language of the table, and in a pseudo-language whose texts are
// longer and accented: no two items of a menu or window share a keyboard mnemonic, no
// text is cut off at the window's size or drawn as boxes for want of a font, and (in
// the pseudo-language) every text a user reads went through tr(). The language is
// changed the way Options changes it: the setting, then the main window's reload.
// With QUILLOR_SCREENSHOT_DIR set, every window is also saved there, one folder per
// language, for a person to look at.

#include "support/TestMain.h"

#include "Glyphs.h"
#include "PseudoTranslator.h"
#include "ShownData.h"
#include "ShownTexts.h"
#include "chat/ChatWindow.h"
#include "contacts/ContactList.h"
#include "contacts/Notification.h"
#include "foundation/AppFontFamily.h"
#include "foundation/ArchiveLock.h"
#include "foundation/DataDirectory.h"
#include "foundation/Language.h"
#include "foundation/Settings.h"
#include "mainwindow/LoginView.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MyStatus.h"
#include "mainwindow/PasswordDialog.h"
#include "mainwindow/TrayIcon.h"
#include "options/OptionsDialog.h"
#include "richtext/MessageView.h"
#include "support/FakeClock.h"
#include "support/ModalScript.h"
#include "SignInFixture.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QJsonObject>
#include <QListWidget>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>

namespace {
// Names the extra row and its picture folder. It is never stored as a setting: use() writes "en"
// in its place.
const QString pseudoCode = QStringLiteral("pseudo");

// Texts shown without the pseudo frame, which missed tr().
QStringList untranslated(QWidget *root, const QList<QMenu *> &menus = {})
{
    QStringList missing;
    for (const ShownTexts::Text &t : ShownTexts::texts(root, menus)) {
        // The opening mark may stand anywhere in the text, so a framed sentence joined with a name
        // or a number still counts as translated. Names and other data are left out by
        // isShownData().
        if (t.text.contains(QChar(0x00ab)) || isShownData(t.text))
            continue;
        missing << t.where + QLatin1String(": ") + t.text;
    }
    return missing;
}

// The menu a widget opens on a right click, while it is open.
QStringList contextMenuTexts(QWidget *widget, QPoint at, QStringList *clashes)
{
    QStringList texts;
    // Set before the event is sent: a menu run with exec() keeps sendEvent() from returning until
    // it closes, so only a timer firing inside the menu's own event loop can read it and close it.
    // If no menu is open by then, the list stays empty, which the caller checks.
    QTimer::singleShot(50, widget, [&]() {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const ShownTexts::Text &t : ShownTexts::texts(menu, {menu}))
                texts << t.text;
            *clashes << ShownTexts::mnemonicClashes(menu, {menu});
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
    return texts;
}
}

// One main window serves all tests and rows. A row calls use() to change the language, look() for
// each state of a window, and report() at the end, which fails with everything found.
class TestLanguages : public QObject
{
    Q_OBJECT

private:
    // The window works on top of the fixture, so the fixture is made first and destroyed last.
    std::unique_ptr<SignInFixture> fixture;
    std::unique_ptr<MainWindow> window;
    PseudoTranslator pseudo;
    // The row's code, set by use(). It decides which checks look() makes and which folder the
    // pictures go to.
    QString language;
    // Collected over a whole row instead of failing at the first, so one run shows all that is
    // wrong with a language. use() empties it, so nothing may be added before that call.
    QStringList problems;

    void addRows()
    {
        QTest::addColumn<QString>("code");
        for (const auto &entry : Language::available())
            QTest::newRow(qPrintable(entry.first)) << entry.first;
        QTest::newRow("pseudo") << pseudoCode;
    }

    // The language chosen as in Options: the setting, then the main window reloads.
    // False for a language whose translation is still empty.
    bool use(const QString &code)
    {
        // Only tries whether the file loads and has texts; it is never installed. A language that
        // fails returns here before the setting or the window is touched.
        QTranslator translation;
        if (code != pseudoCode &&
            (!translation.load(QStringLiteral("translations/quillor_") + code, dataDirectory()) || translation.isEmpty()))
            return false;
        language = code;
        problems.clear();
        // Taken out for every row, so that its texts can't show through in a real language and it
        // is never installed twice.
        QCoreApplication::removeTranslator(&pseudo);
        if (code == pseudoCode)
            QCoreApplication::installTranslator(&pseudo);
        Settings::setGroup(QStringLiteral("Settings"));
        // English is the language underneath the pseudo-language, whose texts come from the
        // installed translator and not from a file.
        Settings::writeEntry(QStringLiteral("Language"), code == pseudoCode ? QStringLiteral("en") : code);
        window->reloadLanguage();
        QCoreApplication::processEvents();
        return true;
    }

    // Looks at one window (or menu) in its present state; `name` names its picture.
    void look(QWidget *root, const QString &name, const QList<QMenu *> &menus = {})
    {
        // A layout that changes asks its parent's layout anew, one level per pass.
        for (int level = 0; level < 8; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Handles whatever else is waiting, such as repaints, so that the checks below see the
        // window in its final state.
        QCoreApplication::processEvents();
        const QString prefix = name + QLatin1String(": ");
        // The pseudo-language keeps the source's mnemonics; English is the source's check.
        if (language != pseudoCode) {
            for (const QString &clash : ShownTexts::mnemonicClashes(root, menus))
                problems << prefix + QLatin1String("same mnemonic: ") + clash;
        }
        // Looks at the root alone. To have a menu's own size checked, pass the menu as root too,
        // as lookAtMenus() does.
        for (const QString &cut : ShownTexts::clipped(root))
            problems << prefix + QLatin1String("cut off: ") + cut;
        // Measured and shown in a font that has the letters: no boxes.
        for (const ShownTexts::Text &t : ShownTexts::texts(root, menus)) {
            // Holds the characters the text's own font can't draw, and is empty when all can be
            // drawn.
            const QString boxes = Glyphs::boxes(t.text, t.font);
            if (!boxes.isEmpty())
                problems << prefix + QLatin1String("boxes for ") + boxes + QLatin1String(" in ") + t.where
                                + QLatin1String(": ") + t.text;
        }
        if (language == pseudoCode) {
            for (const QString &missing : untranslated(root, menus))
                problems << prefix + QLatin1String("not translated: ") + missing;
        }
        const QString dir = qEnvironmentVariable("QUILLOR_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir + QLatin1Char('/') + language);
            // grab() renders a widget even while it is hidden, so menus need not be open for their
            // picture.
            root->grab().save(QStringLiteral("%1/%2/%3.png").arg(dir, language, name));
        }
    }

    // Each menu of the list as it pops up, for its picture.
    void lookAtMenus(const QList<QMenu *> &menus, const QString &name)
    {
        int i = 0;
        for (QMenu *menu : menus) {
            // A menu that was never opened has not been given its size yet. Pictures count from 1:
            // "main-menu1", "main-menu2". The list must not hold a null menu.
            menu->adjustSize();
            look(menu, QStringLiteral("%1-menu%2").arg(name).arg(++i), {menu});
        }
    }

    // QVERIFY2 returns only from this function, not from the test that calls it, so it belongs at
    // the end of a test.
    void report() { QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n')))); }

    void signIn()
    {
        // The sign-in lasts from row to row because the window is shared, so only the first call
        // does the work.
        if (window->centralView()->isSignedIn())
            return;
        // The code is handed to the prompter beforehand, so that it is ready when the sign-in asks
        // for it.
        fixture->prompter.answer(fixture->fake.world().code);
        window->centralView()->signIn();
        QTRY_VERIFY_WITH_TIMEOUT(window->centralView()->isSignedIn(), 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
        fixture = std::make_unique<SignInFixture>(FakeWorld::defaultWorld());
        Settings::setGroup(QStringLiteral("Settings"));
        // Set before the window is made, so that no alert or sound comes between the pictures;
        // alerts() creates its own alerts directly.
        Settings::writeEntry(QStringLiteral("Sounds"), QStringLiteral("no"));
        Settings::writeEntry(QStringLiteral("Notifications"), QStringLiteral("no"));
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&pseudo);
        // The window goes before the fixture it was made on.
        window.reset();
        fixture.reset();
    }

    // Stands before the tests that sign in: Qt Test runs the slots in the order they are declared,
    // and nothing here signs the shared window out again.
    void signInScreen_data() { addRows(); }
    void signInScreen()
    {
        QFETCH(QString, code);
        if (!use(code))
            QSKIP("not translated yet");
        // The smallest size a user can choose is where a long text is cut off first.
        window->resize(window->minimumSize());
        look(window.get(), QStringLiteral("sign-in"));
        // The first start: no number yet, so the phone box shows its example.
        auto *phone = window->findChild<QComboBox *>(QStringLiteral("phoneBox"));
        QVERIFY(phone);
        phone->setEditText(QString());
        look(window.get(), QStringLiteral("sign-in-first"));
        auto *login = window->centralView()->loginView;
        login->setStatus(1);
        look(window.get(), QStringLiteral("signing-in"));
        // Puts the view back for the next row, which starts from the same window.
        login->setStatus(0);
        report();
    }

    void mainWindow_data() { addRows(); }
    void mainWindow()
    {
        QFETCH(QString, code);
        signIn();
        if (!use(code))
            QSKIP("not translated yet");
        window->resize(window->minimumSize().width(), 600);
        QList<QMenu *> menus{window->trayIcon()->contextMenu()};
        look(window.get(), QStringLiteral("main"), menus);
        QList<QMenu *> shown;
        // Each entry of the menu bar must have a menu, since lookAtMenus() uses the pointers
        // unchecked. The own-status and tray menus follow, so their picture numbers shift when a
        // menu is added to the bar.
        for (QAction *action : window->menus()->actions())
            shown << action->menu();
        shown << window->centralView()->myStatus->findChild<QMenu *>() << window->trayIcon()->contextMenu();
        lookAtMenus(shown, QStringLiteral("main"));

        ContactList *list = window->centralView()->contactList;
        ContactList::User *contact = list->findUser(QStringLiteral("1001"));
        QVERIFY(contact);
        list->showMenu(contact, 10, 10);
        // The menu is looked up after showMenu() has returned, so this needs a menu that pops up
        // without blocking.
        auto *menu = list->findChild<QMenu *>();
        QVERIFY(menu);
        look(menu, QStringLiteral("contact-menu"), {menu});
        menu->close();
        report();
    }

    void conversation_data() { addRows(); }
    void conversation()
    {
        QFETCH(QString, code);
        if (!use(code))
            QSKIP("not translated yet");
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Made after use(), so its texts are in the row's language from the start. A conversation
        // that stays open through a change is the business of tst_retranslation.cpp.
        ChatWindow chat(QStringLiteral("1001"), QStringLiteral("Ben Example"));
        chat.resize(400, 360);
        chat.show();
        chat.setContactStatus(1);
        chat.addMessage(QStringLiteral("Ben"), QStringLiteral("Hi! Are you coming on Saturday?"), false, 1, now - 120,
                        {});
        chat.addMessage(QStringLiteral("Ada"), QStringLiteral("Yes, see you there."), true, 2, now - 60, {});
        chat.setTyping(true, QStringLiteral("Ben"));
        QVERIFY(QTest::qWaitForWindowExposed(&chat));
        look(&chat, QStringLiteral("conversation"));
        lookAtMenus(chat.findChildren<QMenu *>(), QStringLiteral("conversation"));
        // The longest sentences of its status bar.
        auto *status = chat.findChild<QStatusBar *>();
        QVERIFY(status);
        // These are looked up by their exact source text. When the wording changes in ChatWindow
        // it must change here too, or translate() finds nothing and the English sentence is
        // measured in its place.
        const char *sentences[] = {"This file is not a video, so it was not opened.", "You can't send nudges so often.",
                                   "Loading earlier messages..."};
        for (const char *sentence : sentences) {
            status->showMessage(QCoreApplication::translate("ChatWindow", sentence));
            // The three sentences share one picture name, so the last one is what stays on disk,
            // while the problems of all three are kept.
            look(&chat, QStringLiteral("conversation-status"));
        }
        const QDateTime received = QDateTime::fromSecsSinceEpoch(now - 3600);
        status->showMessage(QCoreApplication::translate("ChatWindow", "Last message received at %1 on %2.")
                                .arg(QLocale().toString(received.time(), QLocale::ShortFormat),
                                     QLocale().toString(received.date(), QLocale::ShortFormat)));
        look(&chat, QStringLiteral("conversation-received"));
        status->clearMessage();

        QStringList clashes;
        auto *view = chat.findChild<MessageView *>();
        QVERIFY(view);
        // This menu exists only while it is open, so it can't be passed to look(). Its clashes and
        // missing translations are added to the problems by hand.
        const QStringList menu = contextMenuTexts(view, QPoint(40, 30), &clashes);
        QVERIFY(!menu.isEmpty());
        problems << clashes;
        if (language == pseudoCode) {
            // The subtitle is checked along with the menu entries. Nothing is excused as data
            // here: each text needs the frame's opening mark.
            for (const QString &text : menu + QStringList{chat.subtitle()}) {
                if (!text.contains(QChar(0x00ab)))
                    problems << QLatin1String("not translated: ") + text;
            }
        }

        ChatWindow group(QStringLiteral("-1001"), QStringLiteral("Weekend plans"));
        group.resize(400, 360);
        group.show();
        group.setMembers(6, false);
        group.setOnlineMembers(2);
        look(&group, QStringLiteral("conversation-group"));

        ChatWindow channel(QStringLiteral("-1002"), QStringLiteral("Quillor news"));
        channel.resize(400, 360);
        channel.show();
        channel.setMembers(1500, true);
        channel.setReadOnly(true);
        look(&channel, QStringLiteral("conversation-channel"));
        report();
    }

    void options_data() { addRows(); }
    void options()
    {
        QFETCH(QString, code);
        if (!use(code))
            QSKIP("not translated yet");
        // Also needed when an earlier row stopped at a failed check with the password still set;
        // the first round must show the privacy page without one.
        ArchiveLock::clear();
        OptionsDialog dialog(window.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *pages = dialog.findChild<QListWidget *>(QStringLiteral("pageList"));
        QVERIFY(pages);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentRow(page);
            // Pictures count from 1, so row 2 of the list, the privacy page, is "options-3" here
            // and "options-3-protected" below.
            look(&dialog, QStringLiteral("options-%1").arg(page + 1));
        }
        // The privacy page with a password set shows its other buttons.
        ArchiveLock::setPassword(QStringLiteral("pw"));
        // The dialog was open before the password was set, so it is told to bring its page up to
        // date. The visible remove button then proves that it did.
        dialog.setTexts();
        pages->setCurrentRow(2);
        auto *remove = dialog.findChild<QPushButton *>(QStringLiteral("removeButton"));
        QVERIFY(remove && remove->isVisible());
        look(&dialog, QStringLiteral("options-3-protected"));
        ArchiveLock::clear();
        report();
    }

    // An alert wraps its text only at spaces and line feeds, in lines of 128 pixels from
    // the top at 42 down to the colour bar: each sentence of its own, with a short name,
    // is drawn whole (no line elided) within that height.
    void alerts_data() { addRows(); }
    void alerts()
    {
        QFETCH(QString, code);
        if (!use(code))
            QSKIP("not translated yet");
        // Has to be the font the alert paints with, or the lines counted here are not the lines
        // drawn.
        const QFontMetrics metrics(QFont(appFontFamily(), 10, QFont::Normal, false));
        const QString name = QStringLiteral("Ann");
        const QStringList texts{
            QCoreApplication::translate("Notification", "%1\nhas just signed in.").arg(name),
            QCoreApplication::translate("Notification", "%1\nhas sent you a nudge.").arg(name),
            QCoreApplication::translate("Notification", "%1 says:\n%2").arg(name, QStringLiteral("Hi!"))};
        // Wrapping may drop or move spaces and line feeds, so both sides are compared without
        // them: "Ann\nhas just signed in." becomes "Annhasjustsignedin.". Any other difference
        // means that a line was shortened.
        auto letters = [](QString text) { return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
        for (const QString &text : texts) {
            const QStringList lines = Notification::wrapLines(text, metrics, 128);
            if (letters(lines.join(QString())) != letters(text))
                problems << QLatin1String("cut off: ") + lines.join(QLatin1String(" / "));
            // The lower edge of the last line: three lines of 15 pixels from 42 would end at 87.
            if (Notification::textTop + lines.size() * metrics.height() > Notification::textBottom)
                problems << QLatin1String("too many lines: ") + lines.join(QLatin1String(" / "));
        }
        // Their pictures, standing still at full height a second after they rose.
        const Notification::Kind kinds[] = {Notification::Login, Notification::Nudge, Notification::Message};
        // With the fake clock, a second passes without waiting: each alert is made at the current
        // time, the clock moves on by 1000 and step() places the alert for that moment.
        FakeClock::install(0);
        // The index pairs each text with its kind, so both lists must keep the same order:
        // sign-in, nudge, message.
        for (int i = 0; i < texts.size(); ++i) {
            auto *alert = new Notification(QStringLiteral("1001"), texts.at(i), kinds[i], 1);
            FakeClock::advance(1000);
            alert->step();
            look(alert, QStringLiteral("alert-%1").arg(i + 1));
            // Clears the alert away before the next is made, so that each is looked at alone.
            Notification::closeAll();
        }
        // Gives the tests that follow the real clock back.
        FakeClock::remove();
        report();
    }

    void dialogs_data() { addRows(); }
    void dialogs()
    {
        QFETCH(QString, code);
        signIn();
        if (!use(code))
            QSKIP("not translated yet");
        MainView *view = window->centralView();
        ModalScript script;
        auto lookAndClose = [this](const QString &name) {
            // The name is copied into the handler, which runs only later, when its dialog opens.
            return [this, name](QDialog *dialog) {
                look(dialog, name);
                // Rejecting changes nothing and ends the dialog's event loop, so the call that
                // opened it returns and the next can follow.
                dialog->reject();
            };
        };
        // The handlers are used up in this order, one for each dialog the calls below open. A call
        // added, removed or moved there needs the same change here, including the dialog's type.
        script.then<QDialog>(lookAndClose(QStringLiteral("add-contact")))
            .then<QDialog>(lookAndClose(QStringLiteral("change-name")))
            .then<PasswordDialog>(lookAndClose(QStringLiteral("password")))
            .then<QMessageBox>(lookAndClose(QStringLiteral("archived-offer")))
            .then<QMessageBox>(lookAndClose(QStringLiteral("about")))
            .then<QInputDialog>(lookAndClose(QStringLiteral("choose-contact")))
            .then<QMessageBox>(lookAndClose(QStringLiteral("delete-message")));
        view->addContactDialog();
        view->personalSettingsDialog();
        PasswordDialog::chooseNew(window.get());
        ArchiveLock::clear();
        // With no password and the question marked as not yet asked, unlockArchived() makes its
        // offer again in every row.
        ArchiveLock::setAsked(false);
        window->unlockArchived();
        window->about();
        view->contactList->chooseContact();
        ChatWindow chat(QStringLiteral("1001"), QStringLiteral("Ben Example"));
        // Opens the last box of the script, the question about deleting a message.
        chat.setDeleteOptions(1, true, true);
        // Fails when a handler is left over, that is, when one of the expected dialogs never
        // opened.
        QVERIFY(script.done());
        report();
    }
};

QUILLOR_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
