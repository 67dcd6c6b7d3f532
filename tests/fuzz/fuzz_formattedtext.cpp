// Formatted text from Telegram and from the user. An input that is a JSON object is
// taken as it stands: as a formattedText, as a message's content and as a message.
// Any other input builds a formattedText: the first byte chooses UTF-8 or raw UTF-16
// text, then come entities of every kind with offsets and lengths in UTF-16 units that
// may overlap, be negative or reach past the text. The text is also read as typed by
// the user, whose code entities must all lie within the text sent.

#include "FuzzEnvironment.h"
#include "FuzzInput.h"
#include "telegram/CodeBlocks.h"
#include "telegram/TelegramConnection.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

namespace {

const char *const entityTypes[] = {"textEntityTypePre", "textEntityTypePreCode", "textEntityTypeCode",
                                   "textEntityTypeBold", "textEntityTypeTextUrl", "textEntityTypeCustomEmoji",
                                   "textEntityTypeBlockQuote", "textEntityTypeMention"};

QJsonObject builtText(FuzzInput &input)
{
    const bool units = input.byte() & 1;
    const int count = int(input.number(0, 12));
    QJsonArray entities;
    for (int i = 0; i < count; ++i) {
        QJsonObject type{{QStringLiteral("@type"), QLatin1String(entityTypes[input.byte() % std::size(entityTypes)])}};
        if (input.byte() & 1)
            type.insert(QStringLiteral("language"), input.text('\0'));
        entities.append(QJsonObject{{QStringLiteral("@type"), QStringLiteral("textEntity")},
                                    {QStringLiteral("offset"), input.integer()},
                                    {QStringLiteral("length"), input.integer()},
                                    {QStringLiteral("type"), type}});
    }
    const QString text = units ? input.units(2048) : QString::fromUtf8(input.rest());
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("entities"), entities}};
}

void typedByUser(const QString &text)
{
    const QJsonObject sent = CodeBlocks::toFormattedText(text);
    const qint64 size = sent.value(QLatin1String("text")).toString().size();
    qint64 end = 0;
    for (const QJsonValue &value : sent.value(QLatin1String("entities")).toArray()) {
        const qint64 offset = value.toObject().value(QLatin1String("offset")).toInteger(-1);
        const qint64 length = value.toObject().value(QLatin1String("length")).toInteger(-1);
        if (offset < end || length <= 0 || offset + length > size) {
            qCritical("entity %lld+%lld of a %lld-unit text", offset, length, size);
            std::abort();
        }
        end = offset + length;
    }
    CodeBlocks::withoutFences(text);
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnvironment::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    QJsonObject formatted;
    if (document.isObject()) {
        const QJsonObject object = document.object();
        formatted = object;
        TelegramConnection::messageText(object);
        TelegramConnection::mediaOf(object);
        TelegramConnection::messageMedia(object);
        TelegramConnection::bioText(object);
        const QJsonObject content = object.value(QLatin1String("content")).toObject();
        TelegramConnection::messageText(content);
    } else {
        FuzzInput input(data, size);
        formatted = builtText(input);
        TelegramConnection::messageText(
            QJsonObject{{QStringLiteral("@type"), QStringLiteral("messageText")}, {QStringLiteral("text"), formatted}});
    }
    const QString shown = CodeBlocks::fromEntities(formatted);
    typedByUser(shown);
    typedByUser(formatted.value(QLatin1String("text")).toString());
    return 0;
}
