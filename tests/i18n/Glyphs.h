#pragma once

#include <QFont>
#include <QString>

// Which characters of a text come out as boxes (the missing-glyph mark) when drawn in
// a font, counting the fonts the text falls back to for what the font itself lacks.
namespace Glyphs {

// The distinct characters of the text that no installed font draws; empty when every
// one has a glyph. White space and invisible format characters are not counted.
QString boxes(const QString &text, const QFont &font);

}
