// Pasting while no program owns the clipboard, on a fresh X server of the test's own
// where nothing was ever copied: Ctrl+V, Edit > Paste and a middle click in every text
// field of the program leave its text as it was, and the program lives on. Each row
// runs in a child process of its own (with a server of its own), so that a crash fails
// the row.

#include "support/PrivateXServer.h"

#include "HubWorld.h"
#include "chat/ChatWindow.h"
#include "chat/ChatWindowProbe.h"
#include "contacts/ContactList.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "options/OptionsDialog.h"
#include "session/FakeAccount.h"
#include "support/GuardedRun.h"
#include "support/ModalScript.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWindow>

#include <memory>

namespace {
// Types the text through the window, key by key.
void typeInto(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

QString textOf(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return combo->currentText();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
        return spin->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(field))
        return rich->toPlainText();
    return QString();
}

// The fields of a window the user can type into: line edits (not those inside a spin box
// or a combo box, which stand for them), spin boxes, editable combo boxes, text edits.
QList<QWidget *> textFields(QWidget *window)
{
    QList<QWidget *> fields;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != window)
            continue;
        const bool inside = qobject_cast<QAbstractSpinBox *>(widget->parentWidget())
            || qobject_cast<QComboBox *>(widget->parentWidget());
        const bool line = qobject_cast<QLineEdit *>(widget) && !inside;
        const bool combo = qobject_cast<QComboBox *>(widget) && static_cast<QComboBox *>(widget)->isEditable();
        if (line || combo || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QPlainTextEdit *>(widget)
            || qobject_cast<QTextEdit *>(widget))
            fields << widget;
    }
    return fields;
}

// Ctrl+V and a middle click in the field, as the user gives them: the text stays.
void pasteInto(QWidget *field)
{
    QWidget *window = field->window();
    field->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(QApplication::focusWidget() == field || field->isAncestorOf(QApplication::focusWidget()));
    // Nothing selected: a paste would replace a selection even with nothing.
    QLineEdit *line = qobject_cast<QLineEdit *>(field);
    if (!line)
        line = field->findChild<QLineEdit *>();
    if (line)
        line->end(false);
    const QString before = textOf(field);
    QTest::keyClick(window->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textOf(field), before);
    QPointer<QWidget> alive = field;
    QTest::mouseClick(window->windowHandle(), Qt::MiddleButton, Qt::NoModifier, field->mapTo(window, field->rect().center()));
    QVERIFY(alive);
    QCOMPARE(textOf(field), before);
}

// Runs `open` and pastes into every field of the modal dialog it shows, then cancels it.
void pasteIntoDialog(const std::function<void()> &open)
{
    bool reached = false;
    ModalScript script;
    script.then<QDialog>([&reached](QDialog *dialog) {
        const QList<QWidget *> fields = textFields(dialog);
        QVERIFY(!fields.isEmpty());
        for (QWidget *field : fields)
            pasteInto(field);
        reached = true;
        dialog->reject();
    });
    open();
    QVERIFY(script.done());
    QVERIFY(reached);
}
}

class TestEmptyClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        HubWorld::prepareProgram();
    }

    void paste_data()
    {
        QTest::addColumn<QString>("where");
        for (const char *where : { "conversation", "sign-in form", "Add a Contact", "Change My Name", "Options",
                 "Save Conversation" })
            QTest::newRow(where) << QString::fromLatin1(where);
    }

    void paste()
    {
        if (!GuardedRun::inChild())
            return GuardedRun::verify(60);
        QFETCH(QString, where);

        // Nothing was ever copied on this server: no program owns the clipboard.
        const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
        QVERIFY(!clipboard || clipboard->formats().isEmpty());

        FakeAccount account(HubWorld::make());
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        MainView *view = window.centralView();

        if (where == QLatin1String("sign-in form")) {
            auto *phone = view->findChild<QComboBox *>(QStringLiteral("phoneBox"));
            QVERIFY(phone);
            phone->setEditText(QString());
            phone->setFocus(Qt::MouseFocusReason);
            typeInto(window.windowHandle(), QStringLiteral("+1 555"));
            QCOMPARE(phone->currentText(), QStringLiteral("+1 555"));
            pasteInto(phone);
            return;
        }

        QVERIFY(account.signIn(*view));
        ContactList *list = view->contactList;
        const QString ben = QString::number(HubWorld::ben);
        QTRY_VERIFY(list->findUser(ben));

        if (where == QLatin1String("Add a Contact"))
            return pasteIntoDialog([&window]() { window.item(14)->trigger(); });
        if (where == QLatin1String("Change My Name"))
            return pasteIntoDialog([&window]() { window.item(10)->trigger(); });
        if (where == QLatin1String("Options"))
            return pasteIntoDialog([&window]() { window.item(17)->trigger(); });

        QPointer<ChatWindow> chat = list->openChat(list->findUser(ben));
        QVERIFY(QTest::qWaitForWindowActive(chat));
        QWindow *chatWindow = chat->windowHandle();
        if (where == QLatin1String("Save Conversation"))
            return pasteIntoDialog([chatWindow]() { QTest::keyClick(chatWindow, Qt::Key_S, Qt::ControlModifier); });

        QPlainTextEdit *input = ChatWindowProbe(*chat).input();
        typeInto(chatWindow, QStringLiteral("unsent text"));
        QCOMPARE(input->toPlainText(), QStringLiteral("unsent text"));
        // Ctrl+V and a middle click.
        pasteInto(input);
        // Edit > Paste, by keys.
        QTest::keyClick(chatWindow, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_P);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(chat);
        QCOMPARE(input->toPlainText(), QStringLiteral("unsent text"));
        // The input still takes what is typed.
        typeInto(chatWindow, QStringLiteral("!"));
        QCOMPARE(input->toPlainText(), QStringLiteral("unsent text!"));
    }
};

QUILLOR_TEST_MAIN_PRIVATE_X(TestEmptyClipboard)
#include "tst_emptyclipboard.moc"
