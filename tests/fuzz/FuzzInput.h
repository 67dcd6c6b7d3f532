#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Reads choices out of a fuzz input from its front: small numbers, numbers anywhere in
// a range and pieces of text. When the bytes run out every read gives the smallest
// choice (0, the low end, empty text), so each input means one fixed run.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size);

    bool atEnd() const { return position >= bytes.size(); }
    // One byte.
    int byte();
    // A number from low to high, both included, from as many bytes as the range needs.
    qint64 number(qint64 low, qint64 high);
    // A 32-bit integer: mostly small or near the edges of int, sometimes any value.
    int integer();
    // The text up to the next byte `end` (dropped) or the end of the input, as UTF-8.
    QString text(char end);
    // Up to maxUnits UTF-16 code units taken two bytes each, lone surrogates and all,
    // after a byte that says how many.
    QString units(int maxUnits);
    // What is left, as raw bytes.
    QByteArray rest();

private:
    QByteArray bytes;
    qsizetype position = 0;
};
