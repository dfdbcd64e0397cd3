#pragma once

#include <cstdint>

#include "core/bench_state.h"

namespace zelmar {

struct Operands {
    std::uint8_t R = 0;
    std::uint8_t S = 0;
};

// The two 4-bit operands of the current row's operand source.
Operands SelectOperands(const BenchState& state);

// Returns the 4-bit result F of the current row's function and sets the
// flags of this operation.
std::uint8_t ComputeAluResult(BenchState& state, std::uint8_t r, std::uint8_t s);

}  // namespace zelmar
