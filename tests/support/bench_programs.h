#pragma once

// Programs and traces that several test folders share, typed from the
// bench's worked tables rather than taken from the code under test.

#include <array>
#include <cstdint>

#include "core/bench_state.h"

namespace zelmar::test {

// Sixteen default rows, as a reset bench and a new program hold them.
inline ProgramMemory DefaultProgram() {
    ProgramMemory program;
    program.fill(kDefaultWord);
    return program;
}

// The count-and-call program: counts RON[1] down from 2 with a conditional
// jump, then calls row 6, which returns to row 4, which jumps to itself.
// Rows not listed hold the default word. Fields in program byte order
// D … AR.
struct ProgramRow {
    int Row;
    std::array<int, kFieldsPerRow> Fields;
};
inline constexpr std::array<ProgramRow, 6> kCountAndCallRows{{
    {0, {2, 1, 0, 3, 7, 3, 2, 0}},  // RON[1] := D OR 0; "Jnxt"
    {1, {0, 1, 0, 1, 3, 3, 2, 0}},  // RON[1] := RON[1] - 0 - 1 + 0; "Jnxt"
    {2, {0, 0, 0, 4, 7, 1, 0, 1}},  // "Jnz AR" to 1
    {3, {0, 0, 0, 4, 7, 1, 5, 6}},  // "Call AR" to 6
    {4, {0, 0, 0, 4, 7, 1, 1, 4}},  // "Jmp AR" to 4
    {6, {0, 0, 0, 4, 7, 1, 6, 0}},  // "Ret"
}};

inline ProgramMemory CountAndCallProgram() {
    ProgramMemory program = DefaultProgram();
    for (const ProgramRow& row : kCountAndCallRows) {
        for (int field = 0; field < kFieldsPerRow; ++field) {
            FieldAt(program[static_cast<std::size_t>(row.Row)], field) =
                static_cast<std::uint8_t>(row.Fields[static_cast<std::size_t>(field)]);
        }
    }
    return program;
}

// A reset bench holding the count-and-call program.
inline BenchState CountAndCallBench() {
    BenchState state;
    ResetBench(state);
    state.Program = CountAndCallProgram();
    return state;
}

// The count-and-call program's state after each cycle from a reset bench:
// the row it executed and the values that move.
struct CountAndCallStep {
    int ExecutedRow;
    int RON1;
    int Flags;
    int StReg;
    int VS1Out;
    int SP;
    int Stack0;
    int PC;
};
inline constexpr std::array<CountAndCallStep, 8> kCountAndCallTrace{{
    {0, 2, 12, 12, 2, 0, 0, 1},  // load 2; latch
    {1, 1, 8, 8, 1, 0, 0, 2},    // 2 - 1; latch
    {2, 1, 33, 8, 0, 0, 0, 1},   // Z clear in StReg: back to 1; no latch
    {1, 0, 9, 9, 0, 0, 0, 2},    // 1 - 1; latch
    {2, 0, 33, 9, 0, 0, 0, 3},   // Z set in StReg: no jump; no latch
    {3, 0, 33, 1, 0, 1, 4, 6},   // push 4, jump to 6; latch
    {6, 0, 33, 1, 0, 0, 4, 4},   // pop 4; the entry still shows it
    {4, 0, 33, 1, 0, 0, 4, 4},   // jump to itself
}};

// The sequencer commands that latch the flags into StReg: the
// unconditional ones, 1, 2, 3, 5, 6, 7, 9 and 10.
constexpr bool CommandLatches(int command) { return (0b0000'0110'1110'1110 >> (command & 15)) & 1; }

}  // namespace zelmar::test
