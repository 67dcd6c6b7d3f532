/*
 * Drives the TDLib sign-in, by phone number or QR code, from a fresh client to a ready session.
 * start() ends earlier clients, chooses the session folder, resets the account's state and creates
 * the client; from then on each authorization state reported by TDLib is answered with a request,
 * a dialog or the end of the attempt. Success is not read from the answers, since the next state
 * arrives as an update. Dialogs run their own event loop, in which the attempt may end or be
 * replaced, so the code compares the client before and after them. Attempts that fail or are
 * cancelled finish in endAttempt(), followed by connected(false).
 */
#include "telegram/TelegramConnection.h"

#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "telegram/Prompter.h"
#include "telegram/QrCode.h"
#include "telegram/TdLibrary.h"
#include "telegram/TelegramConfig.h"
#include "telegram/TelegramConnectionPrivate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>
#include <QTimer>

using namespace TelegramConnectionPrivate;

namespace {

// Creates the folder when missing, readable by its owner only, and narrows an existing
// one to its owner: it holds a session's keys and messages.
void makeOwnerOnlyDirectory(const QString &path)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner;
    QDir dir;
    if (!dir.exists(path))
        dir.mkdir(path, ownerOnly);
    QFile::setPermissions(path, ownerOnly);
}

}

// Begins an attempt. Each failure before the client exists goes through failLogin(), which also
// cleans up, so returning is enough.
void TelegramConnection::start(bool qr)
{
    closeQr();
    // Never two clients: the retired one and the current one end before the next.
    endNow(retiring.data());
    endClientNow();

    QString error;
    const TelegramConfig config = TelegramConfig::load(&error);
    apiId = config.apiId;
    apiHash = config.apiHash;
    sessionDirectory = config.databaseDirectory;
    // Without both values TDLib cannot be started, so the attempt ends before anything is deleted
    // or reset.
    if (apiId <= 0 || apiHash.isEmpty()) {
        failLogin(error);
        return;
    }

    // Decides later how the phone number state is answered and what happens once the session is
    // ready.
    qrMode = qr;
    // A folder move left over from an earlier attempt would otherwise run when this client closes.
    pendingSession.clear();
    if (qr) {
        phoneNumber.clear();
        // The number is not known yet, so the session begins in a folder named qr and is moved to
        // the number's folder after signing in. Remains of an earlier attempt are deleted so that
        // TDLib starts signed out; the clients were ended above, so none is using them.
        sessionDirectory += QStringLiteral("/qr");
        QDir(sessionDirectory).removeRecursively();
    } else {
        Settings::setGroup(QStringLiteral("Settings"));
        // The entry holds numbers separated by semicolons, the most recent first. From "+111;+222"
        // the first is "+111", whose digits 111 name the folder under the base directory.
        phoneNumber = Settings::readEntry(QStringLiteral("Login"), QString())
                          .section(QLatin1Char(';'), 0, 0)
                          .trimmed();
        const QString digits = digitsOf(phoneNumber);
        // Without digits the session folder would be the base directory itself, shared by all the
        // accounts.
        if (digits.isEmpty()) {
            failLogin(tr("Enter your phone number to sign in."));
            return;
        }
        sessionDirectory += QLatin1Char('/') + digits;
    }

    // TDLib is opened with the first client; without it there is no sign-in.
    QString libraryError;
    if (!TdLibrary::load(&libraryError)) {
        failLogin(tr("Could not start the Telegram library:\n%1").arg(libraryError));
        return;
    }

    // Nothing of the previous account may remain: its chats, names and counters would mix with the
    // new ones. The reset comes before the client is created, because updates fill these same
    // fields.
    signedIn = false;
    closing = false;
    readySeen = false;
    myId = 0;
    publicName.clear();
    users.clear();
    contacts.clear();
    unreadCounts.clear();
    drafts.clear();
    groupChats.clear();
    supergroupStatus.clear();
    basicGroupStatus.clear();
    otherChats.clear();
    folders = QJsonArray();
    folderDetails.clear();
    lastMessageIds.clear();
    lastUnreadTotal = 0;
    lastUnreadChat.clear();
    unreadSummaryValid = false;
    groupsTimer->stop();

    client = new TdClient(this);
    connect(client, &TdClient::update, this, &TelegramConnection::onUpdate);
}

// The shared end of an attempt or a session: it stops the client, the QR dialog and the timer, but
// announces nothing. With closing set, a closed state that still arrives is not taken for an
// unexpected end.
void TelegramConnection::endAttempt()
{
    destroyClient();
    closeQr();
    closing = true;
    signedIn = false;
    groupsTimer->stop();
}

void TelegramConnection::closeSession()
{
    endAttempt();
    Q_EMIT connected(false);
}

void TelegramConnection::failLogin(const QString &message)
{
    // Everything is stopped before the box opens, because its event loop keeps handling events.
    // The signal waits until the box is dismissed.
    endAttempt();
    Prompter::current()->warning(boxTitle, message);
    Q_EMIT connected(false);
}

// Also reached when the QR dialog is rejected.
void TelegramConnection::cancelLogin()
{
    closeSession();
}

void TelegramConnection::onAuthorizationUpdate(const QJsonObject &update)
{
    onAuthorizationState(update.value(QLatin1String("authorization_state")).toObject());
}

void TelegramConnection::onAuthorizationState(const QJsonObject &state)
{
    const QString type = typeOf(state);
    if (type == QLatin1String("authorizationStateWaitTdlibParameters")) {
        // The folders must exist before TDLib receives its parameters. For /data/telegram/111,
        // mkpath() makes /data, and then telegram and 111 are created or narrowed one by one,
        // parent first.
        const QString databaseDirectory = QFileInfo(sessionDirectory).path();
        UserPaths::createDataDirectory();
        QDir().mkpath(QFileInfo(databaseDirectory).path());
        makeOwnerOnlyDirectory(databaseDirectory);
        makeOwnerOnlyDirectory(sessionDirectory);
        QString language = QLocale::system().name();
        // Keeps only the language: es_ES becomes es.
        if (language.size() > 2)
            language.truncate(2);
        QString version = QCoreApplication::applicationVersion();
        // TDLib does not accept an empty version.
        if (version.isEmpty())
            version = QStringLiteral("1.0");
        const QJsonObject parameters{
            {QStringLiteral("@type"), QStringLiteral("setTdlibParameters")},
            {QStringLiteral("database_directory"), sessionDirectory},
            {QStringLiteral("use_file_database"), true},
            {QStringLiteral("use_chat_info_database"), true},
            {QStringLiteral("use_message_database"), true},
            {QStringLiteral("use_secret_chats"), false},
            {QStringLiteral("api_id"), apiId},
            {QStringLiteral("api_hash"), apiHash},
            {QStringLiteral("system_language_code"), language},
            {QStringLiteral("device_model"), QStringLiteral("quillor")},
            {QStringLiteral("system_version"), QSysInfo::prettyProductName()},
            {QStringLiteral("application_version"), version},
        };
        // Only a failure matters here, since on success the next authorization state arrives as an
        // update.
        sendRequest(parameters, [this](const QJsonObject &answer) {
            if (isTdError(answer))
                failLogin(tr("Could not start the Telegram library:\n%1").arg(errorText(answer)));
        });
    } else if (type == QLatin1String("authorizationStateWaitPhoneNumber")) {
        // Both ways of signing in start from this state. The QR request leads to the state that
        // carries the link, and the number leads to the code.
        if (qrMode) {
            sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("requestQrCodeAuthentication")},
                                    {QStringLiteral("other_user_ids"), QJsonArray()}},
                        [this](const QJsonObject &answer) {
                            if (isTdError(answer))
                                failLogin(tr("Could not start the QR code sign-in:\n%1").arg(errorText(answer)));
                        });
        } else {
            sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("setAuthenticationPhoneNumber")},
                                    {QStringLiteral("phone_number"), phoneNumber}},
                        [this](const QJsonObject &answer) {
                            if (isTdError(answer))
                                failLogin(tr("Telegram did not accept the phone number %1:\n%2")
                                              .arg(phoneNumber, errorText(answer)));
                        });
        }
    } else if (type == QLatin1String("authorizationStateWaitCode")) {
        askLater(&TelegramConnection::askCode, state);
    } else if (type == QLatin1String("authorizationStateWaitPassword")) {
        askLater(&TelegramConnection::askPassword, state);
    } else if (type == QLatin1String("authorizationStateWaitRegistration")) {
        failLogin(tr("The number %1 does not have a Telegram account. Create it first with the official Telegram app.")
                      .arg(phoneNumber));
    } else if (type == QLatin1String("authorizationStateWaitOtherDeviceConfirmation")) {
        // TDLib repeats this state with a new link when the old one expires, and showQr() then
        // redraws the code in the same dialog.
        showQr(state.value(QLatin1String("link")).toString());
    } else if (type == QLatin1String("authorizationStateWaitEmailAddress")
               || type == QLatin1String("authorizationStateWaitEmailCode")
               || type == QLatin1String("authorizationStateWaitPremiumPurchase")) {
        failLogin(tr("Telegram asks for a sign-in step that quillor does not support yet (%1).").arg(type));
    } else if (type == QLatin1String("authorizationStateReady")) {
        // Once per attempt: a repeated ready state must not load everything again.
        if (readySeen) {
            qDebug("TelegramConnection: authorizationStateReady repetido; ignorado");
            return;
        }
        readySeen = true;
        closeQr();
        // A QR session is not used yet: finishQrLogin() learns its number and closes it, so that
        // it can move to the number's folder. start(false) then opens it again and this state
        // arrives with qrMode false, which loads the contacts. If the number is missing,
        // finishQrLogin() loads them directly.
        if (qrMode)
            finishQrLogin();
        else
            loadContacts();
    } else if (type == QLatin1String("authorizationStateClosed")) {
        // A close requested by finishQrLogin(), not the end of the session. The digits are taken
        // out first so the move runs once.
        if (!pendingSession.isEmpty()) {
            const QString digits = pendingSession;
            pendingSession.clear();
            // Left for the next turn of the event loop because adoptQrSession() deletes the client
            // whose update is being handled.
            QTimer::singleShot(0, this, [this, digits] { adoptQrSession(digits); });
        } else if (!closing) {
            // A session ended that nobody asked to end.
            const bool wasSignedIn = signedIn;
            // Set before the box opens, so a repeated closed state handled by its event loop does
            // nothing.
            closing = true;
            destroyClient();
            signedIn = false;
            groupsTimer->stop();
            if (wasSignedIn)
                Prompter::current()->information(boxTitle, tr("Your Telegram session has been closed."));
            Q_EMIT connected(false);
        }
    }
}

void TelegramConnection::askLater(SignInStep ask, const QJsonObject &state)
{
    // The dialog opens once this update is handled, for the attempt it belongs to only.
    const QPointer<TdClient> origin = client;
    QTimer::singleShot(0, this, [this, origin, ask, state] {
        // The pointer becomes null when its client is deleted, and differs when a new one took its
        // place. Testing it for null first matters, because two null pointers would compare equal.
        if (origin && origin == client)
            (this->*ask)(state);
    });
}

// Sends a code or password and handles its rejection. The one error that means a mistyped value
// shows retryText and asks again with the same state; any other error ends the attempt.
void TelegramConnection::checkSignInStep(const QJsonObject &request, QLatin1String invalidError,
                                         const QString &retryText, SignInStep ask, const QJsonObject &state)
{
    // Kept to recognise the attempt after the warning below has been dismissed.
    const QPointer<TdClient> asked = client;
    sendRequest(request, [this, asked, invalidError, retryText, ask, state](const QJsonObject &answer) {
        if (!isTdError(answer))
            return;
        if (answer.value(QLatin1String("message")).toString() == invalidError) {
            Prompter::current()->warning(boxTitle, retryText);
            // The box's event loop may have ended this attempt or begun another.
            if (asked && asked == client)
                (this->*ask)(state);
        } else {
            failLogin(tr("Could not sign in:\n%1").arg(errorText(answer)));
        }
    });
}

bool TelegramConnection::promptSignIn(SignInStep step, const QString &label, bool masked, QString *text)
{
    // Marks which step has its dialog open while getText() waits. Updates are still handled
    // meanwhile, and promptIsOpen() reads this mark.
    promptOpen = step;
    const bool ok = Prompter::current()->getText(tr("Sign in..."), label, masked, text);
    promptOpen = nullptr;
    return ok;
}

bool TelegramConnection::promptIsOpen(SignInStep step) const
{
    // TDLib may repeat a state while its dialog is open: one dialog answers both.
    if (promptOpen != step)
        return false;
    qDebug("TelegramConnection: estado de inicio de sesión repetido con su diálogo abierto; ignorado");
    return true;
}

void TelegramConnection::askCode(const QJsonObject &state)
{
    if (!client || promptIsOpen(&TelegramConnection::askCode))
        return;
    // Taken before the dialog opens, to be compared once it closes.
    const QPointer<TdClient> asked = client;
    // The kind of delivery changes only the explanation; the code is checked the same way. An
    // unknown kind gets the general sentence.
    const QString codeType = typeOf(state.value(QLatin1String("code_info")).toObject()
                                        .value(QLatin1String("type")).toObject());
    QString explanation;
    if (codeType == QLatin1String("authenticationCodeTypeTelegramMessage"))
        explanation = tr("Telegram has sent a code to the Telegram app on your other devices.");
    else if (codeType == QLatin1String("authenticationCodeTypeSms")
             || codeType == QLatin1String("authenticationCodeTypeSmsWord")
             || codeType == QLatin1String("authenticationCodeTypeSmsPhrase"))
        explanation = tr("Telegram has sent a code by SMS to %1.").arg(phoneNumber);
    else if (codeType == QLatin1String("authenticationCodeTypeCall"))
        explanation = tr("Telegram is calling %1 to tell you the code.").arg(phoneNumber);
    else
        explanation = tr("Telegram has sent you a sign-in code.");

    QString code;
    const bool ok = promptSignIn(&TelegramConnection::askCode, explanation + QStringLiteral("\n\n") + tr("Code:"),
                                 false, &code);
    // The attempt may have ended, or another begun, while the dialog was open.
    if (!client || client != asked)
        return;
    code = code.trimmed();
    // Cancelling and accepting a blank code both end the attempt. This comes after the client
    // check, so an old dialog cannot cancel a newer attempt.
    if (!ok || code.isEmpty()) {
        cancelLogin();
        return;
    }
    // PHONE_CODE_INVALID asks again with the same explanation. An expired code, for one, is a
    // different error and ends the attempt.
    checkSignInStep(QJsonObject{{QStringLiteral("@type"), QStringLiteral("checkAuthenticationCode")},
                                {QStringLiteral("code"), code}},
                    QLatin1String("PHONE_CODE_INVALID"), tr("The code is not correct. Try again."),
                    &TelegramConnection::askCode, state);
}

void TelegramConnection::askPassword(const QJsonObject &state)
{
    if (!client || promptIsOpen(&TelegramConnection::askPassword))
        return;
    const QPointer<TdClient> asked = client;
    QString label = tr("Your account has two-step verification. Enter your password.");
    // The hint is optional, and its line is added only when the account has one.
    const QString hint = state.value(QLatin1String("password_hint")).toString();
    if (!hint.isEmpty())
        label += QLatin1Char('\n') + tr("Hint: %1").arg(hint);

    QString password;
    const bool ok = promptSignIn(&TelegramConnection::askPassword, label, true, &password);
    // The same check as in askCode(): an answer typed for an attempt that is gone is dropped.
    if (!client || client != asked)
        return;
    // The password is not trimmed, unlike the code, because spaces may be part of it.
    if (!ok || password.isEmpty()) {
        cancelLogin();
        return;
    }
    checkSignInStep(QJsonObject{{QStringLiteral("@type"), QStringLiteral("checkAuthenticationPassword")},
                                {QStringLiteral("password"), password}},
                    QLatin1String("PASSWORD_HASH_INVALID"), tr("The password is not correct. Try again."),
                    &TelegramConnection::askPassword, state);
}
