/*
 * Sorts a shown text into data or program text by three tests: no letter in it, an exact match
 * with a known name, or the shape of an emoticon code.
 */
#include "ShownData.h"

#include "foundation/Language.h"

#include <QRegularExpression>
#include <QStringList>

bool isShownData(const QString &text)
{
    // Filled on the first call and kept, so languages that become available later are not seen.
    static const QStringList names = [] {
        QStringList list{"Quillor", "quillor.app", "Ada Test", "Ben Example", "Cleo Sample", "Weekend plans", "Quillor news",
                         "+1 555 0100"};
        for (const auto &entry : Language::available())
            list << entry.second;
        return list;
    }();
    // The emoticon picker's buttons show each emoticon's code, such as ":D" or "(Y)".
    static const QRegularExpression emoticonCode(QStringLiteral("^(:.|\\(.\\))$"));
    bool letters = false;
    for (QChar c : text)
        letters = letters || c.isLetter();
    return !letters || names.contains(text) || emoticonCode.match(text).hasMatch();
}
