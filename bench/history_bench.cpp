// The run history: going back at cycle 1,000,000, and a run until the state
// repeats beside a plain run of the same program and length, as zelmar-run
// --steps executes it. Memory of the history is reported as a counter.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/counter_program.h"
#include "core/bench_run.h"
#include "core/long_run.h"

namespace zelmar {
namespace {

constexpr std::uint64_t kMillion = 1'000'000;
constexpr std::uint64_t kLongRun = 10'000'000;

void BM_GoToAnyCycleAtOneMillion(benchmark::State& state) {
    BenchRun run(CounterBench());
    run.Run(kMillion);
    std::mt19937_64 random(1);
    std::uniform_int_distribution<std::uint64_t> cycle(0, kMillion);
    for (auto _ : state) {
        run.GoTo(cycle(random));
        benchmark::DoNotOptimize(run.Current());
    }
}

void BM_StepBackAtOneMillion(benchmark::State& state) {
    BenchRun run(CounterBench());
    run.Run(kMillion);
    for (auto _ : state) {
        run.GoTo(run.Cycle() - 1);
        benchmark::DoNotOptimize(run.Current());
        if (run.Cycle() < kMillion / 2) run.GoTo(kMillion);
    }
}

// What zelmar-run --steps 10000000 does with the program.
void BM_PlainRunTenMillion(benchmark::State& state) {
    for (auto _ : state) {
        BenchRun run(CounterBench());
        run.Run(kLongRun);
        benchmark::DoNotOptimize(run.Current());
    }
    state.counters["cycles/s"] =
        benchmark::Counter(static_cast<double>(kLongRun * state.iterations()), benchmark::Counter::kIsRate);
}

// "Выполнить до останова" with the limit at ten million: the state never
// repeats, so every cycle is compared.
void BM_RunUntilStopTenMillion(benchmark::State& state) {
    std::size_t historyBytes = 0;
    for (auto _ : state) {
        BenchRun run(CounterBench());
        StopRule rule;
        rule.Cycles = kLongRun;
        rule.UntilRepeat = true;
        const StopResult result = RunUntilStop(run, rule);
        if (result.Reason != StopReason::Limit) state.SkipWithError("the counter repeated");
        historyBytes = run.CheckpointCount() * sizeof(BenchState);
    }
    state.counters["cycles/s"] =
        benchmark::Counter(static_cast<double>(kLongRun * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["history bytes"] = static_cast<double>(historyBytes);
}

BENCHMARK(BM_GoToAnyCycleAtOneMillion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepBackAtOneMillion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRunTenMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunUntilStopTenMillion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelmar
