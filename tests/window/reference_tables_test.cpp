// The four code tables: every cell, the look-alike letters, and grids that
// show everything, read-only.
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

using Table = std::vector<QStringList>;

// Row 0 is the heading. The leading spaces are part of the expected text. The last two columns
// give the code as a number and the same plus 8: 101 is 5, then 13.
const Table kFunctions{
    {"I3-5", "Функция АЛУ(F)", "C0=0", "C0=1"},  {"000", " R + S + CO", "    0", "    8"},
    {"001", " S - R -1 + CO", "    1", "    9"}, {"010", " R - S -1 + CO", "    2", "  10"},
    {"011", " R v S", "    3", "  11"},          {"100", " R * S", "    4", "  12"},
    {"101", "/R * S", "    5", "  13"},          {"110", " R(+)S", "    6", "  14"},
    {"111", "/R/(+)/S", "    7", "  15"},
};

// Two alphabets on purpose: in the Опер.R column РОН(А) is Cyrillic, in the Опер.S column POH(A)
// and POH(B) are Latin. Retyping one in the other alphabet looks the same here and fails the
// comparison.
const Table kSources{
    {"I0-2", "Опер.R", "Опер.S", "М0=0", "М0=1"}, {"000", "РОН(А)", "  PQ", "   0", "  8"},
    {"001", "РОН(А)", "POH(B)", "   1", "  9"},   {"010", "  0", "  PQ", "   2", " 10"},
    {"011", "  0", "POH(B)", "   3", " 11"},      {"100", "  0", "POH(A)", "   4", " 12"},
    {"101", "  D", "POH(A)", "   5", " 13"},      {"110", "  D", "  PQ", "   6", " 14"},
    {"111", "  D", "   0", "   7", " 15"},
};

// The M of this heading is Latin, unlike the one in kSources. The arrows are uneven, "->" in some
// cells and "-" in others, and are compared exactly as they stand.
const Table kDestinations{
    {"I6-8", "Тип загрузки", "M1=0", "M1=1"}, {"000", "  F->PQ", "   0", "    8"},
    {"001", "Нет загрузки", "   1", "    9"}, {"010", " F->POH(B)", "   2", "  10"},
    {"011", " F->POH(B)", "   3", "  11"},    {"100", "F/2->POH(B),Q/2-PQ", "   4", " 12"},
    {"101", "F/2-POH(B)", "   5", "  13"},    {"110", "2F-POH(B),2Q-PQ", "   6", "  14"},
    {"111", "2F-POH(B)", "   7", "  15"},
};

// The last column is the binary code in decimal: 1011 is 11. Padding differs from cell to cell, so
// "Jnxt" has no leading space while " Jnz" has one.
const Table kCommands{
    {"CA", "Переход", "№"},   {"0000", " Jnz", " 0"}, {"0001", " Jmp", " 1"}, {"0010", "Jnxt", " 2"},
    {"0011", "Jadr", " 3"},   {"0100", "Clnz", " 4"}, {"0101", "Call", " 5"}, {"0110", "Ret", " 6"},
    {"0111", "Jsp", " 7"},    {"1000", "Jsnz", " 8"}, {"1001", "Push", " 9"}, {"1010", "Pop", " 10"},
    {"1011", "Jsnc4", " 11"}, {"1100", "Jz", " 12"},  {"1101", "Jf3", " 13"}, {"1110", "Jovr", " 14"},
    {"1111", "Jc4", " 15"},
};

// The order follows the grid numbers: grid 1 is kTables[0], grid 4 is kTables[3].
const Table* const kTables[] = {&kFunctions, &kSources, &kDestinations, &kCommands};

// Letters that look alike can be told apart by number alone, so the comparisons are made on code
// points.
QVector<uint> CodePoints(const QString& text) { return text.toUcs4(); }

}  // namespace

class ReferenceTablesTest : public QObject {
    Q_OBJECT

private slots:
    void everyCell() {
        BenchWindow bench;
        for (int number = 1; number <= 4; ++number) {
            const Table& expected = *kTables[number - 1];
            QTableWidget* grid = bench.grid(number);
            // The sizes are checked first because the loops below run to the grid's own counts and
            // index the expected table with them.
            QCOMPARE(grid->rowCount(), static_cast<int>(expected.size()));
            QCOMPARE(grid->columnCount(), static_cast<int>(expected[0].size()));
            for (int row = 0; row < grid->rowCount(); ++row) {
                for (int column = 0; column < grid->columnCount(); ++column) {
                    // QTableWidget gives a null item for a cell that was not set, so this has to
                    // come before text() is called on it.
                    QVERIFY2(grid->item(row, column) != nullptr, "empty cell");
                    QCOMPARE(grid->item(row, column)->text(), expected[static_cast<std::size_t>(row)][column]);
                }
            }
        }
    }

    void lookAlikeLetters() {
        BenchWindow bench;
        // Grids count from 1, rows and columns from 0, and row 0 is the heading: cell(2, 0, 3) is
        // the fourth heading of the second table.
        const auto cell = [&](int grid, int row, int column) { return bench.grid(grid)->item(row, column)->text(); };
        // 0x041C is the Cyrillic М; the next line expects the Latin M in the third table.
        QCOMPARE(CodePoints(cell(2, 0, 3)), (QVector<uint>{0x041C, '0', '=', '0'}));
        QCOMPARE(CodePoints(cell(3, 0, 2)), (QVector<uint>{'M', '1', '=', '0'}));
        QVERIFY(cell(2, 0, 3) != QLatin1String("M0=0"));
        QVERIFY(cell(3, 0, 2) != QStringLiteral("\u041C1=0"));
        // Even with its A made Cyrillic, the Latin "POH(A)" must differ from the Cyrillic cell,
        // since P, O and H still do.
        QVERIFY(cell(2, 1, 1) != cell(2, 5, 2).replace(u'A', QChar(0x0410)));
        QCOMPARE(CodePoints(cell(1, 0, 2)), (QVector<uint>{'C', '0', '=', '0'}));
        QCOMPARE(CodePoints(cell(2, 1, 1)), (QVector<uint>{0x0420, 0x041E, 0x041D, '(', 0x0410, ')'}));
        QCOMPARE(CodePoints(cell(2, 5, 2)), (QVector<uint>{'P', 'O', 'H', '(', 'A', ')'}));
        QCOMPARE(CodePoints(cell(3, 3, 1)), (QVector<uint>{' ', 'F', '-', '>', 'P', 'O', 'H', '(', 'B', ')'}));
        // The single character №, not an N followed by something else.
        QCOMPARE(CodePoints(cell(4, 0, 2)), QVector<uint>{0x2116});
        QVERIFY(cell(1, 1, 1).endsWith(QLatin1String("CO")));
        // The heading mixes alphabets: it starts with the Cyrillic Ф and ends with a Latin F in
        // brackets.
        QCOMPARE(CodePoints(cell(1, 0, 1)).first(), 0x0424u);
        QCOMPARE(CodePoints(cell(1, 0, 1)).last(3), (QVector<uint>{'(', 'F', ')'}));
        QCOMPARE(CodePoints(cell(2, 0, 1)).last(), uint('R'));
        QCOMPARE(cell(1, 0, 0), QStringLiteral("I3-5"));
    }

    // Every cell shows whole: 16-pixel rows with a grid line, no scroll bar,
    // and each text fits its column after the two-pixel indent.
    void everythingShowsWithoutScrolling() {
        BenchWindow bench;
        for (int number = 1; number <= 4; ++number) {
            QTableWidget* grid = bench.grid(number);
            QVERIFY(!grid->horizontalScrollBar()->isVisible());
            QVERIFY(!grid->verticalScrollBar()->isVisible());
            // The views' own headers stay hidden because the headings are ordinary cells in row 0.
            QVERIFY(!grid->horizontalHeader()->isVisible());
            QVERIFY(!grid->verticalHeader()->isVisible());
            const QFontMetrics metrics(grid->font());
            for (int row = 0; row < grid->rowCount(); ++row) {
                QCOMPARE(grid->rowHeight(row), 17);
                for (int column = 0; column < grid->columnCount(); ++column) {
                    const QRect cell = grid->visualItemRect(grid->item(row, column));
                    // Both rectangles are in viewport coordinates, so a cell cut off at an edge
                    // fails even though no scroll bar shows.
                    QVERIFY2(grid->viewport()->rect().contains(cell), qPrintable(grid->objectName()));
                    const int interior = cell.width();  // the grid line is not part of it
                    // The 2 is the indent: a cell 26 pixels wide has room for a text of up to 24.
                    QVERIFY2(2 + metrics.horizontalAdvance(grid->item(row, column)->text()) <= interior,
                             qPrintable(grid->item(row, column)->text()));
                }
            }
        }
    }

    void columnWidthsAreThoseDesignedUnlessATextNeedsMore() {
        BenchWindow bench;
        // One list for each grid and one width for each column, in pixels without the grid line.
        const std::vector<std::vector<int>> designed{
            {26, 104, 36, 32}, {26, 56, 56, 36, 32}, {26, 116, 36, 32}, {30, 46, 20}};
        for (int number = 1; number <= 4; ++number) {
            QTableWidget* grid = bench.grid(number);
            const QFontMetrics metrics(grid->font());
            for (int column = 0; column < grid->columnCount(); ++column) {
                int widest = 0;
                for (int row = 0; row < grid->rowCount(); ++row) {
                    widest = std::max(widest, metrics.horizontalAdvance(grid->item(row, column)->text()));
                }
                // The text wins where it needs more room: in a column designed for 104, a text of
                // 110 pixels asks for 112.
                const int expected = std::max(
                    designed[static_cast<std::size_t>(number - 1)][static_cast<std::size_t>(column)], 2 + widest);
                // columnWidth() includes the one-pixel grid line, so a designed 26 is reported as
                // 27.
                QCOMPARE(grid->columnWidth(column) - 1, expected);
            }
        }
    }

    void headingRowIsFixedInButtonFace() {
        BenchWindow bench;
        for (int number = 1; number <= 4; ++number) {
            QTableWidget* grid = bench.grid(number);
            const QImage image = grid->viewport()->grab().toImage();
            // Three pixels back from the column's full width also keeps clear of the grid line at
            // its right edge.
            const int x = grid->columnWidth(0) - 3;  // right of the short code texts
            const QColor heading = image.pixelColor(x, 0);
            // Rows start at y = 0, so the height of row 0 is the y of the first pixel in row 1.
            const QColor body = image.pixelColor(x, grid->rowHeight(0));
            QCOMPARE(heading, grid->palette().color(QPalette::Button));
            QCOMPARE(body, grid->palette().color(QPalette::Base));
            for (int column = 0; column < grid->columnCount(); ++column) {
                // Heading cells cannot be selected, which keeps them out of a selected range; the
                // first row below them can be.
                QVERIFY(!(grid->item(0, column)->flags() & Qt::ItemIsSelectable));
                QVERIFY(grid->item(1, column)->flags() & Qt::ItemIsSelectable);
            }
        }
    }

    void typingChangesNoCell() {
        BenchWindow bench;
        QTableWidget* grid = bench.grid(1);
        const QString before = grid->item(2, 1)->text();
        const QRect cell = grid->visualItemRect(grid->item(2, 1));
        // The click makes the cell current, so the keys that follow are aimed at it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(grid->currentRow(), 2);
        QTest::keyClicks(grid, QStringLiteral("xyz"));
        // F2 and the double click below are the usual ways to open a cell editor, tried as well as
        // plain typing.
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(grid, QStringLiteral("7"));
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(grid->item(2, 1)->text(), before);
        // Either no editor was created or it is not showing; both count as read-only.
        QVERIFY(grid->findChild<QLineEdit*>() == nullptr || !grid->findChild<QLineEdit*>()->isVisible());
    }

    void rangesCanBeSelected() {
        BenchWindow bench;
        QTableWidget* grid = bench.grid(4);
        const QPoint from = grid->visualItemRect(grid->item(1, 0)).center();
        const QPoint to = grid->visualItemRect(grid->item(3, 2)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, from);
        // Shift extends the selection from the cell clicked before: rows 1 to 3 by columns 0 to 2
        // make 9 cells.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, to);
        QCOMPARE(grid->selectedItems().size(), 9);
    }
};

ZELMAR_WINDOW_TEST(ReferenceTablesTest);

}  // namespace zelmar::test

#include "reference_tables_test.moc"
