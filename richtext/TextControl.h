#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

class QPainter;
class QPixmap;

// One painted line of a hand-drawn list: its emojis shown as emoticon images,
// cut with "..." to its width, with an optional padding border, drawn as
// normal, selected (filled box), focused (dotted frame) or both. A value, not
// a widget; the owner places, paints and hit-tests it.
class TextControl
{
public:
    TextControl();

    // Padding on: left 2, right 2, top 2, bottom 3, and 6 extra pixels of
    // width that the text does not get. Nothing is recomputed.
    void setBorder(bool on);
    // Emojis to marks; the full width of the text is measured again when next needed.
    void refreshMarkup();
    // Cuts the text again when the text width changed since the last cut. Painting
    // does it by itself: placing or re-texting an item that is never painted costs
    // no measuring of cut forms.
    void elideText() const;

    // A changed text is measured and cut at once for the current width.
    void setText(const QString &text);
    // weight below 100 on the old 0..99 scale, else a Qt weight. The text is
    // cut again by the next setGeometry.
    void setFont(const QString &family, int pointSize, int weight);
    void setColor(int red, int green, int blue);
    // Places the item; its width is the smaller of maxWidth and what the
    // whole text with padding needs.
    void setGeometry(int x, int y, int maxWidth);
    // The width alone, with the text left as cut for the width before.
    void setWidth(int width);

    int height() const;
    int y() const;
    int width() const;
    const QString &text() const { return m_text; }
    // The text as painted at the current width: marks for emojis, cut with "...".
    const QString &shownText() const;
    // Whether the current width cuts the text.
    bool isCut() const { return shownText() != m_markup; }

    void setFocused(bool focused);
    void setSelected(bool selected);
    void setActive(bool active);
    void setUnderline(bool underline);

    void paint(QPainter *painter) const;
    // Draws pixmap 3 pixels left of the item, centred on its height.
    void paintIcon(QPainter *painter, QPixmap *pixmap) const;

private:
    int textWidth() const;
    int naturalWidth() const;

    int m_width = 0;
    int m_padLeft = 0;
    int m_padExtra = 0;
    int m_padRight = 0;
    int m_padTop = 0;
    int m_padBottom = 0;
    mutable int m_elidedFor = 0;
    QString m_markup;
    // The width of the whole text; measured when first needed (-1: not yet).
    mutable int m_naturalWidth = -1;
    int m_x = 0;
    int m_y = 0;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_focused = false;
    bool m_selected = false;
    bool m_active = false;
    bool m_underline = false;
    QString m_text;
    mutable QString m_elided;
    QFont m_font; // as drawn, underline included
    QFontMetrics m_metrics;
    // The font's line height, asked for by every layout pass.
    int m_lineHeight = 0;
};
