#pragma once

#include <QTranslator>

// Translates every text of the program's own contexts into a pseudo-language: each
// letter accented, the text made about 40% longer and framed by « and », keeping
// placeholders, line feeds, mnemonics, HTML tags and entities. A text shown without
// the frame missed tr(); a frame cut off shows a label too narrow for a longer
// language. Qt's own contexts (named Q followed by a capital) are left to Qt.
class PseudoTranslator : public QTranslator
{
public:
    // `open` and `close` frame each text; a second translator with other frames shows
    // which texts a language change translated again.
    explicit PseudoTranslator(QChar open = QChar(0x00ab), QChar close = QChar(0x00bb));

    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override;
    bool isEmpty() const override { return false; }

    // The pseudo form of a source text.
    QString pseudo(const QString &source) const;

    QChar open;
    QChar close;
};
