// Empty conversation windows on a real X server: a private chat and a group with their
// headers, and a private chat in a dark skin. With QUILLOR_SCREENSHOT_DIR set, each is
// also saved there as a PNG for a person to look at.

#include "support/TestMain.h"

#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "support/TestSkin.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

namespace {
// The window as it paints itself; pixels are checked on this, since other tests' windows
// may cover it on the shared X server.
QImage painted(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Saves what the X server shows of the window when a folder for screenshots is named.
void keep(QWidget *window, const QString &name, QImage (*transform)(const QImage &) = nullptr)
{
    const QString dir = qEnvironmentVariable("QUILLOR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(200); // until the X server shows the last repaint
    QImage image = window->screen()->grabWindow(window->winId()).toImage();
    if (transform)
        image = transform(image);
    QDir().mkpath(dir);
    QVERIFY(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// The top-left corner of the frame below a 20-pixel menu bar, eight times as large.
QImage cornerZoom(const QImage &image)
{
    return image.copy(0, 20 + 34, 16, 16).scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
}

class TestChatScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(ChatFixture::useEnglish()); }

    void privateChat()
    {
        auto window = ChatFixture::shownWindow(QStringLiteral("1001"), QStringLiteral("Ben Example"));
        window->setContactStatus(0);
        window->setContactInfo(QStringLiteral("likes tea"));
        ChatWindowProbe probe(*window);
        keep(window.get(), QStringLiteral("private"));
        const QImage image = painted(window.get());
        const int M = probe.menuBar()->height();
        QCOMPARE(image.size(), QSize(400, 360));
        QCOMPARE(image.pixelColor(390, M + 10), QColor(1, 72, 178));
        QCOMPARE(image.pixelColor(3, M + 34 + 8), QColor(206, 222, 239));
        QCOMPARE(image.pixelColor(3, M + 34 + 4), QColor(1, 72, 178));
        QVERIFY(probe.nudgeButton()->isVisible());
    }

    void groupChat()
    {
        auto window = ChatFixture::shownWindow(QStringLiteral("-1001234567890"), QStringLiteral("Weekend plans"));
        window->setMembers(6, false);
        window->setOnlineMembers(2);
        ChatWindowProbe probe(*window);
        QCOMPARE(window->subtitle(), QStringLiteral("6 members, 2 online"));
        keep(window.get(), QStringLiteral("group"));
        const QImage image = painted(window.get());
        QCOMPARE(image.pixelColor(390, probe.menuBar()->height() + 10), QColor(1, 72, 178));
        QVERIFY(!probe.nudgeButton()->isVisible());
    }

    // Eight columns of emoticons, the last row holding seven.
    void emoticonPicker()
    {
        auto window = ChatFixture::shownWindow(QStringLiteral("1001"), QStringLiteral("Ben Example"));
        QMenu *menu = ChatWindowProbe(*window).emoticonButton()->menu();
        menu->popup(window->mapToGlobal(QPoint(8, 100)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        keep(menu, QStringLiteral("emoticon-picker"));
        const QList<QToolButton *> buttons = menu->findChildren<QToolButton *>();
        QCOMPARE(buttons.size(), 47);
        for (QToolButton *button : buttons)
            QVERIFY(button->isVisible());
        menu->close();
    }

    void readOnlyChannel()
    {
        auto window = ChatFixture::shownWindow(QStringLiteral("-1009876543210"), QStringLiteral("Quillor & Friends news"));
        window->setMembers(1500, true);
        window->setReadOnly(true);
        keep(window.get(), QStringLiteral("channel-read-only"));
        QVERIFY(!ChatWindowProbe(*window).input()->isVisible());
    }

    void darkSkin()
    {
        TestSkin::use(QStringLiteral("dark"), {{"ChatBackGroundColor", "30,30,30"}});
        auto window = ChatFixture::shownWindow(QStringLiteral("1001"), QStringLiteral("Ben Example"));
        window->setLastSeen(QJsonObject{{"@type", "userStatusRecently"}});
        window->setContactInfo(QStringLiteral("likes tea"));
        ChatWindowProbe probe(*window);
        keep(window.get(), QStringLiteral("private-dark"));
        keep(window.get(), QStringLiteral("private-dark-corner-x8"), cornerZoom);
        const QImage image = painted(window.get());
        const int M = probe.menuBar()->height();
        QCOMPARE(image.pixelColor(100, M + 40), QColor(30, 30, 30));
        QCOMPARE(image.pixelColor(390, M + 360 - M - 22 - probe.inputHeight() - 20), QColor(17, 49, 97));
    }
};

QUILLOR_TEST_MAIN(TestChatScreens)
#include "tst_chatscreens_x11.moc"
