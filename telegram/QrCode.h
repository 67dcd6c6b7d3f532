#pragma once

#include <QImage>
#include <QString>

// The picture of a QR code for a text, as the sign-in dialog shows it.
class QrCode
{
public:
    // The text's UTF-8 bytes at error-correction level M in the smallest version that
    // holds them: 6 × 6 black pixels per dark module on white, with a white margin of
    // four modules. A null image when the text cannot be encoded.
    static QImage image(const QString &text);
};
