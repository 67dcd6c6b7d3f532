/*
 * Drives an ImageViewer of a fixed size through its keys, clicks, wheel and file requests, and
 * checks the resulting index, visibility, rectangles and painted pixels. The pictures are written
 * once to a temporary folder before the first test, and each test then builds its own viewer over
 * some of them, so no viewer state passes between tests. Public calls and real events go in, while
 * ImageViewerProbe supplies the items and reads what the viewer keeps inside. The expected
 * coordinates all follow from the 1440 x 900 window, so another size would invalidate them
 * together.
 */
#include "support/TestMain.h"

#include "ImageViewerProbe.h"
#include "TestPictures.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using Item = ImageViewer::Item;

// With only a path given, the size stays invalid and the preview null, which leaves the viewer to
// take the size from the file. An empty path with a preview stands for a picture whose file is not
// here yet.
Item item(const QString &path, QSize size = QSize(), int fileId = 0, const QPixmap &preview = QPixmap())
{
    Item i;
    i.path = path;
    i.size = size;
    i.fileId = fileId;
    i.preview = preview;
    return i;
}

QPixmap filled(QSize size, const QColor &color)
{
    // A new QPixmap holds undefined pixels until it is filled.
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

}

class TestImageViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // These paths are empty until initTestCase() has run. The files live as long as the folder
    // member, which removes them when the test object is destroyed.
    QString red;   // 300 x 200
    QString blue;  // 400 x 300
    QString green; // 2560 x 1920
    QString notAPicture;

    // A viewer of 1440 x 900 showing the items from start, not maximized.
    std::unique_ptr<ImageViewer> viewer(const QList<Item> &items, int start)
    {
        // The window gets its size and items before go() picks the current one, and it is shown
        // last. Tests that must listen for requestFile build the viewer themselves, because go()
        // can emit it before this helper returns.
        auto v = std::make_unique<ImageViewer>();
        v->resize(1440, 900);
        ImageViewerProbe(*v).setItems(items);
        v->go(start);
        v->show();
        return v;
    }

    QList<Item> threeItems() const { return {item(red), item(blue), item(red)}; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        red = TestPictures::write(folder, QStringLiteral("red.png"), QSize(300, 200), Qt::red);
        blue = TestPictures::write(folder, QStringLiteral("blue.png"), QSize(400, 300), Qt::blue);
        green = TestPictures::write(folder, QStringLiteral("green.jpg"), QSize(2560, 1920), Qt::green, "JPEG");
        // The name promises a JPEG but the bytes do not decode, so the file exists and can be
        // opened, yet gives no picture.
        notAPicture = TestPictures::writeBytes(folder, QStringLiteral("broken.jpg"), "<html>not a picture</html>");
    }

    void geometry_data()
    {
        QTest::addColumn<Item>("shown");
        QTest::addColumn<QRect>("image");
        // The height leaves 50 pixels free above and below: 900 - 100 = 800. The width follows as
        // 800 * 4000 / 3000 = 1066, rounded down, and centring gives x = (1440 - 1066) / 2 = 187.
        QTest::newRow("large photo shrinks to fit") << item(red, QSize(4000, 3000)) << QRect(187, 50, 1066, 800);
        // A picture that fits is only centred, never enlarged: (1440 - 300) / 2 = 570 and (900 -
        // 200) / 2 = 350.
        QTest::newRow("small photo keeps its size") << item(red, QSize(300, 200)) << QRect(570, 350, 300, 200);
        QTest::newRow("no size: the file's own") << item(blue) << QRect(520, 300, 400, 300);
        // The 40 x 30 preview takes the item's declared 800 x 600, so the rectangle need not jump
        // when the real file replaces it.
        QTest::newRow("preview drawn at the full size") << item(QString(), QSize(800, 600), 0, filled(QSize(40, 30), Qt::gray))
                                                        << QRect(320, 150, 800, 600);
        // Neither a size, a preview nor a readable file: the rectangle must be the null one.
        QTest::newRow("nothing to show") << item(notAPicture) << QRect();
    }
    void geometry()
    {
        QFETCH(Item, shown);
        QFETCH(QRect, image);
        auto v = viewer({shown}, 0);
        QCOMPARE(v->imageRect(), image);
        // The arrows do not depend on the picture, so every row expects the same two.
        // QRect::center() rounds down: 23 to 78 gives 50 and 1363 to 1418 gives 1390, each 50 from
        // its side edge, with 450 as the vertical centre.
        QCOMPARE(v->arrowRect(false), QRect(23, 423, 56, 56));
        QCOMPARE(v->arrowRect(true), QRect(1363, 423, 56, 56));
    }

    void keys_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("open");
        // Three items give the indexes 0 to 2. Starting in the middle leaves room to move both
        // ways, so a step in the wrong direction shows up.
        QTest::newRow("right") << 1 << int(Qt::Key_Right) << 2 << true;
        QTest::newRow("down") << 1 << int(Qt::Key_Down) << 2 << true;
        QTest::newRow("page down") << 1 << int(Qt::Key_PageDown) << 2 << true;
        QTest::newRow("space") << 1 << int(Qt::Key_Space) << 2 << true;
        QTest::newRow("left") << 1 << int(Qt::Key_Left) << 0 << true;
        QTest::newRow("up") << 1 << int(Qt::Key_Up) << 0 << true;
        QTest::newRow("page up") << 1 << int(Qt::Key_PageUp) << 0 << true;
        QTest::newRow("home") << 2 << int(Qt::Key_Home) << 0 << true;
        QTest::newRow("end") << 0 << int(Qt::Key_End) << 2 << true;
        // The ends do not wrap around, and stepping past them does not close the viewer either.
        QTest::newRow("space at the last") << 2 << int(Qt::Key_Space) << 2 << true;
        QTest::newRow("left at the first") << 0 << int(Qt::Key_Left) << 0 << true;
        QTest::newRow("other key") << 1 << int(Qt::Key_A) << 1 << true;
        // Closing keeps the index, so these rows expect the start value back along with a hidden
        // window.
        QTest::newRow("escape") << 1 << int(Qt::Key_Escape) << 1 << false;
        QTest::newRow("return") << 1 << int(Qt::Key_Return) << 1 << false;
        QTest::newRow("enter") << 1 << int(Qt::Key_Enter) << 1 << false;
    }
    void keys()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, index);
        QFETCH(bool, open);
        auto v = viewer(threeItems(), start);
        QTest::keyClick(v.get(), Qt::Key(key));
        QCOMPARE(ImageViewerProbe(*v).index(), index);
        QCOMPARE(v->isVisible(), open);
    }

    void clicks_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("open");
        // The first two points are the outermost pixels of the arrows: the top left corner of the
        // left one and the bottom right corner of the right one (1363 + 55 = 1418, 423 + 55 =
        // 478). The whole square takes clicks, not just the disc drawn in it.
        QTest::newRow("left arrow") << 1 << QPoint(23, 423) << int(Qt::LeftButton) << 0 << true;
        QTest::newRow("right arrow edge") << 1 << QPoint(1418, 478) << int(Qt::LeftButton) << 2 << true;
        QTest::newRow("picture") << 1 << QPoint(720, 450) << int(Qt::LeftButton) << 1 << true;
        // The middle picture covers 520 to 919 across and 300 to 599 down, so (100, 100) lies
        // outside both it and the arrows.
        QTest::newRow("backdrop") << 1 << QPoint(100, 100) << int(Qt::LeftButton) << 1 << false;
        // At either end the arrow that would lead nowhere is absent, and a click on its place
        // counts as one on the backdrop and closes the viewer.
        QTest::newRow("left arrow place at the first") << 0 << QPoint(50, 450) << int(Qt::LeftButton) << 0 << false;
        QTest::newRow("right arrow place at the last") << 2 << QPoint(1390, 450) << int(Qt::LeftButton) << 2 << false;
        QTest::newRow("right button") << 1 << QPoint(100, 100) << int(Qt::RightButton) << 1 << true;
    }
    void clicks()
    {
        QFETCH(int, start);
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(int, index);
        QFETCH(bool, open);
        auto v = viewer(threeItems(), start);
        QTest::mouseClick(v.get(), Qt::MouseButton(button), Qt::NoModifier, at);
        QCOMPARE(ImageViewerProbe(*v).index(), index);
        QCOMPARE(v->isVisible(), open);
    }

    void wheel()
    {
        auto v = viewer(threeItems(), 1);
        // A full step is 120 units, and positive turns go back. Smaller turns, as touchpads send
        // them, must add up, so the viewer has to carry the rest between events.
        auto turn = [&v](int delta) {
            QWheelEvent event(QPointF(700, 450), QPointF(700, 450), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(v.get(), &event);
            QVERIFY(event.isAccepted());
        };
        // 40 + 40 = 80 is short of a step; the third 40 completes 120 and moves from index 1 to 0.
        turn(40);
        turn(40);
        QCOMPARE(ImageViewerProbe(*v).index(), 1);
        turn(40);
        QCOMPARE(ImageViewerProbe(*v).index(), 0);
        turn(-120);
        QCOMPARE(ImageViewerProbe(*v).index(), 1);
        // The rest survives a change of direction: -60 + 120 = 60 is no step yet, and the next 60
        // makes 120. Were the rest dropped on reversal, the turn of 120 would already move.
        turn(-60);
        turn(120);
        QCOMPARE(ImageViewerProbe(*v).index(), 1);
        turn(60);
        QCOMPARE(ImageViewerProbe(*v).index(), 0);
    }

    // The preview shows at the full size while the file is asked for; the file, once
    // here, takes its place.
    void fileArrives()
    {
        const QPixmap preview = filled(QSize(40, 30), Qt::gray);
        auto v = std::make_unique<ImageViewer>();
        v->resize(1440, 900);
        // The spy must be connected before go(), which emits the request for an item without a
        // path.
        QSignalSpy requests(v.get(), &ImageViewer::requestFile);
        ImageViewerProbe(*v).setItems({item(QString(), QSize(400, 300), 7, preview), item(red)});
        v->go(0);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toInt(), 7);
        QCOMPARE(ImageViewerProbe(*v).pixmap().toImage().pixelColor(5, 5), QColor(Qt::gray));
        QCOMPARE(v->imageRect(), QRect(520, 300, 400, 300));

        // An answer for an id that no item has must leave the picture alone.
        v->fileReady(8, red);
        QCOMPARE(ImageViewerProbe(*v).pixmap().toImage().pixelColor(5, 5), QColor(Qt::gray));
        v->fileReady(7, blue);
        QCOMPARE(ImageViewerProbe(*v).pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(v->imageRect(), QRect(520, 300, 400, 300));
        QCOMPARE(ImageViewerProbe(*v).items().at(0).path, blue);
        // Coming back must use the path stored by fileReady(), so the request count stays at one.
        v->go(1);
        v->go(0);
        QCOMPARE(requests.size(), 1);
    }

    // A delivered file that does not load is not asked for again. The connection
    // answers at once for a file that is already local, so each request would bring
    // the next.
    void deliveredFileNotAskedAgain()
    {
        auto v = std::make_unique<ImageViewer>();
        int requests = 0;
        connect(v.get(), &ImageViewer::requestFile, v.get(), [&, this](int fileId) {
            ++requests;
            // The answer is queued rather than called directly, so it arrives from the event loop
            // after go() has returned.
            QMetaObject::invokeMethod(v.get(), [&v, fileId, this] { v->fileReady(fileId, notAPicture); },
                                      Qt::QueuedConnection);
        });
        const QPixmap preview = filled(QSize(40, 30), Qt::gray);
        ImageViewerProbe(*v).setItems({item(QString(), QSize(400, 300), 9, preview)});
        v->go(0);
        // One round would deliver the first answer only. Twenty leave time for a request loop to
        // show itself as a count above one.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(requests, 1);
        QCOMPARE(ImageViewerProbe(*v).pixmap().toImage().pixelColor(5, 5), QColor(Qt::gray));
    }

    void painting()
    {
        const QRgb backdrop = qRgba(30, 30, 30, 215);
        auto v = viewer({item(red), item(blue)}, 0);
        const QImage image = v->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixel(5, 5), backdrop);
        QCOMPARE(image.pixel(720, 450), qRgb(255, 0, 0));
        // No way back from the first picture: no left arrow.
        QCOMPARE(image.pixel(36, 450), backdrop);
        // The right arrow's disc, left of its chevron: white at 45 over the backdrop.
        const QColor disc = image.pixelColor(1376, 450);
        QVERIFY2(qAbs(disc.red() - 76) <= 2 && disc.alpha() >= 220, qPrintable(disc.name(QColor::HexArgb)));
        // The chevron's tip at the centre plus 8.
        QVERIFY(image.pixelColor(1398, 450).red() > 200);
        // "1 / 2" near the bottom.
        bool text = false;
        // Fonts differ between machines, so any pixel clearly brighter than the backdrop's 30
        // within this band counts as text. The picture ends at y = 549 and cannot be mistaken for
        // it.
        for (int x = 680; x < 760 && !text; ++x) {
            for (int y = 860; y < 890 && !text; ++y)
                text = image.pixelColor(x, y).red() > 150;
        }
        QVERIFY(text);

        // One item: no arrows, no position line.
        auto single = viewer({item(red)}, 0);
        const QImage alone = single->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(alone.pixel(1376, 450), backdrop);
        for (int x = 680; x < 760; ++x) {
            for (int y = 860; y < 890; ++y)
                QCOMPARE(alone.pixel(x, y), backdrop);
        }
    }

    // A large photo is scaled once for its rectangle, not on every paint.
    void scaledPictureKept()
    {
        auto v = viewer({item(green, QSize(2560, 1920)), item(red)}, 0);
        v->grab();
        // A QPixmap's cache key changes when its content is replaced, so an equal key after the
        // second grab shows that the same scaled pixmap was used again.
        const qint64 first = ImageViewerProbe(*v).scaled().cacheKey();
        QCOMPARE(ImageViewerProbe(*v).scaled().size(), QSize(1066, 800));
        v->grab();
        QCOMPARE(ImageViewerProbe(*v).scaled().cacheKey(), first);
        // The new height leaves 700 - 100 = 600, and 4:3 makes that 800 wide. A kept pixmap must
        // be dropped once the target rectangle changes.
        v->resize(1000, 700);
        v->grab();
        QCOMPARE(ImageViewerProbe(*v).scaled().size(), QSize(800, 600));
        v->go(1);
        v->grab();
        QCOMPARE(ImageViewerProbe(*v).scaled().size(), QSize(300, 200));
    }
};

QUILLOR_TEST_MAIN(TestImageViewer)
#include "tst_imageviewer.moc"
