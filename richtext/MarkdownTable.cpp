/*
 * Turns the lines of a pipe table into a grid of plain cells and one alignment per column. read
 * drives the work: it splits the header and separator lines with cells, compares their cell
 * counts, then passes header and body through normalisedRow. *table is written last, once no check
 * can fail any more.
 */
#include "richtext/MarkdownTable.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &separatorCellPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*:?-+:?\\s*$"));
    return pattern;
}

// Fits a row to the header's width: missing cells become empty strings and surplus ones are
// dropped, so {"a"} at width 3 gives "a", "", "".
QStringList normalisedRow(const QStringList &cells, int width)
{
    QStringList row;
    row.reserve(width);
    for (int k = 0; k < width; ++k) {
        if (k >= cells.size()) {
            row.append(QString());
            continue;
        }
        QString cell = cells.at(k).trimmed();
        cell.remove(QStringLiteral("**"));
        cell.remove(QStringLiteral("__"));
        cell.remove(QLatin1Char('`'));
        row.append(cell);
    }
    return row;
}

Qt::Alignment alignmentOf(const QString &separatorCell)
{
    // The colon at the end decides first: "--:" is right and ":-:" centre, while ":--" and "--"
    // both give left.
    const QString cell = separatorCell.trimmed();
    if (cell.endsWith(QLatin1Char(':')))
        return cell.startsWith(QLatin1Char(':')) ? Qt::AlignHCenter : Qt::AlignRight;
    return Qt::AlignLeft;
}

} // namespace

QStringList MarkdownTable::cells(const QString &line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || !t.contains(QLatin1Char('|')))
        return {};
    QStringList result;
    QString cell;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('|')) {
            result.append(cell);
            cell.clear();
        } else if (c == QLatin1Char('\\') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('|')) {
            cell += QLatin1Char('|');
            ++i;
        } else {
            cell += c;
        }
    }
    result.append(cell);
    // A bar at either edge leaves an empty piece outside it: "| a | b |" splits into "", " a ", "
    // b ", "" and keeps the middle two. An escaped bar at the end belongs to the last cell.
    if (t.startsWith(QLatin1Char('|')))
        result.removeFirst();
    if (t.endsWith(QLatin1Char('|')) && !t.endsWith(QLatin1String("\\|")) && !result.isEmpty())
        result.removeLast();
    return result;
}

bool MarkdownTable::isSeparator(const QString &line)
{
    const QStringList c = cells(line);
    // A bare "---" has no bar, hence no cells, and is no separator.
    if (c.isEmpty())
        return false;
    for (const QString &cell : c) {
        if (!separatorCellPattern().match(cell).hasMatch())
            return false;
    }
    return true;
}

int MarkdownTable::read(const QList<QString> &lines, int first, Table *table)
{
    if (!table || first < 0 || first + 1 >= lines.size())
        return 0;
    const QStringList header = cells(lines.at(first));
    if (header.isEmpty())
        return 0;
    if (!isSeparator(lines.at(first + 1)))
        return 0;
    const QStringList separator = cells(lines.at(first + 1));
    if (separator.size() != header.size())
        return 0;

    QList<Qt::Alignment> aligns;
    aligns.reserve(separator.size());
    for (const QString &cell : separator)
        aligns.append(alignmentOf(cell));

    const int width = int(header.size());
    QList<QStringList> rows{normalisedRow(header, width)};
    int next = first + 2;
    for (; next < lines.size(); ++next) {
        const QStringList c = cells(lines.at(next));
        if (c.isEmpty())
            break;
        rows.append(normalisedRow(c, width));
    }
    table->rows = std::move(rows);
    table->aligns = std::move(aligns);
    // next is the first line after the table: header at 4, separator at 5 and two body lines give
    // 8 - 4 = 4.
    return next - first;
}
