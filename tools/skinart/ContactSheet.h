#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// One picture that shows every image of the skin: each at its own size and enlarged,
// on a checkerboard so transparency shows, with its file name and size under it; then
// the animation's frames, then the images in place in mock-ups of the windows.
class ContactSheet
{
public:
    struct Item
    {
        QString name;
        QImage image;
        QColor ground = QColor(); // shown on this colour; invalid: on a checkerboard
    };

    static QImage render(const QList<Item> &items, const QList<QImage> &animation, const QList<Item> &scenes);
};
