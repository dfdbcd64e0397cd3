#include <benchmark/benchmark.h>

#include <time.h>

#include <bitset>
#include <random>

#include "core/bench_state.h"
#include "core/cycle.h"
#include "core/listing.h"
#include "core/run_cycles.h"

namespace zelmar {
namespace {

bool VisitsEveryRow(BenchState state) {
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
BenchState RandomProgram(unsigned limit) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<unsigned> field(0, limit - 1);
    for (;;) {
        BenchState state;
        ResetBench(state);
        for (int k = 0; k < kProgramBytes; ++k) ProgramByte(state.Program, k) = static_cast<std::uint8_t>(field(random));
        for (int row = 0; row < kProgramRows; ++row) {
            MicroWord& word = state.Program[row];
            word.AR = static_cast<std::uint8_t>((word.AR & 0xF0) | ((row + 1) & 15));
        }
        if (VisitsEveryRow(state)) return state;
    }
}

void StepCycles(benchmark::State& run, unsigned limit) {
    BenchState state = RandomProgram(limit);
    for (auto _ : run) {
        StepCycle(state);
        benchmark::DoNotOptimize(state);
    }
    run.counters["cycles/s"] = benchmark::Counter(static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}

void BM_StepCycle(benchmark::State& run) { StepCycles(run, 16); }
void BM_StepCycleAnyBytes(benchmark::State& run) { StepCycles(run, 256); }

// The processor time of this thread: other work on the machine counts less
// than in wall time.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// RunCycles beside StepCycle on the same program, in turns of a million
// cycles each, so that both see the same machine; "ratio" is how many times
// as many cycles a second RunCycles executes.
void RunCyclesBesideStepCycle(benchmark::State& run, unsigned limit) {
    constexpr std::uint64_t kTurn = 1'000'000;
    BenchState stepped = RandomProgram(limit);
    BenchState bulk = stepped;
    const DecodedProgram decoded = DecodeProgram(bulk.Program);
    double stepSeconds = 0;
    double bulkSeconds = 0;
    for (auto _ : run) {
        const double start = ThreadSeconds();
        for (std::uint64_t i = 0; i < kTurn; ++i) StepCycle(stepped);
        benchmark::DoNotOptimize(stepped);
        const double middle = ThreadSeconds();
        RunCycles(decoded, bulk, kTurn);
        benchmark::DoNotOptimize(bulk);
        stepSeconds += middle - start;
        bulkSeconds += ThreadSeconds() - middle;
    }
    if (bulk != stepped) run.SkipWithError("RunCycles and StepCycle disagree");
    const double cycles = static_cast<double>(kTurn * run.iterations());
    run.counters["StepCycle cycles/s"] = cycles / stepSeconds;
    run.counters["RunCycles cycles/s"] = cycles / bulkSeconds;
    run.counters["ratio"] = stepSeconds / bulkSeconds;
}

void BM_RunCyclesBesideStepCycle(benchmark::State& run) { RunCyclesBesideStepCycle(run, 16); }
void BM_RunCyclesBesideStepCycleAnyBytes(benchmark::State& run) { RunCyclesBesideStepCycle(run, 256); }

void BM_DecodeMicroWord(benchmark::State& run) {
    const BenchState state = RandomProgram(16);
    std::uint8_t row = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(DecodeMicroWord(state.Program, row));
        row = static_cast<std::uint8_t>((row + 1) & 15);
    }
    run.counters["rows/s"] = benchmark::Counter(static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_StepCycle);
BENCHMARK(BM_StepCycleAnyBytes);
BENCHMARK(BM_RunCyclesBesideStepCycle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunCyclesBesideStepCycleAnyBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeMicroWord);

}  // namespace
}  // namespace zelmar
