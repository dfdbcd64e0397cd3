#pragma once

#include "core/bench_state.h"
#include "core/cycle_record.h"

namespace zelmar {

// Executes the microinstruction in row PC once: sequencer, operands, ALU
// with flags, write-back, status latch, then PC from the sequencer.
void StepCycle(BenchState& state);

// The same cycle, and what it did.
CycleRecord StepCycleRecorded(BenchState& state);

}  // namespace zelmar
