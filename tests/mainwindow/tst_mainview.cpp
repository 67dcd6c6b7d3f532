/*
 * Drives a MainView through its start, its session changes, its layout and painting, and its
 * dialogs, without a real sign-in. The tests build their own view, call its methods or emit the
 * signals of its parts directly, and then compare emitted states, stored settings, widget geometry
 * or pixels. Slots ending in _data supply the rows that the slot of the same name reads with
 * QFETCH. The settings and the prompter outlive a single view, so a test that checks one of them
 * first puts it into a known state. Modal dialogs block their caller, so they are inspected from
 * callbacks that run while the dialog is open.
 */
#include "support/TestMain.h"

#include "ModalDialog.h"
#include "RecordingPrompter.h"
#include "support/DevicePixels.h"
#include "TestSettings.h"
#include "TestSkin.h"
#include "contacts/ContactList.h"
#include "mainwindow/IdleDetector.h"
#include "foundation/Settings.h"
#include "mainwindow/LoginView.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MyStatus.h"
#include "telegram/TelegramConnection.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

namespace {
// Takes the first argument of each recorded emission, in the order emitted, so a whole run of
// states can be compared at once: a 1 followed by a 0 gives {1, 0}. With no emissions the list is
// empty.
QList<int> states(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &args : spy)
        list << args.at(0).toInt();
    return list;
}

// Records the translation contexts asked for, in order, and translates nothing.
class ContextRecorder : public QTranslator
{
public:
    // The null string it returns makes Qt go on to the next translator or to the source text, so
    // the widgets keep their wording while being recorded.
    QString translate(const char *context, const char *, const char *, int) const override
    {
        const QString name = QString::fromLatin1(context);
        // Folds consecutive lookups in one context into a single entry, but a context that comes
        // back after another is added again. Lookups in A, A, B, A are kept as A, B, A, which
        // preserves the order.
        if (contexts.isEmpty() || contexts.last() != name)
            contexts.append(name);
        return QString();
    }
    // A translator that reports itself empty makes installTranslator return false and send no
    // LanguageChange event. Nothing is loaded here, so the answer has to be given by hand.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in QTranslator and still has to write here.
    mutable QStringList contexts;
};
}

// Qt Test runs the private slots as tests, with initTestCase before the first and cleanupTestCase
// after the last. A slot with a _data partner runs once per row, and with a new MainView each
// time, so no widget state carries over between rows.
class TestMainView : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests from initTestCase to cleanupTestCase. Its warnings accumulate, so a test
    // that counts them must clear the list first.
    RecordingPrompter *prompter = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        Settings::load();
        prompter = new RecordingPrompter;
        // The frame tests depend on these two colours: the white background and the 1,72,178
        // border appear again as literals in frameCorners_data and flatWhileSignedOut, and must
        // change together with them.
        TestSkin::use(QStringLiteral("frame"), {{QStringLiteral("BackGroundColor"), QStringLiteral("255,255,255")},
                                                 {QStringLiteral("BorderColor"), QStringLiteral("1,72,178")}});
    }

    void cleanupTestCase()
    {
        delete prompter;
    }

    // Signing in needs all four settings to agree, and each failing row spoils just one of them.
    // The rows also fix how the values are compared: the first two settings are accepted in any of
    // the capitalisations tried here, the third is not.
    void autoConnect_data()
    {
        QTest::addColumn<QString>("wasConnected");
        QTest::addColumn<QString>("remember");
        QTest::addColumn<QString>("autoSignIn");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("signsIn");

        QTest::newRow("all set") << "yes" << "yes" << "yes" << "600111222" << true;
        QTest::newRow("was connected in capitals") << "YES" << "yes" << "yes" << "600111222" << true;
        // Login may hold several numbers separated by semicolons; a filled first one is enough.
        QTest::newRow("remember in capitals") << "yes" << "Yes" << "yes" << "600111222;700" << true;
        QTest::newRow("not connected last time") << "no" << "yes" << "yes" << "600111222" << false;
        QTest::newRow("never connected") << "" << "yes" << "yes" << "600111222" << false;
        QTest::newRow("not remembered") << "yes" << "no" << "yes" << "600111222" << false;
        QTest::newRow("automatic off") << "yes" << "yes" << "no" << "600111222" << false;
        // Differs from the first row only in the capital of "Yes", and that alone keeps the view
        // signed out.
        QTest::newRow("automatic in capitals") << "yes" << "yes" << "Yes" << "600111222" << false;
        // Only the entry before the first semicolon counts: it is empty here, so the number after
        // it does not help.
        QTest::newRow("first number empty") << "yes" << "yes" << "yes" << ";600111222" << false;
        QTest::newRow("no number") << "yes" << "yes" << "yes" << "" << false;
    }

    void autoConnect()
    {
        QFETCH(QString, wasConnected);
        QFETCH(QString, remember);
        QFETCH(QString, autoSignIn);
        QFETCH(QString, login);
        QFETCH(bool, signsIn);

        // Stored before the view is built, so the outcome does not depend on whether a value is
        // read in the constructor or in autoConnect().
        TestSettings::put(QStringLiteral("WasConnected"), wasConnected);
        TestSettings::put(QStringLiteral("SavePassword"), remember);
        TestSettings::put(QStringLiteral("AutoSignIn"), autoSignIn);
        TestSettings::put(QStringLiteral("Login"), login);
        MainView view;
        QSignalSpy spy(&view, &MainView::sessionChanged);
        // Starts at -1, a value neither status check expects, so a run in which state 1 is never
        // announced cannot pass the comparison with 1.
        int statusWhenStarted = -1;
        // The form's status has to be caught inside the emission: the attempt fails before
        // autoConnect() returns, and by then the status is back at 0.
        connect(&view, &MainView::sessionChanged, this, [&](int s) {
            if (s == 1)
                statusWhenStarted = view.loginView->status();
        });
        // Earlier rows have left their warnings in the shared prompter; without this the count of
        // one below would fail from the second successful row on.
        prompter->warnings.clear();
        view.autoConnect();
        if (signsIn) {
            // Without credentials the connection gives up at once with its warning.
            QCOMPARE(states(spy), (QList<int>{1, 0}));
            QCOMPARE(statusWhenStarted, 1);
            QCOMPARE(prompter->warnings.size(), 1);
            // The failed attempt overwrites the stored "yes" or "YES", so the next start would not
            // try again by itself.
            QCOMPARE(TestSettings::get(QStringLiteral("WasConnected")), QStringLiteral("no"));
        } else {
            QVERIFY(spy.isEmpty());
            QVERIFY(prompter->warnings.isEmpty());
            // When no attempt is made the setting stays exactly as written, including the empty
            // string of the "never connected" row.
            QCOMPARE(TestSettings::get(QStringLiteral("WasConnected")), wasConnected);
        }
        // Both branches end signed out with the form ready again, whether an attempt was made or
        // not.
        QCOMPARE(view.loginView->status(), 0);
        QVERIFY(!view.isSignedIn());
    }

    // Walks one view through signed in, signed out and a failed attempt, in that order. The later
    // steps rely on what the earlier ones left, so they cannot be reordered freely.
    void sessionStates()
    {
        MainView view;
        view.resize(300, 500);
        // isVisible() is true for a child only while its window is shown, so without this the
        // visibility checks after onConnected() would fail. The height of 500 also matters, since
        // the list is hidden in a window of 48 pixels or less.
        view.show();
        QSignalSpy spy(&view, &MainView::sessionChanged);
        // Set to "no" so that the "yes" found below can only come from onConnected().
        TestSettings::put(QStringLiteral("WasConnected"), QStringLiteral("no"));

        // Called directly in place of the connection's signal, which takes the view to state 3
        // without any network.
        view.onConnected(true);
        QCOMPARE(states(spy), QList<int>{3});
        QCOMPARE(TestSettings::get(QStringLiteral("WasConnected")), QStringLiteral("yes"));
        QVERIFY(view.isSignedIn());
        QVERIFY(view.contactList->isVisible());
        QVERIFY(view.myStatus->isVisible());
        QVERIFY(!view.loginView->isVisible());
        QCOMPARE(view.loginView->status(), 2);
        QVERIFY(view.contactList->notifyEnabled());

        // Signing out resets the list twice (once itself, once when the connection
        // reports the closed session); it ends with one Online and one Not Online group.
        spy.clear();
        view.closeSession();
        // One 0 is expected although two paths lead to the signed-out state; a second emission
        // would make this {0, 0}.
        QCOMPARE(states(spy), QList<int>{0});
        QCOMPARE(TestSettings::get(QStringLiteral("WasConnected")), QStringLiteral("no"));
        QVERIFY(!view.isSignedIn());
        QVERIFY(!view.contactList->isVisible());
        QVERIFY(!view.myStatus->isVisible());
        QVERIFY(view.loginView->isVisible());
        QCOMPARE(view.loginView->status(), 0);
        QVERIFY(!view.contactList->notifyEnabled());
        // Guards the repeated reset: if it added the two groups without removing the earlier ones,
        // the count would be higher than 2.
        QCOMPARE(view.contactList->groupCount(), 2);
        QVERIFY(view.contactList->findGroup(998));
        QVERIFY(view.contactList->findGroup(999));

        // A failed attempt lands in the same state.
        spy.clear();
        view.connectToTelegram();
        // The attempt fails within the call itself, so both states are already recorded here
        // without waiting for events.
        QCOMPARE(states(spy), (QList<int>{1, 0}));
        QCOMPARE(view.loginView->status(), 0);
        QCOMPARE(view.contactList->groupCount(), 2);
    }

    // The detector runs only during a session: onConnected() starts it and closeSession() stops
    // it, even though this window is never shown.
    void idleDetectorFollowsTheSession()
    {
        MainView view;
        view.onConnected(true);
        QVERIFY(view.idleDetector->isActive());
        view.closeSession();
        QVERIFY(!view.idleDetector->isActive());
    }

    // Every sender-to-slot connection the view makes, each to its own receiver slot.
    // Disconnecting succeeds only for a connection that exists exactly so, so a row
    // that is missing or goes to a neighbouring slot fails here. The three rows whose
    // receivers are functions are covered by the warning and idle-detector tests.
    void wiring()
    {
        MainView view;
        MainView *v = &view;
        TelegramConnection *c = view.connection;
        ContactList *l = view.contactList;
        MyStatus *s = view.myStatus;
        LoginView *f = view.loginView;
        IdleDetector *i = view.idleDetector;
        // Each row pairs a number, used only in the failure message, with a function that cuts one
        // connection and reports whether it existed. The functions run later, in the loop below,
        // and hold references to the local pointers, so the list must not outlive this test. The
        // view is unusable afterwards because its parts no longer talk to each other.
        const QList<std::pair<int, std::function<bool()>>> rows = {
            {1, [&]() { return QObject::disconnect(c, &TelegramConnection::connected, v, &MainView::onConnected); }},
            {2, [&]() { return QObject::disconnect(c, &TelegramConnection::newPublicName, s, &MyStatus::setName); }},
            {3, [&]() { return QObject::disconnect(c, &TelegramConnection::statusChanged, s, &MyStatus::showStatus); }},
            {4, [&]() { return QObject::disconnect(c, &TelegramConnection::newUser, l, &ContactList::newUser); }},
            {5, [&]() { return QObject::disconnect(c, &TelegramConnection::changeStateUser, l, &ContactList::changeStateUser); }},
            {6, [&]() { return QObject::disconnect(c, &TelegramConnection::remStateUser, l, &ContactList::remStateUser); }},
            {7, [&]() { return QObject::disconnect(c, &TelegramConnection::addStateUser, l, &ContactList::addStateUser); }},
            {8, [&]() { return QObject::disconnect(s, &MyStatus::setStatus, c, &TelegramConnection::setStatus); }},
            {9, [&]() { return QObject::disconnect(l, &ContactList::block, c, &TelegramConnection::block); }},
            {10, [&]() { return QObject::disconnect(l, &ContactList::unblock, c, &TelegramConnection::unblock); }},
            {11, [&]() { return QObject::disconnect(l, &ContactList::remUser, c, &TelegramConnection::remUser); }},
            {12, [&]() { return QObject::disconnect(l, &ContactList::deleteChat, c, &TelegramConnection::deleteChat); }},
            {13, [&]() { return QObject::disconnect(l, &ContactList::addContactRequested, v, &MainView::addContactDialog); }},
            {14, [&]() { return QObject::disconnect(l, &ContactList::optionsRequested, v, &MainView::optionsRequested); }},
            {15, [&]() { return QObject::disconnect(l, &ContactList::leaveChat, c, &TelegramConnection::leaveChat); }},
            {16, [&]() { return QObject::disconnect(c, &TelegramConnection::chatReadOnly, l, &ContactList::setReadOnly); }},
            {17, [&]() { return QObject::disconnect(f, &LoginView::connectRequested, v, &MainView::connectToTelegram); }},
            {18, [&]() { return QObject::disconnect(f, &LoginView::connectQrRequested, v, &MainView::connectWithQr); }},
            {19, [&]() { return QObject::disconnect(v, &MainView::loadLanguage, f, &LoginView::loadLanguage); }},
            {20, [&]() { return QObject::disconnect(v, &MainView::loadLanguage, s, &MyStatus::loadLanguage); }},
            {21, [&]() { return QObject::disconnect(v, &MainView::loadLanguage, l, &ContactList::loadLanguage); }},
            {22, [&]() { return QObject::disconnect(c, &TelegramConnection::newMessage, l, &ContactList::newMessage); }},
            {23, [&]() { return QObject::disconnect(l, &ContactList::requestFile, c, &TelegramConnection::downloadFile); }},
            {24, [&]() { return QObject::disconnect(c, &TelegramConnection::fileReady, l, &ContactList::fileReady); }},
            {25, [&]() { return QObject::disconnect(c, &TelegramConnection::messageFailed, l, &ContactList::messageFailed); }},
            {26, [&]() { return QObject::disconnect(c, &TelegramConnection::messageEdited, l, &ContactList::messageEdited); }},
            {27, [&]() { return QObject::disconnect(c, &TelegramConnection::messagesDeleted, l, &ContactList::messagesDeleted); }},
            {28, [&]() { return QObject::disconnect(c, &TelegramConnection::messageIdChanged, l, &ContactList::messageIdChanged); }},
            {29, [&]() { return QObject::disconnect(l, &ContactList::sendMessage, c, &TelegramConnection::sendMessage); }},
            {30, [&]() { return QObject::disconnect(l, &ContactList::requestHistory, c, &TelegramConnection::loadHistory); }},
            {31, [&]() { return QObject::disconnect(c, &TelegramConnection::history, l, &ContactList::history); }},
            {32, [&]() { return QObject::disconnect(c, &TelegramConnection::olderHistory, l, &ContactList::olderHistory); }},
            {33, [&]() { return QObject::disconnect(l, &ContactList::requestOlder, c, &TelegramConnection::loadOlderHistory); }},
            {34, [&]() { return QObject::disconnect(l, &ContactList::requestDraft, c, &TelegramConnection::requestDraft); }},
            {35, [&]() { return QObject::disconnect(l, &ContactList::requestBio, c, &TelegramConnection::requestBio); }},
            {36, [&]() { return QObject::disconnect(c, &TelegramConnection::bioChanged, l, &ContactList::bioChanged); }},
            {37, [&]() { return QObject::disconnect(l, &ContactList::requestGroupInfo, c, &TelegramConnection::requestGroupInfo); }},
            {38, [&]() { return QObject::disconnect(c, &TelegramConnection::membersChanged, l, &ContactList::membersChanged); }},
            {39, [&]() { return QObject::disconnect(c, &TelegramConnection::lastSeenChanged, l, &ContactList::lastSeenChanged); }},
            {40, [&]() { return QObject::disconnect(c, &TelegramConnection::onlineMembersChanged, l, &ContactList::onlineMembersChanged); }},
            {41, [&]() { return QObject::disconnect(c, &TelegramConnection::commandsChanged, l, &ContactList::commandsChanged); }},
            {42, [&]() { return QObject::disconnect(l, &ContactList::requestDeleteOptions, c, &TelegramConnection::requestDeleteOptions); }},
            {43, [&]() { return QObject::disconnect(c, &TelegramConnection::deleteOptions, l, &ContactList::deleteOptions); }},
            {44, [&]() { return QObject::disconnect(l, &ContactList::deleteMessage, c, &TelegramConnection::deleteMessage); }},
            {45, [&]() { return QObject::disconnect(l, &ContactList::draft, c, &TelegramConnection::saveDraft); }},
            {46, [&]() { return QObject::disconnect(c, &TelegramConnection::draftChanged, l, &ContactList::draftChanged); }},
            {47, [&]() { return QObject::disconnect(c, &TelegramConnection::groupsChanged, l, &ContactList::regroup); }},
            {48, [&]() { return QObject::disconnect(c, &TelegramConnection::groupChat, l, &ContactList::telegramGroup); }},
            {49, [&]() { return QObject::disconnect(c, &TelegramConnection::channelChat, l, &ContactList::setChannel); }},
            {50, [&]() { return QObject::disconnect(c, &TelegramConnection::groupChatUnread, l, &ContactList::groupUnread); }},
            {51, [&]() { return QObject::disconnect(c, &TelegramConnection::unreadChanged, l, &ContactList::unreadChanged); }},
            {52, [&]() { return QObject::disconnect(l, &ContactList::chatOpened, c, &TelegramConnection::chatOpened); }},
            {53, [&]() { return QObject::disconnect(l, &ContactList::chatClosed, c, &TelegramConnection::chatClosed); }},
            {54, [&]() { return QObject::disconnect(l, &ContactList::markRead, c, &TelegramConnection::markRead); }},
            {56, [&]() { return QObject::disconnect(s, &MyStatus::personalSettings, v, &MainView::personalSettingsDialog); }},
            {58, [&]() { return QObject::disconnect(i, &IdleDetector::away, c, &TelegramConnection::setAway); }},
            {60, [&]() { return QObject::disconnect(c, &TelegramConnection::typing, l, &ContactList::typing); }},
            {61, [&]() { return QObject::disconnect(l, &ContactList::userTyping, c, &TelegramConnection::sendTyping); }},
            {62, [&]() { return QObject::disconnect(c, &TelegramConnection::historyFailed, l, &ContactList::historyFailed); }},
            {63, [&]() { return QObject::disconnect(c, &TelegramConnection::messageRefused, l, &ContactList::messageRefused); }},
        };
        // The numbers run from 1 to 63 without 55, 57 and 59, which have functions as receivers:
        // 63 - 3 = 60. The count catches a row lost from the table; a new connection needs both a
        // row and a higher count.
        QCOMPARE(rows.size(), 60);
        for (const auto &row : rows)
            QVERIFY2(row.second(), qPrintable(QStringLiteral("connection %1 is not made").arg(row.first)));
    }

    // One signal with three receivers: they reload their texts in the order of the
    // connections, the sign-in form first, then the header, then the list.
    void languageReloadOrder()
    {
        MainView view;
        view.onConnected(false);
        ContextRecorder recorder;
        QCoreApplication::installTranslator(&recorder);
        // Installing the translator sends a LanguageChange event, and widgets may look up texts in
        // reply. Those lookups are dropped so that only the ones caused by loadLanguage() remain.
        recorder.contexts.clear();
        // The receivers live in this thread and are called directly, so the record is complete
        // when the emission returns.
        Q_EMIT view.loadLanguage();
        // Removal sends another LanguageChange event, but the recorder is no longer asked by then,
        // so the record stays as loadLanguage() left it.
        QCoreApplication::removeTranslator(&recorder);
        QStringList order;
        for (const QString &context : std::as_const(recorder.contexts)) {
            const bool receiver = context == QLatin1String("LoginView") || context == QLatin1String("MyStatus")
                || context == QLatin1String("ContactList");
            // Contexts of other classes are skipped before repeats are folded, so LoginView,
            // something else, LoginView counts once. A receiver that comes back after another
            // receiver is listed twice and fails the comparison.
            if (receiver && (order.isEmpty() || order.last() != context))
                order.append(context);
        }
        // The header joins once it has texts of its own.
        const QStringList withHeader{"LoginView", "MyStatus", "ContactList"};
        const QStringList withoutHeader{"LoginView", "ContactList"};
        QVERIFY2(order == withHeader || order == withoutHeader, qPrintable(order.join(QStringLiteral(", "))));
    }

    // The header gets the window height less 16, up to 37: 17 gives 1, 48 gives 32, 53 gives 37,
    // and 400 still gives 37. The list gets the height less 48, so it first appears at 49 with a
    // single row of pixels. A part left with no height is hidden.
    void contactListArea_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("listShown");
        QTest::addColumn<bool>("headerShown");
        QTest::addColumn<int>("headerHeight");

        QTest::newRow("16") << 16 << false << false << 0;
        QTest::newRow("17") << 17 << false << true << 1;
        QTest::newRow("48") << 48 << false << true << 32;
        QTest::newRow("49") << 49 << true << true << 33;
        QTest::newRow("53") << 53 << true << true << 37;
        QTest::newRow("400") << 400 << true << true << 37;
    }

    void contactListArea()
    {
        QFETCH(int, height);
        QFETCH(bool, listShown);
        QFETCH(bool, headerShown);
        QFETCH(int, headerHeight);

        MainView view;
        view.onConnected(true);
        view.resize(250, height);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // isHidden() tells whether the widget itself was hidden, whatever the state of its window,
        // which is what the layout decides.
        QCOMPARE(!view.contactList->isHidden(), listShown);
        QCOMPARE(!view.myStatus->isHidden(), headerShown);
        // Positions hold even for hidden parts. The list starts at 45, directly below a full
        // header: 8 + 37.
        QCOMPARE(view.myStatus->pos(), QPoint(3, 8));
        QCOMPARE(view.contactList->pos(), QPoint(3, 45));
        // The width of 244 is the window's 250 less 3 pixels of frame on either side. The size of
        // a hidden part is not checked, so the 0 in the first row is never compared.
        if (headerShown)
            QCOMPARE(view.myStatus->size(), QSize(244, headerHeight));
        // Starting at 45 with a height of height - 48, the list ends 3 pixels above the lower
        // edge, which leaves room for the frame.
        if (listShown)
            QCOMPARE(view.contactList->size(), QSize(244, height - 48));
        // The sign-in form fills the whole window and follows its size even while signed in.
        QCOMPARE(view.loginView->size(), QSize(250, height));
    }

    // Lists pixels of a signed-in window of 200 by 300 with the colour each must have. The corner
    // shades are given once for the top left and mirrored into the other three corners; the
    // remaining rows sample the straight edges and the area just inside them.
    void frameCorners_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");

        // Known shades for a white background and the default border.
        const QColor level1(206, 222, 239);
        const QColor level4(49, 107, 198);
        const QColor border(1, 72, 178);
        // Mixes border and background per channel: 0 gives the border 1,72,178 and 1 gives white,
        // and the added 0.5 rounds to the nearest integer. For level2 the red is 1 + 254 *
        // 0.610236 = 156.0, and the full colour is 156,181,231; level3 comes to 99,148,214.
        auto mixed = [&](double r, double g, double b) {
            return QColor(int(1 + 254 * r + 0.5), int(72 + 183 * g + 0.5), int(178 + 77 * b + 0.5));
        };
        const QColor level2 = mixed(0.610236, 0.595628, 0.688312);
        const QColor level3 = mixed(0.385827, 0.415301, 0.467532);
        const int W = 200;
        const int H = 300;
        struct Corner
        {
            QPoint at;
            QColor colour;
        };
        // The corner runs along x = 3 and y = 4, the first column and row inside the straight
        // edges, and fades from border to level1 over five pixels each way. It is symmetric: (3,
        // 8) and (7, 4) share a shade.
        const QList<Corner> topLeft = {{{3, 8}, level1}, {{7, 4}, level1}, {{3, 7}, level2}, {{6, 4}, level2},
                                       {{4, 5}, level3}, {{3, 6}, level4}, {{5, 4}, level4}, {{3, 4}, border},
                                       {{4, 4}, border}, {{3, 5}, border}};
        for (const Corner &c : topLeft) {
            const int x = c.at.x();
            const int y = c.at.y();
            QTest::addRow("top left %d,%d", x, y) << QPoint(x, y) << c.colour;
            // The side edges are equally thick, so x mirrors as 199 - x: 3 becomes 196.
            QTest::addRow("top right %d,%d", x, y) << QPoint(W - 1 - x, y) << c.colour;
            // Mirrors as H - y and not H - 1 - y because the frame is four rows thick at the top
            // and three at the bottom. The first inner row, 4, thus becomes 296, the last inner
            // row.
            QTest::addRow("bottom left %d,%d", x, y) << QPoint(x, H - y) << c.colour;
            QTest::addRow("bottom right %d,%d", x, y) << QPoint(W - 1 - x, H - y) << c.colour;
        }
        const QColor white(255, 255, 255);
        QTest::newRow("outer ring") << QPoint(0, 150) << border;
        QTest::newRow("third ring") << QPoint(2, 150) << border;
        QTest::newRow("left inside") << QPoint(3, 150) << white;
        QTest::newRow("top row 3") << QPoint(100, 3) << border;
        QTest::newRow("top inside") << QPoint(100, 4) << white;
        QTest::newRow("bottom ring") << QPoint(100, H - 3) << border;
        QTest::newRow("bottom inside") << QPoint(100, H - 4) << white;
        QTest::newRow("right ring") << QPoint(W - 3, 150) << border;
        QTest::newRow("right inside") << QPoint(W - 4, 150) << white;
        // This pixel touches the shaded ones at (4, 5) and (3, 6) but must stay white, so the
        // rounding may not spread inwards. The next row is the same pixel mirrored to the lower
        // right: 199 - 4 = 195 and 300 - 6 = 294.
        QTest::newRow("inside a corner") << QPoint(4, 6) << white;
        QTest::newRow("inside a lower corner") << QPoint(W - 5, H - 6) << white;
    }

    void frameCorners()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);

        MainView view;
        // Must match W and H in the data, from which the mirrored positions are computed.
        view.resize(200, 300);
        view.onConnected(true);
        // Grabbing a view never shown resizes it first, which shows the header again.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Both parts cover pixels under test: the header starts at (3, 8), and the list reaches
        // down to row 296 and so over the lower corners. They are hidden after the window is
        // exposed, because a resize would show them again.
        view.myStatus->hide();
        view.contactList->hide();
        // At two device pixels per pixel (QT_SCALE_FACTOR=2) every pixel is a square of
        // four of its colour: no device pixel of the background inside the frame, no
        // shade half a pixel off.
        for (const int ratio : {1, 2}) {
            const QString wrong = DevicePixels::mismatch(DevicePixels::render(view, ratio), pixel, expected);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }

    // The frame belongs to the session: here (3, 8) and (100, 3), a shade and a border pixel while
    // signed in, are plain background.
    void flatWhileSignedOut()
    {
        MainView view;
        view.resize(200, 300);
        // The form covers the whole window, so it has to go before the view's own background can
        // be seen.
        view.loginView->hide();
        const QImage image = view.grab().toImage();
        for (const QPoint &p : {QPoint(0, 0), QPoint(3, 3), QPoint(3, 8), QPoint(199, 299), QPoint(100, 3)})
            QCOMPARE(image.pixelColor(p), QColor(255, 255, 255));
    }

    // Ok needs at least six digits in the number and a first name with something other than
    // spaces. Only digits count: "+34 600" has five, "+34 600 123" eight, and "6a1b2c3d4e5f"
    // exactly six.
    void addContactOk_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("five digits") << "+34 600" << "Ana" << false;
        QTest::newRow("eight digits") << "+34 600 123" << "Ana" << true;
        QTest::newRow("six digits") << "612345" << "B" << true;
        QTest::newRow("digits among letters") << "6a1b2c3d4e5f" << "Ana" << true;
        QTest::newRow("name of spaces") << "+34 600 123" << "   " << false;
        QTest::newRow("no name") << "+34 600 123" << "" << false;
        QTest::newRow("no number") << "" << "Ana" << false;
    }

    void addContactOk()
    {
        QFETCH(QString, phone);
        QFETCH(QString, first);
        QFETCH(bool, enabled);

        MainView view;
        // The first function gets the open dialog, the second opens it. The checks must run from
        // inside because addContactDialog() does not return while the dialog is up, and a failed
        // check leaves only the function it stands in.
        ModalDialog::run(
            [&](QDialog *dialog) {
                QVERIFY(!ModalDialog::okButton(dialog)->isEnabled());
                // Filled in for every row, so the rows without a usable first name also show that
                // a last name does not replace it.
                dialog->findChild<QLineEdit *>(QStringLiteral("lastName"))->setText(QStringLiteral("Ruiz"));
                dialog->findChild<QLineEdit *>(QStringLiteral("firstName"))->setText(first);
                // Set after the first name, so the check that follows depends on the dialog
                // reacting to an edit of the number; the later checks follow edits of the name.
                dialog->findChild<QLineEdit *>(QStringLiteral("phone"))->setText(phone);
                QCOMPARE(ModalDialog::okButton(dialog)->isEnabled(), enabled);
                // Rechecked on every edit of either field.
                dialog->findChild<QLineEdit *>(QStringLiteral("firstName"))->setText(QString());
                QVERIFY(!ModalDialog::okButton(dialog)->isEnabled());
                dialog->findChild<QLineEdit *>(QStringLiteral("firstName"))->setText(first);
                QCOMPARE(ModalDialog::okButton(dialog)->isEnabled(), enabled);
                QCOMPARE(dialog->width(), 340);
            },
            [&]() { view.addContactDialog(); });
    }

    // The name counts by what remains after trimming: padding around "Ana" is accepted, spaces
    // alone are not.
    void changeNameOk_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("name") << "Ana" << true;
        QTest::newRow("padded name") << "  Ana " << true;
        QTest::newRow("spaces") << "   " << false;
        QTest::newRow("empty") << "" << false;
    }

    void changeNameOk()
    {
        QFETCH(QString, first);
        QFETCH(bool, enabled);

        MainView view;
        ModalDialog::run(
            [&](QDialog *dialog) {
                auto *firstEdit = dialog->findChild<QLineEdit *>(QStringLiteral("firstName"));
                auto *lastEdit = dialog->findChild<QLineEdit *>(QStringLiteral("lastName"));
                QCOMPARE(firstEdit->maxLength(), 64);
                QCOMPARE(lastEdit->maxLength(), 64);
                // Not checked before the first edit of the first name.
                QVERIFY(ModalDialog::okButton(dialog)->isEnabled());
                // QLineEdit reports a change only when its text differs. Going through "x" makes
                // the next setText() a real edit even if the field already held the row's text, as
                // it could in the empty row.
                firstEdit->setText(QStringLiteral("x"));
                firstEdit->setText(first);
                QCOMPARE(ModalDialog::okButton(dialog)->isEnabled(), enabled);
                // Emptying the last name must leave Ok as it was, since only the first name is
                // required.
                lastEdit->setText(QString());
                QCOMPARE(ModalDialog::okButton(dialog)->isEnabled(), enabled);
                QCOMPARE(dialog->width(), 320);
            },
            [&]() { view.personalSettingsDialog(); });
    }

    void dialogSurvivesItsWindow_data()
    {
        QTest::addColumn<bool>("changeName");
        QTest::newRow("add a contact") << false;
        QTest::newRow("change my name") << true;
    }

    // The window under a running dialog may go away while the dialog runs; the
    // dialog goes with it and the caller returns without touching either again.
    void dialogSurvivesItsWindow()
    {
        QFETCH(bool, changeName);

        // Created on the heap because the timer deletes it during the test; the QPointer then
        // turns null, which is how the deletion is confirmed below.
        QPointer<MainView> view = new MainView;
        bool dialogShown = false;
        // The timer is set before the dialog opens and fires in the dialog's own event loop, so
        // the view is deleted while its dialog method is still on the call stack.
        QTimer::singleShot(0, [&]() {
            // Noted before the deletion, because afterwards there is no dialog left to ask.
            dialogShown = qobject_cast<QDialog *>(QApplication::activeModalWidget()) != nullptr;
            // Only the dialog for adding a contact has a phone field; in the other row the search
            // finds nothing and the view is simply deleted.
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                if (auto *phone = dialog->findChild<QLineEdit *>(QStringLiteral("phone")))
                    phone->setText(QStringLiteral("600123456"));
            delete view.data();
        });
        if (changeName)
            view->personalSettingsDialog();
        else
            view->addContactDialog();
        // Rules out a pass without a dialog, in which case the deletion would not have happened
        // under a running one.
        QVERIFY(dialogShown);
        QVERIFY(view.isNull());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Emits the connection's signals by hand and looks at the boxes the view opens in reply. Each
    // emission blocks while its box is open, so the timer that inspects and closes the box has to
    // be set beforehand.
    void warningsOfTheConnection()
    {
        MainView view;
        QTimer::singleShot(0, [&]() {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Quillor"));
            // This is the object name QMessageBox gives its text label, and it is the way to reach
            // the text from outside.
            QVERIFY(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
            // The text carries a name chosen by someone else; as plain text its tags are shown
            // literally and not rendered as bold.
            QCOMPARE(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->textFormat(), Qt::PlainText);
            QVERIFY(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text().contains("<b>Ana</b>"));
            // Ends the box's event loop, so that the emission below can return.
            box->reject();
        });
        Q_EMIT view.connection->contactImported(false, QStringLiteral("<b>Ana</b> does not have a Telegram account"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        // Success says nothing.
        bool boxOnSuccess = false;
        QTimer::singleShot(0, [&]() {
            // A box that appears here is closed as well as noted, so the test fails at the check
            // below and does not hang in the emission.
            if (auto *w = QApplication::activeModalWidget()) {
                boxOnSuccess = true;
                w->close();
            }
        });
        Q_EMIT view.connection->contactImported(true, QString());
        // With no box there is no event loop to run the timer, so one is run here. Otherwise the
        // check would come before the timer, which would then fire during the next step and close
        // that step's box.
        QTest::qWait(1);
        QVERIFY(!boxOnSuccess);

        // Stays false if no box appears or its text differs, so the single check at the end covers
        // both.
        bool shown = false;
        QTimer::singleShot(0, [&]() {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text() ==
                    QStringLiteral("Your name could not be changed:\nNAME_INVALID (400)");
            box->reject();
        });
        Q_EMIT view.connection->nameFailed(QStringLiteral("NAME_INVALID (400)"));
        QVERIFY(shown);
    }
};

// The class is declared in a source file, so the output of moc has to be included here, after the
// declaration, for its slots to be found and linked.
QUILLOR_TEST_MAIN(TestMainView)
#include "tst_mainview.moc"
