/*
 * Turns text into a form that tool tips show literally, by escaping or by look-alike characters.
 */
#include "foundation/PlainToolTip.h"

#include <QTextDocument>

QString PlainToolTip::forWidget(const QString &text, bool wrap)
{
    // Converting an empty text would give non-empty markup, and so a blank tip.
    if (text.isEmpty())
        return QString();
    return Qt::convertFromPlainText(text, wrap ? Qt::WhiteSpaceNormal : Qt::WhiteSpaceNoWrap);
}

QString PlainToolTip::forTray(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1Char('<'), QChar(0x2039));
    plain.replace(QLatin1Char('>'), QChar(0x203A));
    plain.replace(QLatin1Char('&'), QChar(0xFF06));
    return plain;
}
