/*
 * Lays out and paints one line of a list, cutting its text only when a caller needs the result.
 * Setting the text or font rebuilds the marked-up string and makes the stored cut stale; placing
 * the item settles its width; painting or asking for the shown text then goes through elideText,
 * which cuts again if the text width differs from the one last cut for. The natural width is
 * cached too and must be dropped whenever text or font changes.
 */
#include "richtext/TextControl.h"

#include "foundation/AppFontFamily.h"
#include "foundation/Settings.h"
#include "richtext/Emoticons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <limits>

namespace {

QFont itemFont(const QString &family, int pointSize, int weight)
{
    return QFont(family, pointSize, Settings::skinFontWeight(weight), false);
}

// Integer division rounding toward minus infinity.
int floorHalf(int value)
{
    // -3 gives -((3 + 1) / 2) = -2, where plain division gives -1. An icon 3 pixels taller than
    // the item therefore starts 2 pixels above it.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

} // namespace

TextControl::TextControl()
    : m_font(appFontFamily(), 10, 400, false)
    , m_metrics(m_font)
{
    m_lineHeight = m_metrics.height();
    setGeometry(0, 0, 0);
}

void TextControl::setBorder(bool on)
{
    m_padLeft = on ? 2 : 0;
    m_padExtra = on ? 6 : 0;
    m_padRight = on ? 2 : 0;
    m_padTop = on ? 2 : 0;
    m_padBottom = on ? 3 : 0;
}

void TextControl::refreshMarkup()
{
    m_markup = Emoticons::emojisToMarks(m_text);
    m_naturalWidth = -1;
}

int TextControl::naturalWidth() const
{
    if (m_naturalWidth < 0)
        m_naturalWidth = Emoticons::widthWithMarks(m_metrics, m_markup);
    return m_naturalWidth;
}

int TextControl::textWidth() const
{
    return m_width - m_padLeft - m_padRight;
}

void TextControl::elideText() const
{
    const int available = textWidth();
    if (available == m_elidedFor)
        return;
    m_elidedFor = available;
    // The whole width is known: a text that fits needs no measuring.
    m_elided = naturalWidth() <= available ? m_markup : Emoticons::elide(m_metrics, m_markup, available);
}

const QString &TextControl::shownText() const
{
    elideText();
    return m_elided;
}

void TextControl::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    refreshMarkup();
    // Marks the cut as stale with a value no real text width takes. m_width is untouched, so a
    // longer text gets no more room until the next setGeometry.
    m_elidedFor = std::numeric_limits<int>::min();
}

void TextControl::setFont(const QString &family, int pointSize, int weight)
{
    m_font = itemFont(family, pointSize, weight);
    // itemFont builds a fresh font, so the underline has to be carried over, and the metrics
    // replaced before anything is measured with them.
    m_font.setUnderline(m_underline);
    m_metrics = QFontMetrics(m_font);
    m_lineHeight = m_metrics.height();
    refreshMarkup();
    m_elidedFor = std::numeric_limits<int>::min();
}

void TextControl::setColor(int red, int green, int blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void TextControl::setGeometry(int x, int y, int maxWidth)
{
    // With the border on, a 50-pixel text needs 2 + 2 + 50 + 6 = 60 pixels; a maxWidth of 40 wins
    // over that and leaves textWidth at 36.
    m_width = std::min(maxWidth, m_padLeft + m_padRight + naturalWidth() + m_padExtra);
    m_x = x;
    m_y = y;
}

void TextControl::setWidth(int width)
{
    // The text stays as cut for the width before.
    elideText();
    m_width = std::min(width, m_padLeft + naturalWidth() + m_padExtra + m_padRight);
    // Recording the new text width as already cut for makes elideText return early, which is what
    // keeps the earlier cut.
    m_elidedFor = textWidth();
}

int TextControl::height() const
{
    return m_lineHeight + m_padTop + m_padBottom;
}

int TextControl::y() const
{
    return m_y;
}

int TextControl::width() const
{
    return m_width;
}

void TextControl::setFocused(bool focused)
{
    m_focused = focused;
}

void TextControl::setSelected(bool selected)
{
    m_selected = selected;
}

void TextControl::setActive(bool active)
{
    m_active = active;
}

void TextControl::setUnderline(bool underline)
{
    m_underline = underline;
    m_font.setUnderline(underline);
}

void TextControl::paint(QPainter *painter) const
{
    elideText();
    const int h = height();
    if (m_selected)
        painter->fillRect(m_x, m_y, m_width, h,
                          m_focused ? QColor(10, 36, 106) : QColor(212, 208, 200));

    if ((m_selected && m_focused) || (!m_selected && m_active && m_focused)) {
        painter->setPen(QPen(m_selected ? QColor(245, 219, 149) : QColor(m_red, m_green, m_blue), 1));
        // Bottom, top and left dots follow one checkerboard counted from the bottom left corner:
        // with h = 16 they fall on even columns, odd columns and odd rows.
        for (int c = 0; c < m_width; ++c) {
            if (c % 2 == 0)
                painter->drawPoint(m_x + c, m_y + h - 1);
            if ((h + c) % 2 != 0)
                painter->drawPoint(m_x + c, m_y);
        }
        for (int r = 0; r < h; ++r) {
            if ((h - r) % 2 != 0)
                painter->drawPoint(m_x, m_y + r);
            if ((m_width + r) % 2 == 0)
                painter->drawPoint(m_x + m_width - 1, m_y + r);
        }
    }

    QColor pen(m_red, m_green, m_blue);
    if (m_selected)
        pen = m_focused ? QColor(255, 255, 254) : QColor(Qt::black);
    painter->setPen(pen);

    painter->setFont(m_font);

    Emoticons::draw(*painter, m_x + m_padLeft + 1, m_y + m_padTop + m_metrics.ascent(), m_y, h,
                    m_elided);
}

void TextControl::paintIcon(QPainter *painter, QPixmap *pixmap) const
{
    if (!pixmap)
        return;
    painter->drawPixmap(m_x - pixmap->width() - 3, m_y + floorHalf(height() - pixmap->height()),
                        *pixmap);
}
