// The program's translations: every source in data/translations names a language of
// the language table, is compiled by the build into the data directory the program
// reads, and nothing compiled lies in the source tree.

#include "support/TestMain.h"

#include "foundation/DataDirectory.h"
#include "foundation/Language.h"

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

class TestTranslations : public QObject
{
    Q_OBJECT

    static QDir sources() { return QDir(TestEnvironment::sourceDir() + QStringLiteral("/data/translations")); }

private Q_SLOTS:
    void compiledForEachSource_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList files = sources().entryList({QStringLiteral("quillor_*.ts")}, QDir::Files);
        QVERIFY(files.contains(QStringLiteral("quillor_en.ts")));
        for (const QString &file : files) {
            const QString language = file.mid(8, file.size() - 8 - 3);
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void compiledForEachSource()
    {
        QFETCH(QString, language);
        QStringList codes;
        for (const auto &entry : Language::available())
            codes << entry.first;
        QVERIFY2(codes.contains(language), "a language of the table");

        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("translations/quillor_") + language, dataDirectory()));
        QCOMPARE(translator.language(), language);
        QVERIFY(!translator.isEmpty());
    }

    void noCompiledFilesInSources()
    {
        QCOMPARE(sources().entryList({QStringLiteral("*.qm")}, QDir::Files), QStringList());
        QVERIFY(QFileInfo(dataDirectory() + QStringLiteral("/translations")).isDir());
    }
};

QUILLOR_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
