/*
 * All reads take bytes from the front through one shared position, so the order of calls decides
 * which bytes make up which value.
 */
#include "FuzzInput.h"

#include <climits>

FuzzInput::FuzzInput(const uint8_t *data, size_t size)
    : bytes(reinterpret_cast<const char *>(data), qsizetype(size))
{
}

int FuzzInput::byte()
{
    return atEnd() ? 0 : uint8_t(bytes.at(position++));
}

qint64 FuzzInput::number(qint64 low, qint64 high)
{
    if (high <= low)
        return low;
    const quint64 span = quint64(high) - quint64(low);
    quint64 value = 0;
    // Takes one byte for each eight bits of the span. For -4 to 300 the span is 304, so two bytes
    // are read: 0x01 0x90 is 400, 400 % 305 is 95, and the result is 91.
    for (quint64 covered = span; covered != 0; covered >>= 8)
        value = (value << 8) | quint64(byte());
    // For the full 64-bit range span + 1 would wrap to 0 and the remainder would divide by zero.
    if (span != ~quint64(0))
        value %= span + 1;
    return qint64(quint64(low) + value);
}

int FuzzInput::integer()
{
    switch (byte() % 4) {
    case 0:
        return int(number(-4, 300));
    case 1:
        return int(number(qint64(INT_MAX) - 8, INT_MAX));
    case 2:
        return int(number(INT_MIN, qint64(INT_MIN) + 8));
    default:
        return int(number(INT_MIN, INT_MAX));
    }
}

QString FuzzInput::text(char end)
{
    qsizetype stop = bytes.indexOf(end, position);
    if (stop < 0)
        stop = bytes.size();
    const QString result = QString::fromUtf8(bytes.constData() + position, stop - position);
    position = stop < bytes.size() ? stop + 1 : stop;
    return result;
}

QString FuzzInput::units(int maxUnits)
{
    const int count = int(number(0, maxUnits));
    QString result;
    for (int i = 0; i < count && !atEnd(); ++i) {
        // Read in a statement of its own, because the order of two byte() calls within one
        // expression is not fixed.
        const int low = byte();
        result.append(QChar(char16_t(low | (byte() << 8))));
    }
    return result;
}

QByteArray FuzzInput::rest()
{
    const QByteArray result = bytes.mid(position);
    position = bytes.size();
    return result;
}
