#include "core/test_case.h"

#include <algorithm>

#include "core/bench_run.h"
#include "core/long_run.h"
#include "core/registers.h"

namespace zelmar {
namespace {

std::optional<CheckFailure> Compare(const BenchState& state, const Check& check, std::uint64_t endCycle) {
    for (const RegisterValue& expected : check.Expected) {
        const std::uint8_t actual = RegisterAt(state, expected.Register);
        if (actual != expected.Value) {
            return CheckFailure{check.Cycle, endCycle, expected.Register, expected.Value, actual};
        }
    }
    return std::nullopt;
}

}  // namespace

BenchState CaseStart(const ProgramMemory& program, const TestCase& testCase) {
    BenchState state;
    ResetBench(state);
    state.Program = program;
    for (const RegisterValue& start : testCase.Start) RegisterAt(state, start.Register) = start.Value;
    return state;
}

CaseResult RunCase(const ProgramMemory& program, const TestCase& testCase) {
    BenchRun run(CaseStart(program, testCase));
    std::vector<const Check*> alongTheRun;
    std::vector<const Check*> atTheEnd;
    for (const Check& check : testCase.Checks) (check.Cycle ? alongTheRun : atTheEnd).push_back(&check);
    std::stable_sort(alongTheRun.begin(), alongTheRun.end(),
                     [](const Check* a, const Check* b) { return *a->Cycle < *b->Cycle; });

    // Where the run ends: a repeat needs the run itself; a count is known.
    std::uint64_t endCycle = testCase.Cycles;
    bool stopped = true;
    if (testCase.UntilStop) {
        StopRule rule;
        rule.Cycles = testCase.Cycles;
        rule.UntilRepeat = true;
        const StopResult stop = RunUntilStop(run, rule);
        endCycle = stop.Cycle;
        stopped = stop.Reason == StopReason::StateRepeats;
    }
    CaseResult result;
    result.CyclesRun = endCycle;
    for (const Check* check : alongTheRun) {
        run.GoTo(*check->Cycle);
        if ((result.Failure = Compare(run.Current(), *check, endCycle))) return result;
    }
    // Registers that happen to be right at the limit of a program that
    // never stops are no answer.
    if (!stopped) {
        result.Failure = CheckFailure{std::nullopt, endCycle, 0, 0, 0, FailureKind::DidNotStop};
        return result;
    }
    run.GoTo(endCycle);
    for (const Check* check : atTheEnd) {
        if ((result.Failure = Compare(run.Current(), *check, endCycle))) return result;
    }
    return result;
}

}  // namespace zelmar
