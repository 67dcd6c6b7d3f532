#include "TelegramConfig.h"

#include "foundation/BoundedFile.h"
#include "foundation/UserPaths.h"

#include <QStringList>

#ifndef QUILLOR_API_ID
#define QUILLOR_API_ID ""
#endif
#ifndef QUILLOR_API_HASH
#define QUILLOR_API_HASH ""
#endif

QString TelegramConfig::configPath()
{
    return UserPaths::configDirectory() + QStringLiteral("/telegram.conf");
}

TelegramConfig TelegramConfig::builtIn()
{
    TelegramConfig config;
    config.apiId = QStringLiteral(QUILLOR_API_ID).toLongLong();
    config.apiHash = QStringLiteral(QUILLOR_API_HASH);
    return config;
}

TelegramConfig TelegramConfig::load(QString *error)
{
    TelegramConfig config;
    // A FIFO, a device or an oversized file counts as no file at all.
    if (const std::optional<QByteArray> content = BoundedFile::read(configPath())) {
        const QStringList lines = QString::fromUtf8(*content).split(QLatin1Char('\n'));
        for (const QString &raw : lines) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals < 0)
                continue;
            const QString key = line.left(equals).trimmed();
            const QString value = line.mid(equals + 1).trimmed();
            if (key == QLatin1String("api_id"))
                config.apiId = value.toLongLong();
            else if (key == QLatin1String("api_hash"))
                config.apiHash = value;
        }
    } else {
        config = builtIn();
    }
    config.databaseDirectory = UserPaths::dataDirectory() + QStringLiteral("/tdlib");
    if ((config.apiId <= 0 || config.apiHash.isEmpty()) && error)
        *error = QStringLiteral("Faltan las credenciales de Telegram (api_id y api_hash) en %1").arg(configPath());
    return config;
}
