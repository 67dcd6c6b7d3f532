#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Reads QR codes back from pictures with zbarimg, as a phone's camera would.
class QrDecoder
{
public:
    // The texts of every code found in the picture; empty when none is found or the
    // picture cannot be read. A failure is described in *error when given.
    static QStringList decode(const QImage &image, QString *error = nullptr);
};
