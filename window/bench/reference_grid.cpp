/*
 * Builds a table widget for one reference table and sizes it from the measured width of its texts.
 * Creation sets the fixed behaviour once, gives the grid its starting geometry and hands over to
 * the fill. The fill measures each column, resizes columns and grid, then replaces the items, so
 * it can run again on the same grid after a language change. A private delegate draws the cells
 * with the same left offset that the measuring adds, which keeps measured and painted widths in
 * step.
 */
#include "window/bench/reference_grid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

namespace zelmar {
namespace {

// A row section takes both values, 16 + 1 = 17 pixels, so ten rows need 170 pixels plus the frame.
constexpr int kRowHeight = 16;
constexpr int kGridLine = 1;
// Texts start two pixels into their cell; their leading blanks are part of
// the tables and must show.
constexpr int kTextOffset = 2;

// Paints the whole cell itself instead of leaving it to the style, so no style margin shifts the
// text away from the offset that ColumnInterior counts on.
class ReferenceCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QPalette& palette = option.palette;
        const bool heading = index.row() == 0;
        // Row 0 keeps its heading colours even if the view reports it as selected.
        const bool selected = !heading && (option.state & QStyle::State_Selected);
        QColor background = palette.color(heading ? QPalette::Button : QPalette::Base);
        QColor text = palette.color(heading ? QPalette::ButtonText : QPalette::Text);
        if (selected) {
            background = palette.color(QPalette::Highlight);
            text = palette.color(QPalette::HighlightedText);
        }
        painter->save();
        // Clip, pen and font belong to the painter shared by the cells of the view; the save and
        // restore around them keep one cell's settings out of the next.
        painter->setClipRect(option.rect);
        painter->fillRect(option.rect, background);
        painter->setPen(text);
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(kTextOffset, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

QString CellText(const ReferenceTable& table, int row, int column) {
    const std::string_view cell = table.Cell(row, column);
    // The view need not end in a zero byte, but translate reads a C string; the QByteArray copy
    // supplies the terminator and lives until the call returns.
    return QCoreApplication::translate("ReferenceTables", QByteArray(cell.data(), static_cast<qsizetype>(cell.size())));
}

// The table's own width is the minimum and the widest text, heading included, can raise it: a
// width of 40 with a text 45 pixels long gives 2 + 45 = 47.
int ColumnInterior(const ReferenceTable& table, int column, const QFontMetrics& metrics) {
    int width = table.ColumnWidths[static_cast<std::size_t>(column)];
    for (int row = 0; row < table.Rows; ++row) {
        width = std::max(width, kTextOffset + metrics.horizontalAdvance(CellText(table, row, column)));
    }
    return width;
}

}  // namespace

QTableWidget* CreateReferenceGrid(QWidget* parent, const ReferenceTable& table, const Place& place) {
    auto* grid = new QTableWidget(table.Rows, table.Columns, parent);
    // The view does not take ownership of a delegate; the grid as its parent is what deletes it.
    grid->setItemDelegate(new ReferenceCellDelegate(grid));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);

    QHeaderView* rows = grid->verticalHeader();
    // The default minimum follows the font and could exceed 17 pixels, so it is lowered before the
    // row height is set.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kRowHeight + kGridLine);
    QHeaderView* columns = grid->horizontalHeader();
    columns->setMinimumSectionSize(1);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    // Must come before the fill, which grows the grid from its current size.
    grid->setGeometry(place.Left, place.Top, place.Width, place.Height);
    FillReferenceGrid(*grid, table);
    return grid;
}

// The grid grows to hold a wider text; it never shrinks below its place.
void FillReferenceGrid(QTableWidget& grid, const ReferenceTable& table) {
    const QFontMetrics metrics(grid.font());
    int contentWidth = 0;
    for (int column = 0; column < table.Columns; ++column) {
        const int section = ColumnInterior(table, column, metrics) + kGridLine;
        grid.horizontalHeader()->resizeSection(column, section);
        contentWidth += section;
    }
    const int frame = 2 * grid.frameWidth();
    const int contentHeight = table.Rows * (kRowHeight + kGridLine);
    // The current size is the lower bound, so a refill with shorter texts narrows the columns but
    // not the grid. With a width of 205, contents of 210 and a frame of 2 in total, the grid
    // becomes 212 wide.
    grid.resize(std::max(grid.width(), contentWidth + frame), std::max(grid.height(), contentHeight + frame));
    for (int row = 0; row < table.Rows; ++row) {
        for (int column = 0; column < table.Columns; ++column) {
            auto* item = new QTableWidgetItem(CellText(table, row, column));
            // The heading row is fixed: it cannot be selected.
            item->setFlags(row == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The grid takes ownership of the item and deletes the one it replaces, so refilling
            // does not pile up items.
            grid.setItem(row, column, item);
        }
    }
}

}  // namespace zelmar
