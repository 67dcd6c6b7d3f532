/*
 * Raises pop-up alerts and runs each one from slide-in to deletion. The static entry points build
 * the text and go through showNotice, which checks the setting, takes a slot and creates the
 * window. The constructor enters the alert in s_open and starts the timer; step then derives the
 * height from the elapsed time until dismiss closes the window. The destructor removes the entry,
 * and only then does freeSlot stop counting that slot.
 */
#include "contacts/Notification.h"

#include "contacts/NotificationEvents.h"
#include "contacts/ScreenArea.h"
#include "foundation/AppFontFamily.h"
#include "foundation/MonotonicClock.h"
#include "foundation/Settings.h"
#include "mainwindow/CursorImages.h"
#include "options/OptionsDialog.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {
// Full size of an alert; the height is also the height of one stacking slot.
constexpr int alertWidth = 148;
constexpr int alertHeight = 120;
// The slide: rising, standing and falling, in milliseconds since shown.
constexpr qint64 riseEnd = 450;
// Fully up for 10000 ms, then a fall as long as the rise, 450 ms.
constexpr qint64 fallStart = 10450;
constexpr qint64 fallEnd = 10900;
constexpr int tick = 15;

QRect primaryFreeArea()
{
    return ScreenArea::freeArea(QGuiApplication::primaryScreen());
}
}

QList<Notification *> Notification::s_open;

void Notification::login(const QString &mail, const QString &name)
{
    showNotice(mail, tr("%1\nhas just signed in.").arg(name), Login);
}

void Notification::speak(const QString &mail, const QString &name, const QString &text)
{
    // One substitution, so that a "%1" inside the name stays as it is.
    showNotice(mail, tr("%1 says:\n%2").arg(name, text), Message);
}

void Notification::nudge(const QString &mail, const QString &name)
{
    showNotice(mail, tr("%1\nhas sent you a nudge.").arg(name), Nudge);
}

void Notification::closeAll()
{
    // Each destructor takes its alert out of the list, hence the copy.
    const QList<Notification *> open = s_open;
    for (Notification *alert : open)
        delete alert;
}

void Notification::showNotice(const QString &mail, const QString &text, Kind kind)
{
    if (!OptionsDialog::isOptionEnabled(QStringLiteral("Notifications"), true))
        return;
    const int slot = freeSlot();
    if (slot == 0)
        return;
    // wrapLines breaks at line feeds alone, so the carriage return of a CR LF pair would stay in
    // the text.
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    new Notification(mail, plain, kind, slot);
}

int Notification::freeSlot()
{
    int highest = 0;
    for (const Notification *alert : std::as_const(s_open))
        highest = std::max(highest, alert->alertSlot);
    // Gaps are not filled: with slots 1 and 3 open, the next is 4. A free area from 0 to 1031
    // leaves 1024 pixels, enough for slot 8 (960) but not for slot 9 (1080).
    const int slot = highest + 1;
    const QRect free = primaryFreeArea();
    if (free.bottom() - free.top() - 7 < alertHeight * slot)
        return 0;
    return slot;
}

// Must be created with new, because WA_DeleteOnClose makes closing delete the object.
Notification::Notification(const QString &mail, const QString &text, Kind kind, int slot)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      alertKind(kind), alertSlot(slot), alertMail(mail), alertText(text)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, moves arrive only while a button is held, and the close image would not
    // light up on hover.
    setMouseTracking(true);
#ifdef Q_OS_MACOS
    // A tool window would otherwise vanish while the program is not active.
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
#endif
    setCursor(CursorImages::hand());

    background = QPixmap(Settings::readEntrySkinFile(QStringLiteral("notify/notifybg.png")));
    border = QPixmap(Settings::readEntrySkinFile(QStringLiteral("notify/notifyborder.png")));
    closeImage = QPixmap(Settings::readEntrySkinFile(QStringLiteral("notify/notifyclose.png")));
    closeActiveImage = QPixmap(Settings::readEntrySkinFile(QStringLiteral("notify/notifycloseactive.png")));
    textColor = Settings::readEntrySkinColor(QStringLiteral("NotifyTextColor"), QColor(0, 0, 0));
    linkColor = Settings::readEntrySkinColor(QStringLiteral("NotifyLinkColor"), QColor(0, 0, 255));

    const QRect free = primaryFreeArea();
    anchorPoint = QPoint(free.right() - 15, free.bottom() - 7);

    s_open.append(this);
    place(1);
    show();

    connect(&timer, &QTimer::timeout, this, &Notification::step);
    shownAt = MonotonicClock::now();
    timer.start(tick);
}

Notification::~Notification()
{
    s_open.removeOne(this);
}

void Notification::place(int height)
{
    const int h = std::clamp(height, 1, alertHeight);
    // The bottom edge stays put while the top moves: with the anchor at y 1024, slot 2 ends at
    // 904, so a height of 60 starts at 844.
    const int bottom = anchorPoint.y() - alertHeight * (alertSlot - 1);
    setGeometry(anchorPoint.x() - alertWidth, bottom - h, alertWidth, h);
}

void Notification::step()
{
    // The height follows the clock and not a count of ticks, so a late tick causes a jump, not a
    // longer slide. At 225 ms it is 120 * 225 / 450 = 60, and at 10675 ms it is 60 again on the
    // way down.
    const qint64 t = MonotonicClock::now() - shownAt;
    if (t < riseEnd) {
        place(int(std::max<qint64>(1, alertHeight * t / riseEnd)));
        timer.start(tick);
    } else if (t < fallStart) {
        // Standing still costs one wake-up, at the start of the fall.
        place(alertHeight);
        timer.start(int(fallStart - t));
    } else if (t < fallEnd) {
        place(int(std::max<qint64>(1, alertHeight * (fallEnd - t) / (fallEnd - fallStart))));
        timer.start(tick);
    } else {
        dismiss();
    }
}

void Notification::dismiss()
{
    // With WA_DeleteOnClose, close() leaves the deletion to the event loop; the stopped timer
    // keeps step from running in between.
    timer.stop();
    close();
}

QRect Notification::closeArea() const
{
    return QRect(QPoint(width() - closeImage.width() - 8, 10), closeImage.size());
}

QStringList Notification::wrapLines(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    // Only a line wider than the room by the whole-pixel measure that filled it is
    // elided: elidedText measures in fractions and would cut a line that just fits.
    const auto finish = [&](const QString &line) {
        lines.append(metrics.horizontalAdvance(line) > width ? metrics.elidedText(line, Qt::ElideRight, width) : line);
    };
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        // Repeated spaces collapse to one, while an empty paragraph still yields an empty line.
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString line;
        for (const QString &word : words) {
            if (line.isEmpty()) {
                line = word;
                continue;
            }
            const QString longer = line + QLatin1Char(' ') + word;
            // A single word wider than the room is not split: it takes a line of its own, and
            // finish elides it.
            if (metrics.horizontalAdvance(longer) > width) {
                finish(line);
                line = word;
            } else {
                line = longer;
            }
        }
        finish(line);
    }
    return lines;
}

QStringList Notification::fittedLines(const QStringList &lines, const QFontMetrics &metrics, int width, int room)
{
    // A room of 73 pixels and a font height of 16 hold 4 lines; a height of 0 gives none instead
    // of a division by zero.
    const int fit = metrics.height() > 0 ? std::max(0, room / metrics.height()) : 0;
    if (lines.size() <= fit)
        return lines;
    QStringList kept = lines.mid(0, fit);
    if (kept.isEmpty())
        return kept;
    const QChar ellipsis(0x2026);
    QString last = kept.last();
    // wrapLines may have elided this line already, and a second ellipsis would be one too many.
    if (!last.endsWith(ellipsis)) {
        while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > width) {
            // Both halves of a surrogate pair go together, so no half character is left before the
            // ellipsis.
            last.chop(last.size() >= 2 && last.at(last.size() - 1).isLowSurrogate() ? 2 : 1);
        }
        while (last.endsWith(QLatin1Char(' ')))
            last.chop(1);
        last += ellipsis;
    }
    kept.last() = last;
    return kept;
}

void Notification::paintText(QPainter &painter)
{
    QFont font(appFontFamily(), 10, QFont::Normal, false);
    // Looks like a link only where a left click opens the conversation: not over the close image,
    // and not for a nudge.
    font.setUnderline(hovered && !overClose && alertKind != Nudge);
    painter.setFont(font);
    painter.setPen(font.underline() ? linkColor : textColor);
    const QFontMetrics metrics(font);
    const int w = width();
    int top = textTop;
    const QStringList lines = wrapLines(alertText, metrics, w - 20);
    for (const QString &line : fittedLines(lines, metrics, w - 20, textBottom - textTop)) {
        // drawText takes the baseline, hence the added ascent.
        painter.drawText((w - metrics.horizontalAdvance(line)) / 2, top + metrics.ascent(), line);
        top += metrics.height();
    }
}

void Notification::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
    paintText(painter);
    painter.drawPixmap(0, 0, border);
    painter.drawPixmap(closeArea().topLeft(), overClose ? closeActiveImage : closeImage);
}

void Notification::mousePressEvent(QMouseEvent *event)
{
    // A press that no move came before (a touch) still sees where it lands.
    overClose = closeArea().contains(event->position().toPoint());
    // Any button closes the alert here; elsewhere only the left one acts, and a nudge ignores it.
    if (overClose) {
        dismiss();
        return;
    }
    if (event->button() != Qt::LeftButton || alertKind == Nudge)
        return;
    // A directly connected slot may delete this alert, for instance through closeAll, so dismiss
    // runs only if the object still exists.
    QPointer<Notification> self(this);
    Q_EMIT NotificationEvents::instance()->openConversation(alertMail);
    if (self)
        dismiss();
}

void Notification::mouseMoveEvent(QMouseEvent *event)
{
    const bool over = closeArea().contains(event->position().toPoint());
    if (over != overClose) {
        overClose = over;
        update();
    }
}

void Notification::enterEvent(QEnterEvent *)
{
    hovered = true;
    update();
}

void Notification::leaveEvent(QEvent *)
{
    hovered = false;
    // No move event follows once the pointer has left, so without this the close image would stay
    // lit.
    overClose = false;
    update();
}
