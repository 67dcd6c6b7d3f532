/*
 * Scrolls the view by whole rows: the bar's value is the index of the top row, and topLine is the
 * view's copy of it. User input and the setters change the bar's value; scrollChange then records
 * it and shifts the painted pixels, so that little is drawn again. When sizes change, relayout
 * notes the text at the top, sets the range, fits the width and finds that text again, in that
 * order. While scrollFrozen is set, the range and layout stay as they are until
 * freezeScroll(false) catches up.
 */
#include "richtext/MessageView.h"

#include "richtext/MessageViewPrivate.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace MessageViewPrivate;

ScrollBar::ScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
}

// Asks the style for the handle's place at the present value. sliderChange and paintEvent both use
// it, so a comparison of the two looks is like with like.
ScrollBar::Look ScrollBar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    Look result;
    result.handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    result.atMinimum = value() <= minimum();
    result.atMaximum = value() >= maximum();
    return result;
}

// A handle with top 50 and height 30 gives a band of 34 rows, 48 to 81.
QRect ScrollBar::handleBand(const QRect &handle) const
{
    return QRect(0, handle.top() - HandleMargin, width(), handle.height() + 2 * HandleMargin);
}

// Draws the bar into two images, the handle near the top in one and near the bottom in the other,
// and compares the rows that neither handle touches. That costs two full drawings, so the answer
// is kept until the key changes.
bool ScrollBar::bandSuffices()
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const qreal ratio = devicePixelRatioF();
    BandCheck key;
    key.style = style();
    key.size = size();
    key.ratio = ratio;
    key.state = int(option.state);
    key.palette = palette().cacheKey();
    key.handleHeight = look().handle.height();
    // A fresh key holds a null style and height -1, so the first call does not match it.
    if (key == checked)
        return checkedSuffices;
    // Stored as false before the tests below, so that each early return leaves a valid kept
    // answer.
    checked = key;
    checkedSuffices = false;
    // With a range of 0 to 2 both drawings would be at value 1 and the comparison would prove
    // nothing.
    if (maximum() - minimum() < 3)
        return false;

    // The bar drawn with the handle one value off either end.
    auto draw = [&](int value, QRect *band) {
        QStyleOptionSlider at = option;
        at.sliderPosition = at.sliderValue = value;
        *band = handleBand(style()->subControlRect(QStyle::CC_ScrollBar, &at, QStyle::SC_ScrollBarSlider, this));
        // The image is sized in device pixels, while its ratio lets the style paint in the bar's
        // own coordinates: 100 units high at ratio 1.5 gives 150 rows.
        QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &at, &painter, this);
        return image;
    };
    QRect first, second;
    const QImage top = draw(minimum() + 1, &first);
    const QImage bottom = draw(maximum() - 1, &second);
    if (first.intersects(second))
        return false;
    // Device rows either band touches are left out of the comparison.
    auto inBand = [&](int row, const QRect &band) {
        // Rounds outwards, so a row that is only partly covered counts as inside. At ratio 1.5 a
        // band from 5 to 10 takes device rows 7 to 16.
        return row >= std::floor(band.top() * ratio) && row < std::ceil((band.bottom() + 1) * ratio);
    };
    const qsizetype bytes = qsizetype(top.width()) * 4;
    for (int row = 0; row < top.height(); ++row) {
        if (!inBand(row, first) && !inBand(row, second) && std::memcmp(top.constScanLine(row), bottom.constScanLine(row), bytes) != 0)
            return false;
    }
    checkedSuffices = true;
    return true;
}

// Skipping the base call leaves out only the repaint; QAbstractSlider emits valueChanged by
// itself. Other kinds of change, and a value change before the first paint, go to the base class.
void ScrollBar::sliderChange(SliderChange change)
{
    if (change == SliderValueChange && hasPainted) {
        const Look now = look();
        if (now == painted)
            return;
        // A pointer over the bar may highlight any part of it, and a style
        // that shows the bar only while it moves paints all of it.
        QStyleOptionSlider option;
        initStyleOption(&option);
        if (now.atMinimum == painted.atMinimum && now.atMaximum == painted.atMaximum && !underMouse()
            && !isSliderDown() && !style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this)
            && bandSuffices()) {
            // The old place comes from the last paint, not the last value, so several steps before
            // one paint still cover the handle that is on screen.
            update(handleBand(painted.handle).united(handleBand(now.handle)));
            return;
        }
    }
    QScrollBar::sliderChange(change);
}

void ScrollBar::paintEvent(QPaintEvent *event)
{
    painted = look();
    hasPainted = true;
    QScrollBar::paintEvent(event);
}

// With the bar hidden all content fits, which counts as being at the end.
bool MessageView::atEnd() const
{
    return scrollBarHidden || scrollBar->value() >= scrollBar->maximum();
}

int MessageView::scrollValue() const
{
    return scrollBar->value();
}

void MessageView::setScrollValue(int index)
{
    // An unchanged value sends no signal and so moves nothing. The comparison below then asks for
    // a full repaint, as the content may differ under the same index.
    const int before = scrollBar->value();
    if (!scrollBarHidden)
        scrollBar->setValue(std::min(index, scrollBar->maximum()));
    // A new value has moved the content and asked for what it uncovered.
    if (scrollBar->value() == before)
        update();
}

void MessageView::scrollToEnd()
{
    const int before = scrollBar->value();
    if (!scrollBarHidden)
        scrollBar->setValue(scrollBar->maximum());
    if (scrollBar->value() == before)
        update();
}

// Unfreezing runs the range and width steps that were held back. The flag must be cleared first,
// since setScroll returns at once while it is set, and topLine is read last because the new range
// may have lowered the value.
void MessageView::freezeScroll(bool frozen)
{
    scrollFrozen = frozen;
    if (frozen)
        return;
    setScroll();
    fitWidth();
    topLine = scrollBar->value();
    update();
}

// Works out the value again from the last pointer position, so a held handle stays under the
// pointer when the range has changed.
void MessageView::followDrag()
{
    if (draggingHandle)
        scrollBar->setValue(dragValue());
}

// Shows the bar only when the content is higher than the view, and sets the largest top row.
void MessageView::setScroll()
{
    if (scrollFrozen)
        return;
    const int h = height();
    if (contentHeight <= h) {
        if (!scrollBarHidden)
            scrollBar->hide();
        // Set before the range falls to 0, so that a scrollChange for that value does not emit
        // reachedTop.
        scrollBarHidden = true;
        scrollBar->setRange(0, 0);
        topLine = 0;
        return;
    }
    if (scrollBarHidden)
        scrollBar->show();
    scrollBarHidden = false;
    int maximum = 1;
    const int count = visualLines.size();
    if (count >= 2) {
        // Finds the first row, from 1 on, with less than a view's height of content from its top
        // to the end. Ten rows of 20 in a view of 100: row 5 still has 100 below its top, row 6
        // has 80, so the maximum is 6. The search relies on y rising with the index.
        int lo = 1;
        int hi = count;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (contentHeight - visualLines.at(mid).y >= h)
                lo = mid + 1;
            else
                hi = mid;
        }
        maximum = lo;
    }
    scrollBar->setMaximum(maximum);
    const int barWidth = scrollBar->sizeHint().width();
    scrollBar->setGeometry(width() - barWidth, 0, barWidth, h);
}

void MessageView::scrollChange(int value)
{
    const int from = topLine;
    topLine = value;
    moveContent(from, value);
    Q_EMIT scrolled(atEnd());
    if (value == 0 && !scrollBarHidden)
        Q_EMIT reachedTop();
}

void MessageView::moveContent(int from, int to)
{
    const int h = height();
    // The bar paints itself as far as its value changes it.
    const QRect area(0, 0, scrollBarHidden ? width() : scrollBar->x(), h);
    if (!scrollFrozen && isVisible() && from >= 0 && from < visualLines.size() && to >= 0
        && to < visualLines.size()) {
        // Positive when scrolling towards the start: from a row at y 300 to one at y 260 the
        // pixels move down by 40.
        const int dy = visualLines.at(from).y - visualLines.at(to).y;
        if (dy != 0 && std::abs(dy) < h - ScrollEdge) {
            // The painted rows move; only what they uncover is painted.
            scroll(0, dy, area);
            // Rows draw a little over their edges (emoticon images by a
            // pixel), and a code panel has rounded corners where the view's
            // edges cut it: the band along the old edge, and the edge of the
            // view that moved rows now reach, are painted again.
            if (dy > 0) {
                // With dy 40 and height 400, rows 40 to 43 hold the old top edge and 396 to 399
                // the new bottom. With dy -40 it is 356 to 359 and 0 to 3.
                update(0, dy, area.width(), ScrollEdge);
                update(0, h - ScrollEdge, area.width(), ScrollEdge);
            } else {
                update(0, h + dy - ScrollEdge, area.width(), ScrollEdge);
                update(0, 0, area.width(), ScrollEdge);
            }
            return;
        }
    }
    update(area);
}

void MessageView::relayout()
{
    if (scrollFrozen)
        return;
    // Taken before the steps below, which may change the row indices and the bar's value.
    const Anchor anchor = topAnchor();
    setScroll();
    fitWidth();
    restoreAnchor(anchor);
    update();
}

void MessageView::resizeEvent(QResizeEvent *)
{
    relayout();
}

// Describes the top row in terms that outlast a new wrapping: a character offset for text, or a
// row number out of a row count for images and tables. The anchor holds a pointer to the line,
// which must stay alive until restoreAnchor has used it.
MessageView::Anchor MessageView::topAnchor() const
{
    Anchor anchor;
    anchor.wasAtEnd = atEnd();
    const int v = scrollBar->value();
    if (v < 0 || v >= visualLines.size() || anchor.wasAtEnd)
        return anchor;
    const VisualLine &row = visualLines.at(v);
    anchor.line = row.line;
    if (row.line->image.isNull() && row.line->rows.isEmpty()) {
        anchor.offset = row.start;
    } else {
        anchor.row = v - row.line->firstVisual;
        anchor.rowCount = linesOf(row.line);
    }
    return anchor;
}

void MessageView::restoreAnchor(const Anchor &anchor)
{
    if (scrollBarHidden)
        return;
    if (anchor.wasAtEnd || !anchor.line) {
        scrollBar->setValue(scrollBar->maximum());
        return;
    }
    const RealLine *line = anchor.line;
    const int a = line->firstVisual;
    const int m = linesOf(line);
    int target;
    if (!line->image.isNull() || !line->rows.isEmpty()) {
        // Keeps the relative place, rounded to nearest: row 3 of 10 becomes (5 * 3 + 5) / 10 = 2
        // when the line now has 5 rows.
        target = a + std::min(m - 1, (m * anchor.row + anchor.rowCount / 2) / anchor.rowCount);
    } else {
        target = a;
        // The last row starting at or before the offset wins: with starts 0, 40 and 80, offset 60
        // gives the row at 40.
        for (int i = a; i < a + m && i < visualLines.size(); ++i) {
            if (visualLines.at(i).line == line && visualLines.at(i).start <= anchor.offset)
                target = i;
        }
    }
    scrollBar->setValue(std::min(target, scrollBar->maximum()));
    // Set here too, because the bar sends no signal if its value was already the target.
    topLine = scrollBar->value();
}

// Fills the option by hand, since the bar's initStyleOption is protected and cannot be called from
// the view.
QRect MessageView::scrollBarPart(QStyle::SubControl part) const
{
    QStyleOptionSlider option;
    option.initFrom(scrollBar);
    option.orientation = Qt::Vertical;
    option.minimum = scrollBar->minimum();
    option.maximum = scrollBar->maximum();
    option.sliderPosition = scrollBar->value();
    option.sliderValue = scrollBar->value();
    option.pageStep = scrollBar->pageStep();
    option.singleStep = scrollBar->singleStep();
    option.upsideDown = false;
    return scrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, scrollBar);
}

QRect MessageView::handleRect() const
{
    return scrollBarPart(QStyle::SC_ScrollBarSlider);
}

// At least 1, because dragValue divides by it.
int MessageView::handleTravel() const
{
    const QRect groove = scrollBarPart(QStyle::SC_ScrollBarGroove);
    return std::max(groove.height() - handleRect().height(), 1);
}

// Places the handle's middle at the pointer. With groove top 16, handle 40, travel 200 and range 0
// to 50, dragY 136 gives 100 / 200 of the range, so 25. A pointer beyond the groove is clamped to
// an end.
int MessageView::dragValue() const
{
    const QRect groove = scrollBarPart(QStyle::SC_ScrollBarGroove);
    const int minimum = scrollBar->minimum();
    const int maximum = scrollBar->maximum();
    const int handle = handleRect().height();
    const double value = minimum
                         + double(maximum - minimum) * double(dragY - groove.top() - handle / 2)
                               / double(handleTravel());
    const long long rounded = std::llround(value);
    return int(std::clamp<long long>(rounded, minimum, maximum));
}

// Handles left drags of the handle for the bar. A press elsewhere on it goes on to the bar's own
// handling, as do Enter and Leave, which only change the view's cursor here.
bool MessageView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != scrollBar)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && handleRect().contains(mouse->position().toPoint())) {
            draggingHandle = true;
            dragY = int(mouse->position().y());
            scrollBar->setSliderDown(true);
            scrollBar->setValue(dragValue());
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (draggingHandle) {
            dragY = int(static_cast<QMouseEvent *>(event)->position().y());
            scrollBar->setValue(dragValue());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (draggingHandle) {
            draggingHandle = false;
            scrollBar->setSliderDown(false);
            return true;
        }
        break;
    case QEvent::Enter:
        setCursor(arrowCursor());
        break;
    case QEvent::Leave:
        setCursor(iBeamCursor());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MessageView::wheelEvent(QWheelEvent *event)
{
    // Each 40 units make one row, and the rest is carried over, so small touchpad deltas add up:
    // 50 moves one row and keeps 10, and a further 30 moves the next. Division truncates towards
    // zero, so both directions behave alike.
    const int total = wheelRemainder + event->angleDelta().y();
    const int steps = total / 40;
    wheelRemainder = total - 40 * steps;
    if (total >= 40) {
        // Emitted here because a bar that is hidden or already at 0 will not change its value and
        // so cannot report the top itself.
        if (scrollBarHidden || scrollBar->value() == 0)
            Q_EMIT reachedTop();
        if (!scrollBarHidden)
            scrollBar->setValue(scrollBar->value() - steps);
    } else if (total <= -40) {
        if (!scrollBarHidden)
            scrollBar->setValue(scrollBar->value() - steps);
    }
    event->accept();
}
