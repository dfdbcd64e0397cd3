// Any bytes in every field of the bench, run for many cycles, stay inside the
// bench's own memory and keep the values the core computes within their widths;
// a state whose PC, SP and stack are in range stays in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/bench_state.h"
#include "core/cycle.h"
#include "core/listing.h"

namespace {

// The ranges a cycle keeps by itself once the state is inside them.
bool InRange(const zelmar::BenchState& state) {
    if (state.PC > 15 || state.SP > 3) return false;
    for (const std::uint8_t entry : state.Stack) {
        if (entry > 15) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zelmar::BenchState state;
    std::uint8_t bytes[sizeof(zelmar::BenchState)] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    std::memcpy(&state, bytes, sizeof bytes);
    const zelmar::ProgramMemory program = state.Program;

    for (int cycle = 0; cycle < 64; ++cycle) {
        const std::uint8_t row = state.PC & 15;
        const std::uint8_t flagsHigh = state.Flags & 0xC0;
        const std::uint8_t stRegBefore = state.StReg;
        const bool inRange = InRange(state);
        zelmar::StepCycle(state);
        const zelmar::MicroWord& word = program[row];
        const int destination = word.DestM1 & 7;
        if (state.PC != state.VU1Out) std::abort();
        if ((state.Flags & 0xC0) != flagsHigh) std::abort();
        if (inRange && !InRange(state)) std::abort();
        if (state.StReg != stRegBefore && state.StReg != (state.Flags & 15)) std::abort();
        if (state.PQ > 15 && destination == 0) std::abort();
        if (state.RON[word.B & 15] > 15 && destination >= 2) std::abort();
        if (state.VS1Out > 15 && destination != 2) std::abort();
    }
    if (!(state.Program == program)) std::abort();
    for (std::uint8_t row = 0; row < zelmar::kProgramRows; ++row) {
        if (zelmar::CountCharacters(zelmar::DecodeMicroWord(state.Program, row)) > 59) std::abort();
    }
    return 0;
}
