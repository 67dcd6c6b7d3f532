/*
 * Exercises scrolling in a MessageView from outside: each test builds a fresh host and view, fills
 * it with a generated conversation, moves it by value, wheel, resize or drag, then compares scroll
 * values, signals and pixels with what it works out itself. MessageViewProbe supplies the view's
 * internals, such as its rows, bar and handle. The painting tests need a strict order: let pending
 * events run so earlier paints are done, start or clear the recording, make the step, let events
 * run again, and only then look at the result.
 */
#include "support/TestMain.h"

#include "MessageViewProbe.h"
#include "foundation/DataDirectory.h"
#include "richtext/MessageView.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <memory>

namespace {

// Names a family but no size, so the size is the default one.
QFont unsizedFont()
{
    return QFont(QStringLiteral("DejaVu Sans"));
}

// A view in the default-size font, shown at the top left of a larger host.
struct ShownView
{
    ShownView(int width, int height)
    {
        host.resize(1000, 800);
        view.setFont(unsizedFont());
        view.setGeometry(0, 0, width, height);
        host.show();
    }

    // The host must be declared before the view: the view takes it as parent when it is
    // constructed, and members are destroyed in reverse, so the view leaves its parent before the
    // host goes. The other way round the host would delete a member it does not own.
    QWidget host;
    MessageView view{&host};
};

int rowHeight()
{
    // Measured with testFont() although the views are given unsizedFont(), so height checks built
    // on this value hold only while both fonts have the same metrics.
    const QFontMetrics metrics(testFont());
    return metrics.ascent() + metrics.descent() + 1;
}

// A conversation of messages: a header and a paragraph that wraps
// differently at every width, with a picture after every seventh message.
void fillConversation(MessageView &view, int messages)
{
    QPixmap picture(300, 120);
    picture.fill(Qt::darkCyan);
    for (int i = 0; i < messages; ++i) {
        view.insertText(QStringLiteral("Person %1 says:").arg(i), 0, false, QString());
        QString body;
        for (int w = 0; w < 10 + (i * 7) % 30; ++w)
            body += QStringLiteral("word%1 ").arg(w * (i + 1));
        view.insertText(body, 1, i % 7 != 3, QString());
        if (i % 7 == 3)
            view.insertImage(picture, QStringLiteral("[photo]"), QString::number(i), false, true, QString());
    }
}

// Delivers one wheel event synchronously, with an angle delta and no pixel delta. A positive delta
// turns up, towards row 0.
void sendWheel(MessageView &view, int delta, bool *accepted = nullptr)
{
    QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Starts out not accepted, so that a true in accepted comes from the delivery and not from the
    // event's initial state.
    event.setAccepted(false);
    QApplication::sendEvent(&view, &event);
    if (accepted)
        *accepted = event.isAccepted();
}

// Counts the paint events of a widget and the area they cover.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // A region may consist of several rectangles; summing them avoids counting the
            // unpainted gaps a bounding rectangle would include. The cast comes before the product
            // so that the multiplication is done in 64 bits.
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                area += qint64(r.width()) * r.height();
        }
        // Returning false passes the event on, so the widget still paints as usual while it is
        // being watched.
        return false;
    }
    qint64 area = 0;
};

// Keeps the region of every paint event of a widget.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *widget)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
    QRegion united() const
    {
        QRegion all;
        for (const QRegion &region : regions)
            all += region;
        return all;
    }
    QList<QRegion> regions;
};

// Fusion, with the groove below the handle shaded from its top to its
// bottom: wherever the handle goes, the whole groove changes.
class ShadedGrooveStyle : public QProxyStyle
{
public:
    // The proxy style takes ownership of the Fusion style created here.
    ShadedGrooveStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    // Lets Fusion draw first and then fills the part below the handle over it. The gradient is
    // stretched over that part's current height, so when the handle moves, pixels far from it
    // change colour too, and repainting just a band around the handle would leave wrong colours
    // behind.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar)
            return;
        const QRect page = subControlRect(control, option, SC_ScrollBarAddPage, widget);
        QLinearGradient shade(page.topLeft(), page.bottomLeft());
        shade.setColorAt(0, Qt::red);
        shade.setColorAt(1, Qt::blue);
        painter->fillRect(page, shade);
    }
};

// Where the style puts the handle of bar at value.
QRect handleAt(const QScrollBar *bar, int value)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

// A conversation with everything a row can show: emoticons, links, code
// panels, a picture, a table, right-to-left text.
void fillRichConversation(MessageView &view, int messages, const QString &extra = QString())
{
    QPixmap picture(260, 90);
    picture.fill(Qt::darkCyan);
    const QList<QList<QString>> table{{QStringLiteral("Name"), QStringLiteral("Qty")},
                                      {QStringLiteral("tea"), QStringLiteral("2")},
                                      {QStringLiteral("cake"), QStringLiteral("10")}};
    for (int i = 0; i < messages; ++i) {
        view.insertText(QStringLiteral("Person %1 says:").arg(i), 0, false, QString());
        if (!extra.isEmpty())
            view.insertText(extra, 1, false, QString());
        switch (i % 5) {
        case 0:
            view.insertText(QStringLiteral("see http://example.com/%1 :) (L) and more words to wrap here").arg(i), 1, true,
                            QString());
            break;
        case 1:
            // codeMode is a switch on the view that stays set, so it is turned on just for these
            // four lines and off again before the next message. Only the last line, k == 3, passes
            // true as the end of the message.
            view.codeMode = true;
            for (int k = 0; k < 4; ++k)
                view.insertText(QStringLiteral("for (int i = 0; i < %1; ++i) sum += i;").arg(k), 1, k == 3, QString());
            view.codeMode = false;
            break;
        case 2:
            // Pictures fall on i = 2, 7, 12 and so on, so i % 2 alternates and both variants of
            // the flag occur: false for 2, true for 7.
            view.insertImage(picture, QStringLiteral("[photo]"), QString::number(i), i % 2, true, QString());
            break;
        case 3:
            view.insertTable(table, {Qt::AlignLeft, Qt::AlignRight}, QStringLiteral("| Name | Qty |%1").arg(i), true,
                             QString());
            break;
        default:
            view.insertText(QStringLiteral("שלום עולם :) ספר"), 1, true, QString());
        }
    }
}

// What the window shows of the view's rows (its scroll bar left out).
QImage shownRows(QWidget &host, const MessageView &view)
{
    const QImage window = host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return window.copy(QRect(view.pos(), QSize(MessageViewProbe::bar(view)->x(), view.height())));
}

// The same rows painted afresh.
QImage freshRows(MessageView &view)
{
    return view.grab(QRect(0, 0, MessageViewProbe::bar(view)->x(), view.height()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A 600 x 500 view in host holding that many rich messages, shown and
// painted; each message begins with the line extra when that is given.
MessageView *shownRichView(QWidget &host, int messages, const QString &extra = QString())
{
    host.resize(900, 700);
    MessageView *view = newView(&host, 600, 500);
    fillRichConversation(*view, messages, extra);
    host.show();
    // A window that is not exposed gives only a warning here; the test goes on and its later
    // comparisons decide.
    if (!QTest::qWaitForWindowExposed(&host))
        qWarning("the window was not exposed");
    QCoreApplication::processEvents();
    return view;
}

// What the window shows of a view's scroll bar, and the bar painted afresh
// over the view's background.
QImage shownBar(QWidget &host, const QScrollBar *bar)
{
    const QImage window = host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return window.copy(QRect(bar->mapTo(&host, QPoint(0, 0)), bar->size()));
}

// Renders into an image filled with the background first, because the flags passed to render()
// leave out drawing the window background. The background must be the colour given to the view, or
// transparent parts of the bar would compare unequal. The bar receives a paint event from this,
// which a recorder on it picks up.
QImage freshBar(QScrollBar *bar, const QColor &background)
{
    QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    image.fill(background);
    bar->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The row that holds offset of line, from its first row on.
int rowHolding(const MessageView &view, const MessageView::RealLine *line, int offset)
{
    const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(view);
    for (int i = line->firstVisual; i < rows.size() && rows.at(i).line == line; ++i) {
        if (offset < rows.at(i).start + rows.at(i).text.size())
            return i;
    }
    return -1;
}

} // namespace

// Each function ending in _data supplies the rows that the test of the same name fetches, and the
// test runs once per row. Hosts and views are local to a run, so no scroll position or signal
// count carries over.
class TestMessageViewScroll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, so the data directory is set before any view
    // exists.
    void initTestCase()
    {
        setDataDirectory(TestEnvironment::sourceDir() + QStringLiteral("/data"));
    }

    // heightDelta is added to the total height of the rows to get the height of the view: 0 makes
    // the rows fit exactly, -1 makes them one pixel too tall, and -20 rows on 30 leaves a view ten
    // rows tall.
    void barFollowsContentHeight_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("heightDelta");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("fewer rows") << 10 << 30 << true;
        QTest::newRow("exactly as tall") << 20 << 0 << true;
        QTest::newRow("one pixel taller") << 20 << -1 << false;
        QTest::newRow("many rows") << 200 << -1500 << false;
        QTest::newRow("half a row over") << 41 << -(rowHeight() / 2) << false;
        QTest::newRow("view of whole rows") << 30 << -20 * rowHeight() << false;
    }

    // Checks the bar against the height of the content on both sides of the limit. Text short
    // enough for one row each makes the number of rows equal the number of insertions, so all
    // heights can be calculated in advance.
    void barFollowsContentHeight()
    {
        QFETCH(int, rows);
        QFETCH(int, heightDelta);
        QFETCH(bool, hidden);
        QWidget host;
        host.resize(700, 5000);
        MessageView view(&host);
        view.setFont(unsizedFont());
        const int height = rows * rowHeight() + heightDelta;
        view.setGeometry(0, 0, 600, height);
        host.show();
        for (int i = 0; i < rows; ++i)
            view.insertText(QStringLiteral("row %1").arg(i), 1, true, QString());
        QCOMPARE(view.lineCount(), rows);
        QCOMPARE(MessageViewProbe::contentHeight(view), rows * rowHeight());
        QCOMPARE(MessageViewProbe::barHidden(view), hidden);
        QCOMPARE(MessageViewProbe::bar(view)->isVisible(), !hidden);
        if (hidden) {
            QVERIFY(view.atEnd());
            QCOMPARE(MessageViewProbe::bar(view)->maximum(), 0);
            return;
        }
        // The maximum is the first row from which the rest is less tall than
        // the view.
        const QList<MessageView::VisualLine> &all = MessageViewProbe::rows(view);
        // Starts at 1, since a bar that shows has at least one step. With 30 rows in a view of
        // ten, row 20 leaves exactly ten rows, which still counts as filling the view, so the loop
        // goes on to 21. For content one pixel too tall it stops at 1 at once. The last row is the
        // upper limit.
        int expected = 1;
        while (expected < all.size() - 1 && MessageViewProbe::contentHeight(view) - all.at(expected).y >= height)
            ++expected;
        QCOMPARE(MessageViewProbe::bar(view)->maximum(), expected);
        QVERIFY(!view.atEnd());
        view.scrollToEnd();
        QVERIFY(view.atEnd());
        QCOMPARE(view.scrollValue(), expected);
        // The bar stands on the right edge over the full height.
        const QRect geometry = MessageViewProbe::bar(view)->geometry();
        // QRect::right() is the last column inside the rectangle, hence the - 1.
        QCOMPARE(geometry.right(), view.width() - 1);
        QCOMPARE(geometry.height(), height);
    }

    // position is a fraction of the bar's maximum at the old width, since the number of rows
    // depends on how the text wraps.
    void relayoutKeepsTopRow_data()
    {
        QTest::addColumn<int>("fromWidth");
        QTest::addColumn<int>("toWidth");
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("toHeight");
        QTest::newRow("narrower") << 620 << 330 << 0.3 << 400;
        QTest::newRow("wider") << 330 << 620 << 0.5 << 400;
        QTest::newRow("slightly narrower") << 500 << 470 << 0.2 << 400;
        QTest::newRow("near the top") << 450 << 300 << 0.02 << 400;
        QTest::newRow("wider and taller") << 400 << 560 << 0.4 << 520;
        QTest::newRow("same width, lower") << 450 << 450 << 0.4 << 250;
    }

    // Identifies the top row by its line and the character it starts at, because its index means
    // nothing after a new wrapping. After the resize, the row holding that character must be on
    // top.
    void relayoutKeepsTopRow()
    {
        QFETCH(int, fromWidth);
        QFETCH(int, toWidth);
        QFETCH(double, position);
        QFETCH(int, toHeight);
        ShownView shown(fromWidth, 400);
        MessageView &view = shown.view;
        fillConversation(view, 60);

        // A row in the middle of a paragraph, not its first.
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(view);
        // Moves on from the wanted fraction to a row that continues a text line. A first row has
        // offset 0 and would be found again even if the offset were lost in the resize.
        int top = int(position * MessageViewProbe::bar(view)->maximum());
        while (rows.at(top).start == 0 || !rows.at(top).line->image.isNull())
            ++top;
        view.setScrollValue(top);
        QCOMPARE(MessageViewProbe::topLine(view), top);
        const MessageView::RealLine *line = rows.at(top).line;
        // Copied before the resize: rows refers to the view's own list, which then describes the
        // new layout, so index top may name another row.
        const int offset = rows.at(top).start;

        QSignalSpy scrolled(&view, &MessageView::scrolled);
        view.resize(toWidth, toHeight);
        const int now = view.scrollValue();
        QCOMPARE(MessageViewProbe::topLine(view), now);
        QCOMPARE(now, rowHolding(view, line, offset));
        QVERIFY(!view.atEnd());
        if (fromWidth == toWidth)
            QCOMPARE(scrolled.size(), 0);
    }

    // A picture has no character offsets, so its place is kept as a proportion of its rows. The
    // search below stops at a picture row that is not the picture's first, so there is a
    // proportion to keep.
    void relayoutKeepsImageFraction()
    {
        ShownView shown(700, 300);
        MessageView &view = shown.view;
        fillConversation(view, 30);
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(view);
        int top = 0;
        while (rows.at(top).line->image.isNull() || rows.at(top).line->firstVisual == top)
            ++top;
        const MessageView::RealLine *picture = rows.at(top).line;
        // Counts afresh on each call, as the number of rows before and after the resize are both
        // needed.
        auto rowsOfPicture = [&] {
            int c = 0;
            for (int i = picture->firstVisual; i < rows.size() && rows.at(i).line == picture; ++i)
                ++c;
            return c;
        };
        const int before = top - picture->firstVisual;
        const int oldCount = rowsOfPicture();
        view.setScrollValue(top);
        view.resize(250, 300);
        // The picture shrank to the narrower view; the same part of it stays on top.
        const int count = rowsOfPicture();
        QVERIFY(count < oldCount);
        const int now = view.scrollValue();
        QCOMPARE(rows.at(now).line, picture);
        // Scales the old row to the new count and rounds to the nearest, adding half the divisor
        // before the integer division. Row 1 of 8 becomes (6 + 4) / 8 = 1 in a picture of 6 rows,
        // but (3 + 4) / 8 = 0 in one of 3. The cap at count - 1 keeps rounding up from leaving the
        // picture.
        QCOMPARE(now - picture->firstVisual, std::min(count - 1, (count * before + oldCount / 2) / oldCount));
    }

    // The widths follow each other in one view, so each resize starts from the end position the
    // previous one left. Narrower and wider both occur, so the maximum has to be followed up and
    // down.
    void resizeAtEndStaysAtEnd()
    {
        ShownView shown(600, 300);
        MessageView &view = shown.view;
        fillConversation(view, 40);
        view.scrollToEnd();
        QVERIFY(view.atEnd());
        for (int width : {350, 800, 500}) {
            view.resize(width, 300);
            QVERIFY(view.atEnd());
            QCOMPARE(view.scrollValue(), MessageViewProbe::bar(view)->maximum());
        }
        // Tall enough for all rows to fit: without a bar the view still counts as being at its
        // end.
        view.resize(500, 5000);
        QVERIFY(view.atEnd());
        QVERIFY(MessageViewProbe::barHidden(view));
    }

    // Rows appended below must change neither the value nor the top row, and nothing is reported,
    // since nothing on show has moved.
    void insertingWhileScrolledUpKeepsView()
    {
        ShownView shown(600, 300);
        MessageView &view = shown.view;
        fillConversation(view, 30);
        view.setScrollValue(12);
        QSignalSpy scrolled(&view, &MessageView::scrolled);
        const int before = view.lineCount();
        fillConversation(view, 10);
        QVERIFY(view.lineCount() > before);
        QCOMPARE(view.scrollValue(), 12);
        QCOMPARE(MessageViewProbe::topLine(view), 12);
        QCOMPARE(scrolled.size(), 0);
    }

    // Targets outside the range are deliberate: 100000 has to end up at the maximum and -3 at row
    // 0, each reported like an exact hit.
    void reports_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("atBottom");
        QTest::addColumn<int>("reachedTop");
        QTest::newRow("middle") << 5 << false << 0;
        QTest::newRow("end") << 100000 << true << 0;
        QTest::newRow("top") << 0 << false << 1;
        QTest::newRow("below zero") << -3 << false << 1;
    }

    // One change of value gives exactly one scrolled signal, whose argument tells whether the end
    // is reached. Arriving at row 0 gives reachedTop in addition, after scrolled.
    void reports()
    {
        QFETCH(int, target);
        QFETCH(bool, atBottom);
        QFETCH(int, reachedTop);
        ShownView shown(600, 300);
        MessageView &view = shown.view;
        fillConversation(view, 30);
        view.setScrollValue(10);
        QSignalSpy scrolled(&view, &MessageView::scrolled);
        QSignalSpy top(&view, &MessageView::reachedTop);
        // The end is reached from the top, every other target from row 10.
        if (atBottom) {
            view.setScrollValue(0);
            // The move to row 0 has itself sent signals; they are dropped so that only the move to
            // the target is counted.
            scrolled.clear();
            top.clear();
        }
        // Two separate spies cannot show which signal came first, so both signals write into one
        // list: 0 for scrolled, 1 for reachedTop.
        QList<int> order;
        connect(&view, &MessageView::scrolled, this, [&] { order << 0; });
        connect(&view, &MessageView::reachedTop, this, [&] { order << 1; });
        view.setScrollValue(target);
        QCOMPARE(scrolled.size(), 1);
        QCOMPARE(scrolled.at(0).at(0).toBool(), atBottom);
        QCOMPARE(top.size(), reachedTop);
        QCOMPARE(view.atEnd(), atBottom);
        if (reachedTop && !atBottom)
            QCOMPARE(order, (QList<int>{0, 1}));
        // Setting the same value again reports nothing.
        view.setScrollValue(target);
        QCOMPARE(scrolled.size(), 1);
    }

    // The expected values amount to one row per 40 units, so a notch of 120 is three rows. Turns
    // of 30 and 30 make 60: one row up from 10 to 9, with 20 left over. A single -50 goes down to
    // 11 and leaves -10. At row 0, turns of 40, 40 and 20 complete two rows, each asking for the
    // top again, and leave 20. A start or value of -1 stands for the maximum.
    void wheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("remainder");
        QTest::addColumn<int>("reachedTop");

        QTest::newRow("two partial turns up") << 10 << QList<int>{30, 30} << 9 << 20 << 0;
        QTest::newRow("down past one row") << 10 << QList<int>{-50} << 11 << -10 << 0;
        QTest::newRow("one notch up") << 10 << QList<int>{120} << 7 << 0 << 0;
        QTest::newRow("one notch down") << 10 << QList<int>{-120} << 13 << 0 << 0;
        QTest::newRow("small turns cancel") << 10 << QList<int>{30, -30, 20} << 10 << 20 << 0;
        QTest::newRow("up at the top") << 0 << QList<int>{40, 40, 20} << 0 << 20 << 2;
        QTest::newRow("up to the top") << 2 << QList<int>{120} << 0 << 0 << 1;
        QTest::newRow("down at the end") << -1 << QList<int>{-120} << -1 << 0 << 0;
    }

    // The deltas are sent one by one, as what is left of one turn counts towards the next. Every
    // event must be accepted, even one that cannot move the view.
    void wheel()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, deltas);
        QFETCH(int, value);
        QFETCH(int, remainder);
        QFETCH(int, reachedTop);
        ShownView shown(600, 300);
        MessageView &view = shown.view;
        fillConversation(view, 30);
        const int maximum = MessageViewProbe::bar(view)->maximum();
        view.setScrollValue(start < 0 ? maximum : start);
        QSignalSpy top(&view, &MessageView::reachedTop);
        top.clear();
        for (int delta : deltas) {
            bool accepted = false;
            sendWheel(view, delta, &accepted);
            QVERIFY(accepted);
        }
        QCOMPARE(view.scrollValue(), value < 0 ? maximum : value);
        QCOMPARE(MessageViewProbe::wheelRemainder(view), remainder);
        // Reaching row 0 by the wheel counts through the bar's value as well.
        QCOMPARE(top.size(), reachedTop);
    }

    // With nothing to scroll, a turn up still asks for the top once it completes a row: 39 is one
    // unit short, and 1 more makes 40. Turning down afterwards asks for nothing.
    void wheelWithoutBarAsksForHistory()
    {
        ShownView shown(600, 500);
        MessageView &view = shown.view;
        view.insertText(QStringLiteral("only line"), 1, true, QString());
        QVERIFY(MessageViewProbe::barHidden(view));
        QSignalSpy top(&view, &MessageView::reachedTop);
        sendWheel(view, 39);
        QCOMPARE(top.size(), 0);
        sendWheel(view, 1);
        QCOMPARE(top.size(), 1);
        sendWheel(view, -120);
        QCOMPARE(top.size(), 1);
        QCOMPARE(view.scrollValue(), 0);
    }

    // Clearing from row 15 is a move to row 0 and is reported as one, with a single scrolled and a
    // single reachedTop. Frozen scrolling, tested next, suppresses just this.
    void clearWhileScrolled()
    {
        ShownView shown(600, 300);
        MessageView &view = shown.view;
        fillConversation(view, 30);
        view.setScrollValue(15);
        QSignalSpy scrolled(&view, &MessageView::scrolled);
        QSignalSpy top(&view, &MessageView::reachedTop);
        view.clear();
        QCOMPARE(scrolled.size(), 1);
        QCOMPARE(top.size(), 1);
        QCOMPARE(view.scrollValue(), 0);
        QVERIFY(MessageViewProbe::barHidden(view));
        QCOMPARE(view.lineCount(), 0);
    }

    // Between freezeScroll(true) and freezeScroll(false) the view can be emptied and filled again:
    // the value stays at 17 even while there are no rows, and no scrolled signal is sent.
    void frozenRepaintKeepsPlace()
    {
        ShownView shown(600, 300);
        MessageView &view = shown.view;
        fillConversation(view, 30);
        view.setScrollValue(17);
        const int rows = view.lineCount();
        // Copied as text, because the rows are replaced when the view is cleared.
        const QString topText = MessageViewProbe::rows(view).at(17).text;
        QSignalSpy scrolled(&view, &MessageView::scrolled);

        view.freezeScroll(true);
        view.clear();
        QCOMPARE(view.scrollValue(), 17);
        fillConversation(view, 30);
        view.freezeScroll(false);
        QCOMPARE(view.lineCount(), rows);
        QCOMPARE(view.scrollValue(), 17);
        QCOMPARE(MessageViewProbe::topLine(view), 17);
        QCOMPARE(scrolled.size(), 0);

        // Older messages inserted above keep the same rows in view.
        view.freezeScroll(true);
        view.clear();
        fillConversation(view, 10);
        fillConversation(view, 30);
        view.freezeScroll(false);
        QVERIFY(view.lineCount() > rows);
        // The rows added above push the old ones down by the growth in row count. If the ten older
        // messages took 40 rows, old row 17 would now be row 57.
        view.setScrollValue(17 + view.lineCount() - rows);
        QCOMPARE(MessageViewProbe::rows(view).at(view.scrollValue()).text, topText);
    }

    // A turn of the wheel moves the painted rows and paints only the rows it
    // uncovers, not the whole view.
    void smallStepsPaintWhatTheyUncover()
    {
        QWidget host;
        MessageView *view = shownRichView(host, 60);
        view->setScrollValue(10);
        QCoreApplication::processEvents();
        // Attached after the jump to row 10 has been painted, so that the full paint of the first
        // showing is not counted.
        PaintCounter counter(view);
        const int steps = 20;
        for (int k = 1; k <= steps; ++k) {
            view->setScrollValue(10 + 3 * k);
            // Events run after every step, so each step is painted on its own; otherwise several
            // steps could merge into one paint and the area per step would come out too low.
            QCoreApplication::processEvents();
        }
        // The average part of the view painted per step: 1 would mean a full repaint each time.
        // The limit of 0.3 leaves room for the uncovered rows and the narrow bands at the edges.
        const double share = double(counter.area) / (double(view->width()) * view->height() * steps);
        QVERIFY2(share < 0.3, qPrintable(QStringLiteral("%1 % of the view painted per step").arg(qRound(share * 100))));
    }

    // After any series of steps the window shows exactly what a fresh paint
    // of the view shows.
    void scrolledRowsMatchAFreshPaint_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<bool>("paintBetween");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("extra");
        QTest::newRow("down a turn at a time") << QList<int>{3, 3, 3, 3, 3, 3} << true << false << QString();
        QTest::newRow("up a turn at a time") << QList<int>{-3, -3, -3, -3} << true << false << QString();
        QTest::newRow("single rows both ways") << QList<int>{1, 1, -1, 2, -1, 1} << true << false << QString();
        QTest::newRow("steps without a paint between") << QList<int>{3, 3, -1, 3} << false << false << QString();
        QTest::newRow("most of a page") << QList<int>{20, -17, 25} << true << false << QString();
        QTest::newRow("more than a page") << QList<int>{40, -45} << true << false << QString();
        QTest::newRow("with a selection") << QList<int>{3, 3, -2, 3} << true << true << QString();
        // One more line per message: the pictures (with play marks) and
        // tables are cut by the view's edges at other offsets.
        const QString more = QStringLiteral("one more line");
        QTest::newRow("other offsets, down") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1} << true << false << more;
        QTest::newRow("other offsets, up") << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1} << true << false << more;
    }

    void scrolledRowsMatchAFreshPaint()
    {
        QFETCH(QList<int>, steps);
        QFETCH(bool, paintBetween);
        QFETCH(bool, selection);
        QFETCH(QString, extra);
        QWidget host;
        MessageView *view = shownRichView(host, 60, extra);
        view->setColors(QColor(250, 248, 240), QColor(0, 0, 238), QColor(173, 207, 255));
        if (selection)
            MessageViewProbe::select(*view, 30, 2, 75, 3);
        // Paints the new colours and the selection before the steps begin, so that the steps start
        // from a finished picture.
        QCoreApplication::processEvents();
        int value = 40;
        view->setScrollValue(value);
        QCoreApplication::processEvents();
        for (int step : steps) {
            value += step;
            view->setScrollValue(value);
            if (paintBetween) {
                QCoreApplication::processEvents();
                QCOMPARE(shownRows(host, *view), freshRows(*view));
            }
        }
        QCoreApplication::processEvents();
        // Proves that no step was cut off at an end of the range, which would make the series test
        // less than its name says.
        QCOMPARE(view->scrollValue(), value);
        QCOMPARE(shownRows(host, *view), freshRows(*view));
    }

    // A step paints the strip of rows it uncovers, widened by four pixels
    // along the old edge, and a four-pixel band along the opposite edge, in
    // one paint of the view.
    void aStepPaintsTheStripItUncoversAndTheEdgeBands_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("a turn down") << 3;
        QTest::newRow("a turn up") << -3;
        QTest::newRow("one row down") << 1;
        QTest::newRow("one row up") << -1;
    }

    void aStepPaintsTheStripItUncoversAndTheEdgeBands()
    {
        QFETCH(int, step);
        QWidget host;
        MessageView *view = shownRichView(host, 60);
        view->setScrollValue(40);
        QCoreApplication::processEvents();
        // Attached once row 40 is on the screen, so that what it holds comes from the single step
        // that follows.
        PaintRecorder recorder(view);
        view->setScrollValue(40 + step);
        QCoreApplication::processEvents();

        const int width = MessageViewProbe::bar(*view)->x();
        const int height = view->height();
        const QRect rowsArea(0, 0, width, height);
        QRegion painted;
        int paints = 0;
        for (const QRegion &region : recorder.regions) {
            // Regions that touch only the column of the bar are left out, so a repaint of the bar
            // neither counts as a paint of the rows nor widens their region.
            if (region.intersects(rowsArea)) {
                painted += region.intersected(rowsArea);
                ++paints;
            }
        }
        const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(*view);
        // The distance in pixels, positive when scrolling down. With 54 in a view 500 high, the
        // expected parts are the top 4 pixels and 58 pixels from y = 442 down. With -54 they are
        // the top 58 pixels and the last 4.
        const int moved = rows.at(40 + step).y - rows.at(40).y;
        const QRegion expected = moved > 0
                                     ? QRegion(0, 0, width, 4) + QRegion(0, height - moved - 4, width, moved + 4)
                                     : QRegion(0, 0, width, -moved + 4) + QRegion(0, height - 4, width, 4);
        // Checked before the images are compared, as painting the view afresh sends it further
        // paint events.
        QCOMPARE(paints, 1);
        QCOMPARE(painted, expected);
        QCOMPARE(shownRows(host, *view), freshRows(*view));
    }

    // A step that leaves the handle where it was does not paint the bar; one
    // that moves it paints the band from its old to its new place, or the
    // whole bar when the style draws the groove differently wherever the
    // handle is, or when the value reaches an end. The bar always shows what
    // a fresh paint shows.
    void barPaintsWhatAStepChanges_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("banded");
        QTest::newRow("Fusion") << QStringLiteral("Fusion") << true;
        QTest::newRow("Windows") << QStringLiteral("Windows") << true;
        QTest::newRow("shaded groove") << QString() << false;
    }

    void barPaintsWhatAStepChanges()
    {
        QFETCH(QString, style);
        QFETCH(bool, banded);
        // setStyle() does not take ownership, so the style is held here, declared before the host
        // so that it outlives the bar using it.
        std::unique_ptr<QStyle> barStyle(style.isEmpty() ? new ShadedGrooveStyle : QStyleFactory::create(style));
        QVERIFY(barStyle);
        const QColor background(250, 248, 240);
        QWidget host;
        host.resize(900, 700);
        MessageView *view = newView(&host, 600, 300);
        QScrollBar *bar = MessageViewProbe::bar(*view);
        bar->setStyle(barStyle.get());
        view->setColors(background, QColor(0, 0, 238), QColor(173, 207, 255));
        fillConversation(*view, 120);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // More rows than pixels the handle can travel: most one-row steps
        // leave it where it was.
        QVERIFY(bar->maximum() > 2 * bar->height());
        // A third of the way down, and with a maximum above twice the bar's height, all values up
        // to start + 60 stay clear of both ends, where the whole bar is painted.
        const int start = bar->maximum() / 3;
        view->setScrollValue(start);
        QCoreApplication::processEvents();

        PaintRecorder recorder(bar);
        int still = 0;
        int moved = 0;
        // One row at a time, then a jump that moves the handle by more than
        // its band reaches.
        QList<int> values;
        for (int value = start + 1; value <= start + 30; ++value)
            values << value;
        values << start + 60;
        int previous = start;
        for (int value : values) {
            // Both places are worked out from the style beforehand, so the expectation does not
            // depend on what the bar painted.
            const QRect from = handleAt(bar, previous);
            const QRect to = handleAt(bar, value);
            previous = value;
            recorder.regions.clear();
            view->setScrollValue(value);
            QCoreApplication::processEvents();
            const QRegion painted = recorder.united();
            if (from == to) {
                ++still;
                // Equal rectangles mean that the bar looks the same, so not even an empty update
                // is accepted as a paint of it.
                QVERIFY2(painted.isEmpty(), qPrintable(QStringLiteral("value %1").arg(value)));
                continue;
            }
            ++moved;
            // Nothing of the old and new place may be left unpainted: a gap at the old place would
            // leave remains of the handle, one at the new place would cut it.
            QVERIFY((QRegion(from.united(to)) - painted).isEmpty());
            // A banded paint may be at most four pixels taller than both places together; the
            // style with the shaded groove has to repaint everything.
            if (banded)
                QVERIFY(painted.boundingRect().height() <= from.united(to).height() + 4);
            else
                QCOMPARE(painted, QRegion(bar->rect()));
        }
        // Guards the loop itself: without steps of both kinds, one of its branches would have
        // passed untested.
        QVERIFY(still > 0);
        QVERIFY(moved > 1);
        // Confirms that the final jump moved the handle by more than eight pixels, so old and new
        // place were well apart.
        QVERIFY(handleAt(bar, start + 60).top() - handleAt(bar, start + 30).top() > 2 * 4);
        QCOMPARE(shownBar(host, bar), freshBar(bar, background));

        // Reaching an end changes how the style draws that end's arrow.
        for (const auto &[from, to] : {std::pair{bar->maximum() - 1, bar->maximum()}, std::pair{1, 0}}) {
            view->setScrollValue(from);
            QCoreApplication::processEvents();
            // Drops the paint of the preparing move, and also the one that rendering the bar for
            // the last comparison caused.
            recorder.regions.clear();
            view->setScrollValue(to);
            QCoreApplication::processEvents();
            QCOMPARE(recorder.united(), QRegion(bar->rect()));
            QCOMPARE(shownBar(host, bar), freshBar(bar, background));
        }
    }

    // Rows added while the end shows are painted where they land, also when
    // the view then moves to the new end.
    void newRowsAtTheEndArePainted()
    {
        QWidget host;
        MessageView *view = shownRichView(host, 30);
        view->scrollToEnd();
        QCoreApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            view->insertText(QStringLiteral("Late message %1 :)").arg(i), 1, true, QString());
            // No events run between the insertion and the scroll, so the new row and the move to
            // the new end have to come out right in the same round of painting. Later rounds start
            // from what the earlier ones left on the screen.
            view->scrollToEnd();
            QCoreApplication::processEvents();
            QCOMPARE(shownRows(host, *view), freshRows(*view));
        }
    }

    void dragHandle()
    {
        ShownView shown(600, 400);
        MessageView &view = shown.view;
        fillConversation(view, 60);
        QScrollBar *bar = MessageViewProbe::bar(view);
        const int maximum = bar->maximum();
        QVERIFY(maximum > 50);

        const QRect handle = MessageViewProbe::handleRect(view);
        // Pressed at the exact centre, so the pointer has no offset within the handle and the
        // centre can be compared with the pointer directly.
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, handle.center());
        QVERIFY(MessageViewProbe::dragging(view));
        QVERIFY(bar->isSliderDown());
        // The handle's centre follows the pointer.
        auto handleFollows = [&](int y) {
            const QRect now = MessageViewProbe::handleRect(view);
            const bool clamped = view.scrollValue() == 0 || view.scrollValue() == bar->maximum();
            return clamped || qAbs(now.center().y() - y) <= 2;
        };
        // Visits both ends and returns to the middle, so the drag must recover after being stopped
        // at an end, and the next part begins with room on both sides.
        for (int y : {bar->height() / 2, bar->height() / 3, bar->height() - 1, 0, bar->height() / 2}) {
            // A move during a drag: no button changes, while the left one is held.
            QMouseEvent move(QEvent::MouseMove, QPointF(handle.center().x(), y), bar->mapToGlobal(QPointF(handle.center().x(), y)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            QVERIFY(handleFollows(y));
            QCOMPARE(MessageViewProbe::topLine(view), view.scrollValue());
            if (y == bar->height() - 1)
                QCOMPARE(view.scrollValue(), maximum);
            if (y == 0)
                QCOMPARE(view.scrollValue(), 0);
        }
        const int middle = view.scrollValue();
        QVERIFY(middle > 0 && middle < maximum);
        // Content arriving during the drag: the handle goes back under the pointer.
        fillConversation(view, 40);
        QVERIFY(bar->maximum() > maximum);
        // With more rows the same value lies higher in the groove, so the value must grow to bring
        // the handle back to the pointer. As an illustration, halfway is 50 with a maximum of 100
        // but 80 with one of 160.
        view.followDrag();
        QVERIFY(view.scrollValue() > middle);
        QVERIFY(handleFollows(bar->height() / 2));
        // Released far from the handle, at the top of the bar: the drag must end wherever the
        // pointer is.
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(handle.center().x(), 0));
        QVERIFY(!MessageViewProbe::dragging(view));
        QVERIFY(!bar->isSliderDown());
    }
};

// The .moc file included after this holds the meta-object code of the test class, which is needed
// here because a class with Q_OBJECT is defined in a source file and not in a header.
QUILLOR_TEST_MAIN(TestMessageViewScroll)
#include "tst_messageview_scroll.moc"
