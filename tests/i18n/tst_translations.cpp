// The program's translations: every source in data/translations names a language of
// the language table, holds every text of the sources, translated, with the source's
// placeholders, line feeds and keyboard mnemonic, and the plural forms its language
// needs; the build compiles each into the data directory the program reads, and
// nothing compiled lies in the source tree.

#include "support/TestMain.h"

#include "Glyphs.h"
#include "ShownTexts.h"
#include "TsFile.h"
#include "foundation/AppFontFamily.h"
#include "foundation/DataDirectory.h"
#include "foundation/Language.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

namespace {
QDir sources()
{
    return QDir(TestEnvironment::sourceDir() + QStringLiteral("/data/translations"));
}

QString sourcePath(const QString &language)
{
    return sources().filePath(QStringLiteral("quillor_%1.ts").arg(language));
}

// The language named inside each file: Valencian counts its plural forms as Catalan,
// which Qt only knows by Catalan's name.
QString fileLanguage(const QString &code)
{
    return code == QLatin1String("va") ? QStringLiteral("ca_ES@valencia") : code;
}

// Plural forms of each language by Qt's rules.
int pluralForms(const QString &code)
{
    static const QHash<QString, int> forms{
        {"id", 1}, {"cat", 2}, {"de", 2},    {"en", 2},    {"es", 2},    {"es_419", 2}, {"fr", 2},
        {"gl", 2}, {"it", 2},  {"nl", 2},    {"pl", 3},    {"pt_BR", 2}, {"sv", 2},     {"vi", 1},
        {"tr", 1}, {"va", 2},  {"ru", 3},    {"ja", 1},    {"zh_CN", 1}, {"zh_TW", 1},  {"ko", 1}};
    return forms.value(code, -1);
}

// %1 to %99, %n, with or without the locale flag L, sorted.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

bool isRichText(const QString &text)
{
    return text.contains(QLatin1Char('<'));
}

// What lupdate finds in the sources, as "context|source|disambiguation|plural" keys.
QSet<QString> keys(const QList<TsMessage> &messages)
{
    QSet<QString> set;
    for (const TsMessage &m : messages)
        set.insert(QStringList{m.context, m.source, m.comment, m.numerus ? "plural" : ""}.join(QLatin1Char('|')));
    return set;
}

QStringList languageFiles()
{
    QStringList languages;
    for (const QString &file : sources().entryList({QStringLiteral("quillor_*.ts")}, QDir::Files))
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languageFiles())
        QTest::newRow(qPrintable(language)) << language;
}
}

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One file for each language of the table, and none for any other.
    void oneFilePerLanguage()
    {
        QStringList codes;
        for (const auto &entry : Language::available())
            codes << entry.first;
        codes.sort();
        QStringList files = languageFiles();
        files.sort();
        QCOMPARE(files, codes);
    }

    void compiledForEachSource_data() { addLanguageRows(); }
    void compiledForEachSource()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("translations/quillor_") + language, dataDirectory()));
        QCOMPARE(translator.language(), fileLanguage(language));
        QVERIFY(!translator.isEmpty());
    }

    void noCompiledFilesInSources()
    {
        QCOMPARE(sources().entryList({QStringLiteral("*.qm")}, QDir::Files), QStringList());
        QVERIFY(QFileInfo(dataDirectory() + QStringLiteral("/translations")).isDir());
    }

    // The English file holds exactly the texts lupdate finds in the sources today, and
    // every other file holds the same texts.
    void textsOfTheSources()
    {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QStringList arguments;
        for (const QString &folder : QStringLiteral(QUILLOR_TRANSLATED_FOLDERS).split(QLatin1Char(',')))
            arguments << TestEnvironment::sourceDir() + QLatin1Char('/') + folder;
        arguments << QStringLiteral("-locations") << QStringLiteral("none") << QStringLiteral("-silent")
                  << QStringLiteral("-ts") << fresh;
        QProcess lupdate;
        lupdate.start(QStringLiteral(QUILLOR_LUPDATE), arguments);
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        const TsFile found = TsFile::read(fresh);
        QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
        const QSet<QString> expected = keys(found.messages);
        QVERIFY(expected.size() > 100);

        for (const QString &language : languageFiles()) {
            const TsFile ts = TsFile::read(sourcePath(language));
            QVERIFY2(ts.error.isEmpty(), qPrintable(language + QLatin1String(": ") + ts.error));
            const QSet<QString> held = keys(ts.messages);
            QStringList missing = QSet<QString>(expected).subtract(held).values();
            QStringList extra = QSet<QString>(held).subtract(expected).values();
            missing.sort();
            extra.sort();
            QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                     qPrintable(QStringLiteral("quillor_%1.ts is not up to date (run the update_translations target)"
                                               "; missing: %2; not in the sources: %3")
                                    .arg(language, missing.join(QLatin1String(", ")), extra.join(QLatin1String(", ")))));
        }
    }

    // Every text is translated; nothing is left over from texts the sources dropped.
    void finished_data() { addLanguageRows(); }
    void finished()
    {
        QFETCH(QString, language);
        const TsFile ts = TsFile::read(sourcePath(language));
        QCOMPARE(ts.language, fileLanguage(language));
        QStringList problems;
        for (const TsMessage &m : ts.messages) {
            if (!m.type.isEmpty())
                problems << m.type + QLatin1String(": ") + m.context + QLatin1String(": ") + m.source;
            else if (m.forms.isEmpty() || m.forms.contains(QString()))
                problems << QLatin1String("empty: ") + m.context + QLatin1String(": ") + m.source;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // What a translation must keep of its source: the placeholders, the line feeds,
    // one mnemonic where the source has one (none where it has none), the closing
    // "..." of a command that asks for more; and as many plural forms as the
    // language has.
    void faithful_data() { addLanguageRows(); }
    void faithful()
    {
        QFETCH(QString, language);
        const TsFile ts = TsFile::read(sourcePath(language));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QStringList problems;
        for (const TsMessage &m : ts.messages) {
            if (m.type == QLatin1String("unfinished"))
                continue;
            const QString where = m.context + QLatin1String(": \"") + m.source + QLatin1String("\": ");
            if (m.numerus && m.forms.size() != pluralForms(language))
                problems << where + QStringLiteral("%1 plural forms").arg(m.forms.size());
            for (const QString &form : m.forms) {
                if (placeholders(form) != placeholders(m.source))
                    problems << where + QLatin1String("placeholders of ") + form;
                if (form.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
                    problems << where + QLatin1String("line feeds of ") + form;
                if (!isRichText(m.source) && ShownTexts::mnemonics(form).size() != ShownTexts::mnemonics(m.source).size())
                    problems << where + QLatin1String("mnemonic of ") + form;
                if (m.source.endsWith(QLatin1String("...")) && !form.contains(QLatin1String("...")))
                    problems << where + QLatin1String("no \"...\" in ") + form;
                if (form != form.trimmed() && m.source == m.source.trimmed())
                    problems << where + QLatin1String("spaces around ") + form;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every translated text, and each language's own name in the language list, can be
    // drawn with the installed fonts in the program's font: no character is left a box.
    void drawable_data() { addLanguageRows(); }
    void drawable()
    {
        QFETCH(QString, language);
        const TsFile ts = TsFile::read(sourcePath(language));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        const QFont font(appFontFamily(), 10);
        QStringList problems;
        for (const TsMessage &m : ts.messages) {
            for (const QString &form : m.forms) {
                const QString boxes = Glyphs::boxes(form, font);
                if (!boxes.isEmpty())
                    problems << m.context + QLatin1String(": \"") + m.source + QLatin1String("\": boxes for ") + boxes;
            }
        }
        for (const auto &entry : Language::available()) {
            if (entry.first != language)
                continue;
            const QString boxes = Glyphs::boxes(entry.second, font);
            if (!boxes.isEmpty())
                problems << QLatin1String("language list: ") + entry.second + QLatin1String(": boxes for ") + boxes;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 texts of %2 would show boxes (is a font for them "
                                                              "installed? scripts/install-deps):\n")
                                                    .arg(problems.size())
                                                    .arg(language)
                                                + problems.mid(0, 10).join(QLatin1Char('\n'))));
    }

    // The checks above see what they should.
    void checkHelpers()
    {
        QCOMPARE(placeholders(QStringLiteral("%2 of %1, %Ln and %n, 100%")),
                 (QStringList{"%1", "%2", "%Ln", "%n"}));
        QCOMPARE(ShownTexts::mnemonics(QStringLiteral("Tom && Jerry &Save")), QStringLiteral("s"));
        QCOMPARE(ShownTexts::mnemonics(QStringLiteral("ファイル(&F)")), QStringLiteral("f"));
        QCOMPARE(ShownTexts::mnemonics(QStringLiteral("R&&D & more")), QString());
        QCOMPARE(pluralForms(QStringLiteral("ru")), 3);
        QCOMPARE(pluralForms(QStringLiteral("ja")), 1);
        // A character of a private-use area has no glyph in any font; Latin ones do.
        const QFont font(appFontFamily(), 10);
        QCOMPARE(Glyphs::boxes(QStringLiteral("A\uE000 b\uE000"), font), QStringLiteral("\uE000"));
        QCOMPARE(Glyphs::boxes(QStringLiteral("Größe: 10 %, “ok” …\n"), font), QString());
    }
};

QUILLOR_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
