// Markdown tables among the lines of a message, scanned as the conversation window
// scans them: a table found is skipped whole, and every table read keeps its shape.

#include "richtext/MarkdownTable.h"

#include <cstdlib>

namespace {

// Aborting makes the fuzzer keep the input as a crash; line counts from 0, and -1 stands for a
// check tied to no line.
void check(bool sound, const char *what, int line)
{
    if (!sound) {
        qCritical("table at line %d: %s", line, what);
        std::abort();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Empty parts are kept, so even empty input gives one empty line.
    const QList<QString> lines
        = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(QLatin1Char('\n'));
    // The results are dropped: this only runs both parsers on every line, table or not.
    for (const QString &line : lines) {
        MarkdownTable::cells(line);
        MarkdownTable::isSeparator(line);
    }
    MarkdownTable::Table outside;
    check(MarkdownTable::read(lines, -1, &outside) == 0 && MarkdownTable::read(lines, int(lines.size()), &outside) == 0,
          "read outside the lines", -1);
    // Each pass moves on by one line or by the whole table, so the loop ends.
    for (int first = 0; first < lines.size();) {
        MarkdownTable::Table table;
        const int used = MarkdownTable::read(lines, first, &table);
        if (used == 0) {
            // The table is new in each pass, so this shows that a failed read left nothing in it.
            check(table.rows.isEmpty() && table.aligns.isEmpty(), "no table, yet rows", first);
            ++first;
            continue;
        }
        check(used >= 2 && first + used <= lines.size(), "line count", first);
        check(MarkdownTable::read(lines, first, nullptr) == 0, "count without a record", first);
        const qsizetype width = table.aligns.size();
        // One line of a table gives no row: with used at 4, rows must hold 3.
        check(width > 0 && table.rows.size() == used - 1, "rows", first);
        for (const QStringList &row : std::as_const(table.rows))
            check(row.size() == width, "row width", first);
        for (Qt::Alignment align : std::as_const(table.aligns))
            check(align == Qt::AlignLeft || align == Qt::AlignRight || align == Qt::AlignHCenter, "alignment", first);
        first += used;
    }
    return 0;
}
