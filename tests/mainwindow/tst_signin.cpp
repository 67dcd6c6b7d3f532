/*
 * Runs the whole sign-in cycle of the main window against a fake Telegram service. Successive
 * MainWindow objects stand for successive starts of the program, and what one leaves in the
 * settings and the stored session decides what the next does. The blocks of signInAndOut()
 * therefore depend on their order. A timer-driven helper answers the code prompt while the test
 * waits.
 */
#include "support/TestMain.h"

#include "TestSettings.h"
#include "contacts/ContactList.h"
#include "faketd/FakeTelegram.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "mainwindow/LoginView.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MyStatus.h"
#include "telegram/TelegramConfig.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {
// Answers every sign-in code prompt that opens with the given code, through the real
// input dialog, and counts the prompts.
class CodeAnswerer : public QObject
{
public:
    explicit CodeAnswerer(const QString &code) : code(code)
    {
        // The prompt is modal and the test can't act on it in a straight line, so a timer looks
        // for it every 10 ms while events are being processed.
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this]() {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            // The cast gives null both when no modal widget is open and when it is of another
            // kind; in either case the next tick looks again.
            if (!dialog || !dialog->isVisible())
                return;
            // One label is added per answered prompt, so the size of the list is the number of
            // prompts.
            labels << dialog->labelText();
            // Inside this lambda the plain name would mean the constructor's parameter, which
            // isn't captured.
            dialog->setTextValue(this->code);
            dialog->accept();
        });
        timer.start();
    }

    QString code;
    QStringList labels;
    QTimer timer;
};

// Returns a bool instead of asserting, because the callers poll it until the window has fully
// changed over.
bool signedInLooksRight(MainWindow &window)
{
    MainView *view = window.centralView();
    return view->isSignedIn() && view->myStatus->isVisible() && view->contactList->isVisible() &&
           !view->loginView->isVisible() && !window.menus()->isHidden() && window.minimumSize() == QSize(300, 560);
}
}

class TestSignIn : public QObject
{
    Q_OBJECT

private:
    // One shared instance, so initTestCase() resets it before use.
    FakeTelegram &fake = FakeTelegram::instance();

private Q_SLOTS:
    void initTestCase()
    {
        // The test closes one main window and opens another; without this, closing the last one
        // could quit the application.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
        fake.reset();
        fake.setReceiveWaitLimit(50);
        QVERIFY(UserPaths::createDataDirectory());
        QFile config(TelegramConfig::configPath());
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write("api_id = 12345\napi_hash = 0123456789abcdef0123456789abcdef\n");
        config.close();
        Settings::load();
        // signInAndOut() expects the remember box unticked at first, and later a window that signs
        // in without a click.
        TestSettings::put(QStringLiteral("SavePassword"), QStringLiteral("no"));
        TestSettings::put(QStringLiteral("AutoSignIn"), QStringLiteral("yes"));
    }

    // Types the number, answers the code, lands signed in, signs out; then signs in
    // again, ends the program signed in and is signed in by itself at the next start;
    // after a sign-out the next start stays at the form.
    void signInAndOut()
    {
        const QString number = fake.world().phoneNumber;
        {
            // The end of this block destroys the window, which stands for ending the program while
            // signed in.
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            MainView *view = window.centralView();
            // Nothing to sign in with yet: the automatic sign-in does nothing.
            QSignalSpy states(view, &MainView::sessionChanged);
            // Runs the event loop briefly, so that an unwanted automatic sign-in would have the
            // chance to show itself.
            QTest::qWait(20);
            QVERIFY(states.isEmpty());
            QCOMPARE(view->loginView->status(), 0);

            auto *phone = view->loginView->findChild<QComboBox *>(QStringLiteral("phoneBox"));
            auto *remember = view->loginView->findChild<QCheckBox *>(QStringLiteral("rememberBox"));
            auto *button = view->loginView->findChild<QPushButton *>(QStringLiteral("signInButton"));
            QVERIFY(!button->isEnabled());
            QTest::keyClicks(phone->lineEdit(), number);
            QVERIFY(button->isEnabled());
            QVERIFY(!remember->isChecked());
            // Clicks near the left edge, where the box itself is drawn; the middle of a wide
            // widget may lie beyond its label and not toggle it.
            QTest::mouseClick(remember, Qt::LeftButton, {}, QPoint(5, remember->height() / 2));
            QVERIFY(remember->isChecked());

            // Created before the click so it is ready for the prompt, and kept until the end of
            // the block so it also counts during the second sign-in.
            CodeAnswerer answerer(fake.world().code);
            QTest::mouseClick(button, Qt::LeftButton);
            // The first argument of the first signal, expected as soon as the click returns. If no
            // signal came, value() yields an empty variant, which reads as 0 and fails the
            // comparison.
            QCOMPARE(states.value(0).value(0).toInt(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(signedInLooksRight(window), 10000);
            QCOMPARE(answerer.labels.size(), 1);
            QVERIFY(answerer.labels.first().contains(number));
            QVERIFY(answerer.labels.first().endsWith(QStringLiteral("Code:")));
            QCOMPARE(states.last().value(0).toInt(), 3);
            QCOMPARE(TestSettings::get(QStringLiteral("WasConnected")), QStringLiteral("yes"));
            QCOMPARE(TestSettings::get(QStringLiteral("Login")), number);
            QCOMPARE(view->myStatus->name(), QStringLiteral("Ada Test"));

            // Sign Out from the File menu.
            window.item(6)->trigger();
            // Checked without waiting: signing out has to be complete when trigger() returns.
            QVERIFY(!view->isSignedIn());
            QCOMPARE(states.last().value(0).toInt(), 0);
            QCOMPARE(view->loginView->status(), 0);
            QVERIFY(view->loginView->isVisible());
            QVERIFY(!view->contactList->isVisible());
            QVERIFY(window.menus()->isHidden());
            QCOMPARE(TestSettings::get(QStringLiteral("WasConnected")), QStringLiteral("no"));
            // The number stays in the form, which lets the next click sign in without typing.
            QCOMPARE(phone->currentText(), number);

            // Sign in again from the form; the remembered session skips the code.
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(signedInLooksRight(window), 10000);
            // Still 1 from the first sign-in, so no second prompt appeared.
            QCOMPARE(answerer.labels.size(), 1);
        }
        // Ended while signed in: the next start signs in by itself.
        QCOMPARE(TestSettings::get(QStringLiteral("WasConnected")), QStringLiteral("yes"));
        {
            // Its list must stay empty; any code prompt during this start would be recorded there.
            CodeAnswerer answerer(QStringLiteral("00000"));
            MainWindow window;
            window.show();
            QTRY_VERIFY_WITH_TIMEOUT(signedInLooksRight(window), 10000);
            QVERIFY(answerer.labels.isEmpty());
            // Signing out here sets up the last block, which must find the program signed out.
            window.item(6)->trigger();
            QVERIFY(!window.centralView()->isSignedIn());
        }
        // Signed out before the end: the next start waits at the form.
        {
            MainWindow window;
            window.show();
            QSignalSpy states(window.centralView(), &MainView::sessionChanged);
            // Something that must not happen can't be polled for, so a fixed wait gives it time to
            // occur.
            QTest::qWait(100);
            QVERIFY(states.isEmpty());
            QCOMPARE(window.centralView()->loginView->status(), 0);
            QVERIFY(!window.centralView()->isSignedIn());
        }
    }
};

QUILLOR_TEST_MAIN(TestSignIn)
#include "tst_signin.moc"
