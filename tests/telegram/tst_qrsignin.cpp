/*
 * Runs the QR sign-in of a TelegramConnection against a fake Telegram and checks what the user
 * sees, what is sent and what is left on disk. A test builds its world with useWorld, opens the
 * dialog with startQr, then decodes the picture on screen and hands the text to FakeQr::scan in
 * place of a phone. From there the session in the "qr" folder either moves to a folder named by
 * the account's digits, goes on where it is, or ends. The listed numbers, the marker files in the
 * folders and the requests per client tell these outcomes apart.
 */
#include "support/TestMain.h"

#include "MessageLog.h"
#include "QrDecoder.h"
#include "WorldSession.h"
#include "faketd/FakeQr.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "telegram/SessionFolder.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

// qrDialogs recognises the dialog by this exact title, so a changed window title shows up here as
// no dialog at all.
const QString dialogTitle = QStringLiteral("Sign in with a QR code");

// Parent of both the temporary "qr" folder and the folders named by a number's digits.
QString tdlib()
{
    return UserPaths::dataDirectory() + QStringLiteral("/tdlib");
}

QString login()
{
    // The group is chosen on each call, so the result does not depend on which group other code
    // selected last.
    Settings::setGroup(QStringLiteral("Settings"));
    return Settings::readEntry(QStringLiteral("Login"), QString());
}

void setLogin(const QString &value)
{
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(QStringLiteral("Login"), value);
}

// The QR dialogs on screen.
QList<QDialog *> qrDialogs()
{
    QList<QDialog *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        // topLevelWidgets also lists hidden windows, so without the visibility test a closed
        // dialog still awaiting deletion would be counted.
        if (dialog && dialog->isVisible() && dialog->windowTitle() == dialogTitle)
            dialogs.append(dialog);
    }
    return dialogs;
}

// The picture of the code the dialog shows.
QImage shownCode(QDialog *dialog)
{
    // The explanation label carries text and no pixmap, so the first label with a pixmap is the
    // code. A null image means that no code is drawn, which startQr waits to see end and
    // linkThatCannotBeDrawn waits to see begin.
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            return label->pixmap().toImage();
    }
    return QImage();
}

// What a phone reads from the code the dialog shows.
QString scanned(QDialog *dialog)
{
    QString error;
    const QStringList texts = QrDecoder::decode(shownCode(dialog), &error);
    // A failed decode only warns and gives an empty string, because QTRY_COMPARE calls this
    // repeatedly while the picture may still be changing. Two codes in one picture count as
    // unreadable too.
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return texts.size() == 1 ? texts.first() : QString();
}

// A folder with a database file that names its session.
void makeSession(const QString &folder, const QByteArray &name)
{
    // The file's whole content is the name, a marker that sessionIn reads back to tell whether
    // this folder is still the one in place. A failing QVERIFY here leaves only this helper; the
    // calling test runs on, marked as failed.
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/td.binlog"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(name);
}

// A missing file and an empty one both read as empty, so an empty result means only that the
// marker is not there.
QByteArray sessionIn(const QString &folder)
{
    QFile file(folder + QStringLiteral("/td.binlog"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fake leaves this file in the folder of an account that reached the ready state.
bool signedInFolder(const QString &folder)
{
    return QFile::exists(folder + QStringLiteral("/fake-telegram-session"));
}

}

// Qt Test calls init and cleanup around each data row, so every row builds its own session through
// useWorld and drops it in cleanup. Only the message log lives for the whole run.
class TestQrSignIn : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorldSession> session;
    std::unique_ptr<MessageLog> messages;
    QStringList links; // every link shown, to be sure none of them is logged

    // Usable only after useWorld: the session is null before it and again after cleanup.
    FakeTelegram &fake() { return session->fake; }
    TelegramConnection &connection() { return *session->connection; }

    void useWorld(const FakeWorld &world, const QString &loginBefore)
    {
        session = std::make_unique<WorldSession>(world);
        setLogin(loginBefore);
    }

    // The fake records the requests of all clients together. A sign-in that moves its folder uses
    // two of them, one for the QR code and one for the final folder, and the tests expect
    // different requests from each.
    QList<QJsonObject> sentBy(int clientId, const QString &type) const
    {
        QList<QJsonObject> result;
        for (const QJsonObject &request : session->fake.requests(type)) {
            if (request.value(QLatin1String("@client_id")).toInt() == clientId)
                result.append(request);
        }
        return result;
    }

    // Starts a QR sign-in and waits for the dialog; the client's id.
    int startQr(QDialog **dialog)
    {
        // The id is read straight after start, which therefore has to create the client before it
        // returns, not later from the event loop.
        connection().start(true);
        const int clientId = fake().lastClientId();
        // The QTRY macros contain a plain return on failure, which does not compile in a function
        // returning int; the lambda gives them a void function to return from.
        [&] { QTRY_COMPARE(qrDialogs().size(), 1); }();
        *dialog = qrDialogs().value(0);
        [&] { QTRY_VERIFY(!shownCode(*dialog).isNull()); }();
        // Remembered for cleanup, which searches the log for it.
        links.append(FakeQr::currentLink(clientId));
        return clientId;
    }

    // A window of its own that leaves the rest of the program usable, with the
    // explanation, the code and a Cancel button, at the size of its contents.
    static void verifyDialog(QDialog *dialog)
    {
        QVERIFY(!dialog->parentWidget());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowModality(), Qt::NonModal);
        QCOMPARE(dialog->layout()->sizeConstraint(), QLayout::SetFixedSize);
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        // findChildren lists children in the order they were added, so index 0 is the explanation
        // and index 1 the code; the layout indexes below confirm that they also appear in that
        // order.
        QCOMPARE(labels.size(), 2);
        QLabel *explanation = labels.at(0);
        QCOMPARE(explanation->text(), QStringLiteral("Open Telegram on your phone, go to Settings → Devices → "
                                                     "Link Desktop Device and scan this code."));
        QVERIFY(explanation->wordWrap());
        // Equal minimum and maximum pin the width, so the wrapped text can only grow in height,
        // and the fixed-size layout follows it.
        QCOMPARE(explanation->minimumWidth(), 306);
        QCOMPARE(explanation->maximumWidth(), 306);
        QCOMPARE(labels.at(1)->alignment(), Qt::AlignCenter);
        QCOMPARE(dialog->layout()->indexOf(explanation), 0);
        QCOMPARE(dialog->layout()->indexOf(labels.at(1)), 1);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(dialog->layout()->indexOf(buttons), 2);
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Cancel);
    }

    // Joins each box as "kind:title:text", so one list comparison checks the number of boxes,
    // their order and their wording.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Box &box : session->prompter.boxes)
            texts.append(box.kind + QLatin1Char(':') + box.title + QLatin1Char(':') + box.text);
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        messages = std::make_unique<MessageLog>();
    }

    void cleanupTestCase()
    {
        messages.reset();
    }

    void init()
    {
        messages->clear();
        links.clear();
    }

    // The sign-in link is a secret: it never reaches the log.
    void cleanup()
    {
        // The session goes first, so that messages logged while it is torn down are still searched
        // below.
        session.reset();
        // failedMoveKeepsTheOldSession installs a function that refers to its local variables.
        // Those are gone by now, and cleanup also runs after a failed test, so it is removed here.
        SessionFolder::setRename(nullptr);
        QTest::qWait(10); // deferred deletions of the dialogs
        QVERIFY(qrDialogs().isEmpty());
        for (const QString &message : messages->messages()) {
            QVERIFY2(!message.contains(QLatin1String("tg://")), qPrintable(message));
            for (const QString &link : qAsConst(links))
                QVERIFY2(link.isEmpty() || !message.contains(link.section(QLatin1Char('='), 1)), qPrintable(message));
        }
    }

    void signsInAndMovesTheSession_data()
    {
        QTest::addColumn<QString>("phone");       // the account's number as TDLib gives it
        QTest::addColumn<QString>("loginBefore");
        QTest::addColumn<QString>("loginAfter");
        QTest::addColumn<QString>("folder");   // the account's folder afterwards; empty: it stays in "qr"
        QTest::addColumn<bool>("oldSession");  // an older session of the number is there
        QTest::addColumn<QString>("password"); // two-step verification; empty: none

        // The account's number moves to the front in "+digits" form and its old entry disappears,
        // while the other number keeps its place and its spacing.
        QTest::newRow("number already listed as bare digits")
            << "15550100" << "+44 20 7946 0000;15550100" << "+15550100;+44 20 7946 0000" << "15550100" << true << "";
        QTest::newRow("first sign-in") << "15550100" << "" << "+15550100" << "15550100" << false << "";
        // "+1 (555) 0100" and "1 555 0100" both reduce to 15550100, so both give way to the single
        // new entry; the empty entry between the two semicolons is dropped as well.
        QTest::newRow("number listed twice in other forms")
            << "15550100" << "+1 (555) 0100;;+44 20;1 555 0100" << "+15550100;+44 20" << "15550100" << false << "";
        // 155501001 starts with 15550100 but has one digit more, so entries must be compared
        // whole, not by prefix.
        QTest::newRow("a longer number is another one")
            << "15550100" << "+155501001" << "+15550100;+155501001" << "15550100" << false << "";
        QTest::newRow("two-step password") << "15550100" << "+44 20" << "+15550100;+44 20" << "15550100" << true
                                           << "horse battery";
        // QChar::isDigit also accepts the Arabic-Indic digits, so a filter built on it would give
        // a different folder name; here just 1555 0100 may count.
        QTest::newRow("only ASCII digits name the folder")
            << "+١٢ 1555 0100" << "" << "+15550100" << "15550100" << false << "";
        // With no digits there is no folder name and nothing to list, so the session stays in "qr"
        // and the login entry is unchanged.
        QTest::newRow("no number") << "" << "+44 20" << "+44 20" << "" << false << "";
        QTest::newRow("no ASCII digit") << "١٢٣" << "+44 20" << "+44 20" << "" << false << "";
    }

    // Follows one sign-in from the first code to the final folder. The rows differ in the
    // account's number, the listed numbers, an older session in the way and a password.
    void signsInAndMovesTheSession()
    {
        QFETCH(QString, phone);
        QFETCH(QString, loginBefore);
        QFETCH(QString, loginAfter);
        QFETCH(QString, folder);
        QFETCH(bool, oldSession);
        QFETCH(QString, password);

        FakeWorld world = FakeWorld::defaultWorld();
        world.users[world.myId].insert(QStringLiteral("phone_number"), phone);
        world.password = password;
        useWorld(world, loginBefore);
        // With an empty folder this is just the parent directory; those rows have no older session
        // and return before target is checked.
        const QString target = tdlib() + QLatin1Char('/') + folder;
        if (oldSession)
            makeSession(target, "older session");
        QSignalSpy connectedSpy(&connection(), &TelegramConnection::connected);

        QDialog *dialog = nullptr;
        const int qrClient = startQr(&dialog);
        // Turns null once the dialog is deleted, which lets the test wait for the deletion; the
        // raw pointer would dangle.
        QPointer<QDialog> shown = dialog;
        verifyDialog(dialog);
        QString link = scanned(dialog);
        QCOMPARE(link, FakeQr::currentLink(qrClient));

        // TDLib renews the link while it waits: the same dialog shows each new one.
        for (int round = 0; round < 2; ++round) {
            // Each round makes the previous link outdated: round one scans the original link after
            // the first renewal, round two the first renewal after the second. Only the last link
            // is left for the real scan.
            const QString renewed = FakeQr::refresh(fake(), qrClient);
            links.append(renewed);
            QTRY_COMPARE(scanned(dialog), renewed);
            QCOMPARE(qrDialogs(), QList<QDialog *>{dialog});
            QVERIFY(dialog->isActiveWindow());
            // An outdated code signs nobody in.
            QVERIFY(!FakeQr::scan(fake(), qrClient, link));
            link = renewed;
        }
        // Neither a renewal nor an outdated scan may report a result.
        QVERIFY(connectedSpy.isEmpty());

        bool dialogBehindPassword = false;
        if (!password.isEmpty()) {
            session->prompter.answer(password);
            // Recorded while the password is being asked, since the dialog is gone by the time the
            // test gets control back. Both this and the answer are set before the scan that leads
            // to the question.
            session->prompter.whileAsking = [&] { dialogBehindPassword = shown && shown->isVisible(); };
        }
        QVERIFY(FakeQr::scan(fake(), qrClient, link));
        QTRY_COMPARE(connectedSpy.size(), 1);
        QCOMPARE(connectedSpy.first().first().toBool(), true);
        QVERIFY(session->probe->signedIn());
        QTRY_VERIFY(!shown);
        QCOMPARE(boxTexts(), QStringList());
        QCOMPARE(session->prompter.asked.size(), password.isEmpty() ? 0 : 1);
        if (!password.isEmpty()) {
            QVERIFY(session->prompter.asked.first().masked);
            QVERIFY(dialogBehindPassword);
        }
        QCOMPARE(login(), loginAfter);
        // The temporary session was closed, never logged out.
        QVERIFY(sentBy(qrClient, QStringLiteral("logOut")).isEmpty());
        QVERIFY(sentBy(qrClient, QStringLiteral("setAuthenticationPhoneNumber")).isEmpty());

        const QString qrFolder = tdlib() + QStringLiteral("/qr");
        // An account without usable digits has no folder to move to, so the same client has to
        // stay open and in use.
        if (folder.isEmpty()) {
            // It goes on from the temporary folder.
            QCOMPARE(fake().lastClientId(), qrClient);
            QVERIFY(sentBy(qrClient, QStringLiteral("close")).isEmpty());
            QCOMPARE(session->probe->sessionDirectory(), qrFolder);
            QVERIFY(signedInFolder(qrFolder));
            QCOMPARE(session->probe->client()->id(), qrClient);
            return;
        }
        // TDLib holds its database open until the client closes, so the QR client is closed once
        // before the folder is renamed, and a second client then opens it.
        QCOMPARE(sentBy(qrClient, QStringLiteral("close")).size(), 1);
        const int phoneClient = fake().lastClientId();
        QCOMPARE(phoneClient, qrClient + 1);
        QCOMPARE(session->probe->client()->id(), phoneClient);
        QCOMPARE(session->probe->sessionDirectory(), target);
        // value(0) gives an empty object if nothing was sent, so the comparison fails instead of
        // reading past the list.
        QCOMPARE(sentBy(phoneClient, QStringLiteral("setTdlibParameters"))
                     .value(0)
                     .value(QLatin1String("database_directory"))
                     .toString(),
                 target);
        // The moved database is already signed in: no number, no code.
        QVERIFY(sentBy(phoneClient, QStringLiteral("setAuthenticationPhoneNumber")).isEmpty());
        // Together these show a move and not a copy or a merge: the new session's marker is in the
        // target, the older session's marker is gone, and neither "qr" nor the ".old" backup
        // remains.
        QVERIFY(signedInFolder(target));
        QVERIFY(sessionIn(target).isEmpty());
        QVERIFY(!QFileInfo::exists(qrFolder));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".old")));
    }

    // A link that cannot be drawn leaves the picture empty; the attempt goes on and the
    // next link is drawn again.
    void linkThatCannotBeDrawn()
    {
        useWorld(FakeWorld::defaultWorld(), QString());
        QSignalSpy connectedSpy(&connection(), &TelegramConnection::connected);
        QDialog *dialog = nullptr;
        const int qrClient = startQr(&dialog);

        // The state is set directly because the link has to be 3000 bytes long, more than the
        // largest QR code holds at level M, so QrCode::image gives a null image.
        fake().setAuthorizationState(qrClient, QJsonObject{{"@type", "authorizationStateWaitOtherDeviceConfirmation"},
                                                           {"link", QString(3000, QLatin1Char('x'))}});
        QTRY_VERIFY(shownCode(dialog).isNull());
        QCOMPARE(qrDialogs(), QList<QDialog *>{dialog});
        const QString renewed = FakeQr::refresh(fake(), qrClient);
        links.append(renewed);
        QTRY_COMPARE(scanned(dialog), renewed);
        QVERIFY(connectedSpy.isEmpty());
        QVERIFY(session->prompter.boxes.isEmpty());
        QVERIFY(FakeQr::scan(fake(), qrClient, renewed));
        QTRY_COMPARE(connectedSpy.size(), 1);
        QCOMPARE(connectedSpy.first().first().toBool(), true);
    }

    // The move waits for the event loop; an attempt ended or begun meanwhile keeps it
    // from touching the folders or the client.
    void lateMoveIsDropped_data()
    {
        QTest::addColumn<bool>("signedOut");
        QTest::newRow("new attempt under way") << false;
        QTest::newRow("signed out") << true;
    }

    void lateMoveIsDropped()
    {
        QFETCH(bool, signedOut);

        useWorld(FakeWorld::defaultWorld(), QStringLiteral("+15550100"));
        const QString target = tdlib() + QStringLiteral("/15550100");
        makeSession(target, "older session");
        QSignalSpy connectedSpy(&connection(), &TelegramConnection::connected);
        QDialog *dialog = nullptr;
        const int qrClient = startQr(&dialog);
        if (signedOut)
            connection().closeSession();

        // Asks for the move directly, without a scan, so that it arrives while the client is still
        // waiting for one or is already closed.
        session->probe->adoptQrSession(QStringLiteral("15550100"));
        // Nothing should happen, so there is no condition to wait for; the fixed wait lets the
        // event loop run a queued move if it is not dropped.
        QTest::qWait(20);
        QCOMPARE(fake().lastClientId(), qrClient);
        // 0 stands for no client, as expected after closeSession.
        QCOMPARE(session->probe->client() ? session->probe->client()->id() : 0, signedOut ? 0 : qrClient);
        QCOMPARE(fake().authorizationState(qrClient),
                 signedOut ? QStringLiteral("authorizationStateClosed")
                           : QStringLiteral("authorizationStateWaitOtherDeviceConfirmation"));
        QCOMPARE(sessionIn(target), QByteArray("older session"));
        QVERIFY(QFileInfo::exists(tdlib() + QStringLiteral("/qr")));
        QVERIFY(session->prompter.boxes.isEmpty());
        QCOMPARE(connectedSpy.size(), signedOut ? 1 : 0);
    }

    void failedMoveKeepsTheOldSession()
    {
        useWorld(FakeWorld::defaultWorld(), QStringLiteral("+44 20"));
        const QString target = tdlib() + QStringLiteral("/15550100");
        const QString qrFolder = tdlib() + QStringLiteral("/qr");
        makeSession(target, "older session");
        QStringList renames;
        // Notes every rename relative to the tdlib folder and refuses only the one from "qr". The
        // others are really carried out, so the backup and its return can be checked on disk.
        SessionFolder::setRename([&](const QString &from, const QString &to) {
            renames.append(QDir(tdlib()).relativeFilePath(from) + QStringLiteral(" -> ")
                           + QDir(tdlib()).relativeFilePath(to));
            return from != qrFolder && QDir().rename(from, to);
        });
        QSignalSpy connectedSpy(&connection(), &TelegramConnection::connected);

        QDialog *dialog = nullptr;
        const int qrClient = startQr(&dialog);
        QVERIFY(FakeQr::scan(fake(), qrClient, scanned(dialog)));
        QTRY_COMPARE(connectedSpy.size(), 1);
        QCOMPARE(connectedSpy.first().first().toBool(), false);

        QCOMPARE(boxTexts(), QStringList{QStringLiteral("warning:Quillor:Could not save the Telegram session in %1.")
                                             .arg(target)});
        // The older session is set aside first, the new one fails to take its place, and the older
        // one is then put back.
        QCOMPARE(renames, (QStringList{"15550100 -> 15550100.old", "qr -> 15550100", "15550100.old -> 15550100"}));
        QCOMPARE(sessionIn(target), QByteArray("older session"));
        // The new session is not lost: it stays signed in under "qr", and no logOut is sent for
        // it.
        QVERIFY(signedInFolder(qrFolder));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".old")));
        QVERIFY(!session->probe->client());
        QCOMPARE(fake().lastClientId(), qrClient);
        QVERIFY(sentBy(qrClient, QStringLiteral("logOut")).isEmpty());
        // The number is listed although the move failed, unlike in attemptEnds, where the list
        // stays as it was.
        QCOMPARE(login(), QStringLiteral("+15550100;+44 20"));
    }

    // Ending the attempt from the dialog, or refusing the account's details, ends it
    // with the dialog closed and nothing moved.
    void attemptEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("box"); // empty: none

        QTest::newRow("Cancel") << "cancel" << "";
        QTest::newRow("window closed") << "close" << "";
        QTest::newRow("password dialog cancelled") << "password" << "";
        QTest::newRow("account details refused")
            << "getMe" << "warning:Quillor:Could not sign in:\nAUTH_KEY_UNREGISTERED (401)";
    }

    void attemptEnds()
    {
        QFETCH(QString, how);
        QFETCH(QString, box);

        FakeWorld world = FakeWorld::defaultWorld();
        // Set before useWorld, which builds the session from this world.
        if (how == QLatin1String("password"))
            world.password = QStringLiteral("secret");
        useWorld(world, QStringLiteral("+44 20"));
        makeSession(tdlib() + QStringLiteral("/15550100"), "older session");
        QSignalSpy connectedSpy(&connection(), &TelegramConnection::connected);

        QDialog *dialog = nullptr;
        const int qrClient = startQr(&dialog);
        QPointer<QDialog> shown = dialog;
        if (how == QLatin1String("cancel")) {
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QVERIFY(buttons);
            QCOMPARE(buttons->buttons().size(), 1);
            QVERIFY(buttons->button(QDialogButtonBox::Cancel));
            buttons->button(QDialogButtonBox::Cancel)->click();
        } else if (how == QLatin1String("close")) {
            dialog->close();
        } else {
            // Both remaining endings come after a successful scan, so the failure and the
            // cancelled prompt are prepared before it.
            if (how == QLatin1String("getMe"))
                fake().fail(QStringLiteral("getMe"), 401, QStringLiteral("AUTH_KEY_UNREGISTERED"));
            session->prompter.cancel();
            QVERIFY(FakeQr::scan(fake(), qrClient, scanned(dialog)));
        }
        QTRY_COMPARE(connectedSpy.size(), 1);
        QCOMPARE(connectedSpy.first().first().toBool(), false);
        // Waits for the deletion, not just for the dialog to be hidden.
        QTRY_VERIFY(!shown);
        QCOMPARE(boxTexts(), box.isEmpty() ? QStringList() : QStringList{box});
        QVERIFY(!session->probe->client());
        // No second client was created, so the sign-in never got as far as opening the number's
        // folder.
        QCOMPARE(fake().lastClientId(), qrClient);
        QCOMPARE(login(), QStringLiteral("+44 20"));
        QCOMPARE(sessionIn(tdlib() + QStringLiteral("/15550100")), QByteArray("older session"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a source file, not in
// a header.
QUILLOR_TEST_MAIN(TestQrSignIn)
#include "tst_qrsignin.moc"
