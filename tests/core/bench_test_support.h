#pragma once

#include <ostream>
#include <random>

#include "core/bench_state.h"
#include "core/registers.h"

namespace zelmar {

// A reset bench whose row `row` holds `word` and runs in the next cycle.
inline BenchState BenchAtRow(const MicroWord& word, std::uint8_t row = 0) {
    BenchState state;
    ResetBench(state);
    state.Program[row & 15] = word;
    state.PC = row;
    return state;
}

// Any bytes: programs, registers, PC and SP out of range included.
inline BenchState RandomBench(std::mt19937& random) {
    std::uniform_int_distribution<int> byte(0, 255);
    BenchState state;
    for (int k = 0; k < kProgramBytes; ++k) ProgramByte(state.Program, k) = static_cast<std::uint8_t>(byte(random));
    for (int i = 0; i < kNamedRegisters; ++i) RegisterAt(state, i) = static_cast<std::uint8_t>(byte(random));
    return state;
}

// Readable failure output for whole-state comparisons.
inline void PrintTo(const MicroWord& word, std::ostream* out) {
    for (int field = 0; field < kFieldsPerRow; ++field) {
        *out << (field ? "," : "") << int{FieldAt(word, field)};
    }
}

inline void PrintTo(const BenchState& state, std::ostream* out) {
    *out << "{PC " << int{state.PC} << ", SP " << int{state.SP} << ", PQ " << int{state.PQ} << ", Flags "
         << int{state.Flags} << ", StReg " << int{state.StReg} << ", VS1Out " << int{state.VS1Out} << ", VU1Out "
         << int{state.VU1Out} << ", Stack";
    for (auto entry : state.Stack) *out << ' ' << int{entry};
    *out << ", RON";
    for (auto value : state.RON) *out << ' ' << int{value};
    *out << ", row " << int{state.PC & 15} << ": ";
    PrintTo(CurrentWord(state), out);
    *out << '}';
}

}  // namespace zelmar
