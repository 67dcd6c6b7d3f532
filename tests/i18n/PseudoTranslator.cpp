/*
 * Builds the pseudo form of a text line by line: the pieces matched as markup, placeholders or
 * mnemonics are carried over, the letters between them are accented, and each line is padded by
 * its own letter count. The lookup by context only decides whether a text is taken on at all, then
 * hands it to the same routine tests can call directly.
 */
#include "PseudoTranslator.h"

#include <QRegularExpression>

namespace {
// Accented forms of the ASCII letters; letters without a common accented form stay.
QChar accented(QChar c)
{
    // The two strings run in parallel, so a letter added to one needs its accented form at the
    // same index in the other.
    static const QString plain = QStringLiteral("AaCcDdEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz");
    static const QString marked = QStringLiteral("ÅáÇçĎďÉéĜĝĤĥÎíĴĵĶķĻļÑñÖöŔŕŠšŢţÛüŴŵÝýŽž");
    const int i = plain.indexOf(c);
    return i < 0 ? c : marked.at(i);
}
}

PseudoTranslator::PseudoTranslator(QChar open, QChar close) : open(open), close(close) {}

QString PseudoTranslator::translate(const char *context, const char *source, const char *, int) const
{
    // "QLabel" is turned down but "Quillor" is not, its second letter being small. The null string
    // tells Qt that this translator has no translation.
    if (!context || !source || (context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z'))
        return QString();
    return pseudo(QString::fromUtf8(source));
}

QString PseudoTranslator::pseudo(const QString &source) const
{
    // Pieces kept as they are: placeholders, tags, entities and a mnemonic's ampersand.
    static const QRegularExpression kept(QStringLiteral("%L?(\\d{1,2}|n)|<[^>]*>|&[A-Za-z]+;|&&|&"));
    const bool rich = source.contains(QLatin1Char('<'));
    QStringList lines;
    for (const QString &line : source.split(QLatin1Char('\n'))) {
        QString out;
        int letters = 0;
        int at = 0;
        for (auto it = kept.globalMatch(line); it.hasNext();) {
            const auto match = it.next();
            for (; at < match.capturedStart(); ++at) {
                out += accented(line.at(at));
                letters += line.at(at).isLetter() ? 1 : 0;
            }
            const QString piece = match.captured();
            // In rich text a bare "&" is text; elsewhere it marks the mnemonic.
            out += rich && piece == QLatin1String("&") ? QStringLiteral("&amp;") : piece;
            at = match.capturedEnd();
        }
        for (; at < line.size(); ++at) {
            out += accented(line.at(at));
            letters += line.at(at).isLetter() ? 1 : 0;
        }
        // Two fifths of the letters, rounded up: 4 letters give 12 / 5 = 2 dots, 1 letter gives 1.
        // Lines without letters outside the kept pieces get none.
        if (letters > 0)
            out += QString((letters * 2 + 4) / 5, QChar(0x00b7));
        lines << out;
    }
    return open + lines.join(QLatin1Char('\n')) + close;
}
