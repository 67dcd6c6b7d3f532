// The credentials file telegram.conf: read as the sign-in reads it, and a result that
// lacks either credential always comes with the text that names the file.

#include "FuzzEnvironment.h"
#include "foundation/UserPaths.h"
#include "telegram/TelegramConfig.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnvironment::start();
    QDir().mkpath(UserPaths::configDirectory());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(TelegramConfig::configPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    QString error;
    const TelegramConfig config = TelegramConfig::load(&error);
    const bool complete = config.apiId > 0 && !config.apiHash.isEmpty();
    if (complete == !error.isEmpty() || config.databaseDirectory.isEmpty()) {
        qCritical("credentials: id %lld, hash \"%s\", error \"%s\"", config.apiId, qPrintable(config.apiHash),
                  qPrintable(error));
        std::abort();
    }
    return 0;
}
