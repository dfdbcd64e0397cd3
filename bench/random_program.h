#pragma once

#include <bitset>
#include <random>

#include "core/bench_state.h"
#include "core/cycle.h"

namespace zelmar {

inline bool VisitsEveryRow(BenchState state) {
    for (int cycle = 0; cycle < 1000; ++cycle) StepCycle(state);
    std::bitset<kProgramRows> visited;
    for (int cycle = 0; cycle < 4096; ++cycle) {
        visited.set(state.PC & 15);
        StepCycle(state);
    }
    return visited.all();
}

// Sixteen rows of random fields, each below `limit` (16: what the reference
// tables offer; 256: any byte a file can hold). Left alone, a random program
// soon settles on a row that jumps to itself, and the benchmark would time
// that one row. So every jump address names the next row (taken or not, a
// jump moves on), and programs are drawn until one keeps visiting every row.
inline BenchState RandomProgram(unsigned limit) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<unsigned> field(0, limit - 1);
    for (;;) {
        BenchState state;
        ResetBench(state);
        for (int k = 0; k < kProgramBytes; ++k)
            ProgramByte(state.Program, k) = static_cast<std::uint8_t>(field(random));
        for (int row = 0; row < kProgramRows; ++row) {
            MicroWord& word = state.Program[row];
            word.AR = static_cast<std::uint8_t>((word.AR & 0xF0) | ((row + 1) & 15));
        }
        if (VisitsEveryRow(state)) return state;
    }
}

}  // namespace zelmar
