#pragma once

#include <QJsonObject>
#include <QString>

// Conversion between TDLib formatted text and the plain text with code fences that the
// conversation window edits and shows. A code block is written as an opening fence line
// (three backticks, optionally followed by a language name), the code lines and a closing
// fence line of three backticks; inline code is a run between two single backticks.
// Offsets and lengths are UTF-16 code units, as in QString and TDLib's text entities.
class CodeBlocks
{
public:
    // A TDLib formattedText object as fenced text: pre and pre-code entities become code
    // blocks, every other entity is dropped and its text stays plain.
    static QString fromEntities(const QJsonObject &formattedText);
    // Fenced text typed by the user as a TDLib formattedText object: blocks become pre or
    // pre-code entities, inline code becomes code entities, the backticks are removed.
    static QJsonObject toFormattedText(const QString &text);
    // Whether one line, trimmed, is a fence line.
    static bool isFence(const QString &line);
    // The text without its fence lines.
    static QString withoutFences(const QString &text);
};
