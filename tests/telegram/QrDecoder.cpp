/*
 * Saves the picture as a PNG in a temporary folder, runs zbarimg on it and splits the output into
 * lines. A failure and a picture without codes both give an empty list; *error tells them apart
 * and is written just on failure, so clear it beforehand.
 */
#include "QrDecoder.h"

#include <QProcess>
#include <QTemporaryDir>

QStringList QrDecoder::decode(const QImage &image, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return QStringList();
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    if (!dir.isValid() || !image.save(path, "PNG"))
        return fail(QStringLiteral("cannot write the picture"));

    QProcess zbar;
    // One text per line, in UTF-8 whatever the code says about its own encoding.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                           QStringLiteral("-Sbinary"), path});
    // Also false when the program could not be started, not just after ten seconds.
    if (!zbar.waitForFinished(10000))
        return fail(QStringLiteral("zbarimg did not run: %1").arg(zbar.errorString()));
    // 4: no code found.
    if (zbar.exitStatus() != QProcess::NormalExit || (zbar.exitCode() != 0 && zbar.exitCode() != 4))
        return fail(QStringLiteral("zbarimg failed: %1").arg(QString::fromLocal8Bit(zbar.readAllStandardError())));
    QByteArray output = zbar.readAllStandardOutput();
    if (output.isEmpty())
        return QStringList();
    // Without this, split() would add an empty text at the end.
    if (output.endsWith('\n'))
        output.chop(1);
    return QString::fromUtf8(output).split(QLatin1Char('\n'));
}
