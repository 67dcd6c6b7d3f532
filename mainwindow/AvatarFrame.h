#pragma once

#include <QPainterPath>
#include <QWidget>

// The 120 x 120 picture frame at the top of the sign-in form, showing a painted
// placeholder person.
class AvatarFrame : public QWidget
{
    Q_OBJECT
public:
    explicit AvatarFrame(QWidget *parent = nullptr);

    // A closed outline of (x, y, w, h) with corners of size k whose sides bulge
    // 1.5 pixels outwards in their middle.
    static QPainterPath outline(qreal x, qreal y, qreal w, qreal h, qreal k);

protected:
    void paintEvent(QPaintEvent *event) override;
};
