#pragma once

#include <QColor>
#include <QString>

// The colours of the default skin's art, in one place so the whole set can be restyled.
class SkinStyle
{
public:
    // One colour family of a glossy shape: highlight, body, shade and outline.
    struct Tint
    {
        QColor light;
        QColor base;
        QColor dark;
        QColor line;
    };

    static Tint online();   // green: present
    static Tint away();     // amber: away
    static Tint offline();  // grey: not online
    static Tint buddy();    // blue: the second figure of the mascot pair
    static Tint paper();    // envelopes and speech bubbles
    static Tint alert();    // red: blocked, close buttons, signed out
    static Tint penguin();  // the penguin's dark coat
    static Tint quill();    // the golden feather

    // Fades every colour of a tint towards white by f (0 keeps it, 1 gives white).
    static Tint faded(const Tint &tint, double f);

    // The four-colour bar that runs under the status header and the banner:
    // segment 0..3 (yellow, red, blue, green), row 0..2 from top to bottom.
    static QColor bar(int segment, int row);

    static QColor ink();        // dark blue for symbols drawn on light shapes
    static QColor titleTop();   // alert title band, top
    static QColor titleBottom();// alert title band, bottom
    static QString fontFamily();
};
