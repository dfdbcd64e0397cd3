#pragma once

#include "window/bench/window_layout.h"

namespace zelmar {

// Arrow keys between the input boxes, as in a table: Left and Right along a
// row in screen order (a program row reads AR … D and runs on into the next
// row), Up and Down to the row above or below, same column. Left and Right
// move the cursor inside a box's text first and leave only at its ends.
// A box entered by keyboard or mouse has its text selected, so typing
// replaces the value. The decoded-text column is output and takes no part.
void InstallBoxNavigation(const BenchControls& controls);

}  // namespace zelmar
