// The run for waveform viewers and what it covers, a million cycles of a
// counter that never repeats, beside the plain run of the same cycles:
// zelmar-run --vcd and --coverage of --steps 1000000, as ratios to the run
// they are made from.
#include <benchmark/benchmark.h>

#include "bench/counter_program.h"
#include "core/run_cycles.h"
#include "session/coverage/run_coverage.h"
#include "session/waveform/vcd_file.h"

namespace zelmar {
namespace {

constexpr std::uint64_t kMillion = 1'000'000;

void BM_PlainRunOneMillion(benchmark::State& state) {
    for (auto _ : state) {
        BenchState bench = CounterBench();
        RunCycles(bench, kMillion);
        benchmark::DoNotOptimize(bench);
    }
}

void BM_VcdOneMillion(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string vcd = FormatVcd(CounterBench(), kMillion, {"counter"});
        bytes = vcd.size();
        benchmark::DoNotOptimize(vcd.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_VcdBitsOneMillion(benchmark::State& state) {
    for (auto _ : state) {
        const std::string vcd = FormatVcd(CounterBench(), kMillion, {"counter"}, VcdForm::Bits);
        benchmark::DoNotOptimize(vcd.data());
    }
}

void BM_CoverageOneMillion(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CountCoverage(CounterBench(), kMillion));
}

BENCHMARK(BM_PlainRunOneMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VcdOneMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VcdBitsOneMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoverageOneMillion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelmar
