#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// Small pictures of the skin's images where the program puts them (contact list, status
// header, banner, pop-up alert, tray), laid out the way the windows lay them out, so the
// contact sheet shows whether sizes and colours work in place.
class Mockups
{
public:
    using Images = QHash<QString, QImage>; // by path inside the skin folder

    static QImage contactList(const Images &images);
    static QImage statusHeader(const Images &images, const QString &picture);
    static QImage banner(const Images &images);
    static QImage alert(const Images &images, bool hovered);
    static QImage tray(const Images &images);
};
