#include "core/test_case.h"

#include <algorithm>

#include "core/bench_run.h"
#include "core/long_run.h"
#include "core/registers.h"
#include "core/run_cycles.h"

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

// One input of a case: where its run ended, the state there, and the first
// failure along the run or of its stop; the checks at the end are left to
// the caller.
struct InputRun {
    std::uint64_t EndCycle = 0;
    std::optional<CheckFailure> Failure;
    BenchState End{};
};

// Most programs of a course come to rest within this many cycles; a run
// that has not by then is looked at whole, for its loop.
constexpr std::uint64_t kQuickRest = 4096;

// Where a run until it stops ends: at rest, at a loop, or at its limit.
InputRun RunUntilRest(const DecodedProgram& decoded, const BenchState& start, std::uint64_t limit) {
    InputRun quick{0, std::nullopt, start};
    CycleWatch rest;
    rest.Rest = true;
    const WatchedRun ran = RunCyclesWatching(decoded, quick.End, std::min(limit, kQuickRest), rest);
    if (ran.Hit == WatchHit::Rest) {
        quick.EndCycle = ran.Cycles;
        return quick;
    }
    BenchRun run(start);
    StopRule rule;
    rule.Cycles = limit;
    rule.UntilRepeat = true;
    const StopResult stop = RunUntilStop(run, rule);
    InputRun ended{stop.Cycle, std::nullopt, run.Current()};
    if (stop.Reason == StopReason::StateRepeats && stop.Period > 1) {
        ended.Failure =
            CheckFailure{std::nullopt, stop.Cycle, 0, 0, 0, FailureKind::Loops, stop.LoopStart, stop.Period};
    } else if (stop.Reason != StopReason::StateRepeats) {
        ended.Failure = CheckFailure{std::nullopt, stop.Cycle, 0, 0, 0, FailureKind::DidNotStop};
    }
    return ended;
}

// The checks along the run go in cycle order, each from the state of the
// one before with whole turns of a loop skipped, so that no count of
// cycles takes longer than the run up to its loop.
InputRun RunInput(const DecodedProgram& decoded, const TestCase& testCase, const BenchState& start) {
    std::vector<const Check*> alongTheRun;
    for (const Check& check : testCase.Checks) {
        if (check.Cycle) alongTheRun.push_back(&check);
    }
    std::stable_sort(alongTheRun.begin(), alongTheRun.end(),
                     [](const Check* a, const Check* b) { return *a->Cycle < *b->Cycle; });

    InputRun ended =
        testCase.UntilStop ? RunUntilRest(decoded, start, testCase.Cycles) : InputRun{testCase.Cycles, {}, {}};
    BenchState state = start;
    std::uint64_t cycle = 0;
    for (const Check* check : alongTheRun) {
        RunCyclesSkippingLoops(decoded, state, *check->Cycle - cycle);
        cycle = *check->Cycle;
        if (std::optional<CheckFailure> failure = Compare(state, *check, ended.EndCycle)) {
            ended.Failure = failure;
            return ended;
        }
    }
    if (!testCase.UntilStop) {
        RunCyclesSkippingLoops(decoded, state, testCase.Cycles - cycle);
        ended.End = state;
    }
    return ended;
}

// Registers that happen to be right at the limit of a program that never
// stops are no answer: the checks at the end follow the stop.
std::optional<CheckFailure> FailureOf(const PreparedCase& prepared, std::size_t index, const InputRun& run) {
    if (run.Failure) return run.Failure;
    for (const Check& check : prepared.Case.Checks) {
        if (check.Cycle) continue;
        if (std::optional<CheckFailure> failure = Compare(run.End, check, run.EndCycle)) return failure;
    }
    const std::vector<int>& compare = prepared.Case.Compare;
    if (!prepared.Case.Reference) return std::nullopt;
    for (std::size_t r = 0; r < compare.size(); ++r) {
        const std::uint8_t wanted = prepared.Wanted[index * compare.size() + r];
        const std::uint8_t actual = RegisterAt(run.End, compare[r]);
        if (actual != wanted) return CheckFailure{std::nullopt, run.EndCycle, compare[r], wanted, actual};
    }
    return std::nullopt;
}

// The start of input `index` on the bench of the case without its ranges.
BenchState InputStart(const BenchState& base, const PreparedCase& prepared, std::size_t index) {
    BenchState start = base;
    const std::uint8_t* values = prepared.Inputs.Input(index);
    for (std::size_t r = 0; r < prepared.Inputs.Width; ++r) {
        RegisterAt(start, prepared.Case.ForAll[r].Register) = values[r];
    }
    return start;
}

std::vector<RegisterValue> InputValues(const PreparedCase& prepared, std::size_t index) {
    std::vector<RegisterValue> input;
    const std::uint8_t* values = prepared.Inputs.Input(index);
    for (std::size_t r = 0; r < prepared.Inputs.Width; ++r) {
        input.push_back({prepared.Case.ForAll[r].Register, values[r]});
    }
    return input;
}

}  // namespace

BenchState CaseStart(const ProgramMemory& program, const TestCase& testCase, const std::vector<RegisterValue>& input) {
    BenchState state;
    ResetBench(state);
    state.Program = program;
    for (const RegisterValue& start : testCase.Start) RegisterAt(state, start.Register) = start.Value;
    for (const RegisterValue& ranged : input) RegisterAt(state, ranged.Register) = ranged.Value;
    return state;
}

PreparedCase PrepareCase(const TestCase& testCase, std::uint64_t mostCombinations) {
    PreparedCase prepared{testCase, InputsOf(testCase.ForAll, testCase.Draws, testCase.Seed, mostCombinations), {}, {}};
    if (!testCase.Reference) return prepared;
    TestCase reference = testCase;
    reference.Checks.clear();
    const std::size_t count = prepared.Inputs.Count();
    const DecodedProgram decoded = DecodeProgram(*testCase.Reference);
    const BenchState base = CaseStart(*testCase.Reference, testCase);
    prepared.Usable.assign(count, true);
    prepared.Wanted.resize(count * testCase.Compare.size());
    for (std::size_t i = 0; i < count; ++i) {
        const InputRun run = RunInput(decoded, reference, InputStart(base, prepared, i));
        prepared.Usable[i] = !run.Failure;
        for (std::size_t r = 0; r < testCase.Compare.size(); ++r) {
            prepared.Wanted[i * testCase.Compare.size() + r] = RegisterAt(run.End, testCase.Compare[r]);
        }
    }
    return prepared;
}

CaseResult RunCase(const ProgramMemory& program, const PreparedCase& prepared) {
    CaseResult result;
    const DecodedProgram decoded = DecodeProgram(program);
    const BenchState base = CaseStart(program, prepared.Case);
    const std::size_t count = prepared.Inputs.Count();
    result.Inputs = static_cast<std::uint64_t>(
        prepared.Usable.empty() ? count : std::count(prepared.Usable.begin(), prepared.Usable.end(), true));
    result.Drawn = prepared.Inputs.Drawn;
    if (result.Drawn) result.Seed = prepared.Case.Seed;
    for (std::size_t i = 0; i < count; ++i) {
        if (!prepared.Usable.empty() && !prepared.Usable[i]) continue;
        const InputRun run = RunInput(decoded, prepared.Case, InputStart(base, prepared, i));
        if (std::optional<CheckFailure> failure = FailureOf(prepared, i, run)) {
            result.Failure = failure;
            result.Input = InputValues(prepared, i);
            result.CyclesRun = run.EndCycle;
            return result;
        }
        result.CyclesRun = std::max(result.CyclesRun, run.EndCycle);
    }
    return result;
}

CaseResult RunCase(const ProgramMemory& program, const TestCase& testCase) {
    return RunCase(program, PrepareCase(testCase));
}

}  // namespace zelmar
