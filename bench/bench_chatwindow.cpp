// Measures the conversation window against a bare MessageView given the same lines:
// opening a window on a history (new window, history, show, first paint), a re-render
// with cached thumbnails against one without pictures, a live message against the
// same lines appended to the bare view, the media viewer's repaint of a large photo,
// and memory per window, empty and with a history, and over open/close cycles.
// Every figure is a median of several runs; each is printed with its ratio to the
// baseline measured in the same run and the goal it is held to. With --smoke only
// small sizes run.

#include "BenchSupport.h"
#include "chat/ChatWindow.h"
#include "chat/ImageViewer.h"
#include "foundation/AppFontFamily.h"
#include "richtext/MessageView.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPainter>
#include <QPixmapCache>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

const QString chatId = QStringLiteral("1001");
const qint64 firstDate = 1700000000;

const char *const words[] = {
    "the",  "a",    "and",   "to",      "of",       "I",        "you",     "it",     "is",      "that",
    "we",   "for",  "on",    "was",     "with",     "this",     "have",    "are",    "be",      "at",
    "not",  "but",  "what",  "all",     "when",     "there",    "can",     "your",   "which",   "about",
    "how",  "up",   "out",   "then",    "some",     "so",       "would",   "other",  "into",    "more",
    "like", "see",  "time",  "could",   "now",      "people",   "made",    "over",   "did",     "down",
    "way",  "find", "use",   "may",     "long",     "little",   "very",    "after",  "tonight", "meeting",
    "tomorrow", "weekend", "photos", "awesome", "really", "thanks", "maybe", "later", "coffee", "dinner",
    "project", "deadline", "release", "build", "server", "bug", "fixed", "pushed", "review", "lunch",
};
const char *const names[] = {"Ben Example", "Ada Test"};
const char *const codes[] = {":)", ":D", ";)", ":(", ":P", "(L)", "(Y)"};
const char *const codeLines[] = {
    "for (int i = 0; i < count; ++i) {", "    total += values[i] * weight(i);", "}",
    "if (!file.open(QIODevice::ReadOnly)) return false;", "const auto result = compute(x, y);",
};

// A history of realistic text messages, oldest first: short and long lines, emoticon
// codes, links, a few code blocks; a new day every 96 messages. The same count gives
// the same history.
QJsonArray history(int count)
{
    std::mt19937 random(20240611u);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto sentence = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i) {
            if (i)
                text += QLatin1Char(' ');
            text += QLatin1String(words[pick(int(std::size(words)))]);
            const int extra = pick(100);
            if (extra < 4)
                text += QLatin1Char(' ') + QLatin1String(codes[pick(int(std::size(codes)))]);
            else if (extra < 5)
                text += QStringLiteral(" https://example.com/item/%1").arg(pick(100000));
        }
        return text;
    };
    QJsonArray records;
    for (int i = 0; i < count; ++i) {
        QString text;
        const int kind = pick(100);
        if (kind < 3) {
            text = sentence(4) + QStringLiteral(":\n```\n");
            const int n = 2 + pick(4);
            for (int k = 0; k < n; ++k)
                text += QLatin1String(codeLines[pick(int(std::size(codeLines)))]) + QLatin1Char('\n');
            text += QStringLiteral("```");
        } else if (kind < 10) {
            text = sentence(40 + pick(60));
        } else if (kind < 25) {
            text = sentence(3 + pick(10)) + QLatin1Char('\n') + sentence(3 + pick(10));
        } else {
            text = sentence(2 + pick(14));
        }
        const bool outgoing = pick(2) == 0;
        records.append(QJsonObject{{QStringLiteral("id"), qint64(i + 1) << 20},
                                   {QStringLiteral("nombre"), QLatin1String(names[outgoing ? 1 : 0])},
                                   {QStringLiteral("texto"), text},
                                   {QStringLiteral("saliente"), outgoing},
                                   {QStringLiteral("editado"), false},
                                   {QStringLiteral("fecha"), firstDate + qint64(i) * 900},
                                   {QStringLiteral("media"), QJsonObject()}});
    }
    return records;
}

// The history with every so many messages a photo, each with a local file of its own.
QJsonArray withPhotos(QJsonArray records, const QStringList &pictures, int every)
{
    int next = 0;
    for (int i = every / 2; i < records.size() && next < pictures.size(); i += every) {
        QJsonObject record = records.at(i).toObject();
        record.insert(QStringLiteral("texto"), QStringLiteral("[Photo]"));
        record.insert(QStringLiteral("media"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("photo")},
                                                           {QStringLiteral("width"), 800},
                                                           {QStringLiteral("height"), 600},
                                                           {QStringLiteral("fileId"), 100 + i},
                                                           {QStringLiteral("path"), pictures.at(next++)},
                                                           {QStringLiteral("caption"), QString()}});
        records.replace(i, record);
    }
    return records;
}

// ---- the bare view

// Fills a bare view with the lines the window makes of a text-only history, in the
// plainest way: a day line when the day changes, a "says:" header, the text's lines
// (code between fence lines), each with its minute as the tooltip.
void fillView(MessageView &view, const QJsonArray &records)
{
    const QFont plain(appFontFamily(), 11, 400, false);
    const QFont mono(QStringLiteral("DejaVu Sans Mono"), 11, 400, false);
    const QColor nameColor(128, 128, 128);
    const QColor textColor(Qt::black);
    const QLocale locale;
    QDate previousDay;
    for (const QJsonValue &value : records) {
        const QJsonObject record = value.toObject();
        const qint64 date = qint64(record.value(QLatin1String("fecha")).toDouble());
        const QDateTime time = QDateTime::fromSecsSinceEpoch(date);
        const QString tooltip = locale.toString(QDateTime::fromSecsSinceEpoch(date / 60 * 60), QLocale::ShortFormat);
        view.setFont(plain);
        view.setColor(nameColor);
        if (time.date() != previousDay) {
            view.insertText(locale.toString(time.date(), QLocale::LongFormat), 2, true, QString());
            previousDay = time.date();
        }
        view.messageId = qint64(record.value(QLatin1String("id")).toDouble());
        view.insertText(record.value(QLatin1String("nombre")).toString() + QStringLiteral(" says:"), 0, false, tooltip);
        view.setColor(textColor);
        const QStringList parts = record.value(QLatin1String("texto")).toString().split(QLatin1Char('\n'));
        bool code = false;
        for (int i = 0; i < parts.size(); ++i) {
            const QString &part = parts.at(i);
            if (part.startsWith(QLatin1String("```"))) {
                code = !code;
                continue;
            }
            view.setFont(code ? mono : plain);
            view.codeMode = code;
            view.insertText(part.isEmpty() ? QStringLiteral(" ") : part, 1, i + 1 == parts.size(), tooltip);
        }
        view.codeMode = false;
        view.messageId = 0;
    }
}

// One live message's lines, the same way.
void appendToView(MessageView &view, const QString &name, const QString &text, qint64 date)
{
    view.setFont(QFont(appFontFamily(), 11, 400, false));
    view.setColor(QColor(128, 128, 128));
    const QString tooltip = QLocale().toString(QDateTime::fromSecsSinceEpoch(date / 60 * 60), QLocale::ShortFormat);
    view.insertText(name + QStringLiteral(" says:"), 0, false, tooltip);
    view.setColor(Qt::black);
    view.insertText(text, 1, true, tooltip);
}

// ---- measuring

using Bench::median;
using Bench::milliseconds;

// The median time of runs calls of step.
double medianMs(int runs, const std::function<void()> &step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(milliseconds(timer.nsecsElapsed()));
    }
    return median(times);
}

void paintOnce(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
}

// A window of the usual size with the history, shown and painted once.
std::unique_ptr<ChatWindow> openWindow(const QJsonArray &records)
{
    auto window = std::make_unique<ChatWindow>(chatId, QStringLiteral("Ben Example"));
    window->resize(400, 360);
    if (!records.isEmpty())
        window->setHistory(records);
    window->show();
    paintOnce(*window);
    return window;
}

// A bare view of the window's view size with the same lines, shown and painted once.
std::unique_ptr<MessageView> openView(QSize size, const QJsonArray &records)
{
    auto view = std::make_unique<MessageView>();
    view->resize(size);
    fillView(*view, records);
    view->show();
    paintOnce(*view);
    return view;
}

const char *verdict(bool met)
{
    return met ? "met" : "missed";
}

// One figure next to its baseline, with the goal it is held to and whether it meets it.
void report(const char *what, double ours, const char *baselineName, double baseline, const char *unit,
            const char *goal, bool met)
{
    std::printf("%-58s %9.2f %s   %-22s %9.2f %s   ratio %5.2f   goal %s: %s\n", what, ours, unit, baselineName,
                baseline, unit, baseline > 0 ? ours / baseline : 0.0, goal, verdict(met));
    std::fflush(stdout);
}

// The viewport size the window gives its view.
QSize windowViewSize()
{
    return openWindow(QJsonArray())->findChild<MessageView *>()->size();
}

// ---- child processes for memory

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
}

// Prints the heap in use and the resident growth, in bytes, that `make` leaves.
int memoryChild(const QString &which, int count)
{
    const QJsonArray records = history(count);
    const QSize viewSize = windowViewSize();
    // Fonts, emoticon images and style resources are loaded once before measuring;
    // before the cycles, one whole cycle: what stays after it is the program's own.
    openWindow(history(which == QLatin1String("cycles") ? 1000 : 50));
    settle();
    const std::size_t heap = Bench::heapInUse();
    const long resident = Bench::residentKb();
    std::vector<std::unique_ptr<QWidget>> kept;
    if (which == QLatin1String("window")) {
        kept.push_back(openWindow(records));
    } else if (which == QLatin1String("empty")) {
        kept.push_back(openWindow(QJsonArray()));
    } else if (which == QLatin1String("view")) {
        kept.push_back(openView(viewSize, records));
    } else if (which == QLatin1String("cycles")) {
        for (int i = 0; i < count; ++i) {
            auto window = openWindow(history(1000));
            window->close();
            window.reset();
            settle();
        }
    }
    settle();
    std::printf("%zu %ld\n", Bench::heapInUse() - heap, (Bench::residentKb() - resident) * 1024);
    std::fflush(stdout);
    return 0;
}

bool measureChild(const QString &which, int count, double *heapMb, double *residentMb)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), which, QString::number(count)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return false;
    *heapMb = fields.at(0).toLongLong() / (1024.0 * 1024.0);
    *residentMb = fields.at(1).toLongLong() / (1024.0 * 1024.0);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Closing a window writes its size to the settings: a home of its own.
    Bench::PrivateHome home;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--memory"))
        return memoryChild(arguments.at(2), arguments.at(3).toInt());

    const bool smoke = arguments.contains(QStringLiteral("--smoke"));
    const int count = smoke ? 100 : 1000;
    const int runs = smoke ? 3 : 15;
    const int cycles = smoke ? 2 : 20;
    bool ok = true;

    const QJsonArray records = history(count);
    const QSize viewSize = windowViewSize();
    QTemporaryDir folder;
    QStringList pictures;
    for (int i = 0; i < 50; ++i) {
        QImage photo(800, 600, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, 800, 600);
        gradient.setColorAt(0, QColor(40, 90, 160 - i));
        gradient.setColorAt(1, QColor(230, 180, 60 + i));
        painter.fillRect(photo.rect(), gradient);
        painter.end();
        pictures << folder.filePath(QStringLiteral("photo%1.jpg").arg(i));
        ok = ok && photo.save(pictures.last(), "JPEG");
    }

    std::printf("Conversation window against a bare MessageView given the same lines, %d messages, view %dx%d, %s\n",
                count, viewSize.width(), viewSize.height(), smoke ? "smoke sizes" : "full sizes");

    // Warm-up: fonts, emoticon images, styles.
    openWindow(records);
    openView(viewSize, records);

    // Opening a window on a history, each run next to one of the bare view, so that
    // both see the same load of the machine.
    std::vector<double> windowTimes;
    std::vector<double> viewTimes;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const auto window = openWindow(records);
        windowTimes.push_back(milliseconds(timer.nsecsElapsed()));
        ok = ok && window->findChild<MessageView *>()->lineCount() > count;
        timer.restart();
        openView(viewSize, records);
        viewTimes.push_back(milliseconds(timer.nsecsElapsed()));
    }
    const double windowMs = median(windowTimes);
    const double viewMs = median(viewTimes);
    report(qPrintable(QStringLiteral("new window + %1 messages + show + first paint").arg(count)), windowMs,
           "bare view", viewMs, "ms", "<= 1.3", windowMs <= 1.3 * viewMs);

    // A re-render (what an edit or a finished download causes) with fifty cached
    // thumbnails against the same history without pictures.
    const int every = count / 50;
    struct Rendered
    {
        std::unique_ptr<ChatWindow> window;
        qint64 lastId = 0;
        double first = 0;
        std::vector<double> times;
        int step = 0;
    };
    auto open = [&](const QJsonArray &history) {
        Rendered r;
        r.window = std::make_unique<ChatWindow>(chatId, QStringLiteral("Ben Example"));
        r.window->resize(400, 360);
        r.window->show();
        QElapsedTimer timer;
        timer.start();
        r.window->setHistory(history);
        r.first = milliseconds(timer.nsecsElapsed());
        paintOnce(*r.window);
        r.lastId = qint64(history.last().toObject().value(QLatin1String("id")).toDouble());
        return r;
    };
    auto edit = [](Rendered &r) {
        QElapsedTimer timer;
        timer.start();
        r.window->editMessage(r.lastId, QStringLiteral("edited %1").arg(++r.step));
        r.times.push_back(milliseconds(timer.nsecsElapsed()));
    };
    const QJsonArray photoHistory = withPhotos(records, pictures, every);
    Rendered photos = open(photoHistory);
    Rendered texts = open(records);
    for (int i = 0; i < runs; ++i) {
        edit(photos);
        edit(texts);
    }
    const double withThumbnails = median(photos.times);
    const double textOnly = median(texts.times);
    // The first render in new windows, with no picture decoded before (Qt keeps the
    // pictures it loads from files in a cache of its own).
    std::vector<double> firstPhotoTimes;
    std::vector<double> firstTextTimes;
    for (int i = 0; i < runs; ++i) {
        QPixmapCache::clear();
        firstPhotoTimes.push_back(open(photoHistory).first);
        firstTextTimes.push_back(open(records).first);
    }
    const double firstWithPhotos = median(firstPhotoTimes);
    const double firstTextOnly = median(firstTextTimes);
    report(qPrintable(QStringLiteral("re-render, %1 messages, %2 cached thumbnails").arg(count).arg(50)),
           withThumbnails, "text only", textOnly, "ms", "<= 1.2", withThumbnails <= 1.2 * textOnly);
    report(qPrintable(QStringLiteral("first render, %1 thumbnails loaded (difference %2 ms)")
                          .arg(50)
                          .arg(firstWithPhotos - firstTextOnly, 0, 'f', 1)),
           firstWithPhotos, "text only", firstTextOnly, "ms", "+100 ms", firstWithPhotos - firstTextOnly <= 100);

    // An album of two videos that claim 1 x 20 (tiles of 43 x 860 and 383 x 860) whose
    // thumbnails are lines instead, against the same album with thumbnails of the shape
    // claimed: a new window, the album, show and first paint, nothing decoded before.
    {
        auto albumOf = [](const QString &path) {
            QJsonArray album;
            for (int i = 1; i <= 2; ++i) {
                const QJsonObject media{{QStringLiteral("kind"), QStringLiteral("video")},
                                        {QStringLiteral("play"), true},
                                        {QStringLiteral("width"), 1},
                                        {QStringLiteral("height"), 20},
                                        {QStringLiteral("fileId"), 10 + i},
                                        {QStringLiteral("path"), path},
                                        {QStringLiteral("album"), QStringLiteral("7")}};
                album.append(QJsonObject{{QStringLiteral("id"), i},
                                         {QStringLiteral("nombre"), QLatin1String(names[0])},
                                         {QStringLiteral("texto"), QStringLiteral("[Video]")},
                                         {QStringLiteral("saliente"), false},
                                         {QStringLiteral("editado"), false},
                                         {QStringLiteral("fecha"), firstDate},
                                         {QStringLiteral("media"), media}});
            }
            return album;
        };
        auto picture = [&](QSize size) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(QColor(70, 110, 150));
            const QString path = folder.filePath(QStringLiteral("thumb-%1x%2.png").arg(size.width()).arg(size.height()));
            ok = ok && image.save(path, "PNG");
            return path;
        };
        auto firstPaint = [](const QJsonArray &album) {
            QPixmapCache::clear();
            QElapsedTimer timer;
            timer.start();
            openWindow(album);
            return milliseconds(timer.nsecsElapsed());
        };
        const QJsonArray normal = albumOf(picture(QSize(16, 320)));
        for (const QSize line : {QSize(320, 1), QSize(4000, 1)}) {
            const QJsonArray hostile = albumOf(picture(line));
            std::vector<double> hostileTimes;
            std::vector<double> normalTimes;
            for (int i = 0; i < runs; ++i) {
                hostileTimes.push_back(firstPaint(hostile));
                normalTimes.push_back(firstPaint(normal));
            }
            const double hostileMs = median(hostileTimes);
            const double normalMs = median(normalTimes);
            report(qPrintable(QStringLiteral("album claiming 1 x 20 with %1 x %2 thumbnails, first paint")
                                  .arg(line.width())
                                  .arg(line.height())),
                   hostileMs, "16 x 320 thumbnails", normalMs, "ms", "<= 2", hostileMs <= 2 * normalMs);
        }
    }

    // A live message into a long conversation.
    {
        const auto window = openWindow(records);
        const auto view = openView(viewSize, records);
        qint64 nextId = qint64(count + 10) << 20;
        const qint64 date = firstDate + qint64(count) * 900;
        const QString text = QStringLiteral("a live message with a few words :) in it");
        const double live = medianMs(runs * 3, [&] {
            window->addMessage(QStringLiteral("Ben Example"), text, false, nextId++, date, QJsonObject());
        });
        const double bare = medianMs(runs * 3, [&] { appendToView(*view, QStringLiteral("Ben Example"), text, date); });
        report(qPrintable(QStringLiteral("live message into %1 (full re-render %2 ms)")
                              .arg(count)
                              .arg(textOnly, 0, 'f', 1)),
               live, "bare view, its lines", bare, "ms", "incremental", live * 10 <= textOnly);
    }

    // The viewer repainting a large photo at a usual screen size.
    {
        const QString large = folder.filePath(QStringLiteral("large.jpg"));
        QImage photo(2560, 1920, QImage::Format_RGB32);
        photo.fill(QColor(90, 140, 60));
        ok = ok && photo.save(large, "JPEG");
        ImageViewer viewer;
        ImageViewer::Item item;
        item.path = large;
        item.size = QSize(2560, 1920);
        viewer.showItems({item, item}, 0);
        viewer.setWindowState(Qt::WindowNoState);
        viewer.resize(1440, 900);
        QImage canvas(1440, 900, QImage::Format_ARGB32_Premultiplied);
        viewer.render(&canvas);
        const double repaint = medianMs(runs * 3, [&] { viewer.render(&canvas); });
        const QPixmap scaled = QPixmap(large).scaled(viewer.imageRect().size(), Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation);
        const double drawOnly = medianMs(runs * 3, [&] {
            QPainter painter(&canvas);
            painter.fillRect(canvas.rect(), QColor(30, 30, 30, 215));
            painter.drawPixmap(viewer.imageRect(), scaled);
        });
        const QPixmap source(large);
        const double scaling = medianMs(runs, [&] {
            source.scaled(viewer.imageRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        });
        report("viewer repaint, 2560x1920 photo at 1440x900", repaint, "backdrop + picture", drawOnly, "ms",
               "<= 5 ms", repaint <= 5);
        std::printf("%-58s %9.2f ms (what every repaint would cost without the kept picture)\n",
                    "  scaling that photo once", scaling);
        ok = ok && viewer.imageRect().size() == QSize(1066, 800);
    }

    // Memory, each figure in a process of its own.
    double windowHeap = 0, windowResident = 0, viewHeap = 0, viewResident = 0, emptyHeap = 0, emptyResident = 0,
           cyclesHeap = 0, cyclesResident = 0;
    if (!measureChild(QStringLiteral("window"), count, &windowHeap, &windowResident)
        || !measureChild(QStringLiteral("view"), count, &viewHeap, &viewResident)
        || !measureChild(QStringLiteral("empty"), 0, &emptyHeap, &emptyResident)
        || !measureChild(QStringLiteral("cycles"), cycles, &cyclesHeap, &cyclesResident)) {
        std::printf("memory: a child process failed\n");
        return 1;
    }
    report(qPrintable(QStringLiteral("heap per window, %1 messages").arg(count)), windowHeap, "bare view", viewHeap,
           "MB", "<= 8 MB", windowHeap <= 8);
    report(qPrintable(QStringLiteral("resident growth per window, %1 messages").arg(count)), windowResident,
           "bare view", viewResident, "MB", "<= 8 MB", windowResident <= 8);
    std::printf("%-58s %9.2f MB heap, %.2f MB resident   goal <= 1.5 MB: %s\n", "empty window", emptyHeap,
                emptyResident, verdict(emptyHeap <= 1.5 && emptyResident <= 1.5));
    std::printf("%-58s %9.2f MB heap, %.2f MB resident   goal <= 1 MB: %s\n",
                qPrintable(QStringLiteral("growth over %1 open/close cycles (1000 messages)").arg(cycles)), cyclesHeap,
                cyclesResident, verdict(cyclesHeap <= 1 && cyclesResident <= 1));
    return ok ? 0 : 1;
}
