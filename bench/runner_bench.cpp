// zelmar-run's way of running --steps N: RunCyclesSkippingLoops. Beside a
// plain RunCycles on a count that never repeats, what the repeat search
// costs; and the time of --steps 1000000000, output included, on every
// example and on core_bench's programs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/counter_program.h"
#include "bench/random_program.h"
#include "bench/thread_time.h"
#include "cli/runner.h"
#include "core/run_cycles.h"

namespace zelmar {
namespace {

template <typename Run>
double SecondsOf(Run&& run) {
    const double begin = ThreadSeconds();
    run();
    return ThreadSeconds() - begin;
}

// Turns of ten million cycles each from the same start, the two ways in
// turn first; "ratio" is the time with the repeat search over the time
// without it.
void BM_CounterWithAndWithoutRepeatSearch(benchmark::State& run) {
    constexpr std::uint64_t kTurn = 10'000'000;
    const BenchState start = WideCounterBench();
    double plainSeconds = 0;
    double searchSeconds = 0;
    bool plainFirst = true;
    for (auto _ : run) {
        BenchState plain = start;
        BenchState searched = start;
        const auto runPlain = [&] {
            plainSeconds += SecondsOf([&] { RunCycles(plain, kTurn); });
            benchmark::DoNotOptimize(plain);
        };
        const auto runSearching = [&] {
            searchSeconds += SecondsOf([&] { RunCyclesSkippingLoops(searched, kTurn); });
            benchmark::DoNotOptimize(searched);
        };
        if (plainFirst) {
            runPlain();
            runSearching();
        } else {
            runSearching();
            runPlain();
        }
        plainFirst = !plainFirst;
        if (plain != searched) run.SkipWithError("the two runs disagree");
    }
    const double cycles = static_cast<double>(kTurn * run.iterations());
    run.counters["plain cycles/s"] = cycles / plainSeconds;
    run.counters["searching cycles/s"] = cycles / searchSeconds;
    run.counters["ratio"] = searchSeconds / plainSeconds;
}

std::string WriteProgram(const BenchState& state, const std::string& name) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(&state.Program), kProgramBytes);
    return path.string();
}

// What `zelmar-run --steps 1000000000 PROGRAM` does, in this process.
void StepsBillion(benchmark::State& run, const std::string& program) {
    RunOptions options;
    options.steps = 1'000'000'000;
    options.stepsGiven = true;
    options.programs = {program};
    for (auto _ : run) {
        std::ostringstream out;
        std::ostringstream err;
        if (RunPrograms(options, out, err) != exit_status::Ok) run.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str());
    }
}

const bool kRegistered = [] {
    for (const char* name : {"count-and-call", "max-of-two", "multiply", "pair-shifts", "push-loop"}) {
        const std::string file = std::string(ZELMAR_EXAMPLES_DIR) + "/" + name + ".rom";
        benchmark::RegisterBenchmark((std::string("StepsBillion/") + name).c_str(), StepsBillion, file)
            ->Unit(benchmark::kMillisecond);
    }
    for (const unsigned limit : {16u, 256u}) {
        const std::string name = "core_bench_fields_below_" + std::to_string(limit);
        const std::string file = WriteProgram(RandomProgram(limit), "zelmar_" + name + ".rom");
        benchmark::RegisterBenchmark(("StepsBillion/" + name).c_str(), StepsBillion, file)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

BENCHMARK(BM_CounterWithAndWithoutRepeatSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelmar
