#include "QrCode.h"

#include <QPainter>

#include <qrencode.h>

namespace {
const int moduleSize = 6;
const int margin = 4 * moduleSize;
}

QImage QrCode::image(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QRcode *code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code)
        return QImage();
    const int width = code->width;
    const int side = moduleSize * width + 2 * margin;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int row = 0; row < width; ++row) {
        for (int column = 0; column < width; ++column) {
            if (code->data[row * width + column] & 1)
                painter.fillRect(margin + moduleSize * column, margin + moduleSize * row, moduleSize, moduleSize,
                                 Qt::black);
        }
    }
    painter.end();
    QRcode_free(code);
    return image;
}
