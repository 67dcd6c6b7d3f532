// The conversation window under hostile values from the connection, in any order. Every
// line of the input that is a JSON object is one call of what the contact list hands a
// window: {"@fuzz": "setHistory", "args": [[records...]]}, "addOlderHistory",
// "addMessage" (name, text, outgoing, id, date, media), "editMessage" (id, text),
// "deleteMessages" ([ids]), "renumberMessage" (old, new), "fileReady" (file id, path),
// "olderHistoryFailed", the header's "setLastSeen", "setMembers", "setOnlineMembers",
// "setContactStatus", "setContactInfo", "setTyping", "setReadOnly", "setCommands",
// "setDraft" and "showError"; or what the user and the event loop do: "open" (a click on
// the k-th picture at x, y, or on the key given as text), "top" (the view scrolled to its
// top), "redraw" (the re-render the redraw timer waits for), "resize", "paint",
// "loadSkin", "locale", "transcript" and "events" (a turn of the event loop).
// {"@fuzz": "chat", "args": ["-100"]} starts over with a new window for that chat id.
//
// Records, ids and descriptors go to the window as the input has them: numbers of any
// size, ids as text, wrong types. Ids and dates that a signal carries as 64-bit integers
// are read as the connection reads them. Any text "@pic:<name>" stands for a file the
// target made (square, wide, tall, one, big, broken, clip.mp4, anim.gif, sticker.webp,
// and line320, line4000 and column4000, one pixel high or wide, for claims far from the
// real shape; any other name is missing), and "@mini" for a tiny preview.
//
// After each input the pictures the view shows are checked: no collage beyond what ten
// pictures make, no single picture beyond the box and the shapes it is held to.

#include "FuzzEnvironment.h"
#include "chat/ChatWindow.h"
#include "chat/ChatWindowProbe.h"
#include "chat/TestPictures.h"
#include "chat/ViewLines.h"
#include "foundation/Settings.h"
#include "telegram/TelegramConnection.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Takes what the window would hand to the desktop.
class UrlSink : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void open(const QUrl &) { }
};

constexpr int MaxLines = 64;
// A collage of ten pictures is at most four rows of 860 pixels and their spacing.
constexpr int TallestCollage = 4 * 860 + 3 * 4;

QTemporaryDir *folder = nullptr;
QString miniText;

QString picturePath(const QString &name)
{
    return folder->filePath(name);
}

// "@pic:" and "@mini" texts anywhere in a value, replaced.
QJsonValue resolved(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (text.startsWith(QLatin1String("@pic:")))
            return picturePath(text.mid(5));
        if (text == QLatin1String("@mini"))
            return miniText;
        return value;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &item : value.toArray())
            array.append(resolved(item));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = resolved(it.value());
        return object;
    }
    return value;
}

void makePictures()
{
    folder = new QTemporaryDir;
    if (!folder->isValid())
        std::abort();
    struct Picture
    {
        const char *name;
        QSize size;
        const char *format;
    };
    for (const Picture &picture : {Picture{"square", QSize(64, 64), "PNG"}, Picture{"wide", QSize(400, 4), "PNG"},
                                   Picture{"tall", QSize(4, 400), "PNG"}, Picture{"one", QSize(1, 1), "PNG"},
                                   Picture{"big", QSize(1280, 960), "JPEG"}, Picture{"line320", QSize(320, 1), "PNG"},
                                   Picture{"line4000", QSize(4000, 1), "PNG"},
                                   Picture{"column4000", QSize(1, 4000), "PNG"},
                                   Picture{"sticker.webp", QSize(32, 32), "WEBP"}})
        TestPictures::write(*folder, QString::fromLatin1(picture.name), picture.size, Qt::darkCyan, picture.format);
    TestPictures::writeBytes(*folder, QStringLiteral("broken"), "not a picture");
    TestPictures::writeBytes(*folder, QStringLiteral("clip.mp4"), TestPictures::mp4());
    TestPictures::writeBytes(*folder, QStringLiteral("anim.gif"), TestPictures::gif());
    miniText = TestPictures::mini(Qt::gray);
}

std::unique_ptr<ChatWindow> newWindow(const QString &mail)
{
    auto window = std::make_unique<ChatWindow>(mail.isEmpty() ? QStringLiteral("1001") : mail,
                                               QStringLiteral("Ben Example"));
    window->resize(400, 360);
    window->show();
    return window;
}

void paint(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        widget.render(&image);
}

// The k-th picture the view shows, by its key.
QString pictureKey(ChatWindowProbe &probe, qint64 k)
{
    const auto images = ViewLines::images(probe.view());
    if (images.isEmpty())
        return QString();
    return images.at(qsizetype(quint64(k) % quint64(images.size())))->imageKey;
}

void call(std::unique_ptr<ChatWindow> &window, const QJsonObject &line)
{
    const QString name = line.value(QLatin1String("@fuzz")).toString();
    const QJsonArray args = resolved(line.value(QLatin1String("args"))).toArray();
    auto s = [&args](int i) { return args.at(i).toString(); };
    auto id = [&args](int i) { return jsonId(args.at(i)); };
    auto date = [&args](int i) { return jsonInteger(args.at(i)); };
    auto n = [&args](int i) { return args.at(i).toInt(); };
    auto b = [&args](int i) { return args.at(i).toBool(); };
    ChatWindowProbe probe(*window);

    if (name == QLatin1String("chat")) {
        window.reset();
        window = newWindow(s(0));
    } else if (name == QLatin1String("setHistory")) {
        window->setHistory(args.at(0).toArray());
    } else if (name == QLatin1String("addOlderHistory")) {
        window->addOlderHistory(args.at(0).toArray());
    } else if (name == QLatin1String("olderHistoryFailed")) {
        window->olderHistoryFailed();
    } else if (name == QLatin1String("addMessage")) {
        window->addMessage(s(0), s(1), b(2), id(3), date(4), args.at(5).toObject());
    } else if (name == QLatin1String("editMessage")) {
        window->editMessage(id(0), s(1));
    } else if (name == QLatin1String("deleteMessages")) {
        window->deleteMessages(args.at(0).toArray());
    } else if (name == QLatin1String("renumberMessage")) {
        window->renumberMessage(id(0), id(1));
    } else if (name == QLatin1String("fileReady")) {
        window->fileReady(n(0), s(1));
    } else if (name == QLatin1String("setLastSeen")) {
        window->setLastSeen(args.at(0).toObject());
        window->subtitle();
    } else if (name == QLatin1String("setMembers")) {
        window->setMembers(n(0), b(1));
        window->subtitle();
    } else if (name == QLatin1String("setOnlineMembers")) {
        window->setOnlineMembers(n(0));
        window->subtitle();
    } else if (name == QLatin1String("setContactStatus")) {
        window->setContactStatus(unsigned(args.at(0).toInteger()));
        window->subtitle();
    } else if (name == QLatin1String("setContactInfo")) {
        window->setContactInfo(s(0));
    } else if (name == QLatin1String("setTyping")) {
        window->setTyping(b(0), s(1));
    } else if (name == QLatin1String("setReadOnly")) {
        window->setReadOnly(b(0));
    } else if (name == QLatin1String("setCommands")) {
        window->setCommands(args.at(0).toArray());
    } else if (name == QLatin1String("setDraft")) {
        window->setDraft(s(0));
    } else if (name == QLatin1String("showError")) {
        window->showError(s(0));
    } else if (name == QLatin1String("open")) {
        const QString key = args.at(0).isString() ? s(0) : pictureKey(probe, id(0));
        probe.openMedia(key, QPoint(n(1), n(2)));
    } else if (name == QLatin1String("top")) {
        probe.view()->setScrollValue(0);
        probe.forgetLastOlderRequest();
        probe.requestMoreHistory();
    } else if (name == QLatin1String("redraw")) {
        probe.flushRedraw();
    } else if (name == QLatin1String("resize")) {
        window->resize(qBound(0, n(0), 2000), qBound(0, n(1), 2000));
    } else if (name == QLatin1String("paint")) {
        paint(*window);
    } else if (name == QLatin1String("loadSkin")) {
        window->loadSkin();
    } else if (name == QLatin1String("locale")) {
        QLocale::setDefault(QLocale(s(0)));
    } else if (name == QLatin1String("transcript")) {
        probe.conversationText();
    } else if (name == QLatin1String("events")) {
        QCoreApplication::processEvents();
    }
}

[[noreturn]] void fail(const char *what, const MessageView::RealLine *line)
{
    std::fprintf(stderr, "fuzz_chatwindow: %s: %s %dx%d\n", what, qPrintable(line->imageKey), line->image.width(),
                 line->image.height());
    std::abort();
}

// What the view shows of pictures stays within the bounds of a collage and of a single
// picture.
void checkPictures(ChatWindow &window)
{
    ChatWindowProbe probe(window);
    probe.flushRedraw();
    for (const MessageView::RealLine *line : ViewLines::images(probe.view())) {
        const int w = line->image.width();
        const int h = line->image.height();
        if (line->imageKey.startsWith(QLatin1String("album:"))) {
            // The rounding of extreme shapes may push a row's last tile out a little.
            if (h > TallestCollage || w > 2 * 430)
                fail("a collage beyond ten pictures", line);
        } else if (w > 430 || h > 430 || qMax(w, h) > 22 * qMin(w, h)) {
            fail("a picture beyond the shapes pictures are held to", line);
        }
    }
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnvironment::start();
    static UrlSink sink;
    for (const char *scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "open");
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(QStringLiteral("Sounds"), QStringLiteral("no"));
    makePictures();
    FuzzEnvironment::atEnd([] {
        delete folder;
        folder = nullptr;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    auto window = newWindow(QString());
    const QList<QByteArray> lines = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    int calls = 0;
    for (const QByteArray &text : lines) {
        const QJsonObject line = QJsonDocument::fromJson(text).object();
        if (line.isEmpty())
            continue;
        call(window, line);
        if (++calls >= MaxLines)
            break;
    }
    checkPictures(*window);
    paint(*window);
    window.reset();
    // Timers run as in the program's event loop; what the window left for later goes.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

#include "fuzz_chatwindow.moc"
