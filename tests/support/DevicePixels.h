#pragma once

#include <QImage>
#include <QString>

class QColor;
class QPoint;
class QWidget;

// Paintings at several device pixels per pixel, as on a screen with QT_SCALE_FACTOR.
class DevicePixels
{
public:
    // The widget painted into an image of `ratio` device pixels per pixel.
    static QImage render(QWidget &widget, int ratio);
    // Empty when every device pixel of the (logical) pixel has the colour; otherwise
    // which one does not, and its colour.
    static QString mismatch(const QImage &image, const QPoint &pixel, const QColor &colour);
};
