#pragma once

#include "core/bench_state.h"

namespace zelmar {

// A program whose state does not repeat for about fifty million cycles: a
// six-digit counter in RON0 … RON5, one digit a row triple. Row 3i adds 1 to
// RON i and latches the carry; row 3i + 1 jumps to the next digit on a carry;
// row 3i + 2 goes back to row 0. Row 15 adds 1 to RON5 and goes back to 0.
inline BenchState CounterBench() {
    BenchState state;
    ResetBench(state);
    for (std::uint8_t digit = 0; digit < 5; ++digit) {
        const std::uint8_t row = static_cast<std::uint8_t>(3 * digit);
        state.Program[row] = {1, digit, digit, 0, 5, 3, 2, 0};                                // RON[digit] += 1; Jnxt
        state.Program[row + 1] = {0, 0, 0, 4, 7, 1, 15, static_cast<std::uint8_t>(row + 3)};  // Jc4
        state.Program[row + 2] = {0, 0, 0, 4, 7, 1, 1, 0};                                    // Jmp 0
    }
    state.Program[15] = {1, 5, 5, 0, 5, 3, 3, 0};  // RON5 += 1; Jadr
    return state;
}

// A program whose state never comes back within ten billion cycles: a
// 32-bit counter, eight four-bit digits in RON0 … RON7, two rows a digit.
// Row 2i adds 1 to RON i and latches; row 2i + 1 jumps back to row 0
// unless the digit wrapped to 0, else goes on to the next digit.
inline BenchState WideCounterBench() {
    BenchState state;
    ResetBench(state);
    for (std::uint8_t digit = 0; digit < 8; ++digit) {
        state.Program[2 * digit] = {1, digit, digit, 0, 5, 3, 2, 0};  // RON[digit] += 1; Jnxt
        state.Program[2 * digit + 1] = {0, 0, 0, 4, 7, 1, 0, 0};      // Jnz 0
    }
    return state;
}

}  // namespace zelmar
