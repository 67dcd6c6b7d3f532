/*
 * Exercises the options page that lists skin folders, stores the picked one and paints a small
 * preview of each. The test bodies build a SkinFixture, put skin folders in it and only then
 * create the ThemePage, because the page fills its list while it is constructed. Before each test
 * the stored skin goes back to "default", and afterwards the user's skins folder is removed, so no
 * test sees another's choice or folders. The widgets are reached by object name, and results are
 * read from the list's item roles, the stored setting, the page's signal or single pixels of a
 * preview.
 */
#include "support/TestMain.h"

#include "support/BracketTranslator.h"
#include "support/GuardedRun.h"
#include "support/ProcessMemory.h"

#include "foundation/SkinFixture.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "options/OptionsDialog.h"
#include "options/ThemePage.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <sys/stat.h>

namespace {
// Encodes a one-colour image in memory. PNG is lossless, so a test can compare preview pixels with
// exactly the colour it passed in.
QByteArray png(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Reads the setting afresh on each call, so it can be used inside a signal handler to see what was
// stored at that moment. The fallback text keeps a missing entry apart from one that holds
// "default" or an empty name. The settings group stays on "Settings" afterwards.
QString storedSkin()
{
    Settings::setGroup(QStringLiteral("Settings"));
    return Settings::readEntry(QStringLiteral("Skin"), QStringLiteral("<absent>"));
}

QListWidget *skinList(QWidget *page)
{
    return page->findChild<QListWidget *>(QStringLiteral("skinList"));
}

// Reads one role from top to bottom: Qt::UserRole gives the folder names, Qt::DisplayRole the
// visible texts. The two differ in the first row, where the folder "default" is shown as "None".
QStringList rows(QWidget *page, int role)
{
    QStringList result;
    QListWidget *list = skinList(page);
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->data(role).toString();
    return result;
}

// Records the folders the page asks the desktop to open.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // Has to be a slot, since QDesktopServices calls its handler by method name through the
    // meta-object system.
    void open(const QUrl &url) { urls << url; }
};
}

class TestThemePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and before each data row, so a row that stores
    // "nosuch" does not affect the next one.
    void init()
    {
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::setSkinName(QStringLiteral("default"));
    }

    // Runs after failed tests too. openFolder depends on it, as it requires that the skins folder
    // does not exist yet.
    void cleanup() { QDir(UserPaths::dataDirectory() + QStringLiteral("/skins")).removeRecursively(); }

    // Default first whatever its theme; then classic, xp, macos and the rest, each
    // alphabetically without regard to case; every name once; no hidden folders, no
    // files, no other spelling of "default".
    void order()
    {
        // Sorted by theme, the folders give B and E (classic), d (xp), a (macos), then Blue, blue
        // and c, which name no known theme. B exists in both places and is listed once, with the
        // same theme in both copies so that its position does not depend on which one is read.
        SkinFixture skins;
        skins.addSkin(QStringLiteral("a"), "WindowTheme=macos\n");
        skins.addSkin(QStringLiteral("B"), "WindowTheme=classic\n");
        // A folder without a skin.conf still counts as a skin and sorts with the rest.
        QDir().mkpath(skins.path() + QStringLiteral("/skins/c"));
        skins.addSkin(QStringLiteral("d"), "WindowTheme=xp\n");
        // Another spelling of "default" is dropped from the program's skins here and from the
        // user's skins with "Default" below.
        skins.addSkin(QStringLiteral("DEFAULT"), "WindowTheme=classic\n");
        skins.addSkin(QStringLiteral(".hidden"), "WindowTheme=classic\n");
        skins.addSkin(QStringLiteral("blue"), "");
        SkinFixture::writeFile(skins.path() + QStringLiteral("/skins/notafolder"), "x");
        skins.addUserSkin(QStringLiteral("E"), "WindowTheme=classic\n");
        skins.addUserSkin(QStringLiteral("B"), "WindowTheme=classic\n");
        // Differs from "blue" only in case, and both stay: duplicates are judged by exact name,
        // while sorting ignores case.
        skins.addUserSkin(QStringLiteral("Blue"), "");
        skins.addUserSkin(QStringLiteral("Default"), "");

        const QStringList expected{"default", "B", "E", "d", "a", "Blue", "blue", "c"};
        QCOMPARE(ThemePage::skinNames(), expected);
        ThemePage page;
        QCOMPARE(rows(&page, Qt::UserRole), expected);
        QCOMPARE(rows(&page, Qt::DisplayRole), (QStringList{"None", "B", "E", "d", "a", "Blue", "blue", "c"}));
        QCOMPARE(skinList(&page)->iconSize(), QSize(72, 48));
        QCOMPARE(skinList(&page)->spacing(), 2);
    }

    // With no skin added the list is still not empty, and its single row is both current and
    // selected.
    void onlyTheDefault()
    {
        SkinFixture skins;
        ThemePage page;
        QCOMPARE(rows(&page, Qt::DisplayRole), QStringList{"None"});
        QCOMPARE(rows(&page, Qt::UserRole), QStringList{"default"});
        QCOMPARE(skinList(&page)->currentRow(), 0);
        QVERIFY(skinList(&page)->item(0)->isSelected());
    }

    // Filling selects the stored skin, or the first row, without writing or announcing.
    void fillingWritesNothing_data()
    {
        // The row expected to be current, counted in the list default (0), blue (1). "Blue" falls
        // back to row 0 because the stored name is matched with regard to case.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("current");
        QTest::newRow("known") << "blue" << 1;
        QTest::newRow("unknown") << "nosuch" << 0;
        QTest::newRow("other case") << "Blue" << 0;
    }

    void fillingWritesNothing()
    {
        QFETCH(QString, stored);
        QFETCH(int, current);
        SkinFixture skins;
        skins.addSkin(QStringLiteral("blue"), "");
        Settings::setSkinName(stored);
        ThemePage page;
        // The constructor has already filled the list before the spy can listen, so the test fills
        // it a second time below to catch a signal sent while filling.
        QSignalSpy changed(&page, &ThemePage::themeChanged);
        QCOMPARE(skinList(&page)->currentRow(), current);
        // "green" sorts behind "blue", so the expected row number holds after the refill too.
        skins.addUserSkin(QStringLiteral("green"), "");
        page.fillList();
        QCOMPARE(skinList(&page)->count(), 3);
        QCOMPARE(skinList(&page)->currentRow(), current);
        QCOMPARE(changed.count(), 0);
        // An unknown name stays stored although the first row is shown as current; merely opening
        // the page must not replace the user's setting.
        QCOMPARE(storedSkin(), stored);
    }

    // A selection stores the folder name and announces it once; the restart note says
    // whether the chosen theme's style differs from the running one.
    void selecting()
    {
        SkinFixture skins;
        skins.addSkin(QStringLiteral("Retro"), "WindowTheme=classic\n");
        ThemePage page;
        auto *note = page.findChild<QLabel *>(QStringLiteral("restartNote"));
        // isHidden() looks at the label's own flag. isVisible() would be false in any case,
        // because the page itself is not shown here.
        QVERIFY(note->isHidden());
        QVERIFY(note->font().italic());
        QVERIFY(note->wordWrap());
        QSignalSpy changed(&page, &ThemePage::themeChanged);
        QStringList storedWhenAnnounced;
        // Reads the setting at the moment of the signal, which proves that the name is stored
        // before listeners hear of it. A listener that loads the skin from the settings depends on
        // that order.
        connect(&page, &ThemePage::themeChanged, this, [&]() { storedWhenAnnounced << storedSkin(); });

        skinList(&page)->setCurrentRow(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(storedWhenAnnounced, QStringList{"Retro"});
        QVERIFY(!note->isHidden());

        // Going back to the default is announced like any other choice, and the note disappears
        // because its style is the running one again.
        skinList(&page)->setCurrentRow(0);
        QCOMPARE(storedWhenAnnounced, (QStringList{"Retro", "default"}));
        QVERIFY(note->isHidden());
    }

    // The list is rebuilt only when the set of folders changed: coming back to the
    // window with the same folders keeps every item (and its preview).
    void refreshOnActivation()
    {
        SkinFixture skins;
        skins.addSkin(QStringLiteral("blue"), "BackGroundColor=0,0,255\n");
        ThemePage page;
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // Kept for its address: finding the same pointer in row 1 later shows that the list was
        // not rebuilt.
        QListWidgetItem *first = skinList(&page)->item(1);
        // Writes the same folder again with another colour, so the set of names stays as it was
        // while the contents change.
        const QString conf = skins.addSkin(QStringLiteral("blue"), "BackGroundColor=255,0,0\n") + "/skin.conf";
        QFile edited(conf);
        QVERIFY(edited.open(QIODevice::ReadWrite));
        // A time one minute ahead makes the file clearly newer than the first version, even if
        // both were written within one tick of the file system's clock. setFileTime needs the file
        // to be open.
        QVERIFY(edited.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        edited.close();

        // Sent by hand, so the check does not depend on a window system that takes the focus away
        // and gives it back.
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(&page, &activation);
        QCOMPARE(skinList(&page)->item(1), first);

        // A new name changes the set, and that brings the rebuild.
        skins.addUserSkin(QStringLiteral("new"), "");
        QApplication::sendEvent(&page, &activation);
        QCOMPARE(rows(&page, Qt::UserRole), (QStringList{"default", "blue", "new"}));
        // The rebuild also paints the previews anew: the blue skin now shows the red background
        // written above.
        const QImage icon = skinList(&page)->item(1)->icon().pixmap(QSize(72, 48)).toImage();
        QCOMPARE(icon.pixelColor(40, 30), QColor(255, 0, 0));
    }

    // Inside the Options dialog the page is not a window of its own: coming back to the
    // dialog from another program lists the skins copied in meanwhile.
    void refreshOnReturnToDialog()
    {
        SkinFixture skins;
        QWidget dialog;
        // As a child of the dialog the page is never the active window itself, so it has to notice
        // the activation of the window it sits in.
        auto *page = new ThemePage(&dialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(rows(page, Qt::UserRole), QStringList{"default"});

        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        skins.addUserSkin(QStringLiteral("copied"), "");
        // The copy alone changes nothing; the list catches up when the dialog becomes active
        // again.
        QCOMPARE(rows(page, Qt::UserRole), QStringList{"default"});

        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(rows(page, Qt::UserRole), (QStringList{"default", "copied"}));
    }

    void texts()
    {
        SkinFixture skins;
        ThemePage page;
        QStringList labels;
        // Collects all labels of the page, so an additional label or a different order fails the
        // comparison as well.
        for (QLabel *label : page.findChildren<QLabel *>())
            labels << label->text();
        QCOMPARE(labels, (QStringList{"Choose how Quillor looks. The change is applied right away.",
                                      "The system look is fully restored when Quillor is opened again."}));
        auto *button = page.findChild<QPushButton *>(QStringLiteral("folderButton"));
        QCOMPARE(button->text(), QStringLiteral("&Open themes folder"));
        QCOMPARE(button->toolTip(), QStringLiteral("Copy a theme's folder here to install it."));
        QVERIFY(!button->autoDefault());

        BracketTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing a translator makes Qt tell the widgets about the language change through the
        // event loop, and the page sets its texts again when that arrives.
        QCoreApplication::processEvents();
        QCOMPARE(button->text(), QStringLiteral("[&Open themes folder]"));
        // The name shown for the default skin is translated as well, so the list row has to follow
        // the language and not only the button.
        QCOMPARE(rows(&page, Qt::DisplayRole), QStringList{"[None]"});
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(rows(&page, Qt::DisplayRole), QStringList{"None"});
    }

    void openFolder()
    {
        SkinFixture skins;
        OpenedUrls opened;
        // Sends file URLs to the recorder's open slot, so the click does not start a file manager.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        ThemePage page;
        const QString folder = UserPaths::dataDirectory() + QStringLiteral("/skins");
        // Makes sure that the folder found after the click was created by the click.
        QVERIFY(!QFileInfo::exists(folder));
        page.findChild<QPushButton *>(QStringLiteral("folderButton"))->click();
        // Taken off before the checks that follow, because a failing check leaves the function and
        // the recorder is a local object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
    }

    // Pixels of the previews, each well inside the shape it belongs to.
    void preview_data()
    {
        // Each row holds the skin.conf of a skin, a pixel of its 72 by 48 preview and the colour
        // expected there.
        QTest::addColumn<QByteArray>("conf");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        // Sets nothing but a dark background, so the other colours show what is used when a skin
        // leaves them out, including the light text colours chosen for dark backgrounds.
        const QByteArray dark = "BackGroundColor=20,20,30\n";
        QTest::newRow("background") << dark << QPoint(50, 30) << QColor(20, 20, 30);
        // The colour comes from the default skin's settings, read at the middle of the top edge.
        QTest::newRow("border from the default skin") << dark << QPoint(36, 0) << QColor(1, 72, 178);
        QTest::newRow("own border") << QByteArray("BorderColor=9,8,7\n") << QPoint(0, 24) << QColor(9, 8, 7);
        QTest::newRow("group bar, dark default") << dark << QPoint(15, 8) << QColor(140, 180, 240);
        QTest::newRow("contact bar, dark default") << dark << QPoint(25, 15) << QColor(220, 220, 220);
        QTest::newRow("group bar, light default") << QByteArray() << QPoint(15, 8) << QColor(10, 36, 106);
        QTest::newRow("contact bar, light default") << QByteArray() << QPoint(25, 29) << QColor(0, 0, 0);
        // Pairs with the row above: at height 29 the bar is black at x 25 and the white background
        // is back at x 33.
        QTest::newRow("third contact bar ends at 32") << QByteArray() << QPoint(33, 29) << QColor(255, 255, 255);
        // Reads the second contact bar. The three bars are probed at heights 15, 22 and 29.
        QTest::newRow("own text colours") << QByteArray("ContactTextColor=200,0,0\nGroupTextColor=0,128,0\n")
                                          << QPoint(25, 22) << QColor(200, 0, 0);
        // A colour needs three parts. With two the entry is ignored and the background stays
        // white, as if it were not set.
        QTest::newRow("too few parts") << QByteArray("BackGroundColor=10,20\n") << QPoint(50, 30) << QColor(Qt::white);
        QTest::newRow("default skin's online image") << QByteArray() << QPoint(11, 15) << QColor(255, 0, 0);
        QTest::newRow("classic title start") << QByteArray("WindowTheme=classic\n") << QPoint(1, 4) << QColor(12, 39, 108);
        // Lighter than the pixel at x 1 on the same height, since the classic title bar is a
        // gradient.
        QTest::newRow("classic title middle") << QByteArray("WindowTheme=classic\n") << QPoint(36, 4) << QColor(89, 120, 174);
        QTest::newRow("classic close box") << QByteArray("WindowTheme=classic\n") << QPoint(65, 4) << QColor(212, 208, 200);
        // Without a title bar the group bar is found at height 8; below the classic title the same
        // colour appears at height 17.
        QTest::newRow("classic content moves down") << QByteArray("WindowTheme=classic\n") << QPoint(15, 17)
                                                    << QColor(10, 36, 106);
        QTest::newRow("xp title") << QByteArray("WindowTheme=xp\n") << QPoint(36, 1) << QColor(51, 138, 250);
        QTest::newRow("xp close box") << QByteArray("WindowTheme=xp\n") << QPoint(65, 4) << QColor(224, 74, 31);
        // The three lights are probed 6 pixels apart, at x 5, 11 and 17.
        QTest::newRow("macos first light") << QByteArray("WindowTheme=macos\n") << QPoint(5, 4) << QColor(255, 95, 87);
        QTest::newRow("macos second light") << QByteArray("WindowTheme=macos\n") << QPoint(11, 4) << QColor(254, 188, 46);
        QTest::newRow("macos third light") << QByteArray("WindowTheme=macos\n") << QPoint(17, 4) << QColor(40, 200, 64);
        // The theme value "skin" adds no title bar, so the pixel where the classic row finds its
        // title is plain background.
        QTest::newRow("no title bar for skin themes") << QByteArray("WindowTheme=skin\n") << QPoint(36, 4)
                                                      << QColor(255, 255, 255);
    }

    void preview()
    {
        QFETCH(QByteArray, conf);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        SkinFixture skins;
        // The tried skin has no online.png of its own, so this red square is what its preview has
        // to fall back on.
        SkinFixture::writeFile(skins.path() + QStringLiteral("/skins/default/online.png"), png(QSize(7, 7), Qt::red));
        skins.addSkin(QStringLiteral("tried"), conf);
        const QImage picture = ThemePage::preview(QStringLiteral("tried"), 1).toImage();
        QCOMPARE(picture.size(), QSize(72, 48));
        const QColor seen = picture.pixelColor(at);
        // Allows 3 steps per channel for rounding in gradients and blending: for an expected red
        // of 89, values from 86 to 92 pass. The alpha must be exactly 255, so a pixel that was
        // left partly transparent fails.
        const bool close = qAbs(seen.red() - colour.red()) <= 3 && qAbs(seen.green() - colour.green()) <= 3 &&
                           qAbs(seen.blue() - colour.blue()) <= 3 && seen.alpha() == 255;
        QVERIFY2(close, qPrintable(QStringLiteral("%1 at (%2,%3), expected %4")
                                       .arg(seen.name(QColor::HexArgb)).arg(at.x()).arg(at.y())
                                       .arg(colour.name())));
        // Outside the rounded card nothing is painted.
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
    }

    // A skin's own images win over the default skin's; the wallpaper sits in the
    // bottom-right corner, 30 pixels high.
    void previewImages()
    {
        SkinFixture skins;
        SkinFixture::writeFile(skins.path() + QStringLiteral("/skins/default/online.png"), png(QSize(7, 7), Qt::red));
        const QString folder = skins.addUserSkin(QStringLiteral("own"), "");
        // Twice the size of the default skin's square but probed at the same place, so the image
        // has to be scaled to its slot.
        SkinFixture::writeFile(folder + QStringLiteral("/online.png"), png(QSize(14, 14), Qt::green));
        // Scaled from 60 to 30 pixels high, the 20 pixel width becomes 10. The probes at x 61 and
        // at height 16 therefore lie just left of it and just above it.
        SkinFixture::writeFile(folder + QStringLiteral("/wallpaper.png"), png(QSize(20, 60), Qt::blue));
        const QImage picture = ThemePage::preview(QStringLiteral("own"), 1).toImage();
        QCOMPARE(picture.pixelColor(11, 15), QColor(Qt::green));
        QCOMPARE(picture.pixelColor(66, 40), QColor(Qt::blue));
        QCOMPARE(picture.pixelColor(64, 19), QColor(Qt::blue));
        QCOMPARE(picture.pixelColor(61, 40), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(66, 16), QColor(Qt::white));

        // Twice the pixels at ratio 2, the same places.
        const QPixmap sharp = ThemePage::preview(QStringLiteral("own"), 2);
        QCOMPARE(sharp.size(), QSize(144, 96));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        // The logical places (66,40) and (11,15) from above, doubled.
        QCOMPARE(sharp.toImage().pixelColor(132, 80), QColor(Qt::blue));
        QCOMPARE(sharp.toImage().pixelColor(22, 30), QColor(Qt::green));
    }

    // A wallpaper of a million pixels by one, a few kilobytes as a file: the preview
    // shows its right end in the corner as it shows any wallpaper, within a few
    // megabytes and moments (scaled whole to 30 pixels high, it would take 3.6 GB).
    void previewOfALineWallpaper()
    {
        // The measurement runs only where inChild() holds; elsewhere the call to verify is the
        // whole test. A peak never falls, so memory used by earlier tests in the same process
        // could hide the growth.
        if (!GuardedRun::inChild())
            return GuardedRun::verify(60);
        SkinFixture skins;
        const QString folder = skins.addUserSkin(QStringLiteral("line"), "");
        QImage line(1000000, 1, QImage::Format_RGB32);
        line.fill(Qt::red);
        // Only the last 1000 pixels are blue. Enlarged 30 times they would cover 30000 pixels, far
        // more than the 72 of the card, so any red in the picture means that the wrong end was
        // used.
        for (int x = line.width() - 1000; x < line.width(); ++x)
            line.setPixel(x, 0, qRgb(0, 0, 255));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(line.save(&buffer, "PNG"));
        // Frees the source image. The peak read next already includes it, so the growth counts
        // only what the preview needs beyond that.
        line = QImage();
        SkinFixture::writeFile(folder + QStringLiteral("/wallpaper.png"), bytes);

        const qint64 peakBefore = ProcessMemory::peak();
        QElapsedTimer clock;
        clock.start();
        const QImage picture = ThemePage::preview(QStringLiteral("line"), 1).toImage();
        const qint64 elapsed = clock.elapsed();
        const qint64 growth = ProcessMemory::peak() - peakBefore;
        QCOMPARE(picture.pixelColor(66, 40), QColor(Qt::blue));
        // The strip is wider than the card, so it reaches the left side too, while the probe at
        // height 16 stays white because the strip is still only 30 pixels high.
        QCOMPARE(picture.pixelColor(2, 30), QColor(Qt::blue));
        QCOMPARE(picture.pixelColor(66, 16), QColor(Qt::white));
        // The decoded wallpaper itself takes 4 MB.
        QVERIFY2(growth < 32 * 1024 * 1024, qPrintable(QStringLiteral("peak grew by %1 MB").arg(growth >> 20)));
        // A generous limit meant to catch work that grows with the scaled width of 30 million
        // pixels, not to measure speed.
        QVERIFY2(elapsed < 5000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    // Only regular files are read: a FIFO in place of an image counts as missing (the
    // default skin's image stands in), with a warning, instead of blocking the page.
    void previewSkipsSpecialFiles()
    {
        SkinFixture skins;
        // Already 30 pixels high, so it is shown unscaled when it stands in for the user's file.
        SkinFixture::writeFile(skins.path() + QStringLiteral("/skins/default/wallpaper.png"), png(QSize(10, 30), Qt::red));
        const QString folder = skins.addUserSkin(QStringLiteral("odd"), "");
        const QString fifo = folder + QStringLiteral("/wallpaper.png");
        // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so the
        // type has to be checked before the file is opened.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // Announced before the call that causes it. The test also fails if the warning does not
        // come, and the text has to match exactly, path included.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("quillor: se ignora %1: no es un archivo normal").arg(fifo)));
        const QImage picture = ThemePage::preview(QStringLiteral("odd"), 1).toImage();
        QCOMPARE(picture.pixelColor(66, 40), QColor(Qt::red));
    }

    // The dialog forwards the page's announcement; Cancel restores the skin of opening
    // and announces that too.
    void optionsCancelRestoresTheSkin()
    {
        SkinFixture skins;
        skins.addSkin(QStringLiteral("blue"), "");
        skins.addSkin(QStringLiteral("green"), "");
        // Stored before the dialog exists, because the dialog goes back to the skin that was set
        // when it was opened.
        Settings::setSkinName(QStringLiteral("blue"));
        OptionsDialog dialog;
        QSignalSpy changed(&dialog, &OptionsDialog::themeChanged);
        auto *page = dialog.findChild<ThemePage *>();
        // Row 2 is "green", after default and blue. The choice is stored at once, without waiting
        // for OK.
        skinList(page)->setCurrentRow(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(storedSkin(), QStringLiteral("green"));
        // Brings the second signal, so whoever applied "green" learns that "blue" is back.
        dialog.reject();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(storedSkin(), QStringLiteral("blue"));

        // Starts from the restored "blue" and makes the same choice, this time confirmed, so
        // "green" has to remain.
        OptionsDialog kept;
        skinList(kept.findChild<ThemePage *>())->setCurrentRow(2);
        kept.accept();
        QCOMPARE(storedSkin(), QStringLiteral("green"));
    }
};

// The moc output is included below because the Q_OBJECT classes are declared in this source file
// and not in a header.
QUILLOR_TEST_MAIN(TestThemePage)
#include "tst_themepage.moc"
