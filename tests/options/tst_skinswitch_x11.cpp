// Skins chosen one after another in Options while a conversation is open: after every
// choice its input shows the current skin's colours, its background as well as its
// text, on screen. A program of its own, since a window theme that switches the
// style does so for the rest of the process.

#include "support/TestMain.h"

#include "chat/ChatWindow.h"
#include "contacts/ContactList.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "session/FakeAccount.h"
#include "support/ModalScript.h"
#include "support/TestSkin.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

namespace {
struct Look
{
    QColor background;
    QColor text;
};

// The input's colours as the screen shows them: the background in its empty lower
// half, and the darkest or lightest pixel of the text on its first line, whichever
// lies farther from the background.
Look shown(QPlainTextEdit *input)
{
    QWidget *viewport = input->viewport();
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(0, viewport->mapToGlobal(QPoint(0, 0)).x(),
                                          viewport->mapToGlobal(QPoint(0, 0)).y(), viewport->width(),
                                          viewport->height())
                             .toImage();
    Look look;
    look.background = image.pixelColor(image.width() - 4, image.height() - 3);
    const int line = input->fontMetrics().height() + 4;
    int farthest = -1;
    for (int y = 0; y < std::min(line, image.height()); ++y) {
        for (int x = 0; x < image.width() / 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            const int away = std::abs(c.lightness() - look.background.lightness());
            if (away > farthest) {
                farthest = away;
                look.text = c;
            }
        }
    }
    return look;
}

bool near(const QColor &a, const QColor &b, int by)
{
    return std::abs(a.red() - b.red()) <= by && std::abs(a.green() - b.green()) <= by
           && std::abs(a.blue() - b.blue()) <= by;
}

QString describe(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}
}

class TestSkinSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::writeEntry(QStringLiteral("Sounds"), QStringLiteral("no"));
        Settings::writeEntry(QStringLiteral("Notifications"), QStringLiteral("no"));
        Settings::writeEntry(QStringLiteral("Language"), QStringLiteral("en"));
        TestSkin::use(QStringLiteral("dark"),
                      {{QStringLiteral("BackGroundColor"), QStringLiteral("30,34,44")},
                       {QStringLiteral("WGeneralColor"), QStringLiteral("45,50,62")}},
                      QStringLiteral("classic"));
        // The XP theme sets a style sheet for the whole program, the others none.
        TestSkin::use(QStringLiteral("light"),
                      {{QStringLiteral("BackGroundColor"), QStringLiteral("214,240,206")},
                       {QStringLiteral("ContactTextColor"), QStringLiteral("20,40,20")}},
                      QStringLiteral("xp"));
        TestSkin::use(QStringLiteral("plain"), {{QStringLiteral("BackGroundColor"), QStringLiteral("250,235,200")}},
                      QStringLiteral("skin"));
        Settings::setSkinName(QStringLiteral("default"));
    }

    void cleanupTestCase() { QDir(UserPaths::dataDirectory() + QStringLiteral("/skins")).removeRecursively(); }

    void inputFollowsEverySkin()
    {
        FakeAccount account(FakeWorld::defaultWorld());
        MainWindow window;
        window.show();
        MainView *view = window.centralView();
        QVERIFY(account.signIn(*view));
        QTRY_VERIFY(view->contactList->findUser(QStringLiteral("1001")));
        const QPointer<ChatWindow> chat = view->contactList->openChat(view->contactList->findUser(QStringLiteral("1001")));
        QVERIFY(chat);
        chat->move(20, 20);
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        auto *input = chat->findChild<QPlainTextEdit *>();
        QVERIFY(input);
        input->setPlainText(QStringLiteral("HHHH unsent"));
        auto *commands = chat->findChild<QListWidget *>();
        QVERIFY(commands);

        // Chosen in this order; each with the colours its input must show.
        struct Choice
        {
            QString skin;
            QColor background;
            QColor text;
        };
        const Choice dark{QStringLiteral("dark"), QColor(30, 34, 44), QColor(185, 185, 185)};
        const Choice light{QStringLiteral("light"), QColor(214, 240, 206), QColor(20, 40, 20)};
        const Choice plain{QStringLiteral("plain"), QColor(250, 235, 200), QColor(0, 0, 0)};
        const Choice none{QStringLiteral("default"), QColor(255, 255, 255), QColor(0, 0, 0)};
        const QList<Choice> choices{dark, light, none, light, dark, plain, light, plain, none};
        QStringList wrong;
        ModalScript script(60000);
        script.then<QDialog>([&](QDialog *options) {
            // Beside the conversation, which stays in sight.
            options->move(chat->frameGeometry().right() + 40, 20);
            auto *skins = options->findChild<QListWidget *>(QStringLiteral("skinList"));
            QVERIFY(skins);
            for (const Choice &choice : choices) {
                for (int row = 0; row < skins->count(); ++row) {
                    if (skins->item(row)->data(Qt::UserRole).toString() == choice.skin)
                        skins->setCurrentRow(row);
                }
                QCOMPARE(Settings::skinName(), choice.skin);
                QTest::qWait(300); // until the X server shows the repaints
                const Look look = shown(input);
                // The bot-command list under the input is coloured alike.
                const QColor listBackground = commands->viewport()->palette().color(QPalette::Base);
                if (listBackground != choice.background)
                    wrong << QStringLiteral("%1: command list %2").arg(choice.skin, describe(listBackground));
                if (!near(look.background, choice.background, 2) || !near(look.text, choice.text, 40)) {
                    wrong << QStringLiteral("%1: background %2, text %3").arg(choice.skin, describe(look.background),
                                                                           describe(look.text));
                }
            }
            options->accept();
        });
        // Tools > Options... of the conversation window.
        for (QAction *action : chat->findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("&Options...")) {
                action->trigger();
                break;
            }
        }
        QVERIFY(script.done());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QUILLOR_TEST_MAIN(TestSkinSwitch)
#include "tst_skinswitch_x11.moc"
