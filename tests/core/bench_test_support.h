#pragma once

#include <ostream>

#include "core/bench_state.h"

namespace zelmar {

// A reset bench whose row `row` holds `word` and runs in the next cycle.
inline BenchState BenchAtRow(const MicroWord& word, std::uint8_t row = 0) {
    BenchState state;
    ResetBench(state);
    state.Program[row & 15] = word;
    state.PC = row;
    return state;
}

// Readable failure output for whole-state comparisons.
inline void PrintTo(const MicroWord& word, std::ostream* out) {
    for (int field = 0; field < kFieldsPerRow; ++field) {
        *out << (field ? "," : "") << int{FieldAt(word, field)};
    }
}

inline void PrintTo(const BenchState& state, std::ostream* out) {
    *out << "{PC " << int{state.PC} << ", SP " << int{state.SP} << ", PQ " << int{state.PQ}
         << ", Flags " << int{state.Flags} << ", StReg " << int{state.StReg} << ", VS1Out "
         << int{state.VS1Out} << ", VU1Out " << int{state.VU1Out} << ", Stack";
    for (auto entry : state.Stack) *out << ' ' << int{entry};
    *out << ", RON";
    for (auto value : state.RON) *out << ' ' << int{value};
    *out << ", row " << int{state.PC & 15} << ": ";
    PrintTo(CurrentWord(state), out);
    *out << '}';
}

}  // namespace zelmar
