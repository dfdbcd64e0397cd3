#pragma once

#include "core/bench_state.h"

namespace zelmar {

// Executes the microinstruction in row PC once: sequencer, operands, ALU
// with flags, write-back, status latch, then PC from the sequencer.
void StepCycle(BenchState& state);

}  // namespace zelmar
