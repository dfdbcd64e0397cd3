#pragma once

#include <cstdint>

#include "core/bench_state.h"

namespace zelmar {

// Per-bit carry terms of an operand pair X, Y of the 4-bit slice, held as
// 4-bit masks so that forming them is two operations.
struct CarryTerms {
    std::uint8_t propagate = 0;  // bit i: Pi = Xi OR Yi, bit i propagates a carry
    std::uint8_t generate = 0;   // bit i: Gi = Xi AND Yi, bit i generates a carry

    bool P(int i) const { return (propagate >> i) & 1; }
    bool G(int i) const { return (generate >> i) & 1; }
    bool AllP() const { return propagate == 15; }
    bool AnyG() const { return generate != 0; }
};

CarryTerms FormCarryTerms(std::uint8_t x, std::uint8_t y);

// Sets or clears bits 0 to 5 of Flags from one ALU operation; bits 6 and 7
// keep what they held.
void GenerateFlags(BenchState& state, std::uint8_t function, std::uint8_t carryIn, std::uint8_t r, std::uint8_t s,
                   std::uint8_t internalResult, std::uint8_t partialSum);

}  // namespace zelmar
