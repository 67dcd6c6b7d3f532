#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>

// One line of text with its own font, colour and width, shortened with dots
// until it fits. The owner paints `shown` with `font` and `color`.
class TextPoints
{
public:
    TextPoints();

    // Sets the full and the shown text; no shortening until setWidth.
    void setText(const QString &text);
    // A new font (weight below 100 on the old 0..99 scale); an underline set
    // before is dropped; `shown` is kept until the next setWidth.
    void setFont(const QString &family, int pointSize, int weight);
    void setUnderline(bool on);
    // Stores the width and shortens the text to it.
    void setWidth(int width);
    // `shown` = the text, or the text less its last characters with "..."
    // (then "..", ".", nothing) when it is wider than `width`. A surrogate
    // pair is never split.
    void elideText();

    QString text;
    QString shown;
    QFont font;
    QFontMetrics metrics;
    QColor color;
    int width = 0;
};
