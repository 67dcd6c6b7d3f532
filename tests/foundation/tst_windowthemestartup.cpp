/*
 * Walks one application through a series of skins after a start with the "windows" style, and
 * checks needsRestart() both before and after each apply(). The application's style carries over
 * from row to row, so the rows only hold in this order. They show that fusion can replace the
 * start-up style at once, while the way back needs a restart.
 */
#include "support/TestMain.h"

#include "SkinFixture.h"
#include "foundation/WindowTheme.h"

#include <QStyle>

// Started with the "windows" style, as a desktop whose own style is not "fusion".
class TestWindowThemeStartup : public QObject
{
    Q_OBJECT

private:
    SkinFixture *m_skins = nullptr;

    static QString styleName() { return QApplication::style()->name().toLower(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before any use of WindowTheme, so that "windows" counts as the start-up style.
        QApplication::setStyle(QStringLiteral("windows"));
        QCOMPARE(styleName(), QStringLiteral("windows"));
        m_skins = new SkinFixture();
        m_skins->addSkin(QStringLiteral("skinned"), "BorderColor=1,1,1\n");
        m_skins->addSkin(QStringLiteral("classic"), "WindowTheme=classic\n");
        m_skins->addSkin(QStringLiteral("xp"), "WindowTheme=xp\n");
    }

    void cleanupTestCase() { delete m_skins; }

    void sequence_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("restartBefore");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("restartAfter");

        QTest::newRow("default skin: nothing to do") << "default" << false << "windows" << false;
        QTest::newRow("classic is the start-up style") << "classic" << false << "windows" << false;
        // True before and false after: apply() itself makes the switch that was pending.
        QTest::newRow("skin theme switches to fusion") << "skinned" << true << "fusion" << false;
        QTest::newRow("xp stays on fusion") << "xp" << false << "" << false;
        QTest::newRow("default skin keeps fusion") << "default" << true << "fusion" << true;
        // Classic wants "windows" by name, yet that is also the start-up style, so fusion stays
        // and the restart remains due.
        QTest::newRow("classic cannot switch back") << "classic" << true << "fusion" << true;
        QTest::newRow("skin theme again") << "skinned" << false << "fusion" << false;
    }

    void sequence()
    {
        QFETCH(QString, skin);
        QFETCH(bool, restartBefore);
        QFETCH(QString, style);
        QFETCH(bool, restartAfter);
        SkinFixture::choose(skin);
        QCOMPARE(WindowTheme::needsRestart(), restartBefore);
        // Palettes and fonts are not checked here, so the current ones serve as both default and
        // skin values.
        WindowTheme::apply(
            QApplication::palette(), QApplication::font(), QApplication::palette(), std::nullopt);
        // Empty: a style sheet is set, whose wrapper style has no name.
        QCOMPARE(styleName(), style);
        QCOMPARE(WindowTheme::needsRestart(), restartAfter);
    }
};

QUILLOR_TEST_MAIN(TestWindowThemeStartup)
#include "tst_windowthemestartup.moc"
