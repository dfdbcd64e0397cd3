/*
 * Picks zoom steps and scales a widget's controls to them. ClientZoom records places, column
 * widths and row heights when built, and Apply works from these records, so rounding does not add
 * up over repeated zooms. Texts are measured in the current fonts, so the window's font has to be
 * set before Apply runs.
 */
#include "window/view/zoom.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "window/bench/window_layout.h"

namespace zelmar {
namespace {

// A cell's text starts two pixels in, and a grid line follows the cell.
constexpr int kCellMargins = 3;
// A button keeps a few pixels between its caption and its bevel.
constexpr int kButtonMargins = 8;

int Scaled(int length, int percent) { return static_cast<int>(std::lround(length * percent / 100.0)); }

// Sizes are scaled apart from positions, so a right edge can land a pixel off its own scaled
// value: x 10 and width 10 at 125 % become 13 and 13, ending at 26 and not 25.
QRect Scaled(const QRect& place, int percent) {
    return {Scaled(place.x(), percent), Scaled(place.y(), percent), Scaled(place.width(), percent),
            Scaled(place.height(), percent)};
}

// The width a column's texts need, in the table's font.
int TextWidth(const QTableWidget& table, int column) {
    const QFontMetrics metrics(table.font());
    int width = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (const QTableWidgetItem* item = table.item(row, column)) {
            width = std::max(width, metrics.horizontalAdvance(item->text()));
        }
    }
    return width;
}

}  // namespace

int ZoomedIn(int percent) {
    for (int step : kZoomSteps) {
        if (step > percent) return step;
    }
    return kZoomSteps.back();
}

int ZoomedOut(int percent) {
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
        if (*step < percent) return *step;
    }
    return kZoomSteps.front();
}

// On a tie min_element keeps the first, so 175 gives 150, and values outside the steps go to the
// nearest end.
int NearestZoomStep(int percent) {
    return *std::min_element(kZoomSteps.begin(), kZoomSteps.end(),
                             [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
}

int ZoomShownBy(const QWidget& widget) {
    // Both fonts need a size in points, as pointSizeF gives -1 for one set in pixels. 13.5 over 9
    // gives 150.
    const double ratio = widget.font().pointSizeF() / BenchFont().pointSizeF();
    return NearestZoomStep(static_cast<int>(std::lround(ratio * kNormalZoom)));
}

// The client must already be laid out at 100 %. Children are held by plain pointer, so they must
// live as long as Apply is called, and ones added later are not placed.
ClientZoom::ClientZoom(QWidget* client) : client_(client), size_(client->size()) {
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls_.push_back({child, child->geometry()});
        if (auto* table = qobject_cast<QTableWidget*>(child)) {
            Grid grid{table, {}, table->verticalHeader()->defaultSectionSize()};
            for (int column = 0; column < table->columnCount(); ++column) {
                grid.ColumnWidths.push_back(table->horizontalHeader()->sectionSize(column));
            }
            grids_.push_back(grid);
        }
    }
}

void ClientZoom::Apply(int percent) {
    if (percent == percent_) return;
    // Fonts are scaled from their present size, so the ratio is taken before percent_ changes:
    // from 150 to 200 it is 4/3, and 13.5 points become 18.
    const double ratio = static_cast<double>(percent) / percent_;
    // Fonts a control set for itself (bold marks, larger captions) scale by
    // themselves; the others follow the window's font.
    for (QWidget* widget : client_->findChildren<QWidget*>()) {
        if (!widget->testAttribute(Qt::WA_SetFont)) continue;
        QFont font = widget->font();
        font.setPointSizeF(font.pointSizeF() * ratio);
        widget->setFont(font);
    }
    percent_ = percent;

    for (const Grid& grid : grids_) {
        QHeaderView* rows = grid.Table->verticalHeader();
        rows->setDefaultSectionSize(
            std::max(Scaled(grid.RowHeight, percent), QFontMetrics(grid.Table->font()).height()));
        for (int column = 0; column < grid.Table->columnCount(); ++column) {
            // Columns must not be added after construction, as the index would pass the recorded
            // widths.
            const int base = grid.ColumnWidths[static_cast<std::size_t>(column)];
            const int needed = TextWidth(*grid.Table, column) + kCellMargins;
            grid.Table->horizontalHeader()->resizeSection(column, std::max(Scaled(base, percent), needed));
        }
    }

    QSize size = Scaled(QRect(QPoint(), size_), percent).size();
    // Runs after the tables' rows and columns are resized, since a table's place is widened to fit
    // their new sizes.
    for (const Control& control : controls_) {
        QRect place = Scaled(control.Place, percent);
        if (auto* label = qobject_cast<QLabel*>(control.Widget)) {
            place.setSize(place.size().expandedTo(label->sizeHint()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control.Widget)) {
            const int caption = QFontMetrics(button->font()).horizontalAdvance(button->text()) + kButtonMargins;
            place.setWidth(std::max(place.width(), caption));
        } else if (auto* table = qobject_cast<QTableWidget*>(control.Widget)) {
            const int frame = 2 * table->frameWidth();
            int width = frame;
            for (int column = 0; column < table->columnCount(); ++column) width += table->columnWidth(column);
            place.setWidth(std::max(place.width(), width));
            place.setHeight(std::max(place.height(), frame + table->rowCount() * table->rowHeight(0)));
        }
        control.Widget->setGeometry(place);
        // QRect::right() is x + width - 1, hence the added one. The client grows to hold controls
        // that their texts made larger than the zoom alone.
        size = size.expandedTo(QSize(place.right() + 1, place.bottom() + 1));
    }
    client_->setFixedSize(size);
}

}  // namespace zelmar
