/*
 * Checks the text and the location of the two files that start the program at login, a desktop
 * entry and a launch agent, without writing either. The expected bytes are spelled out in full, so
 * a change of spacing, order or escaping fails. execValue() is tested by itself first, and
 * desktopEntry() then shows its result in place; a program path that cannot be written gives an
 * empty result from both builders.
 */
#include "support/TestMain.h"

#include "options/Autostart.h"

// The start-at-login files, byte for byte.
class TestAutostart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paths()
    {
        QCOMPARE(Autostart::desktopEntryPath(QStringLiteral("/home/ada/.config")),
                 QStringLiteral("/home/ada/.config/autostart/quillor.desktop"));
        QCOMPARE(Autostart::launchAgentPath(QStringLiteral("/Users/ada")),
                 QStringLiteral("/Users/ada/Library/LaunchAgents/com.quillor.Quillor.plist"));
#ifndef Q_OS_MACOS
        // The two functions above work on the folder they are given; filePath() finds it by
        // itself, here .config in the home folder.
        QCOMPARE(Autostart::filePath(), QDir::homePath() + QStringLiteral("/.config/autostart/quillor.desktop"));
#endif
    }

    // The Exec value is one quoted argument. Inside the quotes " ` $ and \ take a
    // backslash, % is doubled, and then every backslash is doubled again for the
    // file's string escapes.
    void execValue_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/quillor" << "\"/usr/bin/quillor\"";
        QTest::newRow("space") << "/opt/My Apps/quillor" << "\"/opt/My Apps/quillor\"";
        // The quote becomes \" by the first rule, and doubling that backslash makes it \\" in the
        // file.
        QTest::newRow("double quote") << "/opt/a\"b/quillor" << "\"/opt/a\\\\\"b/quillor\"";
        // One backslash ends up as four: the quoting makes it two, the string escapes double both.
        QTest::newRow("backslash") << "/opt/back\\slash/quillor" << "\"/opt/back\\\\\\\\slash/quillor\"";
        QTest::newRow("dollar") << "/opt/dollar $HOME/quillor" << "\"/opt/dollar \\\\$HOME/quillor\"";
        QTest::newRow("backtick") << "/opt/tick `id`/quillor" << "\"/opt/tick \\\\`id\\\\`/quillor\"";
        QTest::newRow("percent") << "/opt/100%/quillor %f" << "\"/opt/100%%/quillor %%f\"";
        // Inside the quotes these characters have no special meaning, so they pass through
        // unchanged.
        QTest::newRow("shell characters") << "/opt/it's; rm -rf ~ & x|y/quillor"
                                          << "\"/opt/it's; rm -rf ~ & x|y/quillor\"";
        QTest::newRow("equals and hash") << "/opt/a=b #c/quillor" << "\"/opt/a=b #c/quillor\"";
        QTest::newRow("not ASCII") << QStringLiteral("/home/zo\u00eb/\u65e5\u672c/quillor")
                                   << QStringLiteral("\"/home/zo\u00eb/\u65e5\u672c/quillor\"");
    }

    void execValue()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(Autostart::execValue(program), exec);
    }

    void desktopEntry()
    {
        QCOMPARE(Autostart::desktopEntry(QStringLiteral("/opt/My Apps/quillor")),
                 QByteArray("[Desktop Entry]\n"
                            "Type=Application\n"
                            "Name=Quillor\n"
                            "Exec=\"/opt/My Apps/quillor\"\n"
                            "X-GNOME-Autostart-enabled=true\n"));
        // The file is UTF-8: U+00EB becomes the two bytes C3 AB.
        QCOMPARE(Autostart::desktopEntry(QStringLiteral("/home/zo\u00eb/quillor")),
                 QByteArray("[Desktop Entry]\nType=Application\nName=Quillor\nExec=\"/home/zo\xc3\xab/quillor\"\n"
                            "X-GNOME-Autostart-enabled=true\n"));
    }

    // A control character cannot be written safely into either file: nothing is.
    void refused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("empty") << QString();
        // Written raw, the line feed would end the Exec line and start a second one.
        QTest::newRow("line feed") << "/opt/a\nExec=evil/quillor";
        QTest::newRow("carriage return") << "/opt/a\rb/quillor";
        QTest::newRow("tab") << "/opt/a\tb/quillor";
        QTest::newRow("escape") << "/opt/a\x1b[0m/quillor";
        QTest::newRow("delete") << "/opt/a\x7f/quillor";
        // U+0085 is a control character above ASCII, so a test for codes below 32 and for 127
        // would miss it.
        QTest::newRow("next line") << QStringLiteral("/opt/a\u0085b/quillor");
    }

    void refused()
    {
        QFETCH(QString, program);
        // Refusal is reported as an empty result, so a caller has to check for that before writing
        // a file.
        QVERIFY(Autostart::desktopEntry(program).isEmpty());
        QVERIFY(Autostart::launchAgent(program).isEmpty());
    }

    // Seven lines; the path HTML-escaped.
    void launchAgent()
    {
        // The path is an array element of its own, so its spaces need no quoting and the Exec
        // rules do not apply. The & < > and " become entities, and the & has to be replaced first,
        // or those of the other entities would be escaped again.
        QCOMPARE(Autostart::launchAgent(QStringLiteral("/Applications/Q&A <1> \"x\".app/Contents/MacOS/Quillor")),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                            "<plist version=\"1.0\"><dict>\n"
                            "  <key>Label</key><string>com.quillor.Quillor</string>\n"
                            "  <key>ProgramArguments</key><array><string>"
                            "/Applications/Q&amp;A &lt;1&gt; &quot;x&quot;.app/Contents/MacOS/Quillor"
                            "</string></array>\n"
                            "  <key>RunAtLoad</key><true/>\n"
                            "</dict></plist>\n"));
    }
};

QUILLOR_TEST_MAIN(TestAutostart)
#include "tst_autostart.moc"
