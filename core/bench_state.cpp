#include "core/bench_state.h"

namespace zelmar {

std::uint8_t& FieldAt(MicroWord& word, int field) {
    switch (field & 7) {
        case 0: return word.D;
        case 1: return word.B;
        case 2: return word.A;
        case 3: return word.FuncCO;
        case 4: return word.SrcM0;
        case 5: return word.DestM1;
        case 6: return word.CA;
        default: return word.AR;
    }
}

std::uint8_t FieldAt(const MicroWord& word, int field) {
    return FieldAt(const_cast<MicroWord&>(word), field);
}

void ResetBench(BenchState& state) {
    state.Program.fill(kDefaultWord);
    ClearRegisters(state);
}

void ClearRegisters(BenchState& state) {
    const ProgramMemory program = state.Program;
    state = BenchState{};
    state.Program = program;
}

}  // namespace zelmar
