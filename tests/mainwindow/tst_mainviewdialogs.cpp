/*
 * Opens the add-contact and personal-settings dialogs of one signed-in MainView and compares the
 * requests that reach the fake server with what was typed. initTestCase writes the config and
 * settings, queues the login code and waits for the sign-in; the rows of both tests then share
 * that view and the fake's request log. A test counts the requests of its kind, lets answer() fill
 * in and close the dialog, and expects the count to grow by one or stay as it was. The name test
 * also changes the account, so it puts the name back first.
 */
#include "support/TestMain.h"

#include "ModalDialog.h"
#include "RecordingPrompter.h"
#include "TestSettings.h"
#include "faketd/FakeTelegram.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "mainwindow/MainView.h"
#include "telegram/TelegramConfig.h"
#include "telegram/TelegramConnection.h"

#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>

// What the two dialogs of the central view send when accepted, signed in on the fake
// Telegram as Ada Test.
class TestMainViewDialogs : public QObject
{
    Q_OBJECT

private:
    FakeTelegram &fake = FakeTelegram::instance();
    RecordingPrompter *prompter = nullptr;
    MainView *view = nullptr;

    // Fills the dialog's edits by object name, then presses OK or Cancel.
    void answer(const std::function<void()> &open, const QMap<QString, QString> &fields, bool ok)
    {
        ModalDialog::run(
            [&](QDialog *dialog) {
                // QMap hands out its keys sorted, so the edits are filled in the order firstName,
                // lastName, phone, whatever the order at the caller.
                for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
                    auto *edit = dialog->findChild<QLineEdit *>(it.key());
                    QVERIFY(edit);
                    edit->setText(it.value());
                }
                // Without ok nothing is clicked here, and ending the dialog is left to
                // ModalDialog::run.
                if (ok) {
                    // click() on a disabled button does nothing, so a refused input has to show up
                    // here as a failure. A failed QVERIFY leaves just this lambda, not the test.
                    QVERIFY(ModalDialog::okButton(dialog)->isEnabled());
                    ModalDialog::okButton(dialog)->click();
                }
            },
            open);
    }

    // Back to the fake world's own name before each case.
    void restoreName()
    {
        if (view->connection->myFirstName() == QLatin1String("Ada") && view->connection->myLastName() == QLatin1String("Test"))
            return;
        view->connection->setName(QStringLiteral("Ada"), QStringLiteral("Test"));
        // The connection takes the name over some time after setName(), so both parts are waited
        // for before the caller starts counting.
        QTRY_COMPARE(view->connection->myFirstName(), QStringLiteral("Ada"));
        QTRY_COMPARE(view->connection->myLastName(), QStringLiteral("Test"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        fake.reset();
        fake.setReceiveWaitLimit(50);
        prompter = new RecordingPrompter;
        // QFile::open creates a file but no missing directories.
        QVERIFY(UserPaths::createDataDirectory());
        QFile config(TelegramConfig::configPath());
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write("api_id = 12345\napi_hash = 0123456789abcdef0123456789abcdef\n");
        config.close();
        Settings::load();
        TestSettings::put(QStringLiteral("Login"), fake.world().phoneNumber);
        TestSettings::put(QStringLiteral("SavePassword"), QStringLiteral("no"));
        prompter->answers = QStringList{fake.world().code};

        view = new MainView;
        view->connectToTelegram();
        QTRY_VERIFY_WITH_TIMEOUT(view->isSignedIn(), 10000);
        // The name is waited for on its own, because the unchanged rows of the name test mean
        // nothing until it is known.
        QTRY_COMPARE(view->connection->myFirstName(), QStringLiteral("Ada"));
    }

    void cleanupTestCase()
    {
        delete view;
        delete prompter;
    }

    void addContact_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("sent"); // phone, first and last name; empty: nothing

        QTest::newRow("as typed") << "+1 555 0102" << "Cleo" << "Sample" << true
                                  << QStringList{"+1 555 0102", "Cleo", "Sample"};
        // Trimmed, and the number keeps its spaces and plus sign.
        QTest::newRow("spaces around every field") << "  +1 555 0101 " << " Ben  " << "\tExample " << true
                                                   << QStringList{"+1 555 0101", "Ben", "Example"};
        QTest::newRow("no last name") << "15550102" << "Cleo" << "" << true << QStringList{"15550102", "Cleo", ""};
        QTest::newRow("cancelled") << "+1 555 0102" << "Cleo" << "Sample" << false << QStringList{};
    }

    void addContact()
    {
        QFETCH(QString, phone);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, ok);
        QFETCH(QStringList, sent);

        // The log is reset once, in initTestCase, so it may hold requests of earlier rows and just
        // the difference counts.
        const qsizetype before = fake.requests(QStringLiteral("importContacts")).size();
        answer([&]() { view->addContactDialog(); },
               {{QStringLiteral("phone"), phone}, {QStringLiteral("firstName"), first}, {QStringLiteral("lastName"), last}},
               ok);
        const QList<QJsonObject> requests = fake.requests(QStringLiteral("importContacts"));
        QCOMPARE(requests.size() - before, sent.isEmpty() ? 0 : 1);
        if (sent.isEmpty())
            return;
        const QJsonArray contacts = requests.last().value(QLatin1String("contacts")).toArray();
        QCOMPARE(contacts.size(), 1);
        const QJsonObject contact = contacts.first().toObject();
        QCOMPARE(contact.value(QLatin1String("phone_number")).toString(), sent.at(0));
        QCOMPARE(contact.value(QLatin1String("first_name")).toString(), sent.at(1));
        // toString() gives an empty string for an absent key too, so the row without a last name
        // accepts a missing last_name as well as an empty one.
        QCOMPARE(contact.value(QLatin1String("last_name")).toString(), sent.at(2));
        // The number belongs to a user of the fake world: no warning follows.
        QVERIFY(fake.waitUntilTaken());
    }

    void changeName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("sent"); // first and last name; empty: nothing

        QTest::newRow("unchanged") << "Ada" << "Test" << true << QStringList{};
        // The comparison with the current name comes after the trimming: spaces and a tab alone
        // must not cause a request.
        QTest::newRow("unchanged after trimming") << "  Ada " << "Test\t" << true << QStringList{};
        QTest::newRow("new last name") << "Ada" << "Tester" << true << QStringList{"Ada", "Tester"};
        QTest::newRow("new first name, trimmed") << " Ana  " << " Test " << true << QStringList{"Ana", "Test"};
        QTest::newRow("last name removed") << "Ada" << "   " << true << QStringList{"Ada", ""};
        QTest::newRow("cancelled") << "Eve" << "Other" << false << QStringList{};
    }

    void changeName()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, ok);
        QFETCH(QStringList, sent);

        // Has to run before the count is taken, or its own setName request would be counted for
        // the dialog.
        restoreName();
        const qsizetype before = fake.requests(QStringLiteral("setName")).size();
        answer([&]() { view->personalSettingsDialog(); },
               {{QStringLiteral("firstName"), first}, {QStringLiteral("lastName"), last}}, ok);
        const QList<QJsonObject> requests = fake.requests(QStringLiteral("setName"));
        QCOMPARE(requests.size() - before, sent.isEmpty() ? 0 : 1);
        if (sent.isEmpty())
            return;
        QCOMPARE(requests.last().value(QLatin1String("first_name")).toString(), sent.at(0));
        QCOMPARE(requests.last().value(QLatin1String("last_name")).toString(), sent.at(1));
        // Waiting here also protects the next row: if it began while "Ada Tester" was still on its
        // way, restoreName() would find the old "Ada Test", return at once, and the row would run
        // against the wrong name.
        QTRY_COMPARE(view->connection->myFirstName(), sent.at(0));
        QTRY_COMPARE(view->connection->myLastName(), sent.at(1));
    }
};

QUILLOR_TEST_MAIN(TestMainViewDialogs)
#include "tst_mainviewdialogs.moc"
