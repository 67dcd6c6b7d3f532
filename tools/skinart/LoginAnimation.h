#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The signing-in animation: the mascot pair inside a turning ring of coloured beads,
// written as a looping MNG through ImageMagick.
class LoginAnimation
{
public:
    static constexpr int Side = 96;
    static constexpr int FrameCount = 12;
    static constexpr int DelayCentiseconds = 8;

    static QList<QImage> frames();
    static QImage frame(int index);

    // Writes the frames to path as an endlessly looping MNG. On failure returns false
    // and describes the problem in error.
    static bool write(const QList<QImage> &frames, const QString &path, QString *error);

    // The ImageMagick program that can write MNG, or an empty text.
    static QString converter();
};
