/*
 * Loads a tip into a QTextDocument as rich or plain text, then reads back the visible text and
 * whether an image is in it.
 */
#include "ShownToolTip.h"

#include <QTextBlock>
#include <QTextDocument>

ShownToolTip ShownToolTip::of(const QString &tip)
{
    QTextDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    ShownToolTip shown{document.toPlainText(), false};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // An image is a fragment with an image format; once one is found the flag stays true.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            shown.hasPicture = shown.hasPicture || it.fragment().charFormat().isImageFormat();
    }
    return shown;
}

QStringList ShownToolTip::hostileTexts()
{
    // Some of these pass for markup and others do not, so of() takes both branches.
    return {QStringLiteral("<b>x</b>"),          QStringLiteral("&amp;"),
            QStringLiteral("a\nb"),              QStringLiteral("<img src=\"picture.png\">"),
            QStringLiteral("Tom & Jerry <3"),    QStringLiteral("&lt;i&gt;sloped&lt;/i&gt;"),
            QStringLiteral("<!doctype html>x")};
}
