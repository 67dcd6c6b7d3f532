#include "support/TestMain.h"
#include "telegram/TdJson.h"

#include <QJsonDocument>
#include <QJsonObject>

// The program links the real TDLib: its synchronous interface answers.
class TestTdJsonLink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        td_execute(R"({"@type":"setLogVerbosityLevel","new_verbosity_level":1})");
    }
    void versionIsPinned()
    {
        const char *answer = td_execute(R"({"@type":"getOption","name":"version","@extra":7})");
        QVERIFY(answer);
        const QJsonObject object = QJsonDocument::fromJson(answer).object();
        QCOMPARE(object.value(QStringLiteral("@type")).toString(), QStringLiteral("optionValueString"));
        QCOMPARE(object.value(QStringLiteral("value")).toString(), QStringLiteral("1.8.67"));
        QCOMPARE(object.value(QStringLiteral("@extra")).toInt(), 7);
    }
    void clientIdsAreDistinct()
    {
        const int a = td_create_client_id();
        const int b = td_create_client_id();
        QVERIFY(a > 0);
        QVERIFY(b != a);
    }
};

QUILLOR_TEST_MAIN(TestTdJsonLink)
#include "tst_tdjson_realtd.moc"
