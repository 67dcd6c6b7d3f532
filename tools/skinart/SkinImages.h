#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// The still images of the default skin: where each goes, how big it is, and how it is drawn.
class SkinImages
{
public:
    struct Entry
    {
        QString path;  // relative to the skin folder
        QSize size;
        QString role;
        std::function<QImage()> draw;
    };

    static QList<Entry> all();

    static QImage arrow(bool up);
    static QImage mail();
    static QImage status(const QString &kind);      // online, away, offline, blocked
    static QImage statusHigh(const QString &kind);  // online, away, offline
    static QImage trayDown();
    static QImage trayUpping(int frame);            // 1 or 2
    static QImage trayUp();
    static QImage trayChat();
    static QImage appIcon32();
    static QImage nudge();
    static QImage decoration();
    static QImage wallpaper();
    // A picture drawn on white with the white made transparent: over white it looks the same.
    static QImage withoutWhite(const QImage &onWhite);
    static QImage alertBackground();
    static QImage alertBorder();
    static QImage alertClose(bool active);
};
