#pragma once

#include "SkinStyle.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

// The shapes the default skin is made of, drawn in one glossy style: a gradient body,
// a soft highlight on its upper half and a dark outline. All coordinates are pixels of
// the image being painted.
class SkinPainter
{
public:
    explicit SkinPainter(QPainter &painter);

    // A transparent ARGB canvas of the given size.
    static QImage canvas(QSize size);

    // A person: round head over rounded shoulders, filling box.
    void buddy(const QRectF &box, const SkinStyle::Tint &tint, qreal line = 1.0);
    // The program's mascot: two figures, one behind the other, filling box.
    void pair(const QRectF &box, const SkinStyle::Tint &back, const SkinStyle::Tint &front,
              qreal line = 1.0);
    // A glossy round button.
    void disc(const QPointF &centre, qreal radius, const SkinStyle::Tint &tint, qreal line = 1.0,
              int shine = 190);
    // A chevron pointing up or down, centred on centre, half as high as it is wide.
    void chevron(const QPointF &centre, qreal width, bool up, const QColor &colour, qreal pen);
    void envelope(const QRectF &box, const SkinStyle::Tint &tint, qreal line = 1.0);
    // A speech bubble with its tail at the bottom left and three dots inside.
    void bubble(const QRectF &box, const SkinStyle::Tint &tint, qreal line = 1.0, bool dots = true);
    // A red "no entry" sign: a ring crossed by a bar.
    void prohibit(const QPointF &centre, qreal radius);
    // A small white clock face.
    void clock(const QPointF &centre, qreal radius);
    // A red disc with a white bar across it.
    void minus(const QPointF &centre, qreal radius);
    // A plain "x" made of two round-capped strokes.
    void cross(const QPointF &centre, qreal half, const QColor &colour, qreal pen);
    void penguin(const QRectF &box);
    // A quill feather from its base to its tip, curving to the left of that line.
    void feather(const QPointF &base, const QPointF &tip, qreal width, const SkinStyle::Tint &tint,
                 qreal line = 1.0);

    // Fills path with the tint's vertical gloss and strokes it with the outline.
    void glossFill(const QPainterPath &path, const SkinStyle::Tint &tint, qreal line);

private:
    QPainter &p;
};
