// A conversation window wired to a signed-in connection on the fake Telegram: history
// and its pages, media of every kind with their downloads, the viewer, and a sent
// message deleted by its final id.

#include "support/TestMain.h"

#include "ChatConversation.h"
#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "ImageViewerProbe.h"
#include "TestPictures.h"
#include "ViewLines.h"
#include "chat/ImageViewer.h"
#include "faketd/FakeChats.h"
#include "richtext/MessageView.h"
#include "richtext/MessageViewProbe.h"
#include "contacts/ContactList.h"
#include "mainwindow/MainView.h"
#include "session/FakeAccount.h"
#include "telegram/TelegramConnection.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Runs a chat window against a fake Telegram server and checks both ends: what the window shows
// and which requests reached the server. A test fills a world with messages and files, opens the
// conversation on it, then reads the window through probes and the server through its recorded
// requests. Answers arrive through the event loop, so a test waits for a condition before it
// compares, and takes its baseline before the step that should change it. World contents have to
// be complete before the conversation is built from them.
const qint64 ben = 1001;
// Message ids here are whole multiples of this, 1048576: message 1 is 1048576 and message 2 is
// 2097152. The final id of a sent message is checked against the same rule.
const qint64 step = 1 << 20;

// The probe's openMedia takes a message id as text, while the messages carry it as a number.
QString text(qint64 id)
{
    return QString::number(id);
}

QJsonObject fromBen(const QJsonObject &content, qint64 id = 0)
{
    return FakeMessages::message(ben, id, FakeMessages::userSender(ben), content, 0, false);
}

// The file ids of the downloadFile requests so far.
QList<int> downloads(FakeTelegram &fake)
{
    // Keeps the order of the requests and any repeats, so a caller can check both the sequence and
    // how often one file was asked for.
    QList<int> ids;
    for (const QJsonObject &request : fake.requests(QStringLiteral("downloadFile")))
        ids << request.value(QLatin1String("file_id")).toInt();
    return ids;
}

// The test pictures are one flat colour, so a single pixel from the middle tells which file was
// drawn.
QRgb centre(const MessageView::RealLine *line)
{
    const QImage image = line->image.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

// JPEG and scaling shift colours a little, so each channel may be off by up to 12. Against pure
// red, (250, 5, 0) passes and (240, 0, 0) fails, being 15 off.
bool near(QRgb pixel, QRgb expected)
{
    return qAbs(qRed(pixel) - qRed(expected)) <= 12 && qAbs(qGreen(pixel) - qGreen(expected)) <= 12
        && qAbs(qBlue(pixel) - qBlue(expected)) <= 12;
}

}

// Each test builds its own conversation, so no messages, requests or downloads carry over from one
// to the next.
class TestChatConversation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tests compare English wording, such as the last seen text and the menu's delete item, so
    // the language is set before any of them runs.
    void initTestCase() { QVERIFY(ChatFixture::useEnglish()); }

    // Pages of older history, one of which fails: paging goes on after it.
    void olderPages()
    {
        FakeWorld world = FakeWorld::defaultWorld();
        world.messages.historyPageLimit = 10;
        // Ids rise with the number in the text, which makes m45 the newest message and leaves
        // plenty of older ones beyond the first twenty.
        for (int i = 1; i <= 45; ++i)
            world.messages.add(fromBen(FakeMessages::textContent(QStringLiteral("m%1").arg(i)), i * step));
        ChatConversation conversation(world);
        QVERIFY(conversation.open());
        FakeTelegram &fake = conversation.fake;
        ChatWindowProbe probe = conversation.probe();
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().size() >= 20; }));
        // The count and the oldest id are the baseline: the failed page has to leave the count
        // alone, and the next one has to go beyond both.
        const qsizetype shown = probe.messages().size();
        const qint64 oldest = probe.messages().first().id;
        QCOMPARE(probe.messages().last().text, QStringLiteral("m45"));
        QVERIFY(probe.view()->atEnd());

        // The error has to be in place before the top is reached, or the request would get a
        // normal answer.
        fake.fail(QStringLiteral("getChatHistory"), 500, QStringLiteral("Internal Server Error"));
        // The number of requests so far is also the index of the next one: after three requests,
        // the new one is at(3).
        const int asked = int(fake.requests(QStringLiteral("getChatHistory")).size());
        probe.view()->setScrollValue(0);
        emit probe.view()->reachedTop();
        // The request has to be recorded before at(asked) is read, as that index does not exist
        // until then.
        QVERIFY(QTest::qWaitFor([&] { return fake.requests(QStringLiteral("getChatHistory")).size() > asked; }));
        QCOMPARE(fake.requests(QStringLiteral("getChatHistory")).at(asked).value("from_message_id").toInteger(),
                 oldest);
        // A recorded request is not yet an answered one. Only when loading has ended do the checks
        // below tell how the error was taken.
        QVERIFY(QTest::qWaitFor([&] { return !probe.loadingOlder(); }));
        // An error must not count as the end of the history, or no older page would be asked for
        // again.
        QVERIFY(!probe.historyComplete());
        QCOMPARE(probe.messages().size(), shown);

        // Clears what the window remembers of the failed request before the top is reported a
        // second time.
        probe.forgetLastOlderRequest();
        emit probe.view()->reachedTop();
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().size() > shown; }));
        QVERIFY(probe.messages().first().id < oldest);
        // The failed request brought the count to asked + 1, so anything above that is a request
        // made after the failure.
        QVERIFY(fake.requests(QStringLiteral("getChatHistory")).size() > asked + 1);
        QVERIFY(!probe.loadingOlder());
    }

    // Every kind of picture the window shows, each thumbnail asked for once and drawn
    // once it is here.
    void mediaOfEveryKind()
    {
        FakeWorld world = FakeWorld::defaultWorld();
        FakeMessages &messages = world.messages;
        // Grey is far from every colour checked below, so a tiny preview still on show cannot pass
        // for the downloaded picture.
        const QJsonObject mini = FakeMessages::minithumbnail(QByteArray::fromBase64(TestPictures::mini(Qt::gray).toLatin1()), 8, 6);
        // Makes a one-colour picture and adds it to the world. The file's colour later shows which
        // of them the window drew.
        auto file = [&](const QColor &color, QSize size, const char *format = "JPEG") {
            return messages.addFile(TestPictures::bytes(size, color, format));
        };
        // The sizes not meant for the window are dark red and the one meant for it is pure red, so
        // a wrong choice shows in the colour as well as in the requests.
        const QJsonObject photoSmall = file(Qt::darkRed, QSize(320, 240));
        const QJsonObject photoShown = file(Qt::red, QSize(800, 600));
        const QJsonObject photoFull = file(Qt::darkRed, QSize(1280, 960));
        const QJsonObject clipPreview = file(Qt::blue, QSize(320, 180));
        const QJsonObject clip = messages.addFile(TestPictures::mp4(), QStringLiteral("mp4"));
        const QJsonObject gifPreview = file(Qt::yellow, QSize(320, 180));
        const QJsonObject sticker = file(Qt::green, QSize(512, 512), "WEBP");
        const QJsonObject animatedPreview = file(Qt::magenta, QSize(128, 128), "WEBP");
        // These bytes are no picture, so what is drawn for this sticker has to come from its
        // preview.
        const QJsonObject animated = messages.addFile("tgs data");
        const QJsonObject albumOne = file(Qt::cyan, QSize(800, 600));
        const QJsonObject albumTwo = file(Qt::darkCyan, QSize(800, 600));
        const QJsonArray sizes{FakeMessages::photoSize(QStringLiteral("m"), photoSmall, 320, 240),
                               FakeMessages::photoSize(QStringLiteral("x"), photoShown, 800, 600),
                               FakeMessages::photoSize(QStringLiteral("y"), photoFull, 1280, 960)};
        messages.add(fromBen(FakeMessages::photoContent(sizes, mini, QStringLiteral("Look")), 1 * step));
        messages.add(fromBen(FakeMessages::videoContent(clip, 1280, 720,
                                                        FakeMessages::thumbnail(QStringLiteral("thumbnailFormatJpeg"),
                                                                                clipPreview, 320, 180),
                                                        mini),
                             2 * step));
        messages.add(fromBen(FakeMessages::animationContent(clip, 480, 270,
                                                            FakeMessages::thumbnail(QStringLiteral("thumbnailFormatJpeg"),
                                                                                    gifPreview, 320, 180),
                                                            QJsonObject()),
                             3 * step));
        messages.add(fromBen(FakeMessages::stickerContent(sticker, 512, 512, QStringLiteral("stickerFormatWebp")), 4 * step));
        messages.add(fromBen(FakeMessages::stickerContent(animated, 512, 512, QStringLiteral("stickerFormatTgs"),
                                                          FakeMessages::thumbnail(QStringLiteral("thumbnailFormatWebp"),
                                                                                  animatedPreview, 128, 128)),
                             5 * step));
        // Two messages with the same album number, 99, which the window has to draw as one picture
        // line.
        for (const auto &[id, picture] : {std::pair{6, albumOne}, std::pair{7, albumTwo}}) {
            const QJsonArray one{FakeMessages::photoSize(QStringLiteral("x"), picture, 800, 600)};
            messages.add(FakeMessages::inAlbum(fromBen(FakeMessages::photoContent(one, QJsonObject()), id * step), 99));
        }
        ChatConversation conversation(world);
        QVERIFY(conversation.open());
        FakeTelegram &fake = conversation.fake;
        ChatWindowProbe probe = conversation.probe();
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().size() == 7; }));
        // One file for each picture to draw. The clip, the animated sticker itself and the photo's
        // other two sizes are left out, as showing the messages must not fetch them.
        const QList<int> thumbnails{photoShown.value("id").toInt(),      clipPreview.value("id").toInt(),
                                    gifPreview.value("id").toInt(),      sticker.value("id").toInt(),
                                    animatedPreview.value("id").toInt(), albumOne.value("id").toInt(),
                                    albumTwo.value("id").toInt()};
        QVERIFY(QTest::qWaitFor([&] { return downloads(fake).size() == thumbnails.size(); }));
        for (const QJsonObject &request : fake.requests(QStringLiteral("downloadFile")))
            QCOMPARE(request.value("priority").toInt(), 16);
        const QList<int> asked = downloads(fake);
        // The order of the requests is left open, so sets are compared. Seven requests that give
        // seven different ids also prove that none was repeated.
        QCOMPARE(QSet<int>(asked.cbegin(), asked.cend()), QSet<int>(thumbnails.cbegin(), thumbnails.cend()));

        // Every file is here: the next re-render draws them all.
        QVERIFY(QTest::qWaitFor([&] {
            const auto images = ViewLines::images(probe.view());
            // Seven messages give six pictures because the album shares one. The count comes first
            // so that last() is not called on an empty list; x 320 lies in the right half of the
            // 430 wide album, where the second picture belongs.
            return images.size() == 6 && near(images.last()->image.toImage().pixel(320, 80), QColor(Qt::darkCyan).rgb());
        }));
        const auto images = ViewLines::images(probe.view());
        // 800 by 600 brought to a width of 430 gives a height of 322.5, cut to 322. The 1280 by
        // 720 video and the 480 by 270 animation below both come to 241.875, cut to 241.
        QCOMPARE(images.at(0)->image.size(), QSize(430, 322));
        QVERIFY(near(centre(images.at(0)), qRgb(255, 0, 0)));
        QCOMPARE(images.at(1)->image.size(), QSize(430, 241));
        QVERIFY(images.at(1)->play);
        QVERIFY(near(centre(images.at(1)), QColor(Qt::blue).rgb()));
        QCOMPARE(images.at(2)->image.size(), QSize(430, 241));
        QVERIFY(images.at(2)->play);
        QCOMPARE(images.at(3)->image.size(), QSize(128, 128));
        QVERIFY(near(centre(images.at(3)), qRgb(0, 255, 0)));
        QCOMPARE(images.at(4)->image.size(), QSize(128, 128));
        QVERIFY(near(centre(images.at(4)), QColor(Qt::magenta).rgb()));
        // The album's key is built from the id of its first message, 6 * step, not from the album
        // number.
        QCOMPARE(images.at(5)->imageKey, QStringLiteral("album:%1").arg(6 * step));
        QCOMPARE(images.at(5)->image.size(), QSize(430, 160));
        QVERIFY(near(images.at(5)->image.toImage().pixel(100, 80), QColor(Qt::cyan).rgb()));
        // The caption follows its photo, and the header of the next message comes after it.
        QCOMPARE(ViewLines::describe(probe.view()).mid(2, 3),
                 (QStringList{"image: [Photo]", "text: Look", "header: Ben Example says:"}));
        // Counted again after the drawing: a re-render must not ask for a thumbnail a second time.
        QCOMPARE(downloads(fake).size(), thumbnails.size());
    }

    // The full photo of the viewer is asked for once, even when it turns out not to be a
    // picture: the connection tells about a file already here at once, so asking again
    // on every answer would never end.
    void viewerAsksOnce()
    {
        FakeWorld world = FakeWorld::defaultWorld();
        const QJsonObject shown = world.messages.addFile(TestPictures::bytes(QSize(800, 600), Qt::red, "JPEG"));
        const QJsonObject full = world.messages.addFile("<html>not a picture</html>");
        const QJsonArray sizes{FakeMessages::photoSize(QStringLiteral("x"), shown, 800, 600),
                               FakeMessages::photoSize(QStringLiteral("y"), full, 1280, 960)};
        world.messages.add(fromBen(FakeMessages::photoContent(sizes, QJsonObject()), step));
        ChatConversation conversation(world);
        QVERIFY(conversation.open());
        FakeTelegram &fake = conversation.fake;
        ChatWindowProbe probe = conversation.probe();
        // The thumbnail has to be here before the viewer opens, since it is what the viewer falls
        // back on. value(0) gives an empty message while the list is still empty, so polling early
        // does no harm.
        QVERIFY(QTest::qWaitFor([&] {
            return !probe.messages().value(0).media.value(QLatin1String("path")).toString().isEmpty();
        }));

        probe.openMedia(text(step), QPoint());
        ImageViewer *viewer = probe.viewer();
        QVERIFY(viewer);
        const int fullId = full.value("id").toInt();
        QVERIFY(QTest::qWaitFor([&] { return ImageViewerProbe(*viewer).items().first().path.endsWith(text(fullId)); }));
        // Waiting for a condition cannot show that something does not happen, so a repeated
        // request gets 200 ms to turn up before the list is compared.
        QTest::qWait(200);
        QCOMPARE(downloads(fake), (QList<int>{shown.value("id").toInt(), fullId}));
        // The thumbnail stands in for the full photo, at the full photo's size.
        QCOMPARE(ImageViewerProbe(*viewer).pixmap().size(), QSize(800, 600));
    }

    // A video clicked twice before it is here is asked for twice, and both answers tell
    // of the file, as TDLib tells of it again later: the desktop opens it once.
    void videoOpensOnce()
    {
        FakeWorld world = FakeWorld::defaultWorld();
        const QJsonObject preview = world.messages.addFile(TestPictures::bytes(QSize(320, 180), Qt::blue, "JPEG"));
        const QJsonObject clip = world.messages.addFile(TestPictures::mp4(), QStringLiteral("mp4"));
        world.messages.add(fromBen(
            FakeMessages::videoContent(clip, 1280, 720,
                                       FakeMessages::thumbnail(QStringLiteral("thumbnailFormatJpeg"), preview, 320, 180),
                                       QJsonObject()),
            step));
        ChatConversation conversation(world);
        QVERIFY(conversation.open());
        FakeTelegram &fake = conversation.fake;
        ChatWindowProbe probe = conversation.probe();
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().size() == 1; }));
        // Has to exist before the first click, as its list of paths is what shows how often a file
        // was opened.
        OpenedFiles opened;
        const int clipId = clip.value("id").toInt();
        QSignalSpy delivered(conversation.view->connection, &TelegramConnection::fileReady);
        // Counts the signals for the clip alone; the preview's file can be reported through the
        // same signal.
        auto deliveries = [&] {
            int count = 0;
            for (const QList<QVariant> &arguments : std::as_const(delivered))
                count += arguments.at(0).toInt() == clipId ? 1 : 0;
            return count;
        };

        // There is no wait between the two clicks, so the second one comes while the clip is still
        // on its way.
        probe.openMedia(text(step), QPoint());
        probe.openMedia(text(step), QPoint());
        // The first download's end, then the answer to the second request.
        QVERIFY(QTest::qWaitFor([&] { return deliveries() == 2; }));
        QCOMPARE(downloads(fake).count(clipId), 2);
        // Read from the fake's world only now, after the download, because the local path is
        // needed for the comparison.
        const QJsonObject file = fake.world().messages.files.value(clipId);
        const QString path = file.value("local").toObject().value("path").toString();
        QCOMPARE(opened.paths, QStringList{path});

        fake.push(fake.lastClientId(), QJsonObject{{"@type", "updateFile"}, {"file", file}});
        // The third delivery has to be seen first. Comparing earlier would pass even if the
        // repeated update opened the file again.
        QVERIFY(QTest::qWaitFor([&] { return deliveries() == 3; }));
        QCOMPARE(opened.paths, QStringList{path});
        // A click once it is here opens it again.
        probe.openMedia(text(step), QPoint());
        QCOMPARE(opened.paths, (QStringList{path, path}));
    }

    // The time a contact was last online, as the server tells it, reaches the header.
    void lastSeen()
    {
        ChatConversation conversation;
        QVERIFY(conversation.open());
        FakeTelegram &fake = conversation.fake;
        // 300 seconds back is the five minutes that the header has to show.
        const qint64 fiveMinutesAgo = QDateTime::currentSecsSinceEpoch() - 300;
        fake.push(fake.lastClientId(),
                          FakeChats::statusUpdate(ben, QStringLiteral("userStatusOffline"), fiveMinutesAgo));
        QVERIFY(QTest::qWaitFor([&] { return conversation.window()->subtitle() == QStringLiteral("last seen 5 minutes ago"); }));
    }

    // Deleting a message just sent asks about it by its final id.
    void deleteSentMessage()
    {
        FakeWorld world = FakeWorld::defaultWorld();
        // The send stays pending until settleSends is called, which gives the test time to read
        // the temporary id.
        world.messages.sendOutcome = FakeMessages::SendWaits;
        ChatConversation conversation(world);
        QVERIFY(conversation.open());
        FakeTelegram &fake = conversation.fake;
        ChatWindowProbe probe = conversation.probe();
        QVERIFY(!fake.waitForRequest(QStringLiteral("getChatHistory")).isEmpty());
        QTest::keyClicks(probe.input(), QStringLiteral("hi"));
        QTest::keyClick(probe.input(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().size() == 1; }));
        // Read before the send is settled, as the message then takes its final id and the
        // temporary one is gone from the list.
        const qint64 temporary = probe.messages().first().id;
        FakeMessages::settleSends(fake, true);
        QVERIFY(QTest::qWaitFor([&] { return probe.messages().first().id != temporary; }));
        const qint64 final = probe.messages().first().id;
        QCOMPARE(final % step, 0);
        // The message list changes before the view does. Until the pending redraw has run, the
        // lines may not yet be found under the final id.
        QVERIFY(QTest::qWaitFor([&] { return !probe.redrawTimer()->isActive(); }));

        // The view's own menu on the message's line.
        const auto lines = ViewLines::ofMessage(probe.view(), final);
        QCOMPARE(lines.size(), 2);
        // Set up before the event is sent, because the open menu can hold up sendEvent until it
        // closes. The timer then fires inside the menu's own event loop, where the popup can be
        // found.
        QTimer::singleShot(0, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions()) {
                if (action->text() == QStringLiteral("&Delete Message..."))
                    action->trigger();
            }
            // Closes the menu even if the item was not found, so that the test does not hang in
            // it.
            menu->close();
        });
        // Row 1 is the second row, the message's second line. The point lies 2 pixels below its
        // top edge, so it falls inside the row.
        const QPoint at(40, MessageViewProbe::rows(*probe.view()).at(1).y + 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, probe.view()->mapToGlobal(at));
        QCoreApplication::sendEvent(probe.view(), &event);
        const QJsonObject asked = fake.waitForRequest(QStringLiteral("getMessageProperties"));
        // The id is compared as a 64-bit number. A request still carrying the temporary id would
        // fail here.
        QCOMPARE(asked.value("message_id").toInteger(), final);
    }
};

QUILLOR_TEST_MAIN(TestChatConversation)
#include "tst_chatconversation.moc"
