// The conversation window's message list: live messages, the newest history, older
// pages and their throttling, edits, deletions, renumbering, dates and nudges.

#include "support/TestMain.h"

#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "TestSettings.h"
#include "ViewLines.h"
#include "richtext/MessageView.h"
#include "richtext/MessageViewProbe.h"

#include <QDateTime>
#include <QStatusBar>
#include <QToolButton>

#include <limits>

namespace {

const QString ben = QStringLiteral("1001");
const QString group = QStringLiteral("-1001234567890");
// Tuesday 14 November 2023, 22:13:20 UTC.
const qint64 tuesday = 1700000000;

// The keys are the ones the window reads from a history record. An empty media object makes a
// plain text message, and a date of 0 an undated one.
QJsonObject record(qint64 id, const QString &text, qint64 date = tuesday, const QString &name = QStringLiteral("Ben"),
                   bool outgoing = false, bool edited = false)
{
    return QJsonObject{{QStringLiteral("id"), id},          {QStringLiteral("nombre"), name},
                       {QStringLiteral("texto"), text},     {QStringLiteral("saliente"), outgoing},
                       {QStringLiteral("editado"), edited}, {QStringLiteral("fecha"), date},
                       {QStringLiteral("media"), QJsonObject()}};
}

// Records with these ids, each with the text "#<id>".
QJsonArray records(const QList<qint64> &ids, qint64 date = tuesday)
{
    QJsonArray array;
    for (const qint64 id : ids)
        array.append(record(id, QStringLiteral("#%1").arg(id), date));
    return array;
}

// Reads the window's message list, not the drawn lines, as "<id> <text>" in list order, so one
// comparison covers order, duplicates and content.
QStringList shown(const ChatWindowProbe &probe)
{
    QStringList texts;
    for (const ChatWindow::Message &m : probe.messages())
        texts << QStringLiteral("%1 %2").arg(m.id).arg(m.text);
    return texts;
}

// The local time zone of the process, for as long as it lives.
class ZoneInUse
{
public:
    // Remembers the zone first and restores it in the destructor, so a comparison that fails and
    // leaves the test early does not hand the zone on to the next test.
    explicit ZoneInUse(const QByteArray &zone) : before(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it read earlier; tzset makes it read the changed variable.
        tzset();
    }
    ~ZoneInUse()
    {
        qputenv("TZ", before);
        tzset();
    }

private:
    QByteArray before;
};

// Counts the sound effects that are children of the application object, which is how a played
// nudge shows itself here. Comparing the class by name needs no multimedia header.
int players()
{
    int count = 0;
    for (QObject *child : QCoreApplication::instance()->children())
        count += child->inherits("QSoundEffect") ? 1 : 0;
    return count;
}

// A history long enough to scroll, ids 1000..1000+count-1.
QJsonArray longHistory(int count)
{
    QList<qint64> ids;
    // Starting at 1000 leaves room below for older pages, such as 998 and 999 in throttle or 900
    // and up in olderPageKeepsPlace.
    for (int i = 0; i < count; ++i)
        ids << 1000 + i;
    return records(ids);
}

}

class TestChatHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected date lines and tooltips are in American format, so the locale must be set
    // before the first test.
    void initTestCase() { ChatFixture::useAmericanDates(); }

    // Each row gives the ids that arrive live before the history does, then the history itself,
    // then the merged list.
    void newestHistory_data()
    {
        QTest::addColumn<QList<qint64>>("live");
        QTest::addColumn<QJsonArray>("history");
        QTest::addColumn<QStringList>("result");
        // Id 7 is in both, and the history's text wins. Id 9 is newer than the history and stays.
        // The two messages with id 0 do not count as duplicates of each other and go behind all
        // numbered ones.
        QTest::newRow("live messages kept, ids 0 last")
            << QList<qint64>{0, 0, 7, 9} << records({5, 7, 8})
            << QStringList{"5 #5", "7 #7", "8 #8", "9 live 9", "0 live 0", "0 live 0"};
        // An empty answer removes nothing, yet the live messages are still put in order: 9, 0, 3
        // becomes 3, 9, 0.
        QTest::newRow("empty history keeps everything")
            << QList<qint64>{9, 0, 3} << QJsonArray() << QStringList{"3 live 3", "9 live 9", "0 live 0"};
        // Numbered messages are sorted by id, while "a" and "c", both with id 0, keep the order in
        // which they came.
        QTest::newRow("history's own ids 0 stay in order")
            << QList<qint64>{} << QJsonArray{record(0, "a"), record(4, "b"), record(0, "c"), record(2, "d")}
            << QStringList{"2 d", "4 b", "0 a", "0 c"};
        // The number 17 is read like an empty object: a message with id 0 and no text, hence the
        // "0 " with nothing after the space.
        QTest::newRow("an element that is no object")
            << QList<qint64>{} << QJsonArray{record(3, "x"), QJsonValue(17), record(1, "y")}
            << QStringList{"1 y", "3 x", "0 "};
    }
    void newestHistory()
    {
        QFETCH(QList<qint64>, live);
        QFETCH(QJsonArray, history);
        QFETCH(QStringList, result);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        // The live messages have to come first: the case tested is a history that arrives after
        // them.
        for (const qint64 id : live)
            window->addMessage(QStringLiteral("Ben"), QStringLiteral("live %1").arg(id), false, id, tuesday, {});
        window->setHistory(history);
        QCOMPARE(shown(probe), result);
        QVERIFY(probe.view()->atEnd());
        QVERIFY(!probe.loadingOlder());
        // Not even an empty first history ends the paging; that is decided by an older page.
        QVERIFY(!probe.historyComplete());
    }

    void liveMessages()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("a"), false, 0, tuesday, {});
        // The same text with id 0 twice makes two messages, since 0 identifies nothing.
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("a"), false, 0, tuesday, {});
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("b"), false, 5, tuesday, {});
        // Id 5 is already there, so this one is dropped and the first text, "b", stays.
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("again"), false, 5, tuesday, {});
        // A live message with date 0 is given the current time. The clock is read on both sides of
        // the call, so a second that passes in between does no harm.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("undated"), false, 6, 0, {});
        QCOMPARE(shown(probe), (QStringList{"0 a", "0 a", "5 b", "6 undated"}));
        QVERIFY(probe.messages().last().date >= before);
        QVERIFY(probe.messages().last().date <= QDateTime::currentSecsSinceEpoch());
        // Appended, not re-rendered: the first message's lines stay where they were.
        QCOMPARE(ViewLines::describe(probe.view()).mid(0, 3),
                 (QStringList{"date: Tuesday, November 14, 2023", "header: Ben says:", "text: a"}));
        QVERIFY(!probe.redrawTimer()->isActive());
    }

    // Scrolled up, a message from the other side only shows the button; at the end, or
    // one's own, it scrolls.
    void newMessagesButton()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        QToolButton *button = probe.newMessagesButton();
        window->setHistory(longHistory(60));
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("seen"), false, 2000, tuesday, {});
        QVERIFY(probe.view()->atEnd());
        // isHidden looks at the button's own flag, so the answer does not depend on its parent
        // being on screen.
        QVERIFY(button->isHidden());

        // Row 3 is far from the end of 60 messages. Finding exactly 3 again afterwards shows that
        // the arrival did not move the view.
        probe.view()->setScrollValue(3);
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("unseen"), false, 2001, tuesday, {});
        QCOMPARE(probe.view()->scrollValue(), 3);
        QVERIFY(!button->isHidden());
        button->click();
        QVERIFY(probe.view()->atEnd());
        QVERIFY(button->isHidden());

        probe.view()->setScrollValue(3);
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("unseen"), false, 2002, tuesday, {});
        QVERIFY(!button->isHidden());
        // One's own message scrolls to the end even from further up, and so also takes away the
        // button left by the message before.
        window->addMessage(QStringLiteral("Me"), QStringLiteral("mine"), true, 2003, tuesday, {});
        QVERIFY(probe.view()->atEnd());
        QVERIFY(button->isHidden());
    }

    // A message from the other side replaces the typing notice by the time it came.
    void arrivalStatus()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        // An outgoing message leaves the status bar empty.
        window->addMessage(QStringLiteral("Me"), QStringLiteral("mine"), true, 1, tuesday, {});
        QCOMPARE(probe.statusText(), QString());
        probe.setTyping(true);
        // Builds the text for the present moment. It is called before and after the message
        // arrives, as the minute may change in between; either result is accepted.
        auto expected = [] {
            const QDateTime now = QDateTime::currentDateTime();
            return QStringLiteral("Last message received at %1 on %2.")
                .arg(QLocale().toString(now.time(), QLocale::ShortFormat),
                     QLocale().toString(now.date(), QLocale::ShortFormat));
        };
        const QString early = expected();
        // The message is dated a day before the others, yet the status must name the time of
        // arrival, not this date.
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("hi"), false, 2, tuesday - 86400, {});
        const QString late = expected();
        QVERIFY2(probe.statusText() == early || probe.statusText() == late, qPrintable(probe.statusText()));
        QVERIFY(!probe.typing());
    }

    void nudges_data()
    {
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("outgoing");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("sounds"); // and shakes
        // The limit is two minutes and excludes its end: an age of 119 s still counts, 120 s no
        // longer does.
        QTest::newRow("fresh") << ben << QStringLiteral("\U0001F4F3") << false << qint64(119) << true;
        // Spaces around the sign and the variation selector U+FE0F after it are ignored.
        QTest::newRow("with variation selector") << ben << QStringLiteral(" \U0001F4F3\uFE0F ") << false << qint64(0)
                                                 << true;
        // The distance is limited in both directions, so a sender's clock may also run ahead by up
        // to 119 s.
        QTest::newRow("from the future") << ben << QStringLiteral("\U0001F4F3") << false << qint64(-119) << true;
        QTest::newRow("too old") << ben << QStringLiteral("\U0001F4F3") << false << qint64(120) << false;
        // The same fresh sign does nothing in a group, and nothing when one sent it oneself.
        QTest::newRow("in a group") << group << QStringLiteral("\U0001F4F3") << false << qint64(0) << false;
        QTest::newRow("own") << ben << QStringLiteral("\U0001F4F3") << true << qint64(0) << false;
        // The sign has to be the whole message; with a word beside it, it is ordinary text.
        QTest::newRow("not a nudge") << ben << QStringLiteral("\U0001F4F3 hi") << false << qint64(0) << false;
    }
    void nudges()
    {
        QFETCH(QString, chat);
        QFETCH(QString, text);
        QFETCH(bool, outgoing);
        QFETCH(qint64, age);
        QFETCH(bool, sounds);
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("yes"));
        auto window = ChatFixture::shownWindow(chat, QStringLiteral("Ben Example"));
        const int before = players();
        // The age is subtracted from the present time, so a negative one dates the message ahead.
        window->addMessage(QStringLiteral("Ben"), text, outgoing, 7, QDateTime::currentSecsSinceEpoch() - age, {});
        // Switched off before the first check, so that a failing row does not leave sounds on for
        // later tests.
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
        // Compared as a difference, because players from earlier rows may still be children of the
        // application.
        QCOMPARE(players() - before, sounds ? 1 : 0);
        // The shake comes from the event loop, once the message is in.
        QVERIFY(!ChatWindowProbe(*window).shaking());
        QCoreApplication::processEvents();
        QCOMPARE(ChatWindowProbe(*window).shaking(), sounds);
    }

    void olderPages()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        QStringList requests;
        connect(window.get(), &ChatWindow::requestOlder, window.get(),
                [&](QString mail, qint64 fromId) { requests << QStringLiteral("%1 %2").arg(mail).arg(fromId); });
        // Ids out of order, negative and 0 at once: paging must start from the smallest positive
        // one, 10, and neither from -4 nor from 0.
        window->setHistory(records({-4, 20, 10, 0}));
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("later"), false, 30, tuesday, {});

        probe.requestMoreHistory();
        QCOMPARE(requests, QStringList{"1001 10"});
        QVERIFY(probe.loadingOlder());
        QCOMPARE(probe.statusBar()->currentMessage(), QStringLiteral("Loading earlier messages..."));
        // Lifts the minimum gap between requests, so that the unanswered request is the one thing
        // left to hold the next one back.
        probe.forgetLastOlderRequest();
        probe.requestMoreHistory();
        QCOMPARE(requests.size(), 1);

        // The second 5 and the known 10 are dropped, 5 and 7 are sorted in, and one message with
        // id 0 remains. At least one new id means that there may be more pages.
        window->addOlderHistory(records({5, 5, 10, 7, 0}));
        QVERIFY(!probe.loadingOlder());
        QVERIFY(!probe.historyComplete());
        QCOMPARE(shown(probe), (QStringList{"-4 #-4", "5 #5", "7 #7", "10 #10", "20 #20", "30 later", "0 #0"}));

        // A page of known ids only: nothing more to page.
        probe.forgetLastOlderRequest();
        probe.requestMoreHistory();
        // The next page is asked for from the new smallest positive id.
        QCOMPARE(requests.last(), QStringLiteral("1001 5"));
        window->addOlderHistory(records({5, 7}));
        QVERIFY(probe.historyComplete());
        QVERIFY(!probe.loadingOlder());
        probe.forgetLastOlderRequest();
        // The view's own signal, as scrolling to the top sends it, no longer leads to a request:
        // the count stays at 2.
        emit probe.view()->reachedTop();
        QCOMPARE(requests.size(), 2);
    }

    // The lines the user looks at stay in place above the older ones.
    void olderPageKeepsPlace()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        window->setHistory(longHistory(40));
        probe.view()->setScrollValue(10);
        const auto &rows = MessageViewProbe::rows(*probe.view());
        // Text and id are copied now, because the older page changes the rows that the reference
        // looks into.
        const QString top = rows.at(10).line->text;
        const qint64 topId = rows.at(10).line->messageId;
        QJsonArray older;
        for (int i = 0; i < 15; ++i)
            older.append(record(900 + i, QStringLiteral("old %1").arg(i)));
        window->addOlderHistory(older);
        const int value = probe.view()->scrollValue();
        // The scroll value counts rows, so it has to grow by the rows put in above for the same
        // line to stay on top.
        QVERIFY(value > 10);
        QCOMPARE(MessageViewProbe::rows(*probe.view()).at(value).line->text, top);
        // Header lines read "Ben says:" for each message, so equal text alone could be a different
        // row; the id settles it.
        QCOMPARE(MessageViewProbe::rows(*probe.view()).at(value).line->messageId, topId);
    }

    // The window needs a positive id to page from. Without one it must neither ask nor start
    // waiting for an answer that nobody will send.
    void paging_data()
    {
        QTest::addColumn<QJsonArray>("history");
        QTest::addColumn<bool>("asks");
        // Of 0, 12, -3 and 8 the request names 8, wherever it stands in the list.
        QTest::newRow("smallest positive id") << records({0, 12, -3, 8}) << true;
        QTest::newRow("no positive id") << records({0, -3}) << false;
        QTest::newRow("nothing shown") << QJsonArray() << false;
    }
    void paging()
    {
        QFETCH(QJsonArray, history);
        QFETCH(bool, asks);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        window->setHistory(history);
        probe.requestMoreHistory();
        QCOMPARE(recorder.named(QStringLiteral("requestOlder")),
                 asks ? QStringList{"requestOlder(1001,8)"} : QStringList());
        QCOMPARE(probe.loadingOlder(), asks);
    }

    // Requests are at least 300 ms apart; one that comes too early is tried again then,
    // if the view is still at its top.
    void throttle()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        window->setHistory(longHistory(60));
        probe.view()->setScrollValue(0);
        probe.requestMoreHistory();
        // The answer ends the wait for the first request; what holds back the next one is the time
        // since then.
        window->addOlderHistory(records({998, 999}));
        // Adding older messages keeps the reader's place and so moves the view off the top; it has
        // to be put back.
        probe.view()->setScrollValue(0);
        QTimer *retry = probe.olderRetryTimer();
        probe.requestMoreHistory();
        QCOMPARE(recorder.named(QStringLiteral("requestOlder")).size(), 1);
        QVERIFY(retry->isActive());
        QVERIFY(retry->isSingleShot());
        // The timer runs for what is left of the 300 ms since the last request. The lower bound of
        // 200 allows the steps in between some time.
        QVERIFY2(retry->interval() > 200 && retry->interval() <= 300, qPrintable(QString::number(retry->interval())));
        const int interval = retry->interval();
        // Another early request must not restart the timer, or constant scrolling could put off
        // the retry again and again.
        probe.requestMoreHistory();
        QCOMPARE(retry->interval(), interval);
        QCOMPARE(recorder.named(QStringLiteral("requestOlder")).size(), 1);

        // It fires after the user scrolled down: nothing.
        retry->stop();
        probe.forgetLastOlderRequest();
        probe.view()->setScrollValue(5);
        // QTimer's timeout is a private signal and cannot be emitted from here; called by name, it
        // runs the connected code without waiting.
        QMetaObject::invokeMethod(retry, "timeout");
        QCOMPARE(recorder.named(QStringLiteral("requestOlder")).size(), 1);
        // Still at the top: the request goes.
        probe.view()->setScrollValue(0);
        QMetaObject::invokeMethod(retry, "timeout");
        // The second request starts from 998, the smallest id since the page with 998 and 999 came
        // in.
        QCOMPARE(recorder.named(QStringLiteral("requestOlder")),
                 (QStringList{"requestOlder(1001,1000)", "requestOlder(1001,998)"}));
    }

    // A page that failed arrives empty first; paging goes on afterwards.
    void failedPage()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        window->setHistory(records({10, 11}));
        probe.requestMoreHistory();
        // The order matters: the empty page comes first, and whatever it says about the end of the
        // history must not stand after olderHistoryFailed.
        window->addOlderHistory(QJsonArray());
        window->olderHistoryFailed();
        QVERIFY(!probe.loadingOlder());
        QVERIFY(!probe.historyComplete());
        QCOMPARE(probe.statusBar()->currentMessage(), QString());
        probe.forgetLastOlderRequest();
        emit probe.view()->reachedTop();
        // The failed page brought no messages, so the same id, 10, is asked for again.
        QCOMPARE(recorder.named(QStringLiteral("requestOlder")),
                 (QStringList{"requestOlder(1001,10)", "requestOlder(1001,10)"}));
    }

    // An answer that never comes ends the wait after a while.
    void lostAnswer()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        window->setHistory(records({10, 11}));
        QTimer *guard = probe.olderGuardTimer();
        // The guard runs during a request and not merely because a history is shown.
        QVERIFY(!guard->isActive());
        probe.requestMoreHistory();
        QVERIFY(guard->isActive());
        QVERIFY(guard->isSingleShot());
        QCOMPARE(guard->interval(), 30000);
        // With the minimum gap lifted, the second call is refused because the first is still
        // waiting for its answer.
        probe.forgetLastOlderRequest();
        probe.requestMoreHistory();
        QCOMPARE(recorder.named(QStringLiteral("requestOlder")).size(), 1);

        QCOMPARE(probe.statusBar()->currentMessage(), QStringLiteral("Loading earlier messages..."));
        // Fires the guard by hand in place of waiting 30 seconds.
        QMetaObject::invokeMethod(guard, "timeout");
        QVERIFY(!probe.loadingOlder());
        QCOMPARE(probe.statusBar()->currentMessage(), QString());
        // The gap was lifted above and the refused request did not start a new one, so this
        // request goes out at once.
        probe.requestMoreHistory();
        QCOMPARE(recorder.named(QStringLiteral("requestOlder")).size(), 2);
        // The answer stops the wait.
        window->addOlderHistory(records({3}));
        QVERIFY(!guard->isActive());
    }

    void edits()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        window->setHistory(records({1, 2}));
        probe.view()->selectAll();
        // The text is the one already shown, so this is no edit: it sets no mark and must not
        // redraw the view.
        window->editMessage(2, QStringLiteral("#2"));
        QVERIFY(!probe.messages().at(1).edited);
        // Not drawn again: the selection is still there.
        QVERIFY(MessageViewProbe::hasSelection(*probe.view()));
        // An edit for an id that is not in the list is ignored, also without a redraw.
        window->editMessage(9, QStringLiteral("nobody"));
        QVERIFY(MessageViewProbe::hasSelection(*probe.view()));

        // A changed text is redrawn within the call, so the view can be read straight afterwards
        // with its "(edited)" mark.
        window->editMessage(2, QStringLiteral("better"));
        QVERIFY(probe.messages().at(1).edited);
        QCOMPARE(probe.messages().at(1).text, QStringLiteral("better"));
        QCOMPARE(ViewLines::describe(probe.view()).last(), QStringLiteral("text: better (edited)"));
    }

    void deletions()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        window->setHistory(records({1, 2, 3}));
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("twin"), false, 0, tuesday, {});
        // Now two messages carry id 2. Deleting it has to remove both and not stop at the first
        // match.
        window->renumberMessage(0, 2);
        // Id 77 is unknown; it is passed over and does not keep 2 from being deleted.
        window->deleteMessages(QJsonArray{2, 77});
        QCOMPARE(shown(probe), (QStringList{"1 #1", "3 #3"}));
        QVERIFY(ViewLines::ofMessage(probe.view(), 2).isEmpty());
        // The neighbour keeps its two lines, header and text.
        QCOMPARE(ViewLines::ofMessage(probe.view(), 3).size(), 2);
        probe.view()->selectAll();
        window->deleteMessages(QJsonArray{77});
        // When no id matches, the view is left alone; a redraw would have lost the selection.
        QVERIFY(MessageViewProbe::hasSelection(*probe.view()));
    }

    // A sent message gets its final id; its lines are drawn again with it, so that
    // deleting it asks about the message by its final id.
    void renumbering()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        window->setHistory(records({1}));
        window->addMessage(QStringLiteral("Me"), QStringLiteral("sent"), true, 5, tuesday, {});
        // An unknown id changes nothing, so no redraw is scheduled either.
        window->renumberMessage(77, 78);
        QVERIFY(!probe.redrawTimer()->isActive());
        // The list has the new id at once, but the lines are redrawn by a timer 100 ms later, and
        // until then they still carry the old id.
        window->renumberMessage(5, 1048576);
        QCOMPARE(probe.messages().last().id, qint64(1048576));
        QVERIFY(probe.redrawTimer()->isActive());
        QCOMPARE(probe.redrawTimer()->interval(), 100);
        // Runs the waiting redraw now instead of letting the 100 ms pass.
        QVERIFY(probe.flushRedraw());
        QVERIFY(ViewLines::ofMessage(probe.view(), 5).isEmpty());
        const auto lines = ViewLines::ofMessage(probe.view(), 1048576);
        QCOMPARE(lines.size(), 2);
        // The id comes from the drawn line, as it does when the user picks a message in the view,
        // so a line that was not redrawn would ask about 5.
        emit probe.view()->deleteRequested(lines.last()->messageId);
        QCOMPARE(recorder.named(QStringLiteral("requestDeleteOptions")), QStringList{"requestDeleteOptions(1001,1048576)"});
    }

    void dates()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        // The times are 22:13:20, 22:14:20, none, 22:15:20 and, two hours after the first,
        // 00:13:20 on Wednesday. All expected texts are in UTC, so the tests have to run in that
        // zone.
        window->setHistory(QJsonArray{record(1, "first"), record(2, "same day", tuesday + 60),
                                      record(3, "undated", 0), record(4, "after", tuesday + 120),
                                      record(5, "next day", tuesday + 7200)});
        // The undated message gets no date line, but it breaks the run: the next one repeats
        // Tuesday's line although the day is the same. In a history a date of 0 stays undated,
        // whereas addMessage fills in the present time.
        QCOMPARE(ViewLines::describe(probe.view()),
                 (QStringList{"date: Tuesday, November 14, 2023", "header: Ben says:", "text: first",
                              "header: Ben says:", "text: same day", "header: Ben says:", "text: undated",
                              "date: Tuesday, November 14, 2023", "header: Ben says:", "text: after",
                              "date: Wednesday, November 15, 2023", "header: Ben says:", "text: next day"}));
        const auto lines = ViewLines::of(probe.view());
        QCOMPARE(lines.at(0)->tooltip, QString());
        QCOMPARE(lines.at(1)->tooltip, QStringLiteral("11/14/23 10:13 PM"));
        QCOMPARE(lines.at(2)->tooltip, QStringLiteral("11/14/23 10:13 PM"));
        QCOMPARE(lines.at(4)->tooltip, QStringLiteral("11/14/23 10:14 PM"));
        // Without a date there is no time to show in the tooltip.
        QCOMPARE(lines.at(6)->tooltip, QString());
        QCOMPARE(lines.at(12)->tooltip, QStringLiteral("11/15/23 12:13 AM"));

        // Another locale: the next re-render writes every date anew.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        // The edit is there to force a re-render while the German locale is in force.
        window->editMessage(5, QStringLiteral("morgen"));
        // Restored before the comparisons, so that a failing one does not leave German dates to
        // later tests.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const QStringList german = ViewLines::describe(probe.view());
        QCOMPARE(german.first(), QStringLiteral("date: Dienstag, 14. November 2023"));
        QCOMPARE(german.at(10), QStringLiteral("date: Mittwoch, 15. November 2023"));
        QCOMPARE(ViewLines::of(probe.view()).at(1)->tooltip, QStringLiteral("14.11.23 22:13"));
    }

    // Days are those of local time.
    void localDays()
    {
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        tzset();
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        // 00:13 on Wednesday in UTC is 19:13 on Tuesday in New York.
        const QDate day = probe.localDay(tuesday + 7200);
        const QString text = probe.dateText(tuesday + 7200, true);
        // The results are held in variables and the zone is put back before anything is compared,
        // since a failed comparison leaves the function.
        qputenv("TZ", zone);
        tzset();
        QCOMPARE(day, QDate(2023, 11, 14));
        QCOMPARE(text, QStringLiteral("Tuesday, November 14, 2023"));
    }

    // A time zone half or three quarters of an hour off UTC: its days begin inside an
    // hour, and a message a few minutes after midnight is dated the new day.
    void dayBoundaryOffTheHour_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("before"); // 23:50 or 23:55 local time on Tuesday
        QTest::addColumn<qint64>("after");  // 00:10 local time on Wednesday
        // 18:20 and 18:40 UTC.
        QTest::newRow("Kolkata, UTC+5:30") << QByteArray("Asia/Kolkata") << qint64(1699986000) << qint64(1699987200);
        // 18:10 and 18:25 UTC.
        QTest::newRow("Kathmandu, UTC+5:45") << QByteArray("Asia/Kathmandu") << qint64(1699985400)
                                             << qint64(1699986300);
    }

    void dayBoundaryOffTheHour()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        // Declared before the window, so the zone is in force when the window is made and outlives
        // it.
        const ZoneInUse inUse(zone);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        window->setHistory(QJsonArray{record(1, "late", before), record(2, "past midnight", after)});
        QCOMPARE(ViewLines::describe(ChatWindowProbe(*window).view()),
                 (QStringList{"date: Tuesday, November 14, 2023", "header: Ben says:", "text: late",
                              "date: Wednesday, November 15, 2023", "header: Ben says:", "text: past midnight"}));
    }

    // Ids as no real history has them but a connection may hand over: beyond a double's
    // precision, at the ends of 64 bits, and beyond them.
    void idsAtTheEdges()
    {
        constexpr qint64 largest = std::numeric_limits<qint64>::max();
        constexpr qint64 smallest = std::numeric_limits<qint64>::min();
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        // 2^53 + 1 is the first whole number a double cannot hold; read as one it would become
        // 9007199254740992. With both ends of the range in one list, sorting by the difference of
        // two ids would overflow.
        window->setHistory(QJsonArray{record(9007199254740993, "past 2^53"), record(largest, "largest"),
                                      record(smallest, "smallest")});
        // Id 0 still goes last, behind even the largest possible id.
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("no id"), false, 0, tuesday, {});
        QCOMPARE(shown(probe), (QStringList{"-9223372036854775808 smallest", "9007199254740993 past 2^53",
                                            "9223372036854775807 largest", "0 no id"}));

        // A page of known ids is the end of the history.
        probe.forgetLastOlderRequest();
        // Both ids are known only if they are compared as whole 64-bit numbers; a rounded one
        // would look new and paging would go on.
        window->addOlderHistory(QJsonArray{record(largest, "again"), record(9007199254740993, "again")});
        QVERIFY(probe.historyComplete());
        QCOMPARE(probe.messages().size(), 4);

        // An id that no 64-bit integer holds names no message, not even one without an id.
        window->deleteMessages(QJsonArray{1e300, -1e300, QStringLiteral("x")});
        QCOMPARE(probe.messages().size(), 4);
        // Passed as 64-bit integers, because the largest id turned into a double is rounded up to
        // 2^63, which is out of range.
        window->deleteMessages(QJsonArray{QJsonValue(largest), QJsonValue(qint64(9007199254740993)), QJsonValue(smallest)});
        QCOMPARE(shown(probe), QStringList{"0 no id"});
    }

    // A date beyond any calendar is held to the farthest one the window keeps (10^12
    // seconds: 01:46:40 UTC on Friday, 27 September 33658), as a last-seen time is.
    void datesBeyondTheCalendar()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        // Both dates are cut to the same limit, so they share one day and one date line.
        window->setHistory(QJsonArray{record(1, "far", 100000000000000000),
                                      record(2, "farther", std::numeric_limits<qint64>::max())});
        // A live message takes a different way in than the history and has to respect the same
        // limit.
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("later"), false, 3, 100000000000000000, {});
        QCOMPARE(ViewLines::describe(probe.view()),
                 (QStringList{"date: Friday, September 27, 33658", "header: Ben says:", "text: far", "header: Ben says:",
                              "text: farther", "header: Ben says:", "text: later"}));
        // The limit applies to the stored date, not just to the text drawn from it.
        for (const ChatWindow::Message &m : probe.messages())
            QCOMPARE(m.date, qint64(1000000000000));
    }

    // Messages of one album from one sender are one collage; another sender's message
    // of the same album is a message of its own.
    void albumRuns()
    {
        auto window = ChatFixture::shownWindow(group, QStringLiteral("Weekend plans"));
        ChatWindowProbe probe(*window);
        // A photo record whose album id can be chosen; the other media fields are the same for
        // each picture.
        auto inAlbum = [](qint64 id, const QString &name, const QString &album) {
            QJsonObject r = record(id, QStringLiteral("[Photo]"), tuesday, name);
            r.insert(QStringLiteral("media"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("photo")},
                                                          {QStringLiteral("width"), 800},
                                                          {QStringLiteral("height"), 600},
                                                          {QStringLiteral("album"), album}});
            return r;
        };
        // A run ends when either sender or album changes: 1 to 3 are Ann's, 4 has the same album
        // but is Bob's, and 5 and 6 are Bob's in another album.
        window->setHistory(QJsonArray{inAlbum(1, "Ann", "7"), inAlbum(2, "Ann", "7"), inAlbum(3, "Ann", "7"),
                                      inAlbum(4, "Bob", "7"), inAlbum(5, "Bob", "8"), inAlbum(6, "Bob", "8")});
        QCOMPARE(ViewLines::describe(probe.view()),
                 (QStringList{"date: Tuesday, November 14, 2023", "header: Ann says:", "image: [Photo] [Photo] [Photo]",
                              "header: Bob says:", "image: [Photo]", "header: Bob says:", "image: [Photo] [Photo]"}));
        const auto images = ViewLines::images(probe.view());
        // A collage is keyed by "album:" and the id of its first message, a single picture by its
        // bare id, even if it belongs to an album.
        QCOMPARE(images.at(0)->imageKey, QStringLiteral("album:1"));
        QCOMPARE(images.at(1)->imageKey, QStringLiteral("4"));
        QCOMPARE(images.at(2)->imageKey, QStringLiteral("album:5"));

        // Live, the next picture of an album joins the collage on the next re-render.
        window->addMessage(QStringLiteral("Bob"), QStringLiteral("[Photo]"), false, 7, tuesday,
                           inAlbum(7, "Bob", "8").value(QLatin1String("media")).toObject());
        // Unlike a plain message, which is appended at once, this one changes a collage already
        // drawn and so needs a redraw.
        QVERIFY(probe.redrawTimer()->isActive());
        QVERIFY(probe.flushRedraw());
        QCOMPARE(ViewLines::describe(probe.view()).last(), QStringLiteral("image: [Photo] [Photo] [Photo]"));
        // The key is still that of message 5, as the new picture joined at the end; the tiles are
        // now 5, 6 and 7.
        QCOMPARE(probe.albumTiles(QStringLiteral("album:5")).size(), 3);
    }
};

// As Q_OBJECT is used in this source file, the generated meta-object code has to follow the class
// here.
QUILLOR_TEST_MAIN(TestChatHistory)
#include "tst_chathistory.moc"
