// The timing diagram beside the datapath picture: one diagram of 16
// signals over 1,000 cycles (the aim: within 5 ms), the span the panel
// redraws on every step while F7 is held (a window's width of cycles),
// and one cycle's picture of the bench, which the panel beside it redraws
// as often. Compare the times side by side; their ratio is what counts.
#include <benchmark/benchmark.h>

#include "bench/counter_program.h"
#include "core/bench_run.h"
#include "session/picture/datapath_svg.h"
#include "session/timing/timing_diagram.h"
#include "session/timing/timing_signals.h"

namespace zelmar {
namespace {

BenchRun RunOf(std::uint64_t cycles) {
    BenchRun run(CounterBench());
    run.Run(cycles);
    return run;
}

// Sixteen signals of each kind: registers, levels and the row's fields.
std::vector<int> SixteenSignals() {
    std::vector<int> signals;
    for (const char* id : {"pc", "row", "sp", "pq", "ron0", "ron1", "ron2", "ron3", "stack0", "flags-z", "flags-c4",
                           "streg-z", "streg-c4", "field-ca", "field-ar", "field-funcco"}) {
        signals.push_back(TimingSignalIndex(id));
    }
    return signals;
}

void BM_TimingSvg(benchmark::State& state) {
    const auto cycles = static_cast<std::uint64_t>(state.range(0));
    BenchRun run = RunOf(cycles + 5000);
    run.GoTo(run.Furthest() - cycles / 2);
    TimingOptions options;
    options.Signals = SixteenSignals();
    options.First = run.Furthest() - cycles + 1;
    options.Count = cycles;
    options.CellWidth = cycles > 100 ? 8 : 24;
    TimingMarks marks;
    marks.Breakpoints = 1u << 3;
    std::string svg;
    for (auto _ : state) {
        WriteTimingSvg(svg, run, marks, options);
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["bytes"] = static_cast<double>(svg.size());
}
BENCHMARK(BM_TimingSvg)->Arg(1000)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_DatapathSvgBeside(benchmark::State& state) {
    const BenchRun run = RunOf(5);
    std::string svg;
    for (auto _ : state) {
        WriteDatapathSvg(svg, run, {});
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["bytes"] = static_cast<double>(svg.size());
}
BENCHMARK(BM_DatapathSvgBeside)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelmar
