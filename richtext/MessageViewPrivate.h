#pragma once

#include <QCursor>
#include <QString>

// Helpers shared by the source files of MessageView; not for other classes.
namespace MessageViewPrivate {

constexpr int MarkWidth = 19;
// How far (in pixels) a row may draw beyond its top and bottom.
constexpr int ScrollEdge = 4;

inline bool isMarkAt(const QString &text, int i)
{
    return i + 3 < text.size() && text.at(i) == u' ' && text.at(i + 1) == u'\r'
           && text.at(i + 3) == u' ';
}

// The text with its emoticon marks left out.
QString withoutMarks(const QString &text);

// The view's own I-beam (7 x 16, hot spot 3, 7) and, over the scroll bar,
// arrow (12 x 21, hot spot 0, 0).
QCursor iBeamCursor();
QCursor arrowCursor();

} // namespace MessageViewPrivate
