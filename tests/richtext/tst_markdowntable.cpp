/*
 * Table-driven tests for splitting a Markdown line into cells, recognising the separator line
 * under a header, and reading a table out of a list of lines. A slot whose name ends in _data
 * fills named columns, and QtTest then runs the slot of the same name once per row, fetching the
 * values by column name. The reading tests pass in a record that already holds something, so that
 * success has to replace the contents and refusal has to leave them untouched. The tests share no
 * state, so they can run alone or in another order.
 */
#include "support/TestMain.h"

#include "richtext/MarkdownTable.h"

using Rows = QList<QStringList>;
using Aligns = QList<Qt::Alignment>;

// Test columns keep their values by meta type, so both list types are declared before addColumn
// and QFETCH name them. The macro has to stand at global scope.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Aligns)

class TestMarkdownTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cells_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("outer bars") << "|a|b|" << QStringList{"a", "b"};
        QTest::newRow("no outer bars, spaces kept") << "a | b" << QStringList{"a ", " b"};
        // White space outside the bars goes before the outer bars are taken off, while spaces
        // inside the cells stay.
        QTest::newRow("trimmed line") << "  | a | b |  " << QStringList{" a ", " b "};
        // One bar encloses nothing and gives no cells; two bars enclose one empty cell.
        QTest::newRow("single bar") << "|" << QStringList{};
        QTest::newRow("two bars") << "||" << QStringList{""};
        QTest::newRow("no bar") << "plain text" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blank") << "   \t" << QStringList{};
        // As text this is |x\| where the last bar is escaped. It belongs to the cell and does not
        // close it.
        QTest::newRow("escaped bar at the end") << "|x\\|" << QStringList{"x|"};
        QTest::newRow("escaped bar inside") << "| a \\| b | c |" << QStringList{" a | b ", " c "};
        QTest::newRow("other backslash stays") << "|a\\b|c\\|" << QStringList{"a\\b", "c|"};
        QTest::newRow("empty cells kept") << "|a||b|" << QStringList{"a", "", "b"};
        QTest::newRow("leading bar only") << "|a|b" << QStringList{"a", "b"};
        QTest::newRow("trailing bar only") << "a|b|" << QStringList{"a", "b"};
    }

    void cells()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, expected);
        QCOMPARE(MarkdownTable::cells(line), expected);
    }

    void isSeparator_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("separator");
        QTest::newRow("dashes") << "|---|---|" << true;
        // Spaces around a separator cell are ignored here, though cells() keeps them.
        QTest::newRow("colons and spaces") << "| :--- | ---: | :-: |" << true;
        QTest::newRow("single dash") << "-|-" << true;
        QTest::newRow("letter") << "|---|-x-|" << false;
        QTest::newRow("colon between dashes") << "|-:-|" << false;
        // The middle cell is empty, and one bad cell spoils the whole line.
        QTest::newRow("empty cell") << "|---||---|" << false;
        QTest::newRow("colon only") << "|:|" << false;
        QTest::newRow("double colon") << "|::--|" << false;
        QTest::newRow("no bar") << "---" << false;
        QTest::newRow("equals") << "|===|" << false;
    }

    void isSeparator()
    {
        QFETCH(QString, line);
        QFETCH(bool, separator);
        QCOMPARE(MarkdownTable::isSeparator(line), separator);
    }

    void read_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("first");
        // The count of lines taken from first on, header and separator included, so first + used
        // is the next line to look at.
        QTest::addColumn<int>("used");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Aligns>("aligns");

        QTest::newRow("left and right")
            << QStringList{"| Name | Qty |", "|:-----|----:|", "| tea | 2 |"} << 0 << 3
            << Rows{{"Name", "Qty"}, {"tea", "2"}} << Aligns{Qt::AlignLeft, Qt::AlignRight};
        // A column without colons reads as left aligned. Header and separator alone make a table,
        // hence 2 lines used.
        QTest::newRow("all alignments")
            << QStringList{"a|b|c|d", ":-|-:|:-:|---"} << 0 << 2 << Rows{{"a", "b", "c", "d"}}
            << Aligns{Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft};
        // Header at index 1, separator at 2, body at 3 and 4: four lines. The empty line at index
        // 5 ends the table, so |5|6| is left out.
        QTest::newRow("starts later, stops at prose")
            << QStringList{"intro", "|x|y|", "|-|-|", "|1|2|", "|3|4|", "", "|5|6|"} << 1 << 4
            << Rows{{"x", "y"}, {"1", "2"}, {"3", "4"}} << Aligns{Qt::AlignLeft, Qt::AlignLeft};
        QTest::newRow("body line without bar ends it")
            << QStringList{"|x|y|", "|-|-|", "|1|2|", "done", "|3|4|"} << 0 << 3
            << Rows{{"x", "y"}, {"1", "2"}} << Aligns{Qt::AlignLeft, Qt::AlignLeft};
        // The header fixes the width at three: the row with one cell gains two empty ones, the row
        // with five loses two.
        QTest::newRow("ragged rows padded and cut")
            << QStringList{"|a|b|c|", "|-|-|-|", "|1|", "|1|2|3|4|5|"} << 0 << 4
            << Rows{{"a", "b", "c"}, {"1", "", ""}, {"1", "2", "3"}}
            << Aligns{Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft};
        QTest::newRow("escaped pipes")
            << QStringList{"| expr | value |", "|---|---|", "| a \\| b | x\\|"} << 0 << 3
            << Rows{{"expr", "value"}, {"a | b", "x|"}} << Aligns{Qt::AlignLeft, Qt::AlignLeft};
        // The spaces inside ** x ** survive, so a cell is not trimmed again once its marks are
        // gone. Single * and _ stay.
        QTest::newRow("emphasis and code marks removed")
            << QStringList{"| **Bold** | __u__ |", "|---|---|", "| ** x ** | `f(x)` *i* _j_ |"}
            << 0 << 3 << Rows{{"Bold", "u"}, {" x ", "f(x) *i* _j_"}}
            << Aligns{Qt::AlignLeft, Qt::AlignLeft};
        QTest::newRow("last line is the separator")
            << QStringList{"prose", "|h|", "|:-:|"} << 1 << 2 << Rows{{"h"}}
            << Aligns{Qt::AlignHCenter};
    }

    void read()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, first);
        QFETCH(int, used);
        QFETCH(Rows, rows);
        QFETCH(Aligns, aligns);
        MarkdownTable::Table table;
        // A leftover row shows whether read replaces the rows or appends to them.
        table.rows = {{"stale"}};
        QCOMPARE(MarkdownTable::read(lines, first, &table), used);
        QCOMPARE(table.rows, rows);
        QCOMPARE(table.aligns, aligns);
    }

    void notATable_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("first");
        QTest::newRow("one line") << QStringList{"|a|b|"} << 0;
        // The header would be the last line, which leaves no line for the separator.
        QTest::newRow("index at the last line") << QStringList{"|a|", "|-|"} << 1;
        QTest::newRow("index past the end") << QStringList{"|a|", "|-|"} << 5;
        QTest::newRow("header without bar") << QStringList{"a b", "|-|"} << 0;
        QTest::newRow("no separator") << QStringList{"|a|b|", "|1|2|"} << 0;
        QTest::newRow("separator narrower") << QStringList{"|a|b|", "|-|"} << 0;
        QTest::newRow("separator wider") << QStringList{"|a|", "|-|-|"} << 0;
        QTest::newRow("separator with letter") << QStringList{"|a|b|", "|-|x|"} << 0;
        QTest::newRow("separator with colon inside") << QStringList{"|a|", "|-:-|"} << 0;
        // Header and separator both have three cells, so the widths agree and the empty cell alone
        // is the reason to refuse.
        QTest::newRow("separator with empty cell") << QStringList{"|a|b|c|", "|-||-|"} << 0;
        QTest::newRow("a bar in prose") << QStringList{"this | that", "and more"} << 0;
    }

    void notATable()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, first);
        MarkdownTable::Table table;
        // Known contents reveal a read that fills the record before it has found out that there is
        // no table.
        table.rows = {{"kept"}};
        table.aligns = {Qt::AlignRight};
        QCOMPARE(MarkdownTable::read(lines, first, &table), 0);
        QCOMPARE(table.rows, Rows{{"kept"}});
        QCOMPARE(table.aligns, Aligns{Qt::AlignRight});
    }

    // Without a record to fill nothing is read: a count would claim a table
    // that no one received.
    void nullRecordReadsNothing()
    {
        // The same lines give 3 in the read test, so the null pointer is the reason for the 0.
        const QStringList lines{"| Name | Qty |", "|:-----|----:|", "| tea | 2 |"};
        QCOMPARE(MarkdownTable::read(lines, 0, nullptr), 0);
    }
};

QUILLOR_TEST_MAIN(TestMarkdownTable)
#include "tst_markdowntable.moc"
