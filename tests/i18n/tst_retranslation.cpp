// A change of language reaches every open window at once: the main window signed out
// and signed in (menus, own-status header, contact list, tray menu), a conversation
// window and the Options dialog that makes the change, each with Qt's own texts
// following the program's.

#include "support/TestMain.h"

#include "PseudoTranslator.h"
#include "ShownData.h"
#include "ShownTexts.h"
#include "chat/ChatWindow.h"
#include "foundation/Settings.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TrayIcon.h"
#include "options/OptionsDialog.h"
#include "support/ModalScript.h"
#include "SignInFixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

namespace {
// The pseudo-language that records every text asked of it.
class RecordingPseudo : public PseudoTranslator
{
public:
    using PseudoTranslator::PseudoTranslator;

    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QString text = PseudoTranslator::translate(context, source, disambiguation, n);
        if (!text.isNull())
            asked.insert(QString::fromUtf8(context) + QLatin1String(": ") + QString::fromUtf8(source));
        return text;
    }

    mutable QSet<QString> asked;
};

QString stored()
{
    Settings::setGroup(QStringLiteral("Settings"));
    return Settings::readEntry(QStringLiteral("Language"), QStringLiteral("en"));
}
}

class TestRetranslation : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SignInFixture> fixture;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ChatWindow> chat;

    // The open windows' texts that the pseudo-language framed by `open` did not give.
    QStringList notFramedBy(QChar open)
    {
        QStringList left;
        const QList<QWidget *> roots{window.get(), chat.get()};
        for (QWidget *root : roots) {
            for (const ShownTexts::Text &t : ShownTexts::texts(root, {window->trayIcon()->contextMenu()})) {
                if (!t.text.contains(open) && !isShownData(t.text))
                    left << t.where + QLatin1String(": ") + t.text;
            }
        }
        if (!chat->subtitle().contains(open))
            left << QLatin1String("conversation header: ") + chat->subtitle();
        return left;
    }

    // Until the language change events are delivered and the windows have painted
    // again (a repaint waits for the platform's update timer).
    static void settle()
    {
        QCoreApplication::processEvents();
        QTest::qWait(50);
    }

    // Switches from one pseudo-language to another the way the main window reloads a
    // language, and compares what each was asked for.
    void switchPseudo(const QString &state)
    {
        RecordingPseudo first(QChar(0x00ab), QChar(0x00bb));
        QCoreApplication::installTranslator(&first);
        window->reloadLanguage();
        settle();
        const QSet<QString> firstAsked = first.asked;

        RecordingPseudo second(QChar(0x2039), QChar(0x203a));
        QCoreApplication::removeTranslator(&first);
        QCoreApplication::installTranslator(&second);
        window->reloadLanguage();
        settle();
        const QSet<QString> secondAsked = second.asked;
        const QStringList left = notFramedBy(QChar(0x2039));
        QCoreApplication::removeTranslator(&second);
        window->reloadLanguage();
        QCoreApplication::processEvents();

        QVERIFY2(left.isEmpty(), qPrintable(state + QLatin1String(": not translated again:\n") + left.join('\n')));
        QStringList forgotten = QSet<QString>(firstAsked).subtract(secondAsked).values();
        forgotten.sort();
        QVERIFY2(forgotten.isEmpty(),
                 qPrintable(state + QLatin1String(": not asked again:\n") + forgotten.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        fixture = std::make_unique<SignInFixture>(FakeWorld::defaultWorld());
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("Language"), QStringLiteral("en"));
        Settings::writeEntry(QStringLiteral("Sounds"), QStringLiteral("no"));
        Settings::writeEntry(QStringLiteral("Notifications"), QStringLiteral("no"));
        window = std::make_unique<MainWindow>();
        window->show();
        chat = std::make_unique<ChatWindow>(QStringLiteral("1001"), QStringLiteral("Ben Example"));
        chat->setContactStatus(1);
        chat->show();
    }

    void cleanupTestCase()
    {
        chat.reset();
        window.reset();
        fixture.reset();
    }

    // Every text shown, painted or kept for later is asked for again, and no widget
    // keeps a text of the language before.
    void signedOut() { switchPseudo(QStringLiteral("signed out")); }

    void signedIn()
    {
        fixture->prompter.answer(fixture->fake.world().code);
        window->centralView()->signIn();
        QTRY_VERIFY_WITH_TIMEOUT(window->centralView()->isSignedIn(), 5000);
        switchPseudo(QStringLiteral("signed in"));
    }

    // Choosing languages in the Options dialog: every window, the dialog itself and
    // Qt's own buttons follow at once; Cancel brings the first language back.
    void fromOptions()
    {
        QVERIFY(window->centralView()->isSignedIn());
        QAction *fileMenu = window->menus()->actions().first();
        auto *sendButton = chat->findChild<QPushButton *>();
        QCOMPARE(fileMenu->text(), QStringLiteral("&File"));

        struct Seen
        {
            QString file, send, title, cancel;
        };
        QList<Seen> seen;
        ModalScript script;
        script.then<OptionsDialog>([&](OptionsDialog *dialog) {
            auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("languageBox"));
            auto *cancel = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
            for (const char *code : {"de", "ja"}) {
                languages->setCurrentIndex(languages->findData(QLatin1String(code)));
                QCoreApplication::processEvents();
                seen.append({fileMenu->text(), sendButton->text(), dialog->windowTitle(), cancel->text()});
            }
            dialog->reject();
        });
        window->showOptions(window.get());
        QVERIFY(script.done());
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.at(0).file, QStringLiteral("&Datei"));
        QCOMPARE(seen.at(0).send, QStringLiteral("&Senden"));
        QCOMPARE(seen.at(0).title, QStringLiteral("Optionen"));
        QCOMPARE(seen.at(0).cancel, QStringLiteral("Abbrechen"));
        QCOMPARE(seen.at(1).file, QStringLiteral("ファイル(&F)"));
        QCOMPARE(seen.at(1).send, QStringLiteral("送信(&S)"));
        QCOMPARE(seen.at(1).title, QStringLiteral("オプション"));
        QCOMPARE(seen.at(1).cancel, QStringLiteral("キャンセル"));
        QCoreApplication::processEvents();
        QCOMPARE(stored(), QStringLiteral("en"));
        QCOMPARE(fileMenu->text(), QStringLiteral("&File"));
        QCOMPARE(sendButton->text(), QStringLiteral("&Send"));
    }
};

QUILLOR_TEST_MAIN(TestRetranslation)
#include "tst_retranslation.moc"
