/*
 * Checks how the program's language is chosen from desktop language tags and locale variables, and
 * how the chosen code leads to a locale name, a toolkit translation and the directories searched
 * for it. The choice rows hand tags and an environment text straight to the chooser, so the
 * machine's own settings play no part. The system route needs a fresh process for each row: the
 * parent sets the locale variables and a marker, starts its own executable again and compares what
 * that child prints.
 */
#include "support/TestMain.h"

#include "foundation/DataDirectory.h"
#include "foundation/Language.h"

#include <QLibraryInfo>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

namespace {
// Started again by systemChoice() with a chosen environment, this program prints the
// language the desktop's settings give and ends, before the test set-up replaces the
// environment.
const bool s_childRun = [] {
    // An ordinary run has no marker, so this returns false and the tests go ahead. The work sits
    // in a static initialiser because that runs ahead of main().
    if (!qEnvironmentVariableIsSet("QUILLOR_TEST_PRINT_LANGUAGE"))
        return false;
    std::fputs(Language::fromSystem().toUtf8().constData(), stdout);
    // _Exit() runs no exit handlers and need not flush stdio, so without this the code could stay
    // in the buffer and the parent would read an empty string.
    std::fflush(stdout);
    // Status 0 is what systemChoice() checks. Returning instead would let the child go on to the
    // whole test run.
    std::_Exit(0);
}();
}

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tags stand in order of preference. The environment text is filled in just for the rows
    // about the Valencian modifier.
    void choice_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("expected");

        QTest::newRow("first tag decides") << QStringList { "fr-CA", "en-US" } << ""
                                           << "fr";
        // The table holds a single Portuguese entry, so both regions end at pt_BR.
        QTest::newRow("portuguese of portugal") << QStringList { "pt-PT" } << ""
                                                << "pt_BR";
        QTest::newRow("portuguese of brazil") << QStringList { "pt-BR" } << ""
                                              << "pt_BR";
        // A Spanish region other than Spain leads to es_419, while the plain tag and es-ES below
        // stay with es.
        QTest::newRow("mexican spanish") << QStringList { "es-MX" } << ""
                                         << "es_419";
        QTest::newRow("spanish 419") << QStringList { "es-419" } << ""
                                     << "es_419";
        QTest::newRow("plain es") << QStringList { "es" } << ""
                                  << "es";
        QTest::newRow("spain") << QStringList { "es-ES" } << ""
                               << "es";
        // Neither letter case nor the separator may matter: ES_es has to give the same answer as
        // es-ES.
        QTest::newRow("spain, underscore and capitals") << QStringList { "ES_es" } << ""
                                                        << "es";
        QTest::newRow("simplified chinese") << QStringList { "zh-Hans-CN" } << ""
                                            << "zh_CN";
        QTest::newRow("plain zh") << QStringList { "zh" } << ""
                                  << "zh_CN";
        QTest::newRow("traditional script") << QStringList { "zh-Hant-TW" } << ""
                                            << "zh_TW";
        QTest::newRow("hong kong") << QStringList { "zh-HK" } << ""
                                   << "zh_TW";
        // The region outranks the script: Hans alone would mean zh_CN, as in zh-Hans-CN above, but
        // HK turns the answer to zh_TW.
        QTest::newRow("simplified in hong kong") << QStringList { "zh-Hans-HK" } << ""
                                                 << "zh_TW";
        QTest::newRow("macau") << QStringList { "zh_MO" } << ""
                               << "zh_TW";
        QTest::newRow("catalan") << QStringList { "ca-ES" } << ""
                                 << "cat";
        QTest::newRow("valencian tag") << QStringList { "ca-ES-valencia" } << ""
                                       << "va";
        // The tag alone would give cat, as in the "catalan" row. The modifier makes it va, and is
        // found despite the capitals and the blanks around the text.
        QTest::newRow("valencian environment")
            << QStringList { "ca-ES" } << "  ca_ES.UTF-8@VALENCIA "
            << "va";
        QTest::newRow("valencia in environment only matters for catalan")
            << QStringList { "de-DE" } << "ca_ES@valencia "
            << "de";
        QTest::newRow("old indonesian code") << QStringList { "in-ID" } << ""
                                             << "id";
        // Danish is not in the table, so the search moves on to de-AT, whose base de is.
        QTest::newRow("unknown first, next decides") << QStringList { "da-DK", "de-AT" } << ""
                                                     << "de";
        QTest::newRow("only unknown") << QStringList { "da-DK", "C" } << ""
                                      << "en";
        // The environment text can refine a Catalan tag but cannot choose a language by itself, so
        // no tags means the fallback en.
        QTest::newRow("empty list") << QStringList {} << "ca_ES@valencia "
                                    << "en";
        // The program's own code for Catalan is not a language tag: cat is skipped although the
        // table holds it, and the next tag decides. The code va, in the row below, is accepted.
        QTest::newRow("code cat as tag passed over") << QStringList { "cat", "it" } << ""
                                                     << "it";
        QTest::newRow("valencian code as base") << QStringList { "va" } << ""
                                                << "va";
        QTest::newRow("two-part codes never by base") << QStringList { "zh_cn" } << ""
                                                      << "zh_CN";
        QTest::newRow("korean") << QStringList { "ko-KR" } << ""
                                << "ko";
        QTest::newRow("galician") << QStringList { "gl" } << ""
                                  << "gl";
    }

    // Calls the form that takes both inputs as arguments; systemChoice() covers the one that finds
    // them itself.
    void choice()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        QCOMPARE(Language::fromSystem(languages, environment), expected);
    }

    void systemChoice_data()
    {
        // Each entry is a NAME=value pair placed in the child's environment.
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("expected");

        QTest::newRow("LANG") << QStringList { "LANG=fr_CA.UTF-8" } << "fr";
        QTest::newRow("C locale") << QStringList { "LANG=C.UTF-8" } << "en";
        // LANGUAGE is a colon-separated list and comes before LANG: da_DK is passed over, de_DE
        // gives de, and the English of LANG is not reached.
        QTest::newRow("LANGUAGE list, unknown first")
            << QStringList { "LANGUAGE=da_DK:de_DE", "LANG=en_US.UTF-8" } << "de";
        QTest::newRow("LC_ALL over LANG")
            << QStringList { "LC_ALL=es_MX.UTF-8", "LANG=de_DE.UTF-8" } << "es_419";
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList { "LC_MESSAGES=pt_PT.UTF-8", "LANG=de_DE.UTF-8" } << "pt_BR";
        QTest::newRow("catalan") << QStringList { "LANG=ca_ES.UTF-8" } << "cat";
        QTest::newRow("valencian modifier in LANG")
            << QStringList { "LANG=ca_ES.UTF-8@valencia" } << "va";
        // LANG carries no modifier here, so va can come only from the variable that sets the
        // message language.
        QTest::newRow("valencian modifier in LC_MESSAGES")
            << QStringList { "LC_MESSAGES=ca_ES@valencia", "LANG=ca_ES.UTF-8" } << "va";
        QTest::newRow("traditional chinese") << QStringList { "LANGUAGE=zh_HK" } << "zh_TW";
    }

    void systemChoice()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, expected);
        // Starts from the real environment so that the child keeps what it needs to run, then
        // drops the four locale variables, or the machine's own language could decide a row that
        // leaves one of them unset.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
            environment.remove(QLatin1String(name));
        // Splits at the first = and keeps the rest whole: LANG=ca_ES.UTF-8@valencia gives the name
        // LANG and the value ca_ES.UTF-8@valencia.
        for (const QString &variable : variables)
            environment.insert(
                variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        // The marker has to be set before the start. Without it the child would run these tests
        // itself, and this one would start further children.
        environment.insert(QStringLiteral("QUILLOR_TEST_PRINT_LANGUAGE"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        // False after 20 seconds or when the child could not be started, so a hanging child fails
        // the row instead of blocking the run.
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitCode(), 0);
        // The child writes the bare code without a line feed, so the output is compared as it is.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), expected);
    }

    void table()
    {
        const QList<QPair<QString, QString>> languages = Language::available();
        QStringList codes;
        for (const auto &language : languages)
            codes.append(language.first);
        // Compares the order as well as the content; the name checks below go by position in this
        // list.
        QCOMPARE(codes,
            (QStringList { "id", "cat", "de", "en", "es", "es_419", "fr", "gl", "it", "nl", "pl",
                "pt_BR", "sv", "vi", "tr", "va", "ru", "ja", "zh_CN", "zh_TW", "ko" }));
        // Positions count from 0, so 1 is cat and 20 is ko. value() gives an empty pair beyond the
        // end, which fails the comparison rather than reading outside the list.
        QCOMPARE(languages.value(1).second, QStringLiteral("Català"));
        QCOMPARE(languages.value(5).second, QStringLiteral("Español (Latinoamérica)"));
        QCOMPARE(languages.value(13).second, QStringLiteral("Tiếng Việt"));
        QCOMPARE(languages.value(16).second, QStringLiteral("Русский"));
        QCOMPARE(languages.value(20).second, QStringLiteral("한국어"));
    }

    void names_data()
    {
        // An empty qt column means that no toolkit translation is named for the code.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("qt");
        QTest::newRow("cat") << "cat"
                             << "ca_ES"
                             << "ca";
        QTest::newRow("va shares catalan") << "va"
                                           << "ca_ES"
                                           << "ca";
        // Locale and toolkit translation are looked up separately: Galician keeps its own locale,
        // gl_ES, but borrows the Spanish toolkit texts.
        QTest::newRow("gl uses spanish") << "gl"
                                         << "gl_ES"
                                         << "es";
        QTest::newRow("es_419") << "es_419"
                                << "es_419"
                                << "es";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "pt_BR"
                               << "pt_BR";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "zh_TW"
                               << "zh_TW";
        QTest::newRow("ko") << "ko"
                            << "ko_KR"
                            << "ko";
        QTest::newRow("id has no toolkit translation") << "id"
                                                       << "id_ID"
                                                       << "";
        QTest::newRow("vi has no toolkit translation") << "vi"
                                                       << "vi_VN"
                                                       << "";
        // Anything that is not an exact code from the table falls back to en_GB with no toolkit
        // translation, as the rows below show for wrong case and for an empty code.
        QTest::newRow("unknown code") << "xx"
                                      << "en_GB"
                                      << "";
        QTest::newRow("case matters") << "DE"
                                      << "en_GB"
                                      << "";
        // The name ca is what qtName() returns for cat and va; it is not accepted as input.
        QTest::newRow("ca is not a code") << "ca"
                                          << "en_GB"
                                          << "";
        QTest::newRow("empty") << ""
                               << "en_GB"
                               << "";
    }

    void names()
    {
        QFETCH(QString, code);
        QFETCH(QString, locale);
        QFETCH(QString, qt);
        QCOMPARE(Language::localeName(code), locale);
        QCOMPARE(Language::qtName(code), qt);
    }

    void qtTranslationsProgramFirst()
    {
        const QStringList directories = Language::qtTranslationDirectories();
        // The list is compared in order, so the program's own directory has to come before the
        // toolkit's.
        QCOMPARE(directories,
            (QStringList { dataPath(QStringLiteral("translations")),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath) }));
    }
};

QUILLOR_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
