#pragma once

#include "core/bench_state.h"
#include "session/bench/screen.h"

namespace zelmar {

class BenchFrame;

// The program the boxes show, to save, export, report or check, as the
// bench reads it; a box that holds no number stops the command there.
ProgramMemory ProgramOnScreen(BenchFrame& frame, const Screen& screen);

}  // namespace zelmar
