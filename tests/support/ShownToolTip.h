#pragma once

#include <QString>
#include <QStringList>

// What a tool tip shows, read the way Qt's tool tip label reads it (as rich text when
// the text looks like markup), and whether that reading would load a picture.
struct ShownToolTip
{
    QString text;
    bool hasPicture = false;

    static ShownToolTip of(const QString &tip);
    // Names, titles and links as others may write them: markup, entities, line feeds
    // and a picture tag, each to be shown exactly as written.
    static QStringList hostileTexts();
};
