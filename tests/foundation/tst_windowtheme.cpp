/*
 * Follows a skin from its skin.conf text to the running application: the skin gives a theme name,
 * the theme gives a style, and apply() puts style, palette, style sheet and font on QApplication.
 * The lookup tests use skins written by initTestCase or by the row itself, and palettes and style
 * sheet are first checked on their own. applySequence then changes the application row by row, so
 * its rows depend on their order and on the fusion style that initTestCase asserts. Qt Test runs
 * the slots in the order they are declared.
 */
#include "support/TestMain.h"

#include "SkinFixture.h"
#include "foundation/DataDirectory.h"
#include "foundation/WindowTheme.h"

#include <QFile>
#include <QFontDatabase>
#include <QStyle>

// Started with the offscreen platform's own style, "fusion".
class TestWindowTheme : public QObject
{
    Q_OBJECT

private:
    SkinFixture *m_skins = nullptr;
    // The default and skin pairs differ in colours, font size and weight, so applySequence can
    // tell which of them the application took.
    QPalette m_defaultPalette;
    QFont m_defaultFont;
    QPalette m_skinPalette;
    QFont m_skinFont;

    static QString styleName() { return QApplication::style()->name().toLower(); }
    static QColor appColor(QPalette::ColorGroup group, QPalette::ColorRole role)
    {
        return QApplication::palette().color(group, role);
    }

    // A palette whose checked roles are all set, so the application keeps them.
    static QPalette solidPalette(const QColor &color)
    {
        QPalette palette;
        int shade = 0;
        // The factor runs 100, 110, 120, 130 through the list, so the checked roles get different
        // colours: from 200,100,50 Window keeps the colour and Base becomes about 220,110,55. A
        // colour that lands under the wrong role then fails the comparison.
        for (QPalette::ColorRole role :
            { QPalette::Window, QPalette::Base, QPalette::Highlight, QPalette::Text })
            palette.setColor(QPalette::All, role, color.lighter(100 + 10 * shade++));
        // Has to follow the loop, which writes Text for all groups and would overwrite this shade.
        // Active and disabled text now differ, so mixing up the groups shows.
        palette.setColor(QPalette::Disabled, QPalette::Text, color.darker(150));
        return palette;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This text names classic on purpose: the tests expect "none" for the default skin and
        // "skin" for an empty skin.conf, so a lookup that wrongly used this line would show.
        m_skins = new SkinFixture("WindowTheme=classic\nBorderColor=1,72,178\n");
        m_skins->addSkin(QStringLiteral("classic"), "WindowTheme=classic\n");
        m_skins->addSkin(QStringLiteral("xp"), "WindowTheme=xp\n");
        // Without a WindowTheme line the theme is "skin", the case where the skin's own palette
        // and font are used.
        m_skins->addSkin(QStringLiteral("skinned"), "BackGroundColor=1,2,3\n");
        m_skins->addSkin(QStringLiteral("mac"), "WindowTheme=macos\n");
        m_defaultPalette = solidPalette(QColor(1, 2, 3));
        m_defaultFont = QFont(QStringLiteral("DejaVu Sans"), 15);
        m_skinPalette = solidPalette(QColor(200, 100, 50));
        m_skinFont = QFont(QStringLiteral("DejaVu Sans"), 13, 700);
        // The later rows spell the start-up style as "fusion", so they hold only if the
        // application began with it.
        QCOMPARE(styleName(), QStringLiteral("fusion"));
    }

    void cleanupTestCase() { delete m_skins; }

    // Together the rows fix the rule: the key must open the line in its exact capitals, the value
    // is trimmed and compared without regard to capitals, and the first line with a known value
    // wins. Anything else gives "skin".
    void themeOf_data()
    {
        QTest::addColumn<QByteArray>("skinConf"); // "-": no skin.conf at all
        QTest::addColumn<QString>("theme");

        QTest::newRow("capitals and spaces") << QByteArray("A=1\nWindowTheme= XP \n") << "xp";
        QTest::newRow("space before the key") << QByteArray(" WindowTheme=xp\n") << "skin";
        QTest::newRow("key in other capitals") << QByteArray("windowtheme=xp\n") << "skin";
        QTest::newRow("invalid value passed over")
            << QByteArray("WindowTheme=fancy\nWindowTheme=classic\n") << "classic";
        QTest::newRow("first valid line wins")
            << QByteArray("WindowTheme=macos\nWindowTheme=none\n") << "macos";
        QTest::newRow("carriage return") << QByteArray("WindowTheme=none\r\n") << "none";
        QTest::newRow("no line") << QByteArray("BorderColor=1,2,3\n") << "skin";
        QTest::newRow("default skin not consulted") << QByteArray("") << "skin";
        QTest::newRow("no skin.conf") << QByteArray("-") << "skin";
    }

    void themeOf()
    {
        QFETCH(QByteArray, skinConf);
        QFETCH(QString, theme);
        // Each row gets a skin of its own, such as "of-no line", so it cannot pick up a skin.conf
        // left by another row.
        const QString name = QStringLiteral("of-%1").arg(QTest::currentDataTag());
        const QString folder = m_skins->addUserSkin(name, skinConf);
        // The file is written first and then removed, which leaves a skin folder that exists but
        // has no skin.conf. That differs from the "missing" skin in themeOfSpecialSkins, which was
        // never added.
        if (skinConf == "-")
            QVERIFY(QFile::remove(folder + QStringLiteral("/skin.conf")));
        QCOMPARE(WindowTheme::of(name), theme);
    }

    void themeOfSpecialSkins()
    {
        // The default skin is "none" whatever its file says.
        QCOMPARE(WindowTheme::of(QStringLiteral("default")), QStringLiteral("none"));
        QCOMPARE(WindowTheme::of(QStringLiteral("missing")), QStringLiteral("skin"));
        SkinFixture::choose(QStringLiteral("xp"));
        QCOMPARE(WindowTheme::current(), QStringLiteral("xp"));
    }

    // Only classic, xp and skin name a style of their own; the others, even an unknown theme, fall
    // back to the start-up style. Both are "fusion" in this run; in TestWindowThemeStartup, which
    // starts with "windows", they part.
    void styleForTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("style");
        QTest::newRow("classic") << "classic"
                                 << "windows";
        QTest::newRow("xp") << "xp"
                            << "fusion";
        QTest::newRow("skin") << "skin"
                              << "fusion";
        QTest::newRow("macos: start-up style") << "macos"
                                               << "fusion";
        QTest::newRow("none: start-up style") << "none"
                                              << "fusion";
        QTest::newRow("other: start-up style") << "other"
                                               << "fusion";
    }

    void styleForTheme()
    {
        QFETCH(QString, theme);
        QFETCH(QString, style);
        QCOMPARE(WindowTheme::styleForTheme(theme), style);
    }

    void palettes()
    {
        const QPalette classic = WindowTheme::classicPalette();
        // These colours must be the same in all three groups. Roles whose colour depends on the
        // group, such as Text, are checked after the loop.
        for (QPalette::ColorGroup group :
            { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            QCOMPARE(classic.color(group, QPalette::Window), QColor(0xd4, 0xd0, 0xc8));
            QCOMPARE(classic.color(group, QPalette::Highlight), QColor(0x0a, 0x24, 0x6a));
            QCOMPARE(classic.color(group, QPalette::ToolTipBase), QColor(0xff, 0xff, 0xe1));
            QCOMPARE(classic.color(group, QPalette::Shadow), QColor(0x40, 0x40, 0x40));
            QCOMPARE(classic.color(group, QPalette::PlaceholderText), QColor(0x80, 0x80, 0x80));
        }
        QCOMPARE(classic.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        QCOMPARE(classic.color(QPalette::Disabled, QPalette::Text), QColor(0x80, 0x80, 0x80));
        QCOMPARE(classic.color(QPalette::Disabled, QPalette::ButtonText), QColor(0x80, 0x80, 0x80));

        const QPalette xp = WindowTheme::xpPalette();
        for (QPalette::ColorGroup group :
            { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            QCOMPARE(xp.color(group, QPalette::Window), QColor(0xec, 0xe9, 0xd8));
            QCOMPARE(xp.color(group, QPalette::Button), QColor(0xec, 0xe9, 0xd8));
            QCOMPARE(xp.color(group, QPalette::Midlight), QColor(0xf5, 0xf4, 0xea));
            QCOMPARE(xp.color(group, QPalette::Dark), QColor(0xac, 0xa8, 0x99));
            QCOMPARE(xp.color(group, QPalette::Highlight), QColor(0x31, 0x6a, 0xc5));
            // Kept from the classic palette.
            QCOMPARE(xp.color(group, QPalette::AlternateBase), QColor(0xf4, 0xf3, 0xee));
        }
        QCOMPARE(xp.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
        // Disabled text takes the xp palette's Dark colour, ac a8 99, and not the 80 80 80 of the
        // classic palette.
        QCOMPARE(xp.color(QPalette::Disabled, QPalette::WindowText), QColor(0xac, 0xa8, 0x99));
    }

    void xpSheet()
    {
        const QString sheet = WindowTheme::xpStyleSheet();
        QVERIFY(sheet.startsWith(QStringLiteral("\nQDialog QPushButton {\n")));
        QVERIFY(sheet.contains(QStringLiteral("image: url(%1);")
                                   .arg(dataPath(QStringLiteral("skins/default/check-xp.svg")))));
        QVERIFY(sheet.contains(QStringLiteral("QDialog QSpinBox::up-arrow { image: url(%1);")
                                   .arg(dataPath(QStringLiteral("skins/default/spin-up.svg")))));
        QCOMPARE(sheet.count(dataPath(QStringLiteral("skins/default/spin-down.svg"))), 1);
        // A percent sign left in the sheet would point to a placeholder such as %1 that was not
        // filled in. This also needs a data path without a percent sign.
        QVERIFY(!sheet.contains(QLatin1Char('%')));
        // The same colour as ToolTipBase in the classic palette.
        QVERIFY(sheet.contains(QStringLiteral("QToolTip { background: #ffffe1;")));
    }

    // One run through the themes, in order: each step starts where the last ended.
    void applySequence_data()
    {
        QTest::addColumn<QString>("skin");
        // Compared only in rows without a sheet. In the xp rows it tells the reader which style
        // lies beneath.
        QTest::addColumn<QString>("style");
        // What needsRestart() must say after apply(): true when the theme wants another style than
        // the one still running.
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<QString>("palette"); // default, skin, classic, xp
        QTest::addColumn<QString>("font"); // default, skin, classic

        QTest::newRow("skin theme keeps fusion") << "skinned"
                                                 << "fusion" << false << false << "skin"
                                                 << "skin";
        QTest::newRow("xp keeps fusion, sets sheet") << "xp"
                                                     << "fusion" << false << true << "xp"
                                                     << "classic";
        // Applying the same theme twice must change nothing.
        QTest::newRow("xp again") << "xp"
                                  << "fusion" << false << true << "xp"
                                  << "classic";
        // Fusion has to reappear once the sheet is gone. No skin font is passed from the second
        // row on, so the skin theme falls back to the default font here.
        QTest::newRow("leaving xp clears the sheet, still fusion")
            << "skinned"
            << "fusion" << false << false << "skin"
            << "default";
        QTest::newRow("back to xp") << "xp"
                                    << "fusion" << false << true << "xp"
                                    << "classic";
        // Leaving the start-up style works at once, so no restart is asked for.
        QTest::newRow("classic switches to windows, clears sheet")
            << "classic"
            << "windows" << false << false << "classic"
            << "classic";
        // The default skin has the theme "none", which wants the start-up style, fusion. The
        // application stays on windows until a restart, but palette and font change at once.
        QTest::newRow("default skin cannot switch back") << "default"
                                                         << "windows" << true << false << "default"
                                                         << "default";
        QTest::newRow("skin theme wants the start-up style") << "skinned"
                                                             << "windows" << true << false << "skin"
                                                             << "default";
        QTest::newRow("macos follows the defaults") << "mac"
                                                    << "windows" << true << false << "default"
                                                    << "default";
        // The restart flag goes back to false because the wanted style, windows, is the running
        // one: it follows the current choice and does not stick.
        QTest::newRow("classic again needs no restart") << "classic"
                                                        << "windows" << false << false << "classic"
                                                        << "classic";
    }

    void applySequence()
    {
        QFETCH(QString, skin);
        QFETCH(QString, style);
        QFETCH(bool, restart);
        QFETCH(bool, sheet);
        QFETCH(QString, palette);
        QFETCH(QString, font);

        // Must come before apply(), which gets no skin name and works from the chosen skin.
        SkinFixture::choose(skin);
        // The row's name decides this: only "skin theme keeps fusion" matches, while "skin theme
        // wants the start-up style" does not. Renaming the first row would change what it tests.
        const bool useSkinFont = QByteArray(QTest::currentDataTag()).startsWith("skin theme keeps");
        WindowTheme::apply(m_defaultPalette, m_defaultFont, m_skinPalette,
            useSkinFont ? std::optional<QFont>(m_skinFont) : std::nullopt);

        // With a style sheet the application's style is the sheet's wrapper, which has
        // no name; the next step without a sheet shows the style beneath.
        if (!sheet)
            QCOMPARE(styleName(), style);
        QCOMPARE(WindowTheme::needsRestart(), restart);
        QCOMPARE(qApp->styleSheet(), sheet ? WindowTheme::xpStyleSheet() : QString());

        // The last branch takes any other word, so a misspelt palette name in a row is compared
        // with the xp palette.
        const QPalette expectedPalette = palette == QLatin1String("default") ? m_defaultPalette
            : palette == QLatin1String("skin")                               ? m_skinPalette
            : palette == QLatin1String("classic") ? WindowTheme::classicPalette()
                                                  : WindowTheme::xpPalette();
        // The same four roles that solidPalette sets. Roles left unset there may be filled in by
        // the application, so they are not compared.
        for (QPalette::ColorRole role :
            { QPalette::Window, QPalette::Base, QPalette::Highlight, QPalette::Text }) {
            QCOMPARE(
                appColor(QPalette::Active, role), expectedPalette.color(QPalette::Active, role));
            QCOMPARE(appColor(QPalette::Disabled, role),
                expectedPalette.color(QPalette::Disabled, role));
        }

        const QFont expectedFont = font == QLatin1String("default") ? m_defaultFont
            : font == QLatin1String("skin")                         ? m_skinFont
                                                                    : WindowTheme::classicFont();
        // Size and weight do the telling apart, since the default and skin fonts share a family:
        // 15 points at normal weight against 13 points at 700.
        QCOMPARE(QApplication::font().family(), expectedFont.family());
        QCOMPARE(QApplication::font().pointSize(), expectedFont.pointSize());
        QCOMPARE(QApplication::font().weight(), expectedFont.weight());
    }

    // classicFont() depends on the fonts installed, so only one outcome is pinned down: DejaVu
    // Sans at 9 points when neither Tahoma nor Verdana is there. On other machines the test is
    // skipped, not failed.
    void classicFontChoice()
    {
        const QStringList families = QFontDatabase::families();
        if (families.contains(QStringLiteral("Tahoma"))
            || families.contains(QStringLiteral("Verdana")))
            QSKIP("a preferred family is installed here");
        if (!families.contains(QStringLiteral("DejaVu Sans")))
            QSKIP("DejaVu Sans is not installed");
        const QFont font = WindowTheme::classicFont();
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(font.pointSize(), 9);
    }
};

QUILLOR_TEST_MAIN(TestWindowTheme)
#include "tst_windowtheme.moc"
