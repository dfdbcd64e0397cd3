#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bench_state.h"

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
// (a number of cycles, or until the state repeats with a limit), what to
// find, and what to tell the student when it fails.
struct TestCase {
    std::string Name;
    std::vector<RegisterValue> Start;
    std::uint64_t Cycles = 0;  // the limit, with UntilStop
    bool UntilStop = false;
    std::vector<Check> Checks;
    std::string Message;
};

struct TestSuite {
    std::vector<TestCase> Cases;
};

// Why a case failed: a register differs from what was wanted, or a run
// until the state repeats reached its limit without repeating.
enum class FailureKind : std::uint8_t { RegisterDiffers, DidNotStop };

// The first check that failed: where, which register, what was wanted. A
// run that did not stop fails at the end, its limit, with no register.
struct CheckFailure {
    std::optional<std::uint64_t> Cycle;  // nothing: at the end
    std::uint64_t EndCycle = 0;          // the cycle the run ended on
    int Register = 0;
    std::uint8_t Expected = 0;
    std::uint8_t Actual = 0;
    FailureKind Kind = FailureKind::RegisterDiffers;
};

struct CaseResult {
    std::uint64_t CyclesRun = 0;  // where the run ended
    std::optional<CheckFailure> Failure;
    bool Passed() const { return !Failure; }
};

// The bench a case starts from: reset, the program, then its start values.
BenchState CaseStart(const ProgramMemory& program, const TestCase& testCase);

// Runs the case on the program and checks it, checks at given cycles in
// cycle order before those at the end.
CaseResult RunCase(const ProgramMemory& program, const TestCase& testCase);

// The cycle a failure was found at.
inline std::uint64_t FailureCycle(const CheckFailure& failure) { return failure.Cycle.value_or(failure.EndCycle); }

}  // namespace zelmar
