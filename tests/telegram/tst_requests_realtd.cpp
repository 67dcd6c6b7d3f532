#include "support/TestMain.h"

#include "TestJson.h"
#include "telegram/TdLibrary.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <functional>

namespace {

// The real TDLib's answer to a request run synchronously. It parses every request
// before it looks further, so no client, network or sign-in is needed: a field it knows
// with a value of the wrong JSON type fails with "Failed to parse", a field it does not
// know is ignored, and a request that parses but cannot run synchronously says so.
QJsonObject execute(const QJsonObject &request)
{
    const char *answer = TdLibrary::functions().execute(TestJson::compact(request).constData());
    return answer ? TestJson::parse(answer) : QJsonObject();
}

bool parseFails(const QJsonObject &request)
{
    return execute(request).value(QLatin1String("message")).toString().startsWith(
        QLatin1String("Failed to parse JSON object as TDLib request"));
}

// A value of another JSON type than the one given, of a kind that no TDLib field of the
// given one's type accepts.
QJsonValue wrongTyped(const QJsonValue &value)
{
    return value.isArray() ? QJsonValue(QStringLiteral("x")) : QJsonValue(QJsonArray());
}

// The value with the one at path (keys and array indexes) replaced.
QJsonValue replaced(const QJsonValue &value, const QVariantList &path, int depth, const QJsonValue &with)
{
    if (depth == path.size())
        return with;
    const QVariant step = path.at(depth);
    if (step.typeId() == QMetaType::Int) {
        QJsonArray array = value.toArray();
        array[step.toInt()] = replaced(array.at(step.toInt()), path, depth + 1, with);
        return array;
    }
    QJsonObject object = value.toObject();
    object.insert(step.toString(), replaced(object.value(step.toString()), path, depth + 1, with));
    return object;
}

// Every field below the request ("@type" keys aside), each as its path.
void fieldPaths(const QJsonValue &value, QVariantList path, QList<QVariantList> &out)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it.key() == QLatin1String("@type"))
                continue;
            QVariantList inner = path;
            inner.append(it.key());
            out.append(inner);
            fieldPaths(it.value(), inner, out);
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            if (!array.at(i).isObject())
                continue;
            QVariantList inner = path;
            inner.append(i);
            fieldPaths(array.at(i), inner, out);
        }
    }
}

QString pathText(const QVariantList &path)
{
    QString text;
    for (const QVariant &step : path)
        text += step.typeId() == QMetaType::Int ? QStringLiteral("[%1]").arg(step.toInt())
                                                : QLatin1Char('.') + step.toString();
    return text;
}

// The fields of the request the real TDLib does not know, and a failure to parse the
// request itself, as "request: problem" lines.
QStringList unknownFields(const QJsonObject &request)
{
    const QString type = request.value(QLatin1String("@type")).toString();
    const QJsonObject answer = execute(request);
    if (answer.isEmpty() || parseFails(request))
        return {QStringLiteral("%1: not taken: %2").arg(type, answer.value(QLatin1String("message")).toString())};
    QList<QVariantList> paths;
    fieldPaths(request, {}, paths);
    QStringList problems;
    for (const QVariantList &path : qAsConst(paths)) {
        QJsonValue original = request;
        for (const QVariant &step : path)
            original = step.typeId() == QMetaType::Int ? original.toArray().at(step.toInt())
                                                       : original.toObject().value(step.toString());
        if (!parseFails(replaced(request, path, 0, wrongTyped(original)).toObject()))
            problems.append(QStringLiteral("%1%2: a field TDLib does not know").arg(type, pathText(path)));
    }
    return problems;
}

}

// Every request the connection sends, given to the real TDLib 1.8.67: each one parses,
// and each of its fields is one TDLib knows. The requests come from tst_requestshapes,
// which drives the connection through every sign-in path and slot on the fake Telegram.
class TestRequestsRealTd : public QObject
{
    Q_OBJECT

    QJsonArray shapes;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(TdLibrary::load(&error), qPrintable(error));
        TdLibrary::functions().execute(R"({"@type":"setLogVerbosityLevel","new_verbosity_level":0})");
        const QString file = TestEnvironment::home() + QStringLiteral("/request-shapes.json");
        QProcess shapesRun;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUILLOR_REQUEST_SHAPES"), file);
        shapesRun.setProcessEnvironment(environment);
        shapesRun.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        shapesRun.start(QCoreApplication::applicationDirPath() + QStringLiteral("/telegram_tst_requestshapes"),
                        QStringList{QStringLiteral("-silent")});
        QVERIFY2(shapesRun.waitForFinished(240000), "tst_requestshapes did not finish");
        QCOMPARE(shapesRun.exitStatus(), QProcess::NormalExit);
        QCOMPARE(shapesRun.exitCode(), 0);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        shapes = QJsonDocument::fromJson(written.readAll()).array();
        QVERIFY(shapes.size() > 36);
    }

    // The premise of the check, on the library itself.
    void tdlibTellsKnownFieldsFromUnknownOnes()
    {
        const QJsonObject known = TestJson::parse(R"({"@type":"setChatDraftMessage","chat_id":1,"draft_message":{
            "@type":"draftMessage","content":[]}})");
        QVERIFY(parseFails(known));
        const QJsonObject unknown = TestJson::parse(R"({"@type":"setChatDraftMessage","chat_id":1,"draft_message":{
            "@type":"draftMessage","input_message_text":[]}})");
        QVERIFY(!parseFails(unknown));
        QCOMPARE(execute(unknown).value(QLatin1String("message")).toString(),
                 QStringLiteral("The method can't be executed synchronously"));
        QVERIFY(parseFails(TestJson::parse(R"({"@type":"noSuchRequest"})")));
    }

    // The draft of older TDLib versions, which 1.8.67 would have taken as a draft
    // without text, is found out.
    void olderDraftIsFoundOut()
    {
        const QJsonObject older = TestJson::parse(R"({"@type":"setChatDraftMessage","chat_id":1001,"draft_message":{
            "@type":"draftMessage","input_message_text":{"@type":"inputMessageText","text":{"@type":"formattedText",
            "text":"half"}}}})");
        QCOMPARE(unknownFields(older),
                 (QStringList{"setChatDraftMessage.draft_message.input_message_text: a field TDLib does not know",
                              "setChatDraftMessage.draft_message.input_message_text.text: a field TDLib does not know",
                              "setChatDraftMessage.draft_message.input_message_text.text.text: a field TDLib does not know"}));
    }

    void everyFieldIsKnown_data()
    {
        QTest::addColumn<QJsonObject>("request");
        for (const QJsonValue &shape : qAsConst(shapes)) {
            const QJsonObject request = shape.toObject();
            QTest::addRow("%s %s", qPrintable(request.value(QLatin1String("@type")).toString()),
                          TestJson::compact(request).left(120).constData())
                << request;
        }
    }

    void everyFieldIsKnown()
    {
        QFETCH(QJsonObject, request);
        const QStringList problems = unknownFields(request);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QUILLOR_TEST_MAIN(TestRequestsRealTd)
#include "tst_requests_realtd.moc"
