/*
 * Reaches the fields of a microinstruction by index, and resets a bench with or without its
 * program.
 */
#include "core/bench_state.h"

namespace zelmar {

std::uint8_t& FieldAt(MicroWord& word, int index) {
    switch (index & 7) {
        case field::D: return word.D;
        case field::B: return word.B;
        case field::A: return word.A;
        case field::FuncCO: return word.FuncCO;
        case field::SrcM0: return word.SrcM0;
        case field::DestM1: return word.DestM1;
        case field::CA: return word.CA;
        default: return word.AR;
    }
}

// The cast only shares the switch above; the byte comes back by value, so the word is never
// written.
std::uint8_t FieldAt(const MicroWord& word, int index) { return FieldAt(const_cast<MicroWord&>(word), index); }

void ResetBench(BenchState& state) {
    state.Program.fill(kDefaultWord);
    ClearRegisters(state);
}

void ClearRegisters(BenchState& state) {
    // Copied out first, because the assignment below clears the program too.
    const ProgramMemory program = state.Program;
    state = BenchState{};
    state.Program = program;
}

}  // namespace zelmar
