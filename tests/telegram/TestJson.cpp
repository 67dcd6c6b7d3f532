/*
 * Turns fixture text into objects and values into text through QJsonDocument.
 */
#include "TestJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

QJsonObject TestJson::parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A syntax error and a valid top-level array both end here.
    if (!document.isObject())
        qFatal("bad test JSON: %s in %s", qPrintable(error.errorString()), json.constData());
    return document.object();
}

QByteArray TestJson::compact(const QJsonValue &value)
{
    // A scalar is neither kind: toArray() gives an empty array, printed as [].
    return value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
                            : QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
}
