#include "telegram/TelegramConnection.h"

#include "foundation/Settings.h"
#include "telegram/QrCode.h"
#include "telegram/SessionFolder.h"
#include "telegram/TelegramConfig.h"
#include "telegram/TelegramConnectionPrivate.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

using namespace TelegramConnectionPrivate;

void TelegramConnection::closeQr()
{
    if (!qrDialog)
        return;
    QDialog *dialog = qrDialog;
    qrDialog = nullptr;
    qrLabel = nullptr;
    disconnect(dialog, nullptr, this, nullptr);
    dialog->hide();
    dialog->deleteLater();
}

void TelegramConnection::showQr(const QString &link)
{
    if (!qrDialog) {
        auto *dialog = new QDialog;
        dialog->setWindowTitle(tr("Sign in with a QR code"));
        auto *layout = new QVBoxLayout(dialog);
        auto *explanation = new QLabel(
            tr("Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code."),
            dialog);
        explanation->setWordWrap(true);
        explanation->setFixedWidth(306);
        layout->addWidget(explanation);
        auto *image = new QLabel(dialog);
        image->setAlignment(Qt::AlignCenter);
        layout->addWidget(image);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        connect(dialog, &QDialog::rejected, this, &TelegramConnection::cancelLogin);
        qrDialog = dialog;
        qrLabel = image;
        dialog->show();
    }
    // The link signs the account in: it is only ever drawn, never written anywhere.
    qrLabel->setPixmap(QPixmap::fromImage(QrCode::image(link)));
    qrDialog->raise();
    qrDialog->activateWindow();
}

void TelegramConnection::finishQrLogin()
{
    sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("getMe")}}, [this](const QJsonObject &me) {
        if (isTdError(me)) {
            failLogin(tr("Could not sign in:\n%1").arg(errorText(me)));
            return;
        }
        const QString digits = digitsOf(me.value(QLatin1String("phone_number")).toString());
        qrMode = false;
        if (digits.isEmpty()) {
            // Without a number to name its folder the session stays where it is.
            loadContacts();
            return;
        }
        // The number becomes the first (most recent) of the sign-in numbers.
        Settings::setGroup(QStringLiteral("Settings"));
        QStringList numbers = Settings::readEntry(QStringLiteral("Login"), QString())
                                  .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (qsizetype i = numbers.size() - 1; i >= 0; --i) {
            if (digitsOf(numbers.at(i)) == digits)
                numbers.removeAt(i);
        }
        numbers.prepend(QLatin1Char('+') + digits);
        Settings::writeEntry(QStringLiteral("Login"), numbers.join(QLatin1Char(';')));
        // The closed state that follows moves the session into the number's folder.
        pendingSession = digits;
        sendRequest(QJsonObject{{QStringLiteral("@type"), QStringLiteral("close")}});
    });
}

void TelegramConnection::adoptQrSession(const QString &digits)
{
    // The attempt was ended, or a new one begun, while this step waited.
    if (closing || (client && !client->isClosed()))
        return;
    if (client) {
        // It reported its closed state: deleting it sends nothing and waits for nothing.
        endNow(detachClient());
    }
    const QString base = TelegramConfig::load().databaseDirectory;
    const QString target = base + QLatin1Char('/') + digits;
    // Only a number's ASCII digits name a folder.
    if (digits.isEmpty() || digitsOf(digits) != digits
        || !SessionFolder::replace(base + QStringLiteral("/qr"), target)) {
        failLogin(tr("Could not save the Telegram session in %1.").arg(target));
        return;
    }
    start(false);
}
