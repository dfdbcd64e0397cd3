#pragma once

#include <array>
#include <cstdint>

#include "core/bench_state.h"

namespace zelmar {

// Per-bit carry terms of an operand pair X, Y of the 4-bit slice.
struct CarryTerms {
    std::array<bool, 4> P{};  // Pi = Xi OR Yi: bit i propagates a carry
    std::array<bool, 4> G{};  // Gi = Xi AND Yi: bit i generates a carry
    bool AllP = false;
    bool AnyG = false;
};

CarryTerms FormCarryTerms(std::uint8_t x, std::uint8_t y);

// Sets or clears bits 0 to 5 of Flags from one ALU operation; bits 6 and 7
// keep what they held.
void GenerateFlags(BenchState& state, std::uint8_t function, std::uint8_t carryIn,
                   std::uint8_t r, std::uint8_t s, std::uint8_t internalResult,
                   std::uint8_t partialSum);

}  // namespace zelmar
