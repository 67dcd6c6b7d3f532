// Pictures in the conversation window: thumbnail sizes, captions, downloads, the
// picture cache, collages, and what a click on a picture opens.

#include "support/TestMain.h"

#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "ImageViewerProbe.h"
#include "ProcessMemory.h"
#include "TestPictures.h"
#include "ViewLines.h"
#include "chat/ImageViewer.h"
#include "richtext/MessageView.h"

#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Drives a conversation window with made-up message records and compares what it draws, asks for
// and opens with exact sizes, pixels and recorded calls. The helpers below build the JSON records;
// a test feeds them in with setHistory, then reads the result through probes and a signal
// recorder. A file's arrival is played by calling fileReady by hand, so a test decides when a
// download ends. Requests made by the first drawing count too, so tests about later clicks clear
// the recorder after setHistory.
const QString ben = QStringLiteral("1001");
// 1700000000 is 22:13:20 UTC on 14 November 2023. The captions test expects the tooltip "11/14/23
// 10:13 PM" for it, so that test depends on the time zone as well as on the date format.
const qint64 tuesday = 1700000000;

// Builds the media part of a record. A file id of 0 goes with pictures the tests expect no request
// for. The sizes are only what the message claims: nothing here compares them with the file at the
// path, and some tests make the two disagree on purpose.
QJsonObject photo(int width, int height, int fileId = 0, const QString &path = QString(),
                  const QString &mini = QString())
{
    QJsonObject media{{QStringLiteral("kind"), QStringLiteral("photo")},
                      {QStringLiteral("width"), width},
                      {QStringLiteral("height"), height},
                      {QStringLiteral("fileId"), fileId},
                      {QStringLiteral("mini"), mini},
                      {QStringLiteral("caption"), QString()}};
    // Without a path the key is left out altogether, so a picture not downloaded yet differs from
    // one whose path leads to a missing or broken file.
    if (!path.isEmpty())
        media.insert(QStringLiteral("path"), path);
    return media;
}

// Takes the object by value and returns the changed copy, so calls can be nested and one base
// object can serve several records. The viewer test, for instance, derives its album pictures from
// two base objects that stay as they were.
QJsonObject with(QJsonObject media, const QString &key, const QJsonValue &value)
{
    media.insert(key, value);
    return media;
}

// Builds a whole message record. The text carries the label in brackets followed by the caption,
// while the media object holds the caption once more on its own; a test about captions has to set
// both. Sender, direction and date are the same for all records made here.
QJsonObject record(qint64 id, const QString &text, const QJsonObject &media, bool edited = false)
{
    return QJsonObject{{QStringLiteral("id"), id},          {QStringLiteral("nombre"), QStringLiteral("Ben")},
                       {QStringLiteral("texto"), text},     {QStringLiteral("saliente"), false},
                       {QStringLiteral("editado"), edited}, {QStringLiteral("fecha"), tuesday},
                       {QStringLiteral("media"), media}};
}

// Converts to one fixed format with plain alpha, so that pixel comparisons do not depend on how
// the platform stores pixmaps.
QImage imageOf(const MessageView::RealLine *line)
{
    return line->image.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Compares alpha as well as the three colours, so a transparent gap does not pass for a black
// picture. The tolerance is per channel: larger values are passed where a lossy or scaled-up
// preview is drawn, and 0 where the colour must be exact.
bool near(QRgb pixel, QRgb expected, int tolerance = 3)
{
    return qAbs(qRed(pixel) - qRed(expected)) <= tolerance && qAbs(qGreen(pixel) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(pixel) - qBlue(expected)) <= tolerance && qAbs(qAlpha(pixel) - qAlpha(expected)) <= tolerance;
}

QString hex(QRgb pixel)
{
    return QColor::fromRgba(pixel).name(QColor::HexArgb);
}

const QRgb placeholder = qRgba(128, 128, 128, 40);

}

// The picture files are written once and shared by all tests, so a test that adds its own file to
// the shared folder needs a name not used elsewhere. Tests with many or very large files use a
// temporary folder of their own, which goes away when they end.
class TestChatMedia : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Collects the paths handed to the desktop, so the video tests can count openings.
    OpenedFiles opened;
    QString red;
    QString blue;
    QString webp;
    QString broken;
    QString video;

private Q_SLOTS:
    void initTestCase()
    {
        ChatFixture::useAmericanDates();
        QVERIFY(folder.isValid());
        red = TestPictures::write(folder, QStringLiteral("red.png"), QSize(800, 600), Qt::red);
        // Differs from the red picture in size as well as colour, so a test can tell from either
        // one which of the two files was used.
        blue = TestPictures::write(folder, QStringLiteral("blue.png"), QSize(1280, 960), Qt::blue);
        webp = TestPictures::write(folder, QStringLiteral("sticker.webp"), QSize(512, 512), Qt::green, "WEBP");
        // A file that exists but does not decode. This is a separate case from a path with no file
        // behind it, and both must fall back to a preview or the placeholder.
        broken = TestPictures::writeBytes(folder, QStringLiteral("broken.jpg"), "not a picture");
        video = TestPictures::writeBytes(folder, QStringLiteral("clip.mp4"), TestPictures::mp4());
    }
    // Qt Test runs this before each test function and each data row, so openings from one row do
    // not count in the next.
    void init() { opened.paths.clear(); }

    // A photo is scaled, up or down, to fit a box of 430 x 430 and a sticker one of 128 x 128,
    // with the shape kept and fractions dropped: 800 x 600 gives 430 x 322, from 322.5.
    void thumbnailSizes_data()
    {
        QTest::addColumn<QJsonObject>("media");
        QTest::addColumn<QSize>("size");
        QTest::newRow("small photo grows") << photo(50, 50) << QSize(430, 430);
        QTest::newRow("wide photo") << photo(1000, 500) << QSize(430, 215);
        QTest::newRow("portrait photo") << photo(600, 1200) << QSize(215, 430);
        // With no usable size the shape is taken as 4:3, so the picture still gets a place in the
        // conversation: 430 x 3 / 4 = 322.5, drawn 322 high.
        QTest::newRow("no size") << photo(0, 0) << QSize(430, 322);
        QTest::newRow("sticker") << with(photo(512, 512), "kind", "sticker") << QSize(128, 128);
        // One bad side is enough to drop the claimed size: the height of 512 is ignored, and 4:3
        // in the sticker's box gives 128 x 96.
        QTest::newRow("sticker without size") << with(photo(-1, 512), "kind", "sticker") << QSize(128, 96);
        // Claimed shapes beyond twenty to one are drawn at twenty to one, as collage
        // tiles are: 430 x 430 / 20 = 21.5, whole pixels down.
        QTest::newRow("sliver") << photo(1, 100000) << QSize(21, 430);
        QTest::newRow("line") << photo(100000, 10) << QSize(430, 21);
        QTest::newRow("just past twenty to one") << photo(21, 1) << QSize(430, 21);
        QTest::newRow("twenty to one") << photo(2000, 100) << QSize(430, 21);
        // Just inside the limit, so the true shape is used: 430 / 19 = 22.6, giving 22. The rows
        // at and past twenty to one all give 21.
        QTest::newRow("nineteen to one") << photo(1900, 100) << QSize(430, 22);
        QTest::newRow("sticker line") << with(photo(10000, 10), "kind", "sticker") << QSize(128, 6);
        QTest::newRow("tall beyond int") << photo(1, 2147483647) << QSize(21, 430);
        // The width is 2 to the power of 32, which an int cannot hold, so it has to be inserted as
        // a double. It is treated like a missing size and gives the 4:3 shape, whereas the largest
        // int in the row above still counts as a real size.
        QTest::newRow("claimed beyond int") << with(photo(1, 1), "width", 4294967296.0) << QSize(430, 322);
    }
    void thumbnailSizes()
    {
        QFETCH(QJsonObject, media);
        QFETCH(QSize, size);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        // The label says photo in the sticker rows too, so those rows also show that the kind, not
        // the text, decides the box.
        window->setHistory(QJsonArray{record(1, QStringLiteral("[Photo]"), media)});
        const auto images = ViewLines::images(ChatWindowProbe(*window).view());
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first()->image.size(), size);
    }

    // The image line takes its text from the label and the lines below take theirs from the
    // caption. The edited mark goes on the last caption line, or on a line of its own when there
    // is no caption. Text without a proper label must still give an image line: an unclosed label
    // leaves it empty, and plain words are used whole.
    void captions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QStringList>("lines");
        const QString says = QStringLiteral("header: Ben says:");
        QTest::newRow("caption below") << "[Photo] Look\nhere" << "Look\nhere" << false
                                       << QStringList{says, "image: [Photo]", "text: Look", "text: here"};
        QTest::newRow("no caption") << "[Photo]" << "" << false << QStringList{says, "image: [Photo]"};
        QTest::newRow("edited, no caption") << "[Photo]" << "" << true
                                            << QStringList{says, "image: [Photo]", "text:  (edited)"};
        QTest::newRow("edited caption") << "[Photo] Look" << "Look" << true
                                        << QStringList{says, "image: [Photo]", "text: Look (edited)"};
        QTest::newRow("label never closed") << "[Photo" << "" << false << QStringList{says, "image: "};
        QTest::newRow("no label") << "words" << "" << false << QStringList{says, "image: words"};
    }
    void captions()
    {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(bool, edited);
        QFETCH(QStringList, lines);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        window->setHistory(
            QJsonArray{record(7, text, with(photo(800, 600, 0, red), QStringLiteral("caption"), caption), edited)});
        MessageView *view = ChatWindowProbe(*window).view();
        // The first described line comes before the message itself, so it is left out of the
        // comparison.
        QCOMPARE(ViewLines::describe(view).mid(1), lines);
        const auto image = ViewLines::images(view).first();
        // A single picture's key is its message id as text. It is what a click passes to
        // openMedia, so the viewer and video tests use the same form.
        QCOMPARE(image->imageKey, QStringLiteral("7"));
        QVERIFY(!image->play);
        QCOMPARE(image->messageId, qint64(7));
        QCOMPARE(image->tooltip, QStringLiteral("11/14/23 10:13 PM"));
    }

    // An edited caption arrives as the message's new text, after the picture's label:
    // the caption below the picture is the new one.
    void editedCaption_data()
    {
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QStringList>("lines");
        const QString says = QStringLiteral("header: Ben says:");
        QTest::newRow("changed") << "[Photo] Look there"
                                 << QStringList{says, "image: [Photo]", "text: Look there (edited)"};
        QTest::newRow("two lines") << "[Photo] Look\nthere"
                                   << QStringList{says, "image: [Photo]", "text: Look", "text: there (edited)"};
        QTest::newRow("removed") << "[Photo]" << QStringList{says, "image: [Photo]", "text:  (edited)"};
    }
    // The edit passes only the new text, while the media object given earlier still held the old
    // caption "Look". The expected lines therefore hold only if the window works the caption out
    // of the new text again.
    void editedCaption()
    {
        QFETCH(QString, newText);
        QFETCH(QStringList, lines);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        window->setHistory(QJsonArray{
            record(7, QStringLiteral("[Photo] Look"), with(photo(800, 600, 0, red), QStringLiteral("caption"), "Look"))});
        window->editMessage(7, newText);
        QCOMPARE(ViewLines::describe(ChatWindowProbe(*window).view()).mid(1), lines);
    }

    // A history of many pictures, whose files are decoded side by side before the
    // render: each picture is drawn from its own file at its own size, a file that does
    // not load falls back to its preview or the placeholder and is asked for once, and
    // a picture too large to decode side by side is drawn all the same.
    void manyPicturesAtOnce()
    {
        const QString large = TestPictures::write(folder, QStringLiteral("large.png"), QSize(2100, 2100), Qt::magenta);
        const QString missing = folder.filePath(QStringLiteral("missing.jpg"));
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        // Both records get the same album id and stand next to each other, so messages 7 and 8
        // become one image: nine records give eight images.
        auto inAlbum = [](QJsonObject media) { return with(media, QStringLiteral("album"), QStringLiteral("9")); };
        window->setHistory(
            QJsonArray{record(1, QStringLiteral("[Photo]"), photo(800, 600, 0, red)),
                       record(2, QStringLiteral("[Photo]"), photo(1280, 960, 0, blue)),
                       record(3, QStringLiteral("[Sticker]"), with(photo(512, 512, 0, webp), "kind", "sticker")),
                       record(4, QStringLiteral("[Photo]"), photo(800, 600, 31, broken, TestPictures::mini(Qt::yellow))),
                       record(5, QStringLiteral("[Photo]"), photo(600, 800, 0, red)),
                       record(6, QStringLiteral("[Photo]"), photo(2100, 2100, 0, large)),
                       record(7, QStringLiteral("[Photo]"), inAlbum(photo(800, 600, 0, red))),
                       record(8, QStringLiteral("[Photo]"), inAlbum(photo(800, 600, 0, blue))),
                       record(9, QStringLiteral("[Photo]"), photo(800, 600, 32, missing))});
        struct Shown
        {
            QSize size;
            QRgb middle;
            int tolerance;
        };
        // In the order drawn. The WebP sticker gets a tolerance of 3 and the scaled-up preview 24,
        // while PNG files must match exactly. The collage's middle is fully transparent because
        // column 215 falls in the gap between its tiles, which covers columns 213 to 216.
        const QList<Shown> expected{{QSize(430, 322), qRgb(255, 0, 0), 0},     {QSize(430, 322), qRgb(0, 0, 255), 0},
                                    {QSize(128, 128), qRgb(0, 255, 0), 3},     {QSize(430, 322), qRgb(255, 255, 0), 24},
                                    {QSize(322, 430), qRgb(255, 0, 0), 0},     {QSize(430, 430), qRgb(255, 0, 255), 0},
                                    {QSize(430, 160), qRgba(0, 0, 0, 0), 0}, {QSize(430, 322), placeholder, 1}};
        const auto images = ViewLines::images(probe.view());
        // Checked before the loop, since the loop indexes the expected values by the number of
        // images found.
        QCOMPARE(images.size(), expected.size());
        for (int i = 0; i < images.size(); ++i) {
            const QImage image = imageOf(images.at(i));
            QCOMPARE(image.size(), expected.at(i).size);
            const QRgb middle = image.pixel(image.width() / 2, image.height() / 2);
            QVERIFY2(near(middle, expected.at(i).middle, expected.at(i).tolerance),
                     qPrintable(QStringLiteral("picture %1: %2").arg(i).arg(hex(middle))));
        }
        // The collage: red on the left, blue on the right, the spacing between.
        const QImage collage = imageOf(images.at(6));
        QCOMPARE(collage.pixel(100, 80), qRgb(255, 0, 0));
        QCOMPARE(collage.pixel(330, 80), qRgb(0, 0, 255));
        // Only the broken and the missing file are asked for. The other pictures load from their
        // paths, so nothing is requested for them.
        QCOMPARE(recorder.named(QStringLiteral("requestFile")), (QStringList{"requestFile(31)", "requestFile(32)"}));

        // A re-render draws from the cache: nothing is decoded or asked for again.
        const QStringList keys = probe.pixmapKeys();
        // One entry for each image drawn. The red file accounts for two of them, at 430 x 322 and
        // at 322 x 430, because the size is part of the key; the collage is kept as one finished
        // picture.
        QCOMPARE(keys.size(), 8);
        window->editMessage(1, QStringLiteral("[Photo] now with a caption"));
        QCOMPARE(probe.pixmapKeys(), keys);
        QCOMPARE(recorder.named(QStringLiteral("requestFile")), (QStringList{"requestFile(31)", "requestFile(32)"}));
    }

    // Opening the viewer in a chat of many pictures reads only the picture shown: the
    // others' thumbnails wait until they are shown.
    void viewerOfManyPictures()
    {
        QTemporaryDir pictures;
        QJsonArray history;
        for (int i = 1; i <= 100; ++i) {
            // Each picture has its own colour, computed from its number: number 50 is (50, 205,
            // 128).
            const QString path = TestPictures::write(pictures, QStringLiteral("%1.jpg").arg(i), QSize(800, 600),
                                                     QColor(i, 255 - i, 128), "JPEG");
            QJsonObject media = photo(800, 600, 1000 + i, path);
            // Only the id of the full photo is given and no path to it, so the viewer has the 800
            // x 600 thumbnail file to show.
            media.insert(QStringLiteral("fullFileId"), 2000 + i);
            history.append(record(i, QStringLiteral("[Photo]"), media));
        }
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        window->setHistory(history);
        // Measured after setHistory, so the pictures already drawn in the conversation stay out of
        // the growth. A hundred of them at 430 x 322 and four bytes a pixel come to about 55 MB,
        // more than the limit checked below.
        const qint64 before = ProcessMemory::resident();
        probe.openMedia(QStringLiteral("50"), QPoint());
        const qint64 growth = ProcessMemory::resident() - before;
        QVERIFY(probe.viewer());
        ImageViewerProbe shown(*probe.viewer());
        QCOMPARE(shown.items().size(), 100);
        // The index counts from 0, so message 50 is at 49. This check tells the picture from its
        // neighbours, whose colours are one step away; the colour check shows that its pixels were
        // really read.
        QCOMPARE(shown.index(), 49);
        QCOMPARE(shown.pixmap().size(), QSize(800, 600));
        QVERIFY(near(shown.pixmap().toImage().pixel(400, 300), qRgb(50, 205, 128), 6));
        // A hundred decoded thumbnails would hold some 190 MB.
        QVERIFY2(growth < 40 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 MB").arg(growth >> 20)));

        // The next one is read when it is shown.
        QTest::keyClick(probe.viewer(), Qt::Key_Right);
        QCOMPARE(shown.index(), 50);
        QVERIFY(near(shown.pixmap().toImage().pixel(400, 300), qRgb(51, 204, 128), 6));
    }

    // A picture file that would take more than 64 MB decoded (4200 x 4200) counts as
    // one that does not decode: its tiny preview shows, as a single picture, in a
    // collage and in the viewer, and it is never decoded; so does such a preview.
    void pictureOverTheLimit()
    {
        QTemporaryDir pictures;
        // 4200 x 4200 x 4 = 70,560,000 bytes, just over the 67,108,864 bytes of 64 MB. A single
        // colour compresses well, so the encoded data can also be used as base64 for the oversized
        // preview.
        const QByteArray hugeBytes = TestPictures::bytes(QSize(4200, 4200), Qt::magenta);
        const QString huge = TestPictures::writeBytes(pictures, QStringLiteral("huge.png"), hugeBytes);
        const QString mini = TestPictures::mini(Qt::yellow);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        // The message claims 800 x 600 for this file, so the limit has to be judged by the file's
        // own size and not by the claim. The full path leads to the same file, which makes the
        // viewer pass over both before it comes to the preview.
        QJsonObject single = photo(800, 600, 40, huge, mini);
        single.insert(QStringLiteral("fullPath"), huge);
        single.insert(QStringLiteral("fullWidth"), 4200);
        single.insert(QStringLiteral("fullHeight"), 4200);
        const QString hugeMini = QString::fromLatin1(hugeBytes.toBase64());
        window->setHistory(QJsonArray{record(1, QStringLiteral("[Photo]"), single),
                                      record(2, QStringLiteral("[Photo]"), with(photo(800, 600, 41, huge, mini), "album", "3")),
                                      record(3, QStringLiteral("[Photo]"), with(photo(800, 600, 42, red), "album", "3")),
                                      record(4, QStringLiteral("[Photo]"), photo(800, 600, 43, QString(), hugeMini))});
        const auto images = ViewLines::images(probe.view());
        // Four records give three images, because messages 2 and 3 share an album.
        QCOMPARE(images.size(), 3);
        // A tiny preview that is not tiny: the placeholder.
        QVERIFY2(near(imageOf(images.at(2)).pixel(215, 161), placeholder, 1),
                 qPrintable(hex(imageOf(images.at(2)).pixel(215, 161))));
        QVERIFY2(near(imageOf(images.at(0)).pixel(215, 161), qRgb(255, 255, 0), 24),
                 qPrintable(hex(imageOf(images.at(0)).pixel(215, 161))));
        const QImage collage = imageOf(images.at(1));
        // Inside the collage one picture falls back to its preview while its neighbour is still
        // drawn from its file, so one oversized file does not spoil the whole album.
        QVERIFY2(near(collage.pixel(100, 80), qRgb(255, 255, 0), 24), qPrintable(hex(collage.pixel(100, 80))));
        QCOMPARE(collage.pixel(330, 80), qRgb(255, 0, 0));

        probe.openMedia(QStringLiteral("1"), QPoint());
        QVERIFY(probe.viewer());
        const QPixmap shown = ImageViewerProbe(*probe.viewer()).pixmap();
        // The viewer shows the preview at its own small size, which also proves that neither the
        // file nor a scaled thumbnail was used.
        QVERIFY(shown.width() < 100);
        QVERIFY2(near(shown.toImage().pixel(shown.width() / 2, shown.height() / 2), qRgb(255, 255, 0), 24),
                 qPrintable(hex(shown.toImage().pixel(shown.width() / 2, shown.height() / 2))));
    }

    // A picture not downloaded shows its tiny preview and is asked for once; when it
    // arrives it takes the preview's place.
    void downloads()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        // File 5 is the thumbnail drawn in the conversation and file 6 the full photo for the
        // viewer. They arrive separately and have different effects.
        QJsonObject media = photo(800, 600, 5, QString(), TestPictures::mini(Qt::red));
        media.insert(QStringLiteral("fullFileId"), 6);
        window->setHistory(QJsonArray{record(1, QStringLiteral("[Photo]"), media)});
        QVERIFY(near(imageOf(ViewLines::images(probe.view()).first()).pixel(200, 150), qRgb(255, 0, 0), 12));
        // Forces another drawing while the file is still on its way. The single request expected
        // next shows that a pending file is remembered across drawings.
        window->editMessage(1, QStringLiteral("[Photo] again"));
        QCOMPARE(recorder.named(QStringLiteral("requestFile")), QStringList{"requestFile(5)"});

        window->fileReady(6, blue);
        QCOMPARE(probe.messages().first().media.value(QLatin1String("fullPath")).toString(), blue);
        // The full photo is stored for the viewer but changes nothing in the conversation, so no
        // redraw is scheduled. The thumbnail's arrival just below does schedule one.
        QVERIFY(!probe.redrawTimer()->isActive());
        window->fileReady(5, red);
        QVERIFY(probe.redrawTimer()->isActive());
        // The redraw waits on a timer; flushing it here makes the new picture visible at once,
        // without a wait in the test.
        QVERIFY(probe.flushRedraw());
        QCOMPARE(imageOf(ViewLines::images(probe.view()).first()).pixel(200, 150), qRgb(255, 0, 0));
        // The cache holds the pictures shown now, and only those.
        QCOMPARE(probe.pixmapKeys(), QStringList{QStringLiteral("path:") + red + QStringLiteral("|430x322")});
        // With its last message gone the picture leaves the cache too, so the cache does not grow
        // with messages that were deleted.
        window->deleteMessages(QJsonArray{1});
        QCOMPARE(probe.pixmapKeys(), QStringList());
        QCOMPARE(recorder.named(QStringLiteral("requestFile")), QStringList{"requestFile(5)"});
    }

    // A picture whose file is not readable yet shows a placeholder and asks for its
    // file once; the file, arriving at that same path, replaces the placeholder.
    void fileAtTheSamePath()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        const QString later = folder.filePath(QStringLiteral("later.png"));
        window->setHistory(QJsonArray{record(1, QStringLiteral("[Photo]"), photo(800, 600, 8, later))});
        // A second message with the same file id and path, added singly instead of through the
        // history. Both share one request, and one delivery has to replace both placeholders.
        window->addMessage(QStringLiteral("Ben"), QStringLiteral("[Photo]"), false, 2, tuesday,
                           photo(800, 600, 8, later));
        for (const auto *image : ViewLines::images(probe.view()))
            QVERIFY2(near(imageOf(image).pixel(10, 10), placeholder, 1), qPrintable(hex(imageOf(image).pixel(10, 10))));
        QCOMPARE(recorder.named(QStringLiteral("requestFile")), QStringList{"requestFile(8)"});

        TestPictures::write(folder, QStringLiteral("later.png"), QSize(800, 600), Qt::darkGreen);
        // The file must be written before this call, since the redraw reads it from the path. The
        // path has not changed, so the earlier failed attempt must not be reused.
        window->fileReady(8, later);
        QVERIFY(probe.flushRedraw());
        for (const auto *image : ViewLines::images(probe.view()))
            QCOMPARE(imageOf(image).pixel(10, 10), QColor(Qt::darkGreen).rgb());
        QCOMPARE(recorder.named(QStringLiteral("requestFile")), QStringList{"requestFile(8)"});
        // Told again, with nothing new drawn from elsewhere: drawn again all the same.
        window->fileReady(8, later);
        QVERIFY(probe.redrawTimer()->isActive());
        QVERIFY(probe.flushRedraw());
        // No message holds file 99, so nothing is redrawn although the path is one in use:
        // messages are matched by file id. The flush before it matters, as a timer still running
        // from the previous delivery would hide the difference.
        window->fileReady(99, later);
        QVERIFY(!probe.redrawTimer()->isActive());
    }

    // A file delivered to the window is not asked for again, even when it does not load.
    void deliveredFileNotAskedAgain()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        // Delivered before any message mentions it. The window has to remember the id by itself,
        // or the history that follows would ask again for a file that has already come and does
        // not decode.
        window->fileReady(9, broken);
        window->setHistory(QJsonArray{record(1, QStringLiteral("[Photo]"), photo(800, 600, 9, broken))});
        QVERIFY(near(imageOf(ViewLines::images(probe.view()).first()).pixel(10, 10), placeholder, 1));
        QCOMPARE(recorder.named(QStringLiteral("requestFile")), QStringList());
    }

    void stickers()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        window->setHistory(QJsonArray{
            record(1, QStringLiteral("[Sticker \U0001F642]"), with(photo(512, 512, 3, webp), "kind", "sticker"))});
        const auto images = ViewLines::images(ChatWindowProbe(*window).view());
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first()->image.size(), QSize(128, 128));
        QVERIFY(near(imageOf(images.first()).pixel(64, 64), qRgb(0, 255, 0)));
    }

    // Three pictures in two rows: a red photo on top, a video not yet here with its
    // play mark and a photo without anything to show below.
    void collage()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        // Has a file id but neither a path nor a preview, so its tile is the placeholder with the
        // play mark on top.
        QJsonObject clip = with(with(photo(800, 600, 21), "kind", "video"), "play", true);
        auto inAlbum = [](QJsonObject media, const QString &caption) {
            media.insert(QStringLiteral("album"), QStringLiteral("55"));
            media.insert(QStringLiteral("caption"), caption);
            return media;
        };
        window->setHistory(QJsonArray{record(1, QStringLiteral("[Photo] one"), inAlbum(photo(800, 600, 20, red), "one")),
                                      record(2, QStringLiteral("[Video]"), inAlbum(clip, QString())),
                                      record(3, QStringLiteral("[Photo] three"), inAlbum(photo(800, 600, 22), "three"))});
        QCOMPARE(ViewLines::describe(probe.view()).mid(1),
                 (QStringList{"header: Ben says:", "image: [Photo] [Video] [Photo]", "text: one", "text: three"}));
        const auto line = ViewLines::images(probe.view()).first();
        // The key is made from the id of the album's first message, not from the album id 55. Runs
        // split from one album can thus have different keys.
        QCOMPARE(line->imageKey, QStringLiteral("album:1"));
        // The play mark is painted into the video's own tile, so the line as a whole is not marked
        // as playable.
        QVERIFY(!line->play);
        const QImage image = imageOf(line);
        // The top picture is 430 x 3 / 4 = 322.5, rounded to 323 high. Two 4:3 pictures share the
        // 426 columns left beside the gap, which gives 159.75, rounded to 160. With 4 between the
        // rows: 323 + 4 + 160 = 487. Tiles round halves up here, while a single picture drops them
        // and is 322 high.
        QCOMPARE(image.size(), QSize(430, 487));
        QCOMPARE(image.pixel(215, 160), qRgb(255, 0, 0));
        QVERIFY2(near(image.pixel(300, 400), placeholder, 1), qPrintable(hex(image.pixel(300, 400))));
        // Spacing between rows and between tiles.
        QCOMPARE(qAlpha(image.pixel(100, 325)), 0);
        QCOMPARE(qAlpha(image.pixel(214, 400)), 0);
        // The play mark on the video's tile, centred at (106, 406): a dark disc with a
        // white triangle.
        QCOMPARE(image.pixel(108, 406), qRgb(255, 255, 255));
        const QRgb disc = image.pixel(96, 406);
        QVERIFY2(qRed(disc) < 60 && qAlpha(disc) > 140, qPrintable(hex(disc)));
        // On the video's tile but 70 pixels above the centre, so the disc covers only the middle
        // and the placeholder shows around it.
        QVERIFY2(near(image.pixel(106, 336), placeholder, 1), qPrintable(hex(image.pixel(106, 336))));

        // The rectangles are in the collage's own coordinates and carry the message id of each
        // tile; a click is matched against them to find the picture meant.
        QCOMPARE(probe.albumTiles(QStringLiteral("album:1")),
                 (QList<QPair<QRect, qint64>>{{QRect(0, 0, 430, 323), 1},
                                              {QRect(0, 327, 213, 160), 2},
                                              {QRect(217, 327, 213, 160), 3}}));
        QCOMPARE(recorder.named(QStringLiteral("requestFile")), (QStringList{"requestFile(21)", "requestFile(22)"}));
    }

    // Telegram sends at most ten pictures as one album: a longer run of one album id is
    // laid out ten at a time, so that no claim makes a collage without end.
    void albumsOfTenAtMost()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        QJsonArray history;
        for (int id = 1; id <= 25; ++id)
            history.append(record(id, QStringLiteral("[Photo]"), with(photo(800, 600), "album", "7")));
        window->setHistory(history);
        const QStringList ten = QStringList(10, QStringLiteral("[Photo]"));
        // Each group of ten starts with its own header, as a separate message would. The remaining
        // five labels belong to messages 21 to 25.
        QCOMPARE(ViewLines::describe(probe.view()).mid(1),
                 (QStringList{"header: Ben says:", "image: " + ten.join(' '), "header: Ben says:",
                              "image: " + ten.join(' '), "header: Ben says:", "image: " + ten.mid(5).join(' ')}));
        const auto images = ViewLines::images(probe.view());
        QCOMPARE(images.at(0)->imageKey, QStringLiteral("album:1"));
        QCOMPARE(images.at(1)->imageKey, QStringLiteral("album:11"));
        QCOMPARE(images.at(2)->imageKey, QStringLiteral("album:21"));
        // Rows of 2, 3, 2 and 3 pictures of 4:3, 160 and 106 pixels high (426 / (8 / 3)
        // = 159.75; 422 / 4 = 105.5, half up), with 4 between them; in a row of three the
        // first two are 141 wide (106 x 4 / 3 = 141.3) and the last takes the 140 left.
        QCOMPARE(images.at(0)->image.size(), QSize(430, 544));
        QCOMPARE(images.at(1)->image.size(), QSize(430, 544));
        QCOMPARE(images.at(2)->image.size(), QSize(430, 270));
        QCOMPARE(probe.albumTiles(QStringLiteral("album:11")).size(), 10);
        // The tenth tile starts at 141 + 4 + 141 + 4 = 290 across, and at 160 + 4 + 106 + 4 + 160
        // + 4 = 438 down. Its id is 20 because the second collage holds messages 11 to 20.
        QCOMPARE(probe.albumTiles(QStringLiteral("album:11")).last(), (QPair<QRect, qint64>{QRect(290, 438, 140, 106), 20}));
        QCOMPARE(probe.albumTiles(QStringLiteral("album:21")).size(), 5);
    }

    // Two albums drawn from the same (missing) sources but laid out differently.
    void collagesOfOneSourceDiffer()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        // No file, path or preview is given, so the claimed sizes are the only thing that tells
        // the two collages apart. A cache key made from the sources alone would draw the second
        // album with the first one's picture.
        auto inAlbum = [](int w, int h, const QString &album) {
            return with(photo(w, h), QStringLiteral("album"), album);
        };
        window->setHistory(QJsonArray{record(1, "[Photo]", inAlbum(0, 0, "1")), record(2, "[Photo]", inAlbum(0, 0, "1")),
                                      record(3, "[Photo]", inAlbum(800, 600, "2")),
                                      record(4, "[Photo]", inAlbum(600, 800, "2"))});
        const auto images = ViewLines::images(probe.view());
        QCOMPARE(images.size(), 2);
        // In a collage a picture without a size counts as square, unlike a single one, which
        // counts as 4:3: 426 / 2 = 213.
        QCOMPARE(images.at(0)->image.size(), QSize(430, 213));
        QCOMPARE(images.at(1)->image.size(), QSize(430, 204));
        // The shapes 4:3 and 3:4 add up to 2.083, and 426 / 2.083 = 204.5 gives a row 204 high.
        // The first tile is 204 x 4 / 3 = 272 wide, so the second starts at 276 and takes the 154
        // left.
        QCOMPARE(probe.albumTiles(QStringLiteral("album:3")).at(1).first, QRect(276, 0, 154, 204));
    }

    // Every photo and sticker of the chat goes to the viewer, which opens at the one
    // clicked; a click on a collage opens the tile under it.
    void viewer()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        // The thumbnail is here and the full photo is not, while the next object is the opposite
        // case. Together they cover both ways in which the viewer can have part of a picture.
        QJsonObject full = photo(800, 600, 30, red);
        full.insert(QStringLiteral("fullFileId"), 31);
        full.insert(QStringLiteral("fullWidth"), 1280);
        full.insert(QStringLiteral("fullHeight"), 960);
        QJsonObject here = photo(800, 600, 32, QString(), TestPictures::mini(Qt::blue));
        here.insert(QStringLiteral("fullFileId"), 33);
        here.insert(QStringLiteral("fullPath"), blue);
        QJsonObject first = with(here, QStringLiteral("album"), QStringLiteral("9"));
        QJsonObject second = with(full, QStringLiteral("album"), QStringLiteral("9"));
        window->setHistory(QJsonArray{
            record(1, "[Photo]", first), record(2, "[Photo]", second),
            record(3, "[Video]", with(with(photo(640, 360, 34), "kind", "video"), "play", true)),
            record(4, "[Sticker]", with(photo(512, 512, 35, webp), "kind", "sticker")),
            record(5, "[Sticker]", with(photo(512, 512, 36), "kind", "sticker"))});
        // Drops the requests for missing thumbnails made by the first drawing, so that only what
        // the viewer asks for is left to compare.
        recorder.calls.clear();

        // The gap between the tiles.
        probe.openMedia(QStringLiteral("album:1"), QPoint(214, 100));
        QVERIFY(!probe.viewer());
        // The second tile's left edge.
        probe.openMedia(QStringLiteral("album:1"), QPoint(probe.albumTiles("album:1").at(1).first.left(), 100));
        ImageViewer *viewer = probe.viewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        ImageViewerProbe shown(*viewer);
        QCOMPARE(shown.index(), 1);
        const QList<ImageViewer::Item> items = shown.items();
        // Five messages give four items because the video is left out. Later pictures move up by
        // one: the sticker of message 5 is at index 3.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items.at(0).path, blue);
        // The full photo is here already, so the item has no id left to ask for. Its size stays 0
        // x 0 because the record gives no size for the full photo.
        QCOMPARE(items.at(0).fileId, 0);
        QCOMPARE(items.at(0).size, QSize(0, 0));
        QVERIFY(near(items.at(0).preview.toImage().pixel(4, 3), qRgb(0, 0, 255), 12));
        QCOMPARE(items.at(1).path, QString());
        QCOMPARE(items.at(1).fileId, 31);
        QCOMPARE(items.at(1).size, QSize(1280, 960));
        // Shown: the thumbnail file stands in for the full photo.
        QCOMPARE(items.at(1).previewPath, red);
        QCOMPARE(shown.pixmap().size(), QSize(800, 600));
        QCOMPARE(shown.pixmap().toImage().pixel(4, 3), qRgb(255, 0, 0));
        // A record without a separate full photo uses its own file and size, as the stickers do.
        // If that file is missing, as for the next item, its own id is the one to ask for.
        QCOMPARE(items.at(2).path, webp);
        QCOMPARE(items.at(2).fileId, 0);
        QCOMPARE(items.at(2).size, QSize(512, 512));
        QCOMPARE(items.at(3).path, QString());
        QCOMPARE(items.at(3).fileId, 36);
        QVERIFY(items.at(3).preview.isNull());
        // The viewer asks for the full photo through the window.
        QCOMPARE(recorder.named(QStringLiteral("requestFile")), QStringList{"requestFile(31)"});
        // The arriving file goes from the window to the open viewer. The items are read again
        // through a new probe because the list taken above is a copy and does not change.
        window->fileReady(31, blue);
        QCOMPARE(ImageViewerProbe(*viewer).items().at(1).path, blue);

        viewer->close();
        probe.openMedia(QStringLiteral("5"), QPoint());
        // Closing only hides the viewer, and the next click shows the same object again. The
        // pointer taken earlier is therefore still valid here.
        QCOMPARE(probe.viewer(), viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(ImageViewerProbe(*viewer).index(), 3);
        // A key that belongs to no message leaves the viewer at the picture it was showing.
        probe.openMedia(QStringLiteral("77"), QPoint());
        QCOMPARE(ImageViewerProbe(*viewer).index(), 3);
    }

    // A video is handed to the desktop once here; a click before that asks for it.
    void videos()
    {
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        SignalRecorder recorder(window.get());
        QJsonObject clip = with(with(photo(640, 360, 40), "kind", "video"), "play", true);
        clip.insert(QStringLiteral("fullFileId"), 41);
        QJsonObject gif = with(clip, QStringLiteral("kind"), QStringLiteral("animation"));
        // Nothing to open and nothing to ask for: a click on this one must have no effect at all.
        gif.insert(QStringLiteral("fullFileId"), 0);
        window->setHistory(QJsonArray{record(1, "[Video]", clip), record(2, "[GIF]", gif)});
        recorder.calls.clear();

        probe.openMedia(QStringLiteral("2"), QPoint());
        QCOMPARE(recorder.calls, QStringList());
        probe.openMedia(QStringLiteral("1"), QPoint());
        QCOMPARE(probe.statusBar()->currentMessage(), QStringLiteral("Downloading..."));
        probe.openMedia(QStringLiteral("1"), QPoint());
        // Each click asks again, unlike the thumbnails, which are requested once however often
        // they are drawn.
        QCOMPARE(recorder.named(QStringLiteral("requestFile")), (QStringList{"requestFile(41)", "requestFile(41)"}));
        QVERIFY(opened.paths.isEmpty());
        window->fileReady(41, video);
        // Two clicks were waiting for this file, yet its arrival opens it once and clears the
        // status message.
        QCOMPARE(opened.paths, QStringList{video});
        QCOMPARE(probe.statusBar()->currentMessage(), QString());
        QVERIFY(!probe.viewer());

        // The path is known by now, so the click opens the file directly and the number of
        // requests stays at two.
        probe.openMedia(QStringLiteral("1"), QPoint());
        QCOMPARE(opened.paths, (QStringList{video, video}));
        QCOMPARE(recorder.named(QStringLiteral("requestFile")).size(), 2);
    }

    // Only what is a video or a GIF by its content and by its name goes to the desktop.
    void openOnlyVideos_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opens");
        QTest::newRow("MP4") << "a.mp4" << TestPictures::mp4() << true;
        QTest::newRow("GIF") << "a.gif" << TestPictures::gif() << true;
        QTest::newRow("MP4 named as a GIF") << "b.gif" << TestPictures::mp4() << true;
        QTest::newRow("HTML named as an MP4") << "page.mp4" << QByteArray("<!DOCTYPE html><html><body>hi</body></html>")
                                              << false;
        QTest::newRow("script named as an MP4") << "run.mp4" << QByteArray("#!/bin/sh\necho hi\n") << false;
        QTest::newRow("MP4 named as HTML") << "clip.html" << TestPictures::mp4() << false;
        QTest::newRow("MP4 named as a launcher") << "clip.desktop" << TestPictures::mp4() << false;
        QTest::newRow("MP4 without a name's type") << "clip" << TestPictures::mp4() << false;
        QTest::newRow("picture named as an MP4") << "still.mp4" << TestPictures::bytes(QSize(4, 4), Qt::red) << false;
    }
    void openOnlyVideos()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, opens);
        const QString path = TestPictures::writeBytes(folder, name, content);
        auto window = ChatFixture::shownWindow(ben, QStringLiteral("Ben Example"));
        ChatWindowProbe probe(*window);
        QJsonObject clip = with(with(photo(640, 360, 50), "kind", "animation"), "play", true);
        clip.insert(QStringLiteral("fullFileId"), 51);
        // The two messages cover both ways to an opening: the first has its file already and is
        // checked at the click, the second is checked when its download arrives. An accepted file
        // is therefore opened twice, and a refused one not at all.
        window->setHistory(QJsonArray{record(1, "[GIF]", with(clip, "fullPath", path)), record(2, "[GIF]", clip)});

        probe.openMedia(QStringLiteral("1"), QPoint());
        probe.openMedia(QStringLiteral("2"), QPoint());
        window->fileReady(51, path);
        QCOMPARE(opened.paths, opens ? (QStringList{path, path}) : QStringList());
        QCOMPARE(probe.statusBar()->currentMessage(),
                 opens ? QString() : QStringLiteral("This file is not a video, so it was not opened."));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QUILLOR_TEST_MAIN(TestChatMedia)
#include "tst_chatmedia.moc"
