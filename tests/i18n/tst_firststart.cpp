// The first start: with no settings yet, the language comes from the desktop, and the
// program finds its own translation and Qt's for it.

#include "support/TestMain.h"

#include "mainwindow/MainWindow.h"
#include "foundation/Settings.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {
// Carries the answer from the message handler, which is a plain function and can't capture
// anything, to the line the child prints.
bool s_translationMissed = false;

// Takes the place of Qt's own handler in the child, so the other messages are dropped. A matching
// message at any time before the line is built turns the last field from "found" to "missed".
void noticeMissedTranslation(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("no se pudo cargar")))
        s_translationMissed = true;
}

// Started again by desktopLanguage() with a desktop's environment and an empty home,
// this program opens the main window as a first start does, prints the language it
// stored, a text of its own and one of Qt's as they now read, and whether a
// translation failed to load; then it ends, before the test set-up replaces the
// environment.
const bool s_childRun = [] {
    // This runs while the program's globals are initialized, before main(). In the ordinary test
    // run the variable is unset, so the test goes on as usual.
    if (!qEnvironmentVariableIsSet("QUILLOR_TEST_FIRST_START"))
        return false;
    // QApplication keeps references to argc and argv, so both have to outlive it.
    static int argc = 1;
    static char name[] = "quillor";
    static char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // Installed before the window is made, since the translations are loaded while it starts up.
    qInstallMessageHandler(noticeMissedTranslation);
    {
        MainWindow window;
        Settings::setGroup(QStringLiteral("Settings"));
        // The empty default makes a language that was never stored show as an empty first field
        // instead of passing for a real code.
        const QString line = QStringList{Settings::readEntry(QStringLiteral("Language"), QString()),
                                         QCoreApplication::translate("MainWindow", "&File"),
                                         QCoreApplication::translate("QPlatformTheme", "Cancel"),
                                         s_translationMissed ? QStringLiteral("missed") : QStringLiteral("found")}
                                 .join(QLatin1Char('|'));
        std::fputs(line.toUtf8().constData(), stdout);
        std::fflush(stdout);
    }
    // Ends the process without going on to main(), where the child would run the tests itself.
    // _Exit() doesn't flush stdio, hence the fflush() above.
    std::_Exit(0);
}();
}

// Each row starts this same executable as a child and compares the one line it prints: stored
// language, own text, Qt's text, and found or missed.
class TestFirstStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void desktopLanguage_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("expected");

        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "de|&Datei|Abbrechen|found";
        QTest::newRow("Mexican Spanish") << QStringList{"LANG=es_MX.UTF-8"} << "es_419|&Archivo|Cancelar|found";
        QTest::newRow("Japanese") << QStringList{"LANG=ja_JP.UTF-8"} << "ja|ファイル(&F)|キャンセル|found";
        // LC_MESSAGES outranks LANG, so Russian must win over the English beside it; the Hong Kong
        // row does the same with LANGUAGE.
        QTest::newRow("Russian") << QStringList{"LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"}
                                 << "ru|&Файл|Отмена|found";
        QTest::newRow("Valencian") << QStringList{"LANG=ca_ES.UTF-8@valencia"} << "va|&Fitxer|Cancel·la|found";
        QTest::newRow("Catalan") << QStringList{"LANG=ca_ES.UTF-8"} << "cat|&Fitxer|Cancel·la|found";
        QTest::newRow("Portuguese of Portugal") << QStringList{"LC_ALL=pt_PT.UTF-8"} << "pt_BR|&Arquivo|Cancelar|found";
        QTest::newRow("Galician") << QStringList{"LANG=gl_ES.UTF-8"} << "gl|&Ficheiro|Cancelar|found";
        QTest::newRow("Hong Kong") << QStringList{"LANGUAGE=zh_HK", "LANG=en_US.UTF-8"} << "zh_TW|檔案(&F)|取消|found";
        QTest::newRow("Vietnamese, no Qt translation") << QStringList{"LANG=vi_VN.UTF-8"} << "vi|&Tệp|Cancel|found";
        QTest::newRow("Indonesian by its old code") << QStringList{"LANGUAGE=in_ID"} << "id|&Berkas|Cancel|found";
        // With no Danish translation the program settles on English, and that counts as "found",
        // not "missed".
        QTest::newRow("a language without a file") << QStringList{"LANG=da_DK.UTF-8"} << "en|&File|Cancel|found";
    }

    void desktopLanguage()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, expected);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A variable inherited from the machine could outrank the row's own: an LC_ALL left in
        // place would beat LANG.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QLatin1String(name));
        // Splits at the first "=" only: "LANG=de_DE.UTF-8" gives the name LANG and the value
        // de_DE.UTF-8.
        for (const QString &variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        // A new directory for each row, so no language stored by an earlier row is found.
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("QUILLOR_TEST_FIRST_START"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        // Also false when the child could not be started, so the exit code and output are read
        // only from a child that ended.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), expected);
    }
};

QUILLOR_TEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
