#pragma once

#include <QString>

#include "window/bench/window_layout.h"

namespace zelmar {

// The names a screen reader announces for the bench's controls: "Строка 3,
// поле CA", "РОН 5", "Стек, ячейка 2", a table by what it lists. What a box
// shows beyond its value (row markers, changes) is in its description,
// which the window keeps up to date.
void NameControlsForScreenReaders(const BenchControls& controls);

// A program box's description: its row's marker and whether its value is
// beyond the field.
QString ProgramBoxDescription(bool executedRow, bool nextRow, bool beyondRange);

}  // namespace zelmar
