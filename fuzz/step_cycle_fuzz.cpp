// Any bytes in every field of the bench, run for many cycles, stay inside the
// bench's own memory and keep the values the core computes within their widths.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/bench_state.h"
#include "core/cycle.h"
#include "core/listing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zelmar::BenchState state;
    std::uint8_t bytes[sizeof(zelmar::BenchState)] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    std::memcpy(&state, bytes, sizeof bytes);
    const zelmar::ProgramMemory program = state.Program;

    for (int cycle = 0; cycle < 64; ++cycle) {
        const std::uint8_t row = state.PC & 15;
        const std::uint8_t flagsHigh = state.Flags & 0xC0;
        const std::uint8_t spBefore = state.SP;
        zelmar::StepCycle(state);
        const zelmar::MicroWord& word = program[row];
        if (state.PC != state.VU1Out) std::abort();
        if ((state.Flags & 0xC0) != flagsHigh) std::abort();
        if (spBefore <= 3 && state.SP > 3) std::abort();
        if (state.PQ > 15 && (word.DestM1 & 7) == 0) std::abort();
        if (state.RON[word.B & 15] > 15 && (word.DestM1 & 7) >= 2) std::abort();
    }
    if (!(state.Program == program)) std::abort();
    for (std::uint8_t row = 0; row < zelmar::kProgramRows; ++row) {
        if (zelmar::CountCharacters(zelmar::DecodeMicroWord(state.Program, row)) > 59) std::abort();
    }
    return 0;
}
