#pragma once

#include <QColor>
#include <Qt>

class QPainter;
class QRect;

// The frame of the program's framed areas (the central view and the conversation
// window; the contact list rounds the bottom corners of the central view's frame): the
// border colour three pixels thick along the inside of a rectangle, four along the top,
// its inner corners rounded off by the four corner shades. Every pixel is filled whole,
// so that on a screen of several device pixels per pixel the frame stays whole and the
// corners round.
class ShadedFrame
{
public:
    ShadedFrame(const QColor &border, const QColor &background);

    // The whole frame along the inside of `outer`.
    void paint(QPainter *painter, const QRect &outer) const;
    // Only the rounded inner corners along the top or bottom edge (or both) of the frame
    // of `outer`.
    void paintCorners(QPainter *painter, const QRect &outer, Qt::Edges edges) const;

private:
    QColor border;
    QColor background;
};
