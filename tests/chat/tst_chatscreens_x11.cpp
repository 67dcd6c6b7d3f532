// Conversation windows on a real X server: a private chat and a group with their
// headers, a private chat in a dark skin, a bot's command list and the delete dialog. With QUILLOR_SCREENSHOT_DIR set, each is
// also saved there as a PNG for a person to look at.

#include "support/TestMain.h"

#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "support/TestSettings.h"
#include "support/TestSkin.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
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
    // Each window in the default skin unless it names another.
    void init() { TestSettings::put(QStringLiteral("Skin"), QStringLiteral("default")); }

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

    // A conversation with a bot whose commands complete what the user types.
    void commandList()
    {
        auto window = ChatFixture::shownWindow(QStringLiteral("1004"), QStringLiteral("Quiz Bot"), QSize(420, 400));
        window->setLastSeen(QJsonObject{{"@type", "bot"}});
        window->setHistory(QJsonArray{
            QJsonObject{{"id", 1048576}, {"nombre", "Ada Test"}, {"texto", "/start"}, {"saliente", true},
                        {"fecha", 1709543100}},
            QJsonObject{{"id", 2097152}, {"nombre", "Quiz Bot"},
                        {"texto", "Welcome! Type /quiz for a question or /stats for your score."},
                        {"fecha", 1709543103}},
        });
        auto command = [](const char *name, const char *description) {
            return QJsonObject{{"command", name}, {"description", description}};
        };
        window->setCommands(QJsonArray{command("/start", "Start the bot"), command("/quiz", "A new question"),
                                       command("/stats", "Your score so far"), command("/stop", ""),
                                       command("/help", "What the bot can do")});
        ChatWindowProbe probe(*window);
        QTest::keyClicks(probe.input(), QStringLiteral("/st"));
        QListWidget *list = probe.commandList();
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 3);
        keep(window.get(), QStringLiteral("command-list"));
        const QImage image = painted(window.get());
        // The list stands over the toolbar strip, its first row current.
        const QRect first = list->visualItemRect(list->item(0)).translated(list->viewport()->mapTo(window.get(), QPoint()));
        QCOMPARE(image.pixelColor(first.right() - 2, first.center().y()),
                 list->palette().color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(list->geometry().bottom(), probe.input()->y() - 2);
    }

    // The question before a message is deleted, both ways allowed.
    void deleteDialog()
    {
        auto window = ChatFixture::shownWindow(QStringLiteral("1001"), QStringLiteral("Ben Example"));
        QStringList seen;
        ChatFixture::onModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                modal->close();
                return;
            }
            QVERIFY(QTest::qWaitForWindowExposed(box));
            keep(box, QStringLiteral("delete-dialog"));
            seen << box->windowTitle() << box->text() << box->checkBox()->text()
                 << (box->checkBox()->isChecked() ? "checked" : "unchecked");
            box->button(QMessageBox::Cancel)->click();
        });
        window->setDeleteOptions(42, true, true);
        QCOMPARE(seen, QStringList({"Delete message", "Delete this message?", "Also delete for Ben Example", "checked"}));
    }
};

QUILLOR_TEST_MAIN(TestChatScreens)
#include "tst_chatscreens_x11.moc"
