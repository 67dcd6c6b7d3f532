/*
 * Pins down how message text with formatting entities turns into Markdown-style text with backtick
 * fences and back again, and how single fence lines are recognised and removed. Qt Test pairs each
 * test function with the function of the same name ending in _data: the latter fills a table, then
 * the former runs once per row. Two helpers build the JSON objects that serve as input in one
 * direction and as expected output in the other. Offsets and lengths in the rows count UTF-16 code
 * units, as QString does, so an emoji takes two.
 */
#include "support/TestMain.h"

#include "telegram/CodeBlocks.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The entities key is left out when there are none. Because toFormattedText() compares whole JSON
// documents, a plain text result must lack the key too; an empty array there would fail the
// comparison.
QJsonObject formatted(const QString &text, const QJsonArray &entities = QJsonArray())
{
    QJsonObject object{{QStringLiteral("@type"), QStringLiteral("formattedText")}, {QStringLiteral("text"), text}};
    if (!entities.isEmpty())
        object.insert(QStringLiteral("entities"), entities);
    return object;
}

// The language key is written for pre-code only, even when the language is empty, so the expected
// JSON of a plain pre or inline code entity has no such key.
QJsonObject entity(int offset, int length, const QString &type, const QString &language = QString())
{
    QJsonObject typeObject{{QStringLiteral("@type"), type}};
    if (type == QLatin1String("textEntityTypePreCode"))
        typeObject.insert(QStringLiteral("language"), language);
    return QJsonObject{{QStringLiteral("@type"), QStringLiteral("textEntity")},
                       {QStringLiteral("offset"), offset},
                       {QStringLiteral("length"), length},
                       {QStringLiteral("type"), typeObject}};
}

const QString pre = QStringLiteral("textEntityTypePre");
const QString preCode = QStringLiteral("textEntityTypePreCode");
const QString code = QStringLiteral("textEntityTypeCode");

// U+1F600, two UTF-16 code units.
const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");

}

class TestCodeBlocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromEntities_data()
    {
        QTest::addColumn<QJsonObject>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no entities") << formatted("plain `text`") << "plain `text`";
        QTest::newRow("bold, link and inline code stay plain")
            << formatted("see x now", QJsonArray{entity(0, 3, "textEntityTypeBold"), entity(4, 1, code),
                                                 entity(6, 3, "textEntityTypeUrl")})
            << "see x now";
        // A fence needs a line of its own, so line feeds are added on both sides when the block
        // starts or ends inside a line: "ab", the fenced "c", then "de".
        QTest::newRow("pre in the middle of a line")
            << formatted("abcde", QJsonArray{entity(2, 1, pre)}) << "ab\n```\nc\n```\nde";
        QTest::newRow("pre-code over the whole text drops trailing line feeds")
            << formatted("int x;\n\n", QJsonArray{entity(0, 8, preCode, "cpp")}) << "```cpp\nint x;\n```";
        // The block covers units 5 to 9, with line feeds already at 4 and 10. Those are reused,
        // otherwise empty lines would appear around the fences.
        QTest::newRow("pre between lines adds no extra line feeds")
            << formatted("run:\nls -l\ndone", QJsonArray{entity(5, 5, pre)}) << "run:\n```\nls -l\n```\ndone";
        // Here -1 + 2 = 1 lies inside the text, so checking only the end of the range would let
        // this entity through.
        QTest::newRow("negative offset ignored") << formatted("abc", QJsonArray{entity(-1, 2, pre)}) << "abc";
        QTest::newRow("zero length ignored") << formatted("abc", QJsonArray{entity(1, 0, pre)}) << "abc";
        QTest::newRow("end past the text ignored") << formatted("abc", QJsonArray{entity(1, 3, pre)}) << "abc";
        QTest::newRow("offset past the text ignored") << formatted("abc", QJsonArray{entity(7, 1, pre)}) << "abc";
        // The true sum is 4294966000, but wrapped to signed 32 bits it becomes -1296, which would
        // pass a check that the end is not past the text.
        QTest::newRow("offset and length that wrap round in 32 bits ignored")
            << formatted("abc", QJsonArray{entity(2147483000, 2147483000, pre)}) << "abc";
        // The end is exclusive: 1 + 2 = 3 equals the text size and is still valid, while the end
        // of 4 in the row with length 3 is not.
        QTest::newRow("entity up to the very end kept")
            << formatted("abc", QJsonArray{entity(1, 2, pre)}) << "a\n```\nbc\n```";
        QTest::newRow("entity without offset and length ignored")
            << QJsonObject{{"text", "abc"}, {"entities", QJsonArray{QJsonObject{{"type", QJsonObject{{"@type", pre}}}}}}}
            << "abc";
        QTest::newRow("entities that are not objects ignored")
            << QJsonObject{{"text", "abc"}, {"entities", QJsonArray{1, "x", QJsonValue()}}} << "abc";
        QTest::newRow("two blocks, in text order")
            << formatted("AA\nBB\nCC", QJsonArray{entity(0, 2, pre), entity(6, 2, preCode, "py")})
            << "```\nAA\n```\nBB\n```py\nCC\n```";
        // Same entities as the row above in the opposite order, with the same expected text: the
        // result must not depend on the order of the array.
        QTest::newRow("two blocks, in reverse order")
            << formatted("AA\nBB\nCC", QJsonArray{entity(6, 2, preCode, "py"), entity(0, 2, pre)})
            << "```\nAA\n```\nBB\n```py\nCC\n```";
        // The emoji fills units 0 and 1, then come the space, "hi" and the line feed at 5, so the
        // block starts at 6. Counting code points would give 5.
        QTest::newRow("non-BMP character before the block counts two units")
            << formatted(grin + " hi\nls -l", QJsonArray{entity(6, 5, pre)}) << grin + " hi\n```\nls -l\n```";
        QTest::newRow("non-BMP character inside the block")
            << formatted("x" + grin + "y", QJsonArray{entity(1, 2, pre)}) << "x\n```\n" + grin + "\n```\ny";
        QTest::newRow("language a fence cannot carry is left out")
            << formatted("x\nafter", QJsonArray{entity(0, 1, preCode, "c/c++")}) << "```\nx\n```\nafter";
        QTest::newRow("language with a space is left out")
            << formatted("x", QJsonArray{entity(0, 1, preCode, "objective c")}) << "```\nx\n```";
        // The language is dropped as a whole rather than trimmed to "cpp"; the block itself is
        // kept with a bare fence.
        QTest::newRow("language with a trailing space is left out")
            << formatted("x", QJsonArray{entity(0, 1, preCode, "cpp ")}) << "```\nx\n```";
        QTest::newRow("language of every fence character kept")
            << formatted("x", QJsonArray{entity(0, 1, preCode, "c#.net_1+-")}) << "```c#.net_1+-\nx\n```";
        QTest::newRow("no text") << QJsonObject() << "";
    }

    void fromEntities()
    {
        QFETCH(QJsonObject, input);
        QFETCH(QString, expected);
        QCOMPARE(CodeBlocks::fromEntities(input), expected);
    }

    void toFormattedText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QJsonObject>("expected");

        QTest::newRow("plain text") << "just words" << formatted("just words");
        // The line feeds next to the fences belong to the markup, so the entity covers just the 8
        // units of "let a=1;".
        QTest::newRow("block with a language")
            << "```rust\nlet a=1;\n```" << formatted("let a=1;", QJsonArray{entity(0, 8, preCode, "rust")});
        QTest::newRow("block of several lines")
            << "```js\na();\nb();\n```" << formatted("a();\nb();", QJsonArray{entity(0, 9, preCode, "js")});
        QTest::newRow("inline code after plain text")
            << "abcd`ef`" << formatted("abcdef", QJsonArray{entity(4, 2, code)});
        QTest::newRow("block on one line has no language")
            << "```ls -l```" << formatted("ls -l", QJsonArray{entity(0, 5, pre)});
        // With no line feed after "bash", the word is code and stays in the text, giving a plain
        // pre entity of 7 units.
        QTest::newRow("a first word is a language only before a line feed")
            << "```bash ls```" << formatted("bash ls", QJsonArray{entity(0, 7, pre)});
        // Both fence lines vanish with one line feed each, which leaves "code" at offset 5 on a
        // line between its neighbours.
        QTest::newRow("block between lines keeps the line feeds around it")
            << "see:\n```\ncode\n```\nend" << formatted("see:\ncode\nend", QJsonArray{entity(5, 4, pre)});
        QTest::newRow("empty block stays") << "```\n```" << formatted("```\n```");
        QTest::newRow("two backticks stay") << "a``b" << formatted("a``b");
        // The backticks of the empty block remain in the output and count towards later offsets: 7
        // units of block plus " then " put "y" at 13.
        QTest::newRow("empty block stays and is copied with what follows")
            << "```\n``` then `y`" << formatted("```\n``` then y", QJsonArray{entity(13, 1, code)});
        QTest::newRow("unclosed fence stays") << "```cpp\nint x;" << formatted("```cpp\nint x;");
        QTest::newRow("inline code does not cross lines") << "a `b\nc` d" << formatted("a `b\nc` d");
        QTest::newRow("two inline spans")
            << "`a` and `b`" << formatted("a and b", QJsonArray{entity(0, 1, code), entity(6, 1, code)});
        QTest::newRow("non-BMP character before inline code counts two units")
            << grin + " `x`" << formatted(grin + " x", QJsonArray{entity(3, 1, code)});
        QTest::newRow("non-BMP characters before and inside a block")
            << grin + grin + "\n```\n" + grin + "\n```"
            << formatted(grin + grin + "\n" + grin, QJsonArray{entity(5, 2, pre)});
        // Removing the backticks around "x" shifts what follows, so offsets refer to the stripped
        // text: "x" at 4 and "f();" at 7. Entities are expected in text order, since the
        // comparison is sensitive to array order.
        QTest::newRow("block and inline code together")
            << "try `x`:\n```c#\nf();\n```"
            << formatted("try x:\nf();", QJsonArray{entity(4, 1, code), entity(7, 4, preCode, "c#")});
    }

    void toFormattedText()
    {
        QFETCH(QString, input);
        QFETCH(QJsonObject, expected);
        const QJsonObject result = CodeBlocks::toFormattedText(input);
        // Compact JSON makes the comparison cover every key and value at once. QJsonObject keeps
        // its keys sorted, so the order in which they were inserted does not matter.
        QCOMPARE(QJsonDocument(result).toJson(QJsonDocument::Compact),
                 QJsonDocument(expected).toJson(QJsonDocument::Compact));
        // Every entity lies inside the text it describes.
        for (const QJsonValue &value : result.value("entities").toArray()) {
            const QJsonObject e = value.toObject();
            // These bounds match the ones fromEntities() is expected to enforce, so what one
            // direction produces is acceptable to the other. For plain text the missing key reads
            // as an empty array and the loop does nothing.
            QVERIFY(e.value("offset").toInt() >= 0);
            QVERIFY(e.value("offset").toInt() + e.value("length").toInt() <= result.value("text").toString().size());
        }
    }

    // Blocks written on lines of their own come back as typed.
    void blocksSurviveTheRoundTrip_data()
    {
        // Only fences on their own lines qualify here. A one-line "```ls -l```" becomes a pre
        // entity and would come back spread over three lines, so it cannot be a row in this table.
        QTest::addColumn<QString>("text");
        QTest::newRow("block between lines") << "intro\n```cpp\nint x;\n```\noutro";
        QTest::newRow("two blocks") << "```\nA\n```\nmid\n```py\nB\nC\n```";
        QTest::newRow("non-BMP text") << grin + "\n```\n" + grin + " ok\n```\n" + grin;
    }

    void blocksSurviveTheRoundTrip()
    {
        QFETCH(QString, text);
        QCOMPARE(CodeBlocks::fromEntities(CodeBlocks::toFormattedText(text)), text);
    }

    // Spaces and tabs around the whole line are tolerated, but the language must follow the
    // backticks directly and be the last thing on the line.
    void isFence_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("fence");
        QTest::newRow("three backticks") << "```" << true;
        QTest::newRow("language with plus signs and spaces around") << "  ```c++  " << true;
        QTest::newRow("language with a hyphen") << "```objective-c" << true;
        QTest::newRow("language with hash and full stop") << "```c#.net_1" << true;
        QTest::newRow("trailing tab") << "```\t" << true;
        QTest::newRow("space before the language") << "``` python" << false;
        // The fourth backtick is not a character a language may contain, so the line is not a
        // fence.
        QTest::newRow("four backticks") << "````" << false;
        QTest::newRow("text in front") << "x```" << false;
        QTest::newRow("two backticks") << "``" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("code after the fence") << "```int x;" << false;
    }

    void isFence()
    {
        QFETCH(QString, line);
        QFETCH(bool, fence);
        QCOMPARE(CodeBlocks::isFence(line), fence);
    }

    void withoutFences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("line, fence, line") << "a\n```\nb" << "a\nb";
        // Each fence line goes together with one line feed. The lines "a", "", "code" and ""
        // remain, and joining them keeps both the empty line and the final line feed.
        QTest::newRow("empty lines kept") << "a\n\n```py\ncode\n```\n" << "a\n\ncode\n";
        QTest::newRow("no fences") << "one\n  two" << "one\n  two";
        QTest::newRow("only a fence") << "```" << "";
        // The last line counts as a fence despite the spaces around it, and the line feed before
        // it goes too, so the result does not end in an empty line.
        QTest::newRow("inline backticks kept") << "say `x`\n ```sh " << "say `x`";
    }

    void withoutFences()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CodeBlocks::withoutFences(text), expected);
    }
};

QUILLOR_TEST_MAIN(TestCodeBlocks)
#include "tst_codeblocks.moc"
