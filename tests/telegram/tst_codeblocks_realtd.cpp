#include "support/TestMain.h"

#include "TestJson.h"
#include "telegram/CodeBlocks.h"
#include "telegram/TdLibrary.h"

#include <QJsonArray>

namespace {

// TDLib's own reading of Markdown, offline.
QJsonObject parseMarkdown(const QString &text)
{
    const QJsonObject request{{QStringLiteral("@type"), QStringLiteral("parseMarkdown")},
                              {QStringLiteral("text"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                                                                   {QStringLiteral("text"), text}}}};
    const char *answer = TdLibrary::functions().execute(TestJson::compact(request).constData());
    return answer ? TestJson::parse(answer) : QJsonObject();
}

// The text and the code entities of a formattedText, as "text | type offset length
// language; ...": what both sides must agree on.
QString codeOf(const QJsonObject &formatted)
{
    QStringList entities;
    for (const QJsonValue &value : formatted.value(QLatin1String("entities")).toArray()) {
        const QJsonObject entity = value.toObject();
        const QJsonObject type = entity.value(QLatin1String("type")).toObject();
        const QString name = type.value(QLatin1String("@type")).toString();
        if (name != QLatin1String("textEntityTypeCode") && name != QLatin1String("textEntityTypePre")
            && name != QLatin1String("textEntityTypePreCode"))
            continue;
        entities.append(QStringLiteral("%1 %2 %3 %4")
                            .arg(name)
                            .arg(entity.value(QLatin1String("offset")).toInt())
                            .arg(entity.value(QLatin1String("length")).toInt())
                            .arg(type.value(QLatin1String("language")).toString())
                            .trimmed());
    }
    return formatted.value(QLatin1String("text")).toString() + QStringLiteral(" | ") + entities.join(QStringLiteral("; "));
}

}

// Fenced code against the real TDLib's Markdown: what a message typed with fences
// becomes, and how a message that TDLib made from Markdown reads back in the window.
class TestCodeBlocksRealTd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(TdLibrary::load(&error), qPrintable(error));
        TdLibrary::functions().execute(R"({"@type":"setLogVerbosityLevel","new_verbosity_level":0})");
    }

    void againstTdlibMarkdown_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<bool>("sameReading");  // toFormattedText reads it as TDLib does
        QTest::addColumn<QString>("fenced");    // fromEntities of TDLib's reading

        QTest::newRow("inline code") << "see `a` and `b`" << true << "see a and b";
        QTest::newRow("inline code after a character of two units")
            << QString::fromUtf8("\xF0\x9F\x98\x80 `hi`") << true << QString::fromUtf8("\xF0\x9F\x98\x80 hi");
        QTest::newRow("block on one line") << "```x```" << true << "```\nx\n```";
        QTest::newRow("block closed right after the code") << "```py\nprint(1)```" << true << "```py\nprint(1)\n```";
        QTest::newRow("block within a line") << "a ```py\nprint(1)``` b" << true << "a \n```py\nprint(1)\n```\n b";
        QTest::newRow("language with the fence's every character")
            << "```c#.net_1+-\nx```" << true << "```c#.net_1+-\nx\n```";
        QTest::newRow("unclosed fence stays as typed") << "```\ncode" << true << "```\ncode";
        QTest::newRow("two backticks stay") << "``" << true << "``";
        // The window ends a block at the line feed before the closing fence, TDLib keeps it.
        QTest::newRow("line feed before the closing fence")
            << "x\n```\ncode\n```\ny" << false << "x\n```\ncode\n```\ny";
        QTest::newRow("inline code across lines") << "`a\nb`" << false << "a\nb";
        // A language a fence line cannot carry: TDLib takes it, the fence leaves it out
        // so that the window still shows the block as code.
        QTest::newRow("language a fence cannot carry") << "```c/c++\nx```\nafter" << false << "```\nx\n```\nafter";
        QTest::newRow("language with a space") << "```a b\nx```" << false << "```\na b\nx\n```";
    }

    void againstTdlibMarkdown()
    {
        QFETCH(QString, markdown);
        QFETCH(bool, sameReading);
        QFETCH(QString, fenced);

        const QJsonObject tdlib = parseMarkdown(markdown);
        QCOMPARE(tdlib.value(QLatin1String("@type")).toString(), QStringLiteral("formattedText"));
        if (sameReading)
            QCOMPARE(codeOf(CodeBlocks::toFormattedText(markdown)), codeOf(tdlib));

        const QString text = CodeBlocks::fromEntities(tdlib);
        QCOMPARE(text, fenced);
        // Each fence the text holds is a fence to the window, so its code shows as code.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String("```")))
                QVERIFY2(CodeBlocks::isFence(line), qPrintable(line));
        }
    }
};

QUILLOR_TEST_MAIN(TestCodeBlocksRealTd)
#include "tst_codeblocks_realtd.moc"
