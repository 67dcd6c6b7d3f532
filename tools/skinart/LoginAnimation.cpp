#include "LoginAnimation.h"

#include "SkinPainter.h"
#include "SkinStyle.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtMath>

QList<QImage> LoginAnimation::frames()
{
    QList<QImage> list;
    for (int i = 0; i < FrameCount; ++i)
        list.append(frame(i));
    return list;
}

// Qt's MNG reader darkens half-transparent pixels, so every shape here keeps a dark
// outline: only its anti-aliased rim is half transparent, and dark colours survive that.
QImage LoginAnimation::frame(int index)
{
    QImage image = SkinPainter::canvas(QSize(Side, Side));
    QPainter p(&image);
    SkinPainter s(p);
    const QPointF centre(Side / 2.0, Side / 2.0);
    const qreal ringRadius = 38.5;
    const int trail = 6;

    // A ring of beads: a small grey track, and a comet of coloured beads running round it
    // clockwise, one position per frame, its head large and green, its tail shrinking into blue.
    for (int k = 0; k < FrameCount; ++k) {
        const int age = (index - k + FrameCount) % FrameCount; // 0 = the head
        const qreal angle = qDegreesToRadians(-90.0 + k * 360.0 / FrameCount);
        const QPointF at = centre + QPointF(qCos(angle), qSin(angle)) * ringRadius;
        if (age >= trail) {
            SkinStyle::Tint track = SkinStyle::offline();
            s.disc(at, 2.6, track, 1.0);
            continue;
        }
        const SkinStyle::Tint tint = age < 2 ? SkinStyle::online() : SkinStyle::buddy();
        s.disc(at, 6.0 - age * 0.6, tint, 1.0);
    }

    // A soft ground shadow (black survives the reader's darkening unchanged).
    const qreal bob = qSin(index * 2 * M_PI / FrameCount);
    QRadialGradient shadow(QPointF(0, 0), 1.0);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 60));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.translate(centre + QPointF(1, 26));
    p.scale(24, 5);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();

    // The pair: the two figures bob against each other.
    s.buddy(QRectF(22, 21 + 1.3 * bob, 34, 40), SkinStyle::buddy(), 1.3);
    s.buddy(QRectF(38.5, 31 - 1.3 * bob, 35, 41), SkinStyle::online(), 1.3);
    p.end();
    return image;
}

QString LoginAnimation::converter()
{
    // Debian's own binaries first; a plain "convert" may be a wrapper that flattens alpha.
    for (const char *name : {"convert-im6.q16", "convert-im7.q16", "magick"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    if (QFile::exists(QStringLiteral("/usr/bin/convert")))
        return QStringLiteral("/usr/bin/convert");
    return QStandardPaths::findExecutable(QStringLiteral("convert"));
}

bool LoginAnimation::write(const QList<QImage> &frames, const QString &path, QString *error)
{
    const QString program = converter();
    if (program.isEmpty()) {
        *error = QStringLiteral("ImageMagick not found (apt-get install imagemagick)");
        return false;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    QStringList args;
    args << QStringLiteral("-delay") << QString::number(DelayCentiseconds) << QStringLiteral("-loop")
         << QStringLiteral("0") << QStringLiteral("-dispose") << QStringLiteral("previous");
    for (int i = 0; i < frames.size(); ++i) {
        const QString name = dir.filePath(QStringLiteral("frame%1.png").arg(i, 2, 10, QLatin1Char('0')));
        if (!frames[i].convertToFormat(QImage::Format_ARGB32).save(name, "PNG")) {
            *error = QStringLiteral("cannot write %1").arg(name);
            return false;
        }
        args << name;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // No time stamps, so drawing the same frames again gives the same file.
    args << QStringLiteral("-define") << QStringLiteral("png:exclude-chunks=date,time") << QStringLiteral("-strip")
         << QStringLiteral("MNG:") + path;
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}
