#pragma once

#include <cstdint>

#include "core/bench_state.h"

namespace zelmar {

// Sets VU1Out to the next row, moves the return stack where the command of
// the current row says so, and tells whether this cycle latches StReg.
bool ComputeNextAddress(BenchState& state);

void PushStack(BenchState& state, std::uint8_t value);
std::uint8_t PopStack(BenchState& state);

}  // namespace zelmar
