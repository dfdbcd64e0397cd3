#pragma once

#include "core/bench_state.h"
#include "session/bench/screen.h"

namespace zelmar {

class BenchFrame;

// The program the boxes show, to save, export, report or check, read
// without loading it: the run on screen stays as it is. A box of any kind
// that holds no number stops the command there, as a load would, so that
// no file is written from a screen the bench could not load.
ProgramMemory ProgramOnScreen(BenchFrame& frame, const Screen& screen);

}  // namespace zelmar
