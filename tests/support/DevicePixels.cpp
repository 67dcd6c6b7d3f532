/*
 * Paints a widget at a whole-number scale and checks that one logical pixel fills its whole block
 * of device pixels.
 */
#include "DevicePixels.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

QImage DevicePixels::render(QWidget &widget, int ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    // Set before rendering, so the widget paints in logical coordinates and still fills the larger
    // image.
    image.setDevicePixelRatio(ratio);
    widget.render(&image);
    return image;
}

QString DevicePixels::mismatch(const QImage &image, const QPoint &pixel, const QColor &colour)
{
    const int ratio = int(image.devicePixelRatio());
    for (int dy = 0; dy < ratio; ++dy) {
        for (int dx = 0; dx < ratio; ++dx) {
            // With ratio 2, logical pixel (3, 4) covers device pixels (6, 8) to (7, 9).
            const QPoint device = pixel * ratio + QPoint(dx, dy);
            if (image.pixelColor(device) != colour)
                return QStringLiteral("ratio %1: device pixel (%2, %3) is %4, not %5")
                    .arg(ratio)
                    .arg(device.x())
                    .arg(device.y())
                    .arg(image.pixelColor(device).name(), colour.name());
        }
    }
    return QString();
}
