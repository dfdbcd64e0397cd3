// Cycles a second of the core's own loop, RunCycles, on a counter that
// does not repeat: built natively and with emscripten alike, so that
// bench/build_speed.sh can run them side by side.
//   cycles_per_second [SECONDS]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bench/counter_program.h"
#include "core/run_cycles.h"

// Called through a pointer, as the page's API calls the core: otherwise the
// linker inlines the whole run into main, and a WebAssembly engine that
// optimises a function only for its next call would time its baseline code.
using RunSlice = void (*)(const zelmar::DecodedProgram&, zelmar::BenchState&, std::uint64_t);
RunSlice volatile runSlice = zelmar::RunCycles;

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 1.0;
    zelmar::BenchState state = zelmar::CounterBench();
    const zelmar::DecodedProgram decoded = zelmar::DecodeProgram(state.Program);
    constexpr std::uint64_t kSlice = 1'000'000;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::uint64_t cycles = 0;
    double elapsed = 0;
    do {
        runSlice(decoded, state, kSlice);
        cycles += kSlice;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < seconds);
    // The registers, so that no compiler drops the loop.
    std::printf("%.0f cycles/s (RON0 %u)\n", static_cast<double>(cycles) / elapsed, unsigned{state.RON[0]});
}
