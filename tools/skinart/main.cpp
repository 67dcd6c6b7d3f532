// Draws every image of the default skin (except the emoticons and the XP theme's SVGs),
// writes them into the skin folder and renders a contact sheet of the whole set.
//
//   skinart [--out <skin folder>] [--sheet <png>] [--frames <folder>]
//
// Without options it writes into data/skins/default and tools/skinart/contact-sheet.png
// of the source tree it was built from. --frames also keeps the animation's frames as PNGs.

#include "ContactSheet.h"
#include "LoginAnimation.h"
#include "Mockups.h"
#include "SkinImages.h"
#include "SkinStyle.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

// Works in a fixed order: skin images, then the animation, then the sheet, which reuses the
// results of both. The first failure that is checked ends the run with exit code 1, and files
// written before it stay on disk.
int main(int argc, char *argv[])
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first. Offscreen lets the tool run without a display; a value already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString source = QStringLiteral(SKINART_SOURCE_DIR);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Skin folder to write into."),
                                 QStringLiteral("folder"), QDir(source).filePath(QStringLiteral("../../data/skins/default")));
    QCommandLineOption sheetOption(QStringLiteral("sheet"), QStringLiteral("Contact sheet file."),
                                   QStringLiteral("png"), QDir(source).filePath(QStringLiteral("contact-sheet.png")));
    QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("Also save the animation frames here."),
                                    QStringLiteral("folder"));
    parser.addOption(outOption);
    parser.addOption(sheetOption);
    parser.addOption(framesOption);
    // For --help or an unknown option this call ends the process itself, so nothing below runs and
    // no file is touched.
    parser.process(app);

    const QDir out(QDir::cleanPath(parser.value(outOption)));
    // Both collections are filled by the loop below: items in drawing order for the sheet, drawn
    // keyed by relative path so that the mockups can find an image by name.
    QList<ContactSheet::Item> items;
    Mockups::Images drawn;
    for (const SkinImages::Entry &entry : SkinImages::all()) {
        QImage image = entry.draw();
        // Compares the drawn image with its declared size before saving, so an image of the wrong
        // size never replaces the file in the skin folder.
        if (image.size() != entry.size) {
            std::fprintf(stderr, "skinart: %s drawn at the wrong size\n", qPrintable(entry.path));
            return 1;
        }
        const QString path = out.filePath(entry.path);
        // An entry's path may include a subfolder, such as notify/, and saving an image does not
        // create folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        image = image.convertToFormat(QImage::Format_ARGB32);
        // PNG is lossless, so the low quality value costs no detail; it only asks for stronger
        // compression.
        if (!image.save(path, "PNG", 9)) {
            std::fprintf(stderr, "skinart: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%-30s %3d x %-3d %s\n", qPrintable(entry.path), image.width(), image.height(),
                    qPrintable(entry.role));
        // The close buttons sit on the alert's title band; show them there.
        const QColor ground = entry.path.startsWith(QLatin1String("notify/notifyclose"))
                                  ? SkinStyle::titleBottom()
                                  : QColor();
        items.append({entry.path, image, ground});
        // The mockups get the image from this run, not one read back from disk.
        drawn.insert(entry.path, image);
    }

    // The frames are drawn once and used up to three times: for the animation file, the optional
    // PNGs and the sheet.
    const QList<QImage> frames = LoginAnimation::frames();
    QString error;
    if (!LoginAnimation::write(frames, out.filePath(QStringLiteral("login-ani.mng")), &error)) {
        std::fprintf(stderr, "skinart: login-ani.mng: %s\n", qPrintable(error));
        return 1;
    }
    // The delay is held in hundredths of a second, hence the factor of 10: a delay of 8 would
    // print as 80 ms.
    std::printf("%-30s %3d x %-3d %d frames, %d ms each, looping\n", "login-ani.mng", LoginAnimation::Side,
                LoginAnimation::Side, int(frames.size()), LoginAnimation::DelayCentiseconds * 10);
    if (parser.isSet(framesOption)) {
        const QDir dir(parser.value(framesOption));
        QDir().mkpath(dir.path());
        // The index is padded to two digits, so frame 7 becomes frame07.png and sorting by name
        // keeps the playing order up to frame 99.
        for (int i = 0; i < frames.size(); ++i)
            frames[i].save(dir.filePath(QStringLiteral("frame%1.png").arg(i, 2, 10, QLatin1Char('0'))));
    }

    const QString sheet = QDir::cleanPath(parser.value(sheetOption));
    // Must come after the image loop, because each scene is composed from the completed map.
    const QList<ContactSheet::Item> scenes = {
        {QStringLiteral("contact list"), Mockups::contactList(drawn)},
        {QStringLiteral("alert"), Mockups::alert(drawn, false)},
        {QStringLiteral("alert, hovered"), Mockups::alert(drawn, true)},
        {QStringLiteral("banner"), Mockups::banner(drawn)},
        {QStringLiteral("status header: online"), Mockups::statusHeader(drawn, QStringLiteral("onlinehigh.png"))},
        {QStringLiteral("status header: away"), Mockups::statusHeader(drawn, QStringLiteral("awayhigh.png"))},
        {QStringLiteral("status header: appear offline"),
         Mockups::statusHeader(drawn, QStringLiteral("offlinehigh.png"))},
        {QStringLiteral("tray: out, signing in 1 and 2, in, away (greyed), message"), Mockups::tray(drawn)},
    };
    // RGB32 has no alpha channel, so the saved sheet is opaque. No folder is created here: the
    // sheet's folder must already exist, or the save fails and the run returns 1.
    if (!ContactSheet::render(items, frames, scenes).convertToFormat(QImage::Format_RGB32).save(sheet, "PNG", 9)) {
        std::fprintf(stderr, "skinart: cannot write %s\n", qPrintable(sheet));
        return 1;
    }
    std::printf("contact sheet: %s\n", qPrintable(sheet));
    return 0;
}
