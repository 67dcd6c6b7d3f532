#pragma once

#include <QCursor>
#include <QRect>
#include <QScrollBar>
#include <QString>

// Helpers shared by the source files of MessageView; not for other classes.
namespace MessageViewPrivate {

constexpr int MarkWidth = 19;
// How far (in pixels) a row may draw beyond its top and bottom.
constexpr int ScrollEdge = 4;

inline bool isMarkAt(const QString &text, int i)
{
    return i + 3 < text.size() && text.at(i) == u' ' && text.at(i + 1) == u'\r'
           && text.at(i + 3) == u' ';
}

// The text with its emoticon marks left out.
QString withoutMarks(const QString &text);

// The view's own I-beam (7 x 16, hot spot 3, 7) and, over the scroll bar,
// arrow (12 x 21, hot spot 0, 0).
QCursor iBeamCursor();
QCursor arrowCursor();

// The view's vertical scroll bar, painted again on a change of its value only
// as far as that shows. A step of a few rows in a long conversation moves the
// handle by less than a pixel: nothing is painted. A handle that moves is
// painted in the band from its old to its new place, when the style draws
// the rest of the bar alike wherever the handle is (checked by drawing it);
// otherwise, and when the value reaches or leaves either end (where styles
// draw that end's arrow disabled), the whole bar is.
class ScrollBar : public QScrollBar
{
public:
    explicit ScrollBar(QWidget *parent);

    // How far around the handle its band reaches, for shadows and edges.
    static constexpr int HandleMargin = 2;

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Look
    {
        QRect handle;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look &other) const
        {
            return handle == other.handle && atMinimum == other.atMinimum && atMaximum == other.atMaximum;
        }
    };
    Look look() const;
    QRect handleBand(const QRect &handle) const;
    // Whether the style draws all of the bar outside the handle's band alike
    // with the handle near either end of its travel, for the bar's present
    // style, size, palette, state and handle length (the answer is kept).
    bool bandSuffices();

    // The look of the last paint; none before the first.
    Look painted;
    bool hasPainted = false;

    struct BandCheck
    {
        const QStyle *style = nullptr;
        QSize size;
        qreal ratio = 0;
        int state = 0;
        qint64 palette = 0;
        int handleHeight = -1;
        bool operator==(const BandCheck &other) const
        {
            return style == other.style && size == other.size && ratio == other.ratio && state == other.state
                   && palette == other.palette && handleHeight == other.handleHeight;
        }
    };
    BandCheck checked;
    bool checkedSuffices = false;
};

} // namespace MessageViewPrivate
