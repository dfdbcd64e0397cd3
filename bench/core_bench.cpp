/*
 * Measures how fast cycles execute, one at a time through StepCycle and in bulk through RunCycles,
 * and how fast single rows decode. RandomProgram builds each program before timing begins, and the
 * BM_ wrappers fix its field limit at 16 or 256. The side-by-side benchmark reads the thread clock
 * itself, because one iteration holds both ways of running.
 */
#include <benchmark/benchmark.h>

#include "bench/random_program.h"
#include "bench/thread_time.h"
#include "core/bench_state.h"
#include "core/cycle.h"
#include "core/listing.h"
#include "core/run_cycles.h"

namespace zelmar {
namespace {

void StepCycles(benchmark::State& run, unsigned limit) {
    BenchState state = RandomProgram(limit);
    for (auto _ : run) {
        StepCycle(state);
        // Makes the state count as used, so the compiler cannot drop the step.
        benchmark::DoNotOptimize(state);
    }
    run.counters["cycles/s"] = benchmark::Counter(static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}

void BM_StepCycle(benchmark::State& run) { StepCycles(run, 16); }
void BM_StepCycleAnyBytes(benchmark::State& run) { StepCycles(run, 256); }

// RunCycles beside StepCycle on the same program, in turns of a million
// cycles each, so that both see the same machine; "ratio" is how many times
// as many cycles a second RunCycles executes.
void RunCyclesBesideStepCycle(benchmark::State& run, unsigned limit) {
    constexpr std::uint64_t kTurn = 1'000'000;
    BenchState stepped = RandomProgram(limit);
    BenchState bulk = stepped;
    // Decoded once ahead of the loop, so the cost of decoding is in neither time.
    const DecodedProgram decoded = DecodeProgram(bulk.Program);
    double stepSeconds = 0;
    double bulkSeconds = 0;
    for (auto _ : run) {
        const double start = ThreadSeconds();
        for (std::uint64_t i = 0; i < kTurn; ++i) StepCycle(stepped);
        benchmark::DoNotOptimize(stepped);
        // One reading ends the first span and begins the second.
        const double middle = ThreadSeconds();
        RunCycles(decoded, bulk, kTurn);
        benchmark::DoNotOptimize(bulk);
        stepSeconds += middle - start;
        bulkSeconds += ThreadSeconds() - middle;
    }
    // Both states carry over from turn to turn, so after 3 iterations each has run 3,000,000
    // cycles and one comparison here covers them all.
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
        // Wraps within the sixteen rows: 14 gives 15, then 15 + 1 = 16 gives 0.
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
