#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

// JSON helpers of the Telegram tests: fixtures written as JSON text, results compared as
// compact JSON.
class TestJson
{
public:
    // The object in json; a fixture that is not an object stops the test program.
    static QJsonObject parse(const QByteArray &json);
    // An object or array as compact JSON text.
    static QByteArray compact(const QJsonValue &value);
};
