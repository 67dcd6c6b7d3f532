/*
 * Stores settings, builds a MainWindow and checks what it restores, shows and writes back:
 * geometry, visibility, menu checks, language, skin and the dialogs it runs. The cases share one
 * settings store and run in the order they are declared, so the first needs an empty store and a
 * later one that depends on a key writes it first. Session states are fed in through
 * sessionChanged() and the connection's signal, without a sign-in. Calls that block in a modal
 * dialog have their answer queued beforehand, as a script step or a zero timer.
 */
#include "support/TestMain.h"

#include "RecordingPrompter.h"
#include "TestSettings.h"
#include "TestSkin.h"
#include "support/ModalScript.h"
#include "contacts/Banner.h"
#include "foundation/ArchiveLock.h"
#include "foundation/Language.h"
#include "foundation/Settings.h"
#include "mainwindow/LoginView.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWindow.h"
#include "options/OptionsDialog.h"
#include "telegram/TelegramConnection.h"

#include <QAction>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {
// The larger value is taken for width and height separately: a sign-in form that needs 350 x 600
// would give 400 x 600. The form is asked each time, so the expectation follows the window under
// test.
QSize signedOutMinimum(MainWindow &window)
{
    const QSize login = window.centralView()->loginMinimumSize();
    return QSize(std::max(400, login.width()), std::max(560, login.height()));
}
}

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    RecordingPrompter *prompter = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        prompter = new RecordingPrompter;
        // The cases close and destroy windows all the time; without this the last one to close
        // would ask the application to quit in the middle of the run.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // aboutBox() expects exactly this version in its heading.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
    }

    void cleanupTestCase()
    {
        delete prompter;
    }

    // Must stay the first test: the settings file is still empty.
    void firstStart()
    {
        QCOMPARE(TestSettings::get(QStringLiteral("Language")), QStringLiteral("<absent>"));
        // Asked before a window exists, so the answer comes from a store without the key: nothing
        // stored counts as visible.
        QVERIFY(MainWindow::wasVisible());
        MainWindow window;
        // The constructor itself has filled in the language that was absent three lines up.
        QCOMPARE(TestSettings::get(QStringLiteral("Language")), Language::fromSystem());
        QCOMPARE(window.windowTitle(), QStringLiteral("Quillor"));
        // The first-start size 272 x 480 is below the signed-out minimum.
        QCOMPARE(window.minimumSize(), signedOutMinimum(window));
        QCOMPARE(window.size(), signedOutMinimum(window));
        QVERIFY(window.menus()->isHidden());
        QVERIFY(window.featuredBanner()->isHidden());
        // Neither the hidden menu bar nor the hidden banner may take room from the view.
        QCOMPARE(window.centralView()->geometry(), QRect(QPoint(0, 0), window.size()));
    }

    void wasVisible_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("visible");
        QTest::newRow("no") << "no" << false;
        // The comparison is exact: the lower-case "no" is the one stored value here that hides the
        // window, and anything else, even nothing, shows it.
        QTest::newRow("No counts as visible") << "No" << true;
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("empty") << "" << true;
    }

    void wasVisible()
    {
        QFETCH(QString, stored);
        QFETCH(bool, visible);
        TestSettings::put(QStringLiteral("MainWindowVisible"), stored);
        QCOMPARE(MainWindow::wasVisible(), visible);
    }

    void olderGeometry_data()
    {
        QTest::addColumn<QString>("stored");
        // An invalid size stands for "the stored size is not used as it is", and the signed-out
        // minimum is expected instead.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QPoint>("position");

        QTest::newRow("size and place") << "10,20,700,580" << QSize(700, 580) << true << QPoint(10, 20);
        // The centre would be at 5350, 5290. The size is still taken over; the place alone is
        // dropped.
        QTest::newRow("centre off every screen") << "5000,5000,700,580" << QSize(700, 580) << false << QPoint();
        QTest::newRow("not a number counts as 0") << "x,20,700,580" << QSize(700, 580) << true << QPoint(0, 20);
        // 300 x 500 is below the floor of 400 x 560 in both directions, yet the place stored with
        // it still counts.
        QTest::newRow("small size raised to the minimum") << "10,20,300,500" << QSize() << true << QPoint(10, 20);
        // One pixel under the limit of 100 rejects the whole entry, place included, unlike the
        // small size in the row before.
        QTest::newRow("width below 100") << "10,20,99,500" << QSize() << false << QPoint();
        QTest::newRow("three parts") << "10,20,300" << QSize() << false << QPoint();
        QTest::newRow("five parts") << "10,20,700,580,1" << QSize() << false << QPoint();
    }

    void olderGeometry()
    {
        QFETCH(QString, stored);
        QFETCH(QSize, size);
        QFETCH(bool, moved);
        QFETCH(QPoint, position);

        // The newer key is emptied so that the window falls back to the older one under test.
        TestSettings::put(QStringLiteral("MainWindowGeometry"), QString());
        TestSettings::put(QStringLiteral("MainWindow"), stored);
        MainWindow window;
        QCOMPARE(window.size(), size.isValid() ? size : signedOutMinimum(window));
        // Without a stored place the window system picks one, so no exact position can be
        // expected, just that it is neither of the stored ones used in these rows.
        if (moved)
            QCOMPARE(window.pos(), position);
        else
            QVERIFY(window.pos() != QPoint(10, 20) && window.pos() != QPoint(5000, 5000));
        // Reading the older entry must leave it as it was.
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindow")), stored);
    }

    void geometryRemembered_data()
    {
        QTest::addColumn<bool>("signedInBefore");
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << false << QSize(520, 700);
        // This size is narrower than the signed-out minimum, so it can be reached while signed in
        // but has to grow again at the next, signed-out start: 300 x 560 becomes 400 x 560 if the
        // form needs no more.
        QTest::newRow("signed in at its minimum") << true << QSize(300, 560);
    }

    void geometryRemembered()
    {
        QFETCH(bool, signedInBefore);
        QFETCH(QSize, size);

        TestSettings::put(QStringLiteral("MainWindowGeometry"), QString());
        TestSettings::put(QStringLiteral("MainWindow"), QString());
        {
            MainWindow window;
            // Signing in lowers the minimum to 300 x 560. Without it the resize below would be
            // held at the larger minimum and the wait for the size would time out.
            if (signedInBefore)
                window.sessionChanged(3);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.resize(size);
            // The window system may apply a resize late, and the window must not be destroyed
            // before it has the new size.
            QTRY_COMPARE(window.size(), size);
        }
        // Read after the block above has destroyed the window, so a geometry written as late as
        // the destructor is in the store.
        QVERIFY(!TestSettings::get(QStringLiteral("MainWindowGeometry")).isEmpty());
        MainWindow again;
        // Signed out the window is never smaller than the sign-in form needs.
        QCOMPARE(again.size(), size.expandedTo(signedOutMinimum(again)));
        QVERIFY(again.width() >= 400);
    }

    void session_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("signed out") << 0;
        QTest::newRow("signing in") << 1;
        QTest::newRow("signed in") << 3;
    }

    void session()
    {
        QFETCH(int, state);

        MainWindow window;
        // Larger than both minimums, so a change of state moves the inner parts but leaves the
        // window at 500 x 700, on which the sums below rest.
        window.resize(500, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.sessionChanged(state);
        const bool in = state == 3;
        QCOMPARE(!window.menus()->isHidden(), in);
        QCOMPARE(!window.featuredBanner()->isHidden(), in);
        QCOMPARE(window.minimumSize(), in ? QSize(300, 560) : signedOutMinimum(window));
        QCOMPARE(window.item(5)->isVisible(), !in);
        // While signing in (state 1) this item is still visible but cannot be chosen; it goes away
        // once signed in.
        QCOMPARE(window.item(5)->isEnabled(), state == 0);
        QCOMPARE(window.item(6)->isVisible(), in);
        QCOMPARE(window.item(7)->isVisible(), in);
        QCOMPARE(window.item(10)->isVisible(), in);
        QCOMPARE(window.item(13)->isEnabled(), in);
        QCOMPARE(window.item(14)->isEnabled(), in);

        // The bar's height depends on the style, so it is measured. With a bar of 22 the view
        // would be 700 - 22 - 60 = 618 high and the banner would start at 640.
        const int mb = in ? window.menus()->height() : 0;
        // A bar of height 0 would satisfy the geometry checks below without being seen.
        QVERIFY(!in || mb > 0);
        QCOMPARE(window.centralView()->geometry(), QRect(0, mb, 500, 700 - mb - (in ? 60 : 0)));
        // The banner sits right below the view, hidden or not.
        QCOMPARE(window.featuredBanner()->geometry(), QRect(0, window.centralView()->geometry().bottom() + 1, 500, 60));

        // And back.
        window.sessionChanged(0);
        QVERIFY(window.menus()->isHidden());
        QCOMPARE(window.centralView()->geometry(), QRect(0, 0, 500, 700));
    }

    void visibilityRemembered()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("yes"));
        window.hide();
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("no"));
        window.show();
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("yes"));
        // A close asked by the program (as at quit) ends the bookkeeping: the window
        // that was shown at the end is shown at the next start.
        window.close();
        QVERIFY(!window.isVisible());
        // The window is gone from the screen, but unlike after hide() above the stored value
        // stays.
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("yes"));
        window.show();
        window.hide();
        // This hide() would have stored "no" before the close; the unchanged "yes" shows that
        // nothing is recorded any more.
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("yes"));
    }

    void menuChecksAtStart_data()
    {
        QTest::addColumn<QString>("showArchived");
        QTest::addColumn<bool>("protectedArchive");
        QTest::addColumn<QString>("alwaysOnTop");
        QTest::addColumn<bool>("archivedChecked");
        QTest::addColumn<bool>("onTopChecked");

        QTest::newRow("both on") << "yes" << false << "true" << true << true;
        QTest::newRow("both off") << "no" << false << "false" << false << false;
        // The two keys are read differently: ShowArchived must be exactly "yes", while AlwaysOnTop
        // is "true" in any case of letters.
        QTest::newRow("archived in capitals is off, on top in capitals is on")
            << "YES" << false << "TRUE" << false << true;
        QTest::newRow("on top as yes is off") << "yes" << false << "yes" << true << false;
        QTest::newRow("a password keeps the archive unchecked") << "yes" << true << "True" << false << true;
        QTest::newRow("nothing stored") << "" << false << "" << false << false;
    }

    void menuChecksAtStart()
    {
        QFETCH(QString, showArchived);
        QFETCH(bool, protectedArchive);
        QFETCH(QString, alwaysOnTop);
        QFETCH(bool, archivedChecked);
        QFETCH(bool, onTopChecked);

        TestSettings::put(QStringLiteral("ShowArchived"), showArchived);
        TestSettings::put(QStringLiteral("AlwaysOnTop"), alwaysOnTop);
        // Both branches set the lock, so no row depends on the one before, and they do it before
        // the window is built, because the checks are read from its start state.
        if (protectedArchive)
            ArchiveLock::setPassword(QStringLiteral("x"));
        else
            ArchiveLock::clear();
        MainWindow window;
        QCOMPARE(window.item(16)->isChecked(), archivedChecked);
        QCOMPARE(window.item(15)->isChecked(), onTopChecked);
        // The check mark and the real window flag are set from the same key and must agree.
        QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTopChecked);
        ArchiveLock::clear();
    }

    // The presence menu shows Online for online and away, Appear Offline for hidden.
    void statusCheckMarks()
    {
        MainWindow window;
        TelegramConnection *connection = window.centralView()->connection;
        // Pairs of status and the item it checks. Status 3 comes before 1 and again before 0, so
        // item 8 has to win the mark back each time; with 1 followed directly by 0 it would be
        // checked already and prove nothing.
        const QList<std::pair<int, int>> steps = {{3, 9}, {1, 8}, {3, 9}, {0, 8}};
        for (const auto &[status, checked] : steps) {
            Q_EMIT connection->statusChanged(status);
            QVERIFY2(window.item(checked)->isChecked(), qPrintable(QString::number(status)));
            // Items 8 and 9 exclude each other, so the other one of the pair must have lost its
            // mark.
            QVERIFY(!window.item(checked == 8 ? 9 : 8)->isChecked());
        }
    }

    void alwaysOnTopCommand()
    {
        TestSettings::put(QStringLiteral("AlwaysOnTop"), QStringLiteral("false"));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.item(15)->trigger();
        QVERIFY(window.item(15)->isChecked());
        QCOMPARE(TestSettings::get(QStringLiteral("AlwaysOnTop")), QStringLiteral("true"));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Qt hides a shown window when its flags change, so the command has to show it again.
        QVERIFY(window.isVisible());
        window.item(15)->trigger();
        QCOMPARE(TestSettings::get(QStringLiteral("AlwaysOnTop")), QStringLiteral("false"));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
    }

    void showArchivedCommand()
    {
        ArchiveLock::clear();
        // Declined before: no offer to protect them.
        ArchiveLock::setAsked(true);
        TestSettings::put(QStringLiteral("ShowArchived"), QStringLiteral("no"));
        MainWindow window;
        window.item(16)->trigger();
        QVERIFY(window.item(16)->isChecked());
        QCOMPARE(TestSettings::get(QStringLiteral("ShowArchived")), QStringLiteral("yes"));
        window.item(16)->trigger();
        QCOMPARE(TestSettings::get(QStringLiteral("ShowArchived")), QStringLiteral("no"));
        // While a password protects them the archived chats stay hidden unless it is
        // given.
        ArchiveLock::setPassword(QStringLiteral("x"));
        ModalScript script;
        // Queued before the trigger, since trigger() does not return until the password dialog is
        // closed.
        script.then<QInputDialog>([](QInputDialog *dialog) { dialog->reject(); });
        window.item(16)->trigger();
        // Proves that the password was really asked for; the checks below would also hold if the
        // command had done nothing.
        QVERIFY(script.done());
        // Triggering a checkable action flips its mark first, so after the refused password the
        // window has to take the mark back.
        QVERIFY(!window.item(16)->isChecked());
        QCOMPARE(TestSettings::get(QStringLiteral("ShowArchived")), QStringLiteral("no"));
        // The lock outlives this window, so it is put back for the cases that follow.
        ArchiveLock::clear();
        ArchiveLock::setAsked(false);
    }

    // Minimising is no hiding: the next start still shows the window.
    void minimisedStaysVisible()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("yes"));
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        // Gives events still waiting after the minimising a chance to store a wrong "no" before
        // the value is read.
        QCoreApplication::processEvents();
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("yes"));
        QVERIFY(MainWindow::wasVisible());
        window.showNormal();
        QTRY_VERIFY(!window.isMinimized());
        QCOMPARE(TestSettings::get(QStringLiteral("MainWindowVisible")), QStringLiteral("yes"));
    }

    void translations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de" << "Abbrechen";
        // The row follows German on purpose of the check: a text without translation falls back to
        // the English source, so an "Abbrechen" left from the previous language would be noticed.
        QTest::newRow("Indonesian has no Qt translation") << "id" << "Cancel";
        QTest::newRow("Spanish") << "es" << "Cancelar";
        QTest::newRow("Vietnamese has no Qt translation") << "vi" << "Cancel";
    }

    void translations()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);

        // Static, so the rows reload one and the same window and each language has to replace the
        // one before it.
        static MainWindow *window = new MainWindow;
        TestSettings::put(QStringLiteral("Language"), language);
        window->reloadLanguage();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // The application's default locale has to follow the language as well as the texts.
        QCOMPARE(QLocale().name(), QLocale(Language::localeName(language)).name());
    }

    void skinPalette_data()
    {
        QTest::addColumn<QString>("general");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("active base") << "no" << int(QPalette::Active) << int(QPalette::Base) << QColor(10, 20, 30);
        QTest::newRow("disabled foreground is the window text")
            << "no" << int(QPalette::Disabled) << int(QPalette::WindowText) << QColor(200, 0, 0);
        QTest::newRow("inactive background is the window")
            << "no" << int(QPalette::Inactive) << int(QPalette::Window) << QColor(0, 100, 0);
        QTest::newRow("general colour is the button")
            << "40,80,120" << int(QPalette::Active) << int(QPalette::Button) << QColor(40, 80, 120);
        // The general colour fills in what has no key of its own; Base has one here, so 10,20,30
        // wins over 40,80,120.
        QTest::newRow("keys over the general colour")
            << "40,80,120" << int(QPalette::Active) << int(QPalette::Base) << QColor(10, 20, 30);
    }

    void skinPalette()
    {
        QFETCH(QString, general);
        QFETCH(int, group);
        QFETCH(int, role);
        QFETCH(QColor, colour);

        MainWindow window;
        // The row's name becomes part of the skin's name, such as "palette-active-base", so each
        // row reads a skin of its own.
        TestSkin::use(QStringLiteral("palette-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'),
                      {{QStringLiteral("WGeneralColor"), general},
                       {QStringLiteral("WActiveBaseColor"), QStringLiteral("10,20,30")},
                       {QStringLiteral("WDisabledForegroundColor"), QStringLiteral("200,0,0")},
                       {QStringLiteral("WInactiveBackgroundColor"), QStringLiteral("0,100,0")}},
                      QStringLiteral("skin"));
        window.loadSkin();
        const QPalette palette = QGuiApplication::palette();
        QCOMPARE(palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), colour);
        // The menu bar is coloured by a style sheet, which does not follow the palette by itself.
        // QColor::name() gives the #rrggbb form expected there.
        QVERIFY(window.menus()->styleSheet().contains(
            QStringLiteral("QMenuBar { background: %1;").arg(palette.color(QPalette::Window).name())));
        // The palette belongs to the application and would outlive this window, so the default
        // skin is loaded again.
        Settings::setSkinName(QStringLiteral("default"));
        window.loadSkin();
    }

    void aboutBox()
    {
        // The language tests before leave Vietnamese chosen.
        TestSettings::put(QStringLiteral("Language"), QStringLiteral("en"));
        MainWindow window;
        QString title;
        QString text;
        // about() blocks until its box is closed. The timer fires inside the box's own event loop,
        // copies the texts while the box exists and then ends it.
        QTimer::singleShot(0, [&]() {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        window.about();
        QCOMPARE(title, QStringLiteral("About Quillor"));
        QVERIFY(text.contains(QStringLiteral("<h3>Quillor 1.0.16</h3>")));
        // The visible link text is the bare host, not the full address.
        QVERIFY(text.contains(QStringLiteral(">%1</a>").arg(QUrl(MainWindow::website()).host())));
    }

    // A conversation window asking for the Options may be deleted by a session change
    // while the dialog runs over it; the dialog must go with it exactly once.
    void optionsOverAWindowThatGoesAway()
    {
        MainWindow window;
        // QPointer turns null when the widget is deleted, which lets the test see that the window
        // is gone without touching it.
        QPointer<QWidget> chat = new QWidget;
        chat->show();
        bool seen = false;
        int languageReloads = 0;
        connect(&window, &MainWindow::loadLanguage, this, [&]() { ++languageReloads; });
        // The signal emitted below does not return while the dialog runs, so everything done to
        // the dialog has to be queued first.
        QTimer::singleShot(0, [&]() {
            auto *dialog = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = dialog->parentWidget() == chat;
            Q_EMIT dialog->languageChanged();
            // The dialog is a child of this widget and is deleted with it while still running.
            // From here on the pointer to the dialog is dead and nothing may use it.
            delete chat.data();
        });
        Q_EMIT window.centralView()->optionsRequested(chat);
        QVERIFY(seen);
        // One languageChanged of the dialog has to arrive as exactly one loadLanguage of the
        // window.
        QCOMPARE(languageReloads, 1);
        QVERIFY(chat.isNull());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QUILLOR_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
