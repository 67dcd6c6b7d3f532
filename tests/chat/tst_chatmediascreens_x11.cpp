// A conversation with text, code, a table, a photo, an album and nudges, and the media
// viewer, on a real X server. With QUILLOR_SCREENSHOT_DIR set, each is also saved there
// as a PNG for a person to look at.

#include "support/TestMain.h"

#include "ChatFixture.h"
#include "ChatWindowProbe.h"
#include "TestSettings.h"
#include "ViewLines.h"
#include "chat/ImageViewer.h"
#include "richtext/MessageView.h"

#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// Paints four landscapes at run time, shows them in a real conversation window and in the media
// viewer, and checks the result as described lines and as pixels. initTestCase() sets the language
// and settings and writes the images into a temporary folder; the two later slots use the stored
// paths, so they depend on it having run. The pixel checks work because landscape() paints its sun
// and hills in flat colours, which holds() then looks for in a grab of the window. Saving PNGs is
// a side step that does nothing unless the environment variable is set.
const qint64 monday = 1700438400; // Monday 20 November 2023, 00:00 UTC

// A failing QVERIFY in here is recorded against the running test but returns only from this
// helper, so the calling slot carries on with its own checks.
void keep(QWidget *window, const QString &name, bool asPainted = false)
{
    const QString dir = qEnvironmentVariable("QUILLOR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(200); // until the X server shows the last repaint
    // grab() has the widget paint itself into a pixmap, which keeps its own alpha; grabWindow()
    // reads back what the X server shows for that window.
    const QImage image = asPainted ? window->grab().toImage()
                                   : window->screen()->grabWindow(window->winId()).toImage();
    // mkpath() also succeeds when the directory already exists. One that cannot be made shows up
    // as a failed save on the next line.
    QDir().mkpath(dir);
    QVERIFY(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// A landscape: sky, sun, hills, in colours of its own.
QString landscape(const QTemporaryDir &folder, const QString &name, QSize size, const QColor &sky, const QColor &hill)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, sky.darker(130));
    gradient.setColorAt(1, sky.lighter(140));
    // A QImage made from a size starts with undefined pixels, so this fill has to cover the whole
    // rectangle before anything else is drawn.
    painter.fillRect(image.rect(), gradient);
    // Antialiasing blends only the rims of the ellipses. Their insides keep the exact brush
    // colour, which the comparisons in holds() rely on.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 220, 90));
    // For the 1200x800 meadow this is a circle of radius 96 around (900, 240).
    painter.drawEllipse(QPointF(size.width() * 0.75, size.height() * 0.3), size.height() * 0.12, size.height() * 0.12);
    painter.setBrush(hill);
    // The ellipse runs past the left and bottom edges, so only its top shows as a hill. For the
    // 800x600 coast it starts at (-160, 360) and is 720 wide and 480 high.
    painter.drawEllipse(QRectF(-size.width() * 0.2, size.height() * 0.6, size.width() * 0.9, size.height() * 0.8));
    painter.setBrush(hill.darker(120));
    // Painted over the first hill, but starting at 0.4 of the width, so the left part of the first
    // one keeps the plain hill colour.
    painter.drawEllipse(QRectF(size.width() * 0.4, size.height() * 0.65, size.width() * 0.9, size.height() * 0.8));
    // The painter must let go of the image before it is saved.
    painter.end();
    const QString path = folder.filePath(name);
    // The format follows from the suffix in the name. PNG is lossless, so the flat colours survive
    // the round trip through the file.
    image.save(path);
    return path;
}

// Builds one history entry in the form setHistory() is given here. The date is in seconds, and a
// message without a picture carries an empty media object.
QJsonObject record(qint64 id, const QString &name, const QString &text, qint64 date, bool outgoing = false,
                   const QJsonObject &media = QJsonObject(), bool edited = false)
{
    return QJsonObject{{QStringLiteral("id"), id},          {QStringLiteral("nombre"), name},
                       {QStringLiteral("texto"), text},     {QStringLiteral("saliente"), outgoing},
                       {QStringLiteral("editado"), edited}, {QStringLiteral("fecha"), date},
                       {QStringLiteral("media"), media}};
}

// Describes a picture that is already on disk: the preview and the full version name the same file
// and the same size. Only the kind "video" sets the play flag.
QJsonObject picture(const QString &kind, const QString &path, QSize size, const QString &album = QString(),
                    const QString &caption = QString())
{
    QJsonObject media{{QStringLiteral("kind"), kind},
                      {QStringLiteral("width"), size.width()},
                      {QStringLiteral("height"), size.height()},
                      {QStringLiteral("fileId"), 0},
                      {QStringLiteral("path"), path},
                      {QStringLiteral("fullPath"), path},
                      {QStringLiteral("fullWidth"), size.width()},
                      {QStringLiteral("fullHeight"), size.height()},
                      {QStringLiteral("caption"), caption},
                      {QStringLiteral("play"), kind == QLatin1String("video")}};
    // A lone picture has no album key at all, rather than an empty one.
    if (!album.isEmpty())
        media.insert(QStringLiteral("album"), album);
    return media;
}

// Looks for one pixel of exactly this colour and stops at the first hit; an empty image gives
// false. The alpha counts too: qRgb() makes an opaque value, so a translucent pixel of the same
// colour does not match.
bool holds(const QImage &image, QRgb color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color)
                return true;
        }
    }
    return false;
}

}

class TestChatMediaScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Paths of the painted files, filled in by initTestCase(). The files are removed together with
    // the folder object, so the paths are good only while it lives.
    QString meadow;
    QString coast;
    QString hills;
    QString dusk;

private Q_SLOTS:
    // If a check fails in here, Qt Test runs none of the other slots, so they can take the
    // pictures and settings for granted.
    void initTestCase()
    {
        QVERIFY(ChatFixture::useEnglish());
        TestSettings::put(QStringLiteral("ChatSize"), QString());
        TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
        QVERIFY(folder.isValid());
        // The sizes here are repeated by hand in the records and viewer items below, and have to
        // be changed together with them.
        meadow = landscape(folder, QStringLiteral("meadow.png"), QSize(1200, 800), QColor(90, 150, 230), QColor(70, 160, 60));
        // The last colour, the hill of this picture, is the one both later slots search for to
        // prove that the coast is on screen.
        coast = landscape(folder, QStringLiteral("coast.png"), QSize(800, 600), QColor(60, 120, 200), QColor(200, 180, 120));
        hills = landscape(folder, QStringLiteral("hills.png"), QSize(600, 800), QColor(120, 170, 220), QColor(50, 120, 70));
        dusk = landscape(folder, QStringLiteral("dusk.png"), QSize(1280, 720), QColor(200, 100, 90), QColor(60, 50, 80));
    }

    void conversation()
    {
        auto window = ChatFixture::shownWindow(QStringLiteral("1001"), QStringLiteral("Ben Example"), QSize(480, 1000));
        window->setContactStatus(0);
        window->setContactInfo(QStringLiteral("likes tea"));
        const QString ben = QStringLiteral("Ben Example");
        const QString ada = QStringLiteral("Ada Test");
        // All dates fall on one day, from 09:00 for the first record to 10:11 for the last, so a
        // single date line is expected. Records 6 to 8 share the album "77".
        window->setHistory(QJsonArray{
            record(1, ben, QStringLiteral("Morning! Did the build pass? :)"), monday + 9 * 3600),
            record(2, ada, QStringLiteral("Almost, one test left:\n```cpp\nif (!file.open(QIODevice::ReadOnly))\n    return false;\n```"),
                   monday + 9 * 3600 + 120, true),
            record(3, ben, QStringLiteral("Here are the numbers:\n| test | time |\n|:--|--:|\n| history | 12 ms |\n| media | 8 ms |"),
                   monday + 9 * 3600 + 300),
            record(4, ada, QStringLiteral("Great, thanks"), monday + 9 * 3600 + 420, true, QJsonObject(), true),
            record(5, ben, QStringLiteral("[Photo] The meadow this morning"),
                   monday + 10 * 3600, false, picture("photo", meadow, QSize(1200, 800), QString(), "The meadow this morning")),
            record(6, ben, QStringLiteral("[Photo]"), monday + 10 * 3600 + 60, false, picture("photo", coast, QSize(800, 600), "77")),
            record(7, ben, QStringLiteral("[Photo]"), monday + 10 * 3600 + 60, false, picture("photo", hills, QSize(600, 800), "77")),
            record(8, ben, QStringLiteral("[Video] Sunset"), monday + 10 * 3600 + 60, false,
                   picture("video", dusk, QSize(1280, 720), "77", "Sunset")),
            record(9, ben, QStringLiteral("\U0001F4F3"), monday + 10 * 3600 + 600),
            record(10, ada, QStringLiteral("\U0001F4F3"), monday + 10 * 3600 + 660, true),
        });
        ChatWindowProbe probe(*window);
        // Ten records give twenty lines. The code fences vanish, the table stays one line, the
        // three album records collapse into one header, one image line and one caption, and each
        // nudge is a header with nothing below it.
        QCOMPARE(ViewLines::describe(probe.view()),
                 (QStringList{"date: Monday, 20 November 2023",
                              "header: Ben Example says:",
                              "text: Morning! Did the build pass?  \r) ",
                              "header: Ada Test says:",
                              "text: Almost, one test left:",
                              "code: if (!file.open(QIODevice::ReadOnly))",
                              "code:     return false;",
                              "header: Ben Example says:",
                              "text: Here are the numbers:",
                              "table: | test | time |\n|:--|--:|\n| history | 12 ms |\n| media | 8 ms |",
                              "header: Ada Test says:",
                              "text: Great, thanks (edited)",
                              "header: Ben Example says:",
                              "image: [Photo]",
                              "text: The meadow this morning",
                              "header: Ben Example says:",
                              "image: [Photo] [Photo] [Video]",
                              "text: Sunset",
                              "header: Ben Example has sent you a nudge.",
                              "header: You have sent a nudge."}));
        probe.view()->setScrollValue(0);
        keep(window.get(), QStringLiteral("conversation-top"));
        // This position also decides what the grab below contains, so the photo and the album must
        // both be in sight at the end of the conversation.
        probe.view()->scrollToEnd();
        keep(window.get(), QStringLiteral("conversation-end"));
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The meadow's sun and the album's beach are in the window.
        QVERIFY(holds(image, qRgb(255, 220, 90)));
        QVERIFY(holds(image, qRgb(200, 180, 120)));
    }

    void viewer()
    {
        ImageViewer viewer;
        ImageViewer::Item first;
        first.path = meadow;
        first.size = QSize(1200, 800);
        // Only the first item is given a size; this one keeps the default.
        ImageViewer::Item second;
        second.path = coast;
        // The second argument is the index of the item to start with, here the meadow.
        viewer.showItems({first, second}, 0);
        // Without a window manager nothing maximizes a window: the screen, as it would.
        viewer.setGeometry(viewer.screen()->geometry());
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        keep(&viewer, QStringLiteral("viewer"));
        keep(&viewer, QStringLiteral("viewer-painted"), true);
        const QImage image = viewer.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The corner lies outside the picture and shows the backdrop, a dark grey at alpha 215 of
        // 255. The grab is converted to ARGB32 because RGB32 would lose that alpha.
        QCOMPARE(image.pixel(2, 2), qRgba(30, 30, 30, 215));
        QVERIFY(holds(image, qRgb(255, 220, 90)));
        QTest::keyClick(&viewer, Qt::Key_Right);
        keep(&viewer, QStringLiteral("viewer-second"), true);
        // The sun has the same colour in each landscape, so the coast is recognised by its hill
        // colour instead. Without a screenshot directory nothing waits after the key press, so the
        // picture has to change at once.
        QVERIFY(holds(viewer.grab().toImage().convertToFormat(QImage::Format_RGB32), qRgb(200, 180, 120)));
    }
};

QUILLOR_TEST_MAIN(TestChatMediaScreens)
#include "tst_chatmediascreens_x11.moc"
