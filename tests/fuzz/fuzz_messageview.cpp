// The message view under hostile conversation text. The input is a script of steps: a
// message split into lines as the conversation window inserts them (Markdown tables as
// tables, fenced lines as code), pictures, resizes, mouse presses, drags and
// double-clicks, the wheel, keys, selecting all and copying, scrolling, clearing and
// painting offscreen. Texts come as UTF-8 or as raw UTF-16 with lone surrogates, and
// may be repeated into long lines.

#include "FuzzEnvironment.h"
#include "FuzzInput.h"
#include "richtext/MarkdownTable.h"
#include "richtext/MessageView.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <memory>

namespace {

// Takes the links the view would open in a browser.
class LinkSink : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void open(const QUrl &) { }
};

// A text: UTF-8 up to a zero byte or raw UTF-16 units, as it stands or repeated into a
// long line of up to 4096 units, the most a Telegram message holds.
QString textOf(FuzzInput &input)
{
    const int mode = input.byte();
    QString text = (mode & 1) ? input.units(600) : input.text('\0');
    if ((mode & 2) && !text.isEmpty())
        text = text.repeated(std::min<qsizetype>(input.number(1, 4000), 4096 / text.size() + 1));
    return text;
}

// The text an input has inserted so far and the copies it made. Past MaxInserted units
// messages are read but left out, and past MaxCopies copies are skipped: a copy goes
// over every row, so an input of long messages or of nothing but copies took seconds
// without reaching anything new.
qsizetype inserted = 0;
int copies = 0;
constexpr qsizetype MaxInserted = 60000;
constexpr int MaxCopies = 8;

// One message as the conversation window shows it.
void insertMessage(MessageView &view, FuzzInput &input)
{
    const int kind = input.byte() % 3;
    view.messageId = input.number(0, 5);
    const QString text = textOf(input);
    inserted += text.size();
    if (inserted > MaxInserted)
        return;
    const QList<QString> lines = text.split(QLatin1Char('\n'));
    bool code = false;
    for (int i = 0; i < lines.size();) {
        const bool last = i + 1 == lines.size();
        if (lines.at(i).trimmed().startsWith(QLatin1String("```"))) {
            code = !code;
            ++i;
            continue;
        }
        MarkdownTable::Table table;
        const int used = code ? 0 : MarkdownTable::read(lines, i, &table);
        if (used > 0) {
            const QStringList source = lines.mid(i, used);
            view.insertTable(table.rows, table.aligns, source.join(QLatin1Char('\n')), i + used >= lines.size(),
                             QStringLiteral("tip"));
            i += used;
            continue;
        }
        view.codeMode = code;
        view.insertText(lines.at(i), kind, last, QStringLiteral("10:00"));
        view.codeMode = false;
        ++i;
    }
    if (lines.isEmpty() || code)
        view.insertText(QString(), kind, true, QString());
}

void insertPicture(MessageView &view, FuzzInput &input)
{
    const int width = int(input.number(0, 300));
    const int height = int(input.number(0, 300));
    QPixmap picture;
    if (width > 0 && height > 0) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(input.byte(), 40, 90));
        picture = QPixmap::fromImage(image);
    }
    const bool play = input.byte() & 1;
    view.insertImage(picture, textOf(input), QStringLiteral("key%1").arg(input.byte()), play, true,
                     QStringLiteral("tip"));
}

void mouse(MessageView &view, FuzzInput &input, QEvent::Type type)
{
    const QPointF at(double(input.number(-20, 900)), double(input.number(-20, 900)));
    const Qt::KeyboardModifiers modifiers = (input.byte() & 1) ? Qt::ShiftModifier : Qt::NoModifier;
    const Qt::MouseButton button = (input.byte() & 3) == 0 ? Qt::RightButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, view.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseMove && (input.byte() & 1) ? Qt::MouseButtons(Qt::LeftButton) : held,
                      modifiers);
    QApplication::sendEvent(&view, &event);
}

void key(MessageView &view, FuzzInput &input)
{
    static const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                               Qt::Key_End, Qt::Key_C, Qt::Key_A, Qt::Key_Insert, Qt::Key_Left};
    const int which = keys[input.byte() % std::size(keys)];
    const Qt::KeyboardModifiers modifiers = (input.byte() & 1) ? Qt::ControlModifier : Qt::NoModifier;
    QKeyEvent event(QEvent::KeyPress, which, modifiers);
    QApplication::sendEvent(&view, &event);
}

void paint(MessageView &view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    view.render(&image);
}

void step(MessageView &view, FuzzInput &input)
{
    switch (input.byte() % 16) {
    case 0:
    case 1:
    case 2:
        insertMessage(view, input);
        break;
    case 3:
        insertPicture(view, input);
        break;
    case 4:
        view.resize(int(input.number(0, 900)), int(input.number(0, 700)));
        break;
    case 5:
        mouse(view, input, QEvent::MouseButtonPress);
        break;
    case 6:
        mouse(view, input, QEvent::MouseMove);
        break;
    case 7:
        mouse(view, input, QEvent::MouseButtonRelease);
        break;
    case 8:
        mouse(view, input, QEvent::MouseButtonDblClick);
        break;
    case 9: {
        const QPointF at(double(input.number(0, 900)), double(input.number(0, 700)));
        QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, int(input.number(-2400, 2400))),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
        break;
    }
    case 10:
        key(view, input);
        break;
    case 11:
        if (++copies > MaxCopies)
            break;
        view.selectAll();
        view.selectedText();
        view.copy();
        break;
    case 12:
        paint(view);
        break;
    case 13:
        switch (input.byte() % 5) {
        case 0:
            view.freezeScroll(input.byte() & 1);
            break;
        case 1:
            view.scrollToEnd();
            break;
        case 2:
            view.setScrollValue(int(input.number(-5, 4000)));
            break;
        case 3:
            view.followDrag();
            break;
        default:
            view.clearSelection();
            break;
        }
        break;
    case 14: {
        static const char *const families[] = {"DejaVu Sans", "DejaVu Sans Mono", "Nope"};
        QFont font(QString::fromLatin1(families[input.byte() % std::size(families)]));
        font.setBold(input.byte() & 1);
        view.setFont(font);
        view.setColor(QColor::fromRgb(QRgb(input.number(0, 0xffffff))));
        break;
    }
    default:
        if (input.byte() % 4 == 0)
            view.clear();
        else {
            QHelpEvent help(QEvent::ToolTip, QPoint(int(input.number(0, 900)), int(input.number(0, 700))), QPoint());
            QApplication::sendEvent(&view, &help);
        }
        break;
    }
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnvironment::start();
    static LinkSink sink;
    for (const char *scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "open");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    inserted = 0;
    copies = 0;
    auto view = std::make_unique<MessageView>();
    view->resize(400, 300);
    view->show();
    for (int steps = 0; steps < 200 && !input.atEnd(); ++steps)
        step(*view, input);
    paint(*view);
    view->selectAll();
    view->selectedText();
    view.reset();
    // Timers run as in the program's event loop: the font cache lets go of the font
    // engines and glyphs no longer in use only from its timer.
    QCoreApplication::processEvents();
    return 0;
}

#include "fuzz_messageview.moc"
