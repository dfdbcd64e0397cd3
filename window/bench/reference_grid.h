#pragma once

#include "session/help/reference_tables.h"
#include "window/bench/place.h"

class QTableWidget;
class QWidget;

namespace zelmar {

// A read-only string grid for one reference table: its first row is a fixed
// heading in the button-face colour, rows are 16 pixels plus a grid line,
// cells can be selected but not edited, and Tab leaves the grid. The grid is
// at least `place` and grows, column by column, just enough to show every
// text of the table whole in the current font, so it never needs a scroll bar.
// It is made filled.
QTableWidget* CreateReferenceGrid(QWidget* parent, const ReferenceTable& table, const Place& place);

// Writes every cell of the grid in the interface's language, heading row
// first, each row left to right, and grows the grid to hold them.
void FillReferenceGrid(QTableWidget& grid, const ReferenceTable& table);

}  // namespace zelmar
