#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bench_state.h"
#include "core/case_inputs.h"

namespace zelmar {

// A register (index into kRegisterNames) and a byte.
struct RegisterValue {
    int Register = 0;
    std::uint8_t Value = 0;
};

// Registers to compare after `Cycle` cycles, or at the end of the run.
struct Check {
    std::optional<std::uint64_t> Cycle;
    std::vector<RegisterValue> Expected;
};

// One case of a test file: start values on a reset bench, how long to run
// (a number of cycles, or until the program comes to rest, with a limit),
// what to find, and what to tell the student when it fails.
//
// A case may range start values over every combination (`ForAll`, with
// `Draws` random draws from `Seed` past kMostCombinations), and may take
// the values of `Compare` at the end from a `Reference` program run on
// the same input.
struct TestCase {
    std::string Name;
    std::vector<RegisterValue> Start;
    std::uint64_t Cycles = 0;  // the limit, with UntilStop
    bool UntilStop = false;
    std::vector<Check> Checks;
    std::string Message;
    std::vector<RangedRegister> ForAll{};
    std::uint64_t Draws = kDefaultDraws;
    std::uint64_t Seed = kDefaultSeed;
    std::optional<ProgramMemory> Reference{};
    std::string ReferenceName{};  // as the test file names it
    std::vector<int> Compare{};
};

struct TestSuite {
    std::vector<TestCase> Cases;
};

// Why a case failed: a register differs from what was wanted (or from the
// reference's), a run until it stops reached its limit without a repeat of
// its state, or its state repeats with a period longer than one cycle: it
// loops and never comes to rest.
enum class FailureKind : std::uint8_t { RegisterDiffers, DidNotStop, Loops };

// The first check that failed: where, which register, what was wanted. A
// run that did not stop fails at the end, its limit, with no register; one
// that loops at the first repeat of its state.
struct CheckFailure {
    std::optional<std::uint64_t> Cycle;  // nothing: at the end
    std::uint64_t EndCycle = 0;          // the cycle the run ended on
    int Register = 0;
    std::uint8_t Expected = 0;
    std::uint8_t Actual = 0;
    FailureKind Kind = FailureKind::RegisterDiffers;
    std::uint64_t LoopStart = 0;  // Loops: the first cycle of the loop
    std::uint64_t Period = 0;     // Loops: its length in cycles
};

struct CaseResult {
    std::uint64_t CyclesRun = 0;  // where the run ended; the longest over a range
    std::optional<CheckFailure> Failure;
    // Of a case over a range: the ranged values of the smallest input that
    // failed, how many inputs were run, and the seed when they were drawn.
    std::vector<RegisterValue> Input{};
    std::uint64_t Inputs = 1;
    bool Drawn = false;
    std::uint64_t Seed = 0;
    bool Passed() const { return !Failure; }
};

// The bench a case starts from: reset, the program, then its start values,
// then the ranged values of `input`, if any.
BenchState CaseStart(const ProgramMemory& program, const TestCase& testCase,
                     const std::vector<RegisterValue>& input = {});

// A case made ready to run on many programs: its inputs, and what its
// reference leaves on each. An input the reference does not come to rest
// on is no input of the case.
struct PreparedCase {
    TestCase Case;
    CaseInputs Inputs;
    std::vector<std::uint8_t> Wanted;  // Case.Compare.size() values an input
    std::vector<bool> Usable;          // an input; empty: all are
};

PreparedCase PrepareCase(const TestCase& testCase, std::uint64_t mostCombinations = kMostCombinations);

// Runs the case on the program and checks it, checks at given cycles in
// cycle order before those at the end; a case over a range stops at the
// smallest input that fails.
CaseResult RunCase(const ProgramMemory& program, const PreparedCase& prepared);
CaseResult RunCase(const ProgramMemory& program, const TestCase& testCase);

// The cycle a failure was found at.
inline std::uint64_t FailureCycle(const CheckFailure& failure) { return failure.Cycle.value_or(failure.EndCycle); }

}  // namespace zelmar
