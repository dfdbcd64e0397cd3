// Grading on one core and on all, side by side: a class of 1,000 programs
// against a case over 256 inputs, and --mutants over the whole course with
// both test files of every assignment. "speed-up" is the one-core time over
// the all-core time, beside the number of cores.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/mutants.h"
#include "core/parallel.h"
#include "core/registers.h"
#include "files/course_folder.h"
#include "files/program_source.h"
#include "files/test_file.h"

namespace zelmar {
namespace {

const std::string kCourse = ZELMAR_COURSE_DIR;

template <typename Work>
double WallSeconds(Work&& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Runs `work(threads)` on one thread and on every core in turn, and reports
// both times and their ratio.
template <typename Work>
void OneCoreAndAll(benchmark::State& run, Work&& work) {
    const unsigned cores = MachineCores();
    double one = 0;
    double all = 0;
    for (auto _ : run) {
        one += WallSeconds([&] { work(1u); });
        all += WallSeconds([&] { work(cores); });
    }
    const double turns = static_cast<double>(run.iterations());
    run.counters["one core s"] = one / turns;
    run.counters["all cores s"] = all / turns;
    run.counters["cores"] = cores;
    run.counters["speed-up"] = one / all;
}

// A class: the single-field changes of assignment 5's solution, right and
// wrong, the first 1,000, against every RON1 and RON2 compared with the
// solution.
void BM_GradeAClassOverAllInputs(benchmark::State& run) {
    const std::string folder = kCourse + "/05-shift-and-add-multiply";
    const ProgramMemory solution = ReadProgram(folder + "/" + std::string(kSolutionFileName));
    TestCase every;
    every.Name = "every input";
    every.UntilStop = true;
    every.Cycles = 300;
    for (const char* name : {"RON1", "RON2"}) {
        RangedRegister range{*RegisterIndex(name), {}};
        for (unsigned v = 0; v < 16; ++v) range.Values.push_back(static_cast<std::uint8_t>(v));
        every.ForAll.push_back(range);
    }
    every.Reference = solution;
    every.Compare = {*RegisterIndex("RON0")};
    const PreparedCase prepared = PrepareCase(every);
    std::vector<ProgramMemory> programs;
    for (const Mutation& change : MutationsOf(solution, 0xFFFF)) {
        if (programs.size() == 1000) break;
        programs.push_back(Mutated(solution, change));
    }
    std::vector<char> passed(programs.size());
    OneCoreAndAll(run, [&](unsigned threads) {
        ForEachIndex(programs.size(), threads,
                     [&](std::size_t i) { passed[i] = RunCase(programs[i], prepared).Passed() ? 1 : 0; });
        benchmark::DoNotOptimize(passed.data());
    });
}
BENCHMARK(BM_GradeAClassOverAllInputs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MutantsOverTheCourse(benchmark::State& run) {
    struct Measured {
        TestSuite Tests;
        ProgramMemory Solution;
    };
    std::vector<Measured> course;
    for (const std::string& name : AssignmentFolders(kCourse)) {
        const std::string folder = kCourse + "/" + name + "/";
        const ProgramMemory solution = ReadProgram(folder + std::string(kSolutionFileName));
        for (const std::string_view tests : {kPublicTestsFileName, kGradingTestsFileName}) {
            course.push_back({ReadTestFile(folder + std::string(tests)), solution});
        }
    }
    OneCoreAndAll(run, [&](unsigned threads) {
        std::size_t wrong = 0;
        for (const Measured& each : course)
            wrong += MeasureTests(each.Tests, each.Solution, threads).FalsePasses.size();
        benchmark::DoNotOptimize(wrong);
    });
}
BENCHMARK(BM_MutantsOverTheCourse)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zelmar
