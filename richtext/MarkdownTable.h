#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

// Recognises a Markdown pipe table among the lines of a message: a header
// line, a separator line of dashes with optional colons and the same number of
// cells, then body lines until one without cells. Static functions only.
class MarkdownTable
{
public:
    struct Table
    {
        // Header row first, then the body rows; every row as wide as the
        // header, each cell trimmed and without "**", "__" and backquotes.
        QList<QStringList> rows;
        // One per column: Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
        QList<Qt::Alignment> aligns;
    };

    // The raw, untrimmed cells of one line; empty when it is no table line.
    // "\|" is a literal bar inside a cell.
    static QStringList cells(const QString &line);

    // True when the line has cells and every one is dashes with optional
    // colons at either end (white space around allowed).
    static bool isSeparator(const QString &line);

    // The number of lines (at least 2) the table starting at lines[first]
    // uses, filling *table; 0 when no table starts there, *table untouched,
    // and 0 for a null table.
    static int read(const QList<QString> &lines, int first, Table *table);

private:
    MarkdownTable() = delete;
};
