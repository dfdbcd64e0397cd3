// One cycle's picture of the bench, as the window's panel redraws it on
// every step (the aim: within 1 ms), beside the one-line explanation of the
// same cycle that the status bar shows, and beside the page's own work on
// it: reading the new picture and finding the edits from the last.
#include <benchmark/benchmark.h>

#include "bench/counter_program.h"
#include "core/bench_run.h"
#include "session/picture/datapath_svg.h"
#include "session/picture/markup_edits.h"
#include "session/run/run_words.h"

namespace zelmar {
namespace {

BenchRun RunOfFiveCycles() {
    BenchRun run(CounterBench());
    run.Run(5);
    return run;
}

void BM_DatapathSvg(benchmark::State& state) {
    const BenchRun run = RunOfFiveCycles();
    const DatapathOptions options{state.range(0) == 0 ? DatapathLevel::Simple : DatapathLevel::Detailed,
                                  DatapathPalette::Light, Language::English};
    std::string svg;
    for (auto _ : state) {
        WriteDatapathSvg(svg, run.Current(), &*run.LastCycle(), options);
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["bytes"] = static_cast<double>(svg.size());
}
BENCHMARK(BM_DatapathSvg)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ExplanationOfTheSameCycle(benchmark::State& state) {
    const BenchRun run = RunOfFiveCycles();
    const BenchState before = run.StateAt(run.Cycle() - 1);
    for (auto _ : state) {
        std::string line = ExplainCycleIn(Language::English, before, run.Current());
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(BM_ExplanationOfTheSameCycle)->Unit(benchmark::kMicrosecond);

void BM_EditsOfAStepsPicture(benchmark::State& state) {
    BenchRun run = RunOfFiveCycles();
    const DatapathOptions options{state.range(0) == 0 ? DatapathLevel::Simple : DatapathLevel::Detailed,
                                  DatapathPalette::Light, Language::English};
    const MarkupTree shown(DatapathSvg(run, options));
    run.Step();
    const std::string next = DatapathSvg(run, options);
    std::size_t edits = 0;
    for (auto _ : state) {
        const MarkupTree wanted(next);
        edits = MarkupEdits(shown, wanted).size();
        benchmark::DoNotOptimize(edits);
    }
    state.counters["edits"] = static_cast<double>(edits);
}
BENCHMARK(BM_EditsOfAStepsPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelmar
