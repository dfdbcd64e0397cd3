// A case run on a program: checks at the end and along the run, in cycle
// order, the first failure reported with where and what.
#include <gtest/gtest.h>

#include "core/program_text.h"
#include "core/registers.h"
#include "core/test_case.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

RegisterValue Value(const char* name, int value) { return {*RegisterIndex(name), static_cast<std::uint8_t>(value)}; }

TestCase Case(std::uint64_t cycles, std::vector<Check> checks) {
    TestCase testCase;
    testCase.Name = "case";
    testCase.Cycles = cycles;
    testCase.Checks = std::move(checks);
    return testCase;
}

// The count-and-call trace: RON1 is 2 after cycle 1, 1 after 2, 0 after 4;
// the program stops in row 4 after cycle 7 and repeats from cycle 8.
TEST(RunCase, ChecksAtTheEndAndAlongTheRun) {
    const ProgramMemory program = test::CountAndCallProgram();
    struct Row {
        const char* name;
        TestCase testCase;
        bool passes;
        std::optional<std::uint64_t> failCycle;
        std::uint64_t endCycle;
        int actual;
    };
    TestCase untilStop = Case(1000, {{std::nullopt, {Value("PC", 4), Value("Stack0", 4)}}});
    untilStop.UntilStop = true;
    TestCase startValues = Case(0, {{std::nullopt, {Value("RON9", 7), Value("StReg", 255)}}});
    startValues.Start = {Value("RON9", 7), Value("StReg", 255)};
    const Row rows[] = {
        {"end passes", Case(8, {{std::nullopt, {Value("RON1", 0), Value("PC", 4)}}}), true, {}, 8, 0},
        {"end fails on the second register", Case(8, {{std::nullopt, {Value("RON1", 0), Value("PC", 5)}}}), false,
         std::nullopt, 8, 4},
        {"along the run passes", Case(8, {{2, {Value("RON1", 1)}}, {1, {Value("RON1", 2)}}}), true, {}, 8, 0},
        {"the earliest failing cycle is reported, whatever the order written",
         Case(8, {{4, {Value("RON1", 9)}}, {2, {Value("RON1", 9)}}}), false, 2, 8, 1},
        {"along the run before the end", Case(8, {{std::nullopt, {Value("PC", 0)}}, {3, {Value("RON1", 5)}}}), false, 3,
         8, 1},
        {"until it stops ends at the first repeat", untilStop, true, {}, 8, 0},
        {"start values on a reset bench", startValues, true, {}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CaseResult result = RunCase(program, row.testCase);
        EXPECT_EQ(result.Passed(), row.passes);
        EXPECT_EQ(result.CyclesRun, row.endCycle);
        if (!row.passes) {
            ASSERT_TRUE(result.Failure.has_value());
            EXPECT_EQ(result.Failure->Cycle, row.failCycle);
            EXPECT_EQ(result.Failure->Actual, row.actual);
            EXPECT_EQ(FailureCycle(*result.Failure), row.failCycle.value_or(row.endCycle));
        }
    }
}

TestCase UntilStop(std::uint64_t limit, std::vector<Check> checks) {
    TestCase testCase = Case(limit, std::move(checks));
    testCase.UntilStop = true;
    return testCase;
}

// Count-and-call stops at cycle 8 (row 4 jumps to itself from cycle 7). Under
// a shorter limit it has not stopped, whatever its registers hold there:
// the case fails at the limit, after the checks along the run before it.
TEST(RunCase, ARunThatDoesNotStopWithinItsLimitFails) {
    const ProgramMemory program = test::CountAndCallProgram();
    struct Row {
        const char* name;
        TestCase testCase;
        std::optional<FailureKind> failure;  // nothing: passes
        std::optional<std::uint64_t> failCycle;
        std::uint64_t endCycle;
    };
    const Row rows[] = {
        {"the registers at the limit are right, but it did not stop",
         UntilStop(5, {{std::nullopt, {Value("RON1", 0), Value("PC", 3)}}}), FailureKind::DidNotStop, std::nullopt, 5},
        {"nothing to check at the end", UntilStop(5, {{2, {Value("RON1", 1)}}}), FailureKind::DidNotStop, std::nullopt,
         5},
        {"a check along the run fails first", UntilStop(5, {{2, {Value("RON1", 7)}}}), FailureKind::RegisterDiffers, 2,
         5},
        {"a check at the limit itself comes before", UntilStop(5, {{5, {Value("PC", 7)}}}),
         FailureKind::RegisterDiffers, 5, 5},
        {"stopping at the limit itself passes", UntilStop(8, {{std::nullopt, {Value("PC", 4)}}}), std::nullopt,
         std::nullopt, 8},
        {"a wrong register when it stopped", UntilStop(50, {{std::nullopt, {Value("PC", 5)}}}),
         FailureKind::RegisterDiffers, std::nullopt, 8},
        {"a number of cycles need not stop", Case(5, {{std::nullopt, {Value("PC", 3)}}}), std::nullopt, std::nullopt,
         5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CaseResult result = RunCase(program, row.testCase);
        EXPECT_EQ(result.CyclesRun, row.endCycle);
        EXPECT_EQ(result.Passed(), !row.failure);
        if (result.Passed() || !row.failure) continue;
        EXPECT_EQ(result.Failure->Kind, *row.failure);
        EXPECT_EQ(result.Failure->Cycle, row.failCycle);
        EXPECT_EQ(result.Failure->EndCycle, row.endCycle);
        EXPECT_EQ(FailureCycle(*result.Failure), row.failCycle.value_or(row.endCycle));
    }
}

// A program that never comes to rest: its last row adds 1 to RON5 and
// jumps to itself, so its whole state repeats every 16 cycles. Any repeat
// once counted as a stop and let it pass; now it fails and says so.
TEST(RunCase, AProgramThatLoopsWithoutRestFailsUntilStop) {
    const ProgramMemory program = ParseProgramText(
        "src=D0 fn=or dest=B B=0 D=9\n"
        "end: src=DA fn=add dest=B A=5 B=5 D=1 Jmp end\n");
    const CaseResult result = RunCase(program, UntilStop(1000, {{std::nullopt, {Value("RON0", 9)}}}));
    ASSERT_FALSE(result.Passed());
    EXPECT_EQ(result.Failure->Kind, FailureKind::Loops);
    EXPECT_EQ(result.Failure->Period, 16u);
    EXPECT_EQ(result.Failure->LoopStart, 2u);  // cycle 1 holds the flags of row 0
    EXPECT_EQ(result.Failure->EndCycle, 18u);
}

// A count of cycles runs at the speed of its loop, not of the count.
TEST(RunCase, AnEnormousCountOfCyclesEndsAtOnce) {
    const ProgramMemory program = test::CountAndCallProgram();
    const std::uint64_t huge = 1'000'000'000'000'000'000ull;
    TestCase testCase = Case(huge, {{std::nullopt, {Value("PC", 4)}}, {huge - 1, {Value("RON1", 0)}}});
    EXPECT_TRUE(RunCase(program, testCase).Passed());
    testCase = UntilStop(huge, {{std::nullopt, {Value("PC", 4)}}});
    EXPECT_EQ(RunCase(program, testCase).CyclesRun, 8u);
}

TEST(RunCase, ARangeRunsEveryInputAndNamesTheSmallestThatFails) {
    const ProgramMemory adds = ParseProgramText(
        "src=AB fn=add dest=B A=1 B=2\n"
        "src=0A fn=or dest=B A=2 B=0\n"
        "end: Jmp end\n");
    TestCase testCase = UntilStop(100, {{std::nullopt, {Value("RON0", 0)}}});
    testCase.ForAll = {{*RegisterIndex("RON1"), {0, 1, 2, 3}}, {*RegisterIndex("RON2"), {0, 3}}};
    CaseResult result = RunCase(adds, testCase);
    ASSERT_FALSE(result.Passed());
    // Fewest values not 0 first, then the smaller: RON1 = 0, RON2 = 3 before
    // RON1 = 1, RON2 = 0 and RON1 = 1, RON2 = 3.
    ASSERT_EQ(result.Input.size(), 2u);
    EXPECT_EQ(result.Input[0].Register, *RegisterIndex("RON1"));
    EXPECT_EQ(result.Input[0].Value, 0);
    EXPECT_EQ(result.Input[1].Value, 3);
    EXPECT_EQ(result.Failure->Actual, 3);
    EXPECT_EQ(result.Inputs, 8u);
    EXPECT_FALSE(result.Drawn);

    // The same program as its own reference passes on every input; one that
    // copies RON1 into RON0 fails first where RON2 is not 0.
    testCase.Checks.clear();
    testCase.Reference = adds;
    testCase.Compare = {*RegisterIndex("RON0")};
    EXPECT_TRUE(RunCase(adds, testCase).Passed());
    const ProgramMemory copies = ParseProgramText("src=0A fn=or dest=B A=1 B=0\nend: Jmp end\n");
    result = RunCase(copies, testCase);
    ASSERT_FALSE(result.Passed());
    EXPECT_EQ(result.Input[0].Value, 0);
    EXPECT_EQ(result.Input[1].Value, 3);
    EXPECT_EQ(result.Failure->Expected, 3);
    EXPECT_EQ(result.Failure->Actual, 0);
}

TEST(CaseInputs, TooManyCombinationsAreDrawnTheSameWayFromTheSameSeed) {
    std::vector<RangedRegister> ranges;
    for (int r = 0; r < 5; ++r) ranges.push_back({*RegisterIndex("RON" + std::to_string(r)), {}});
    for (RangedRegister& range : ranges) {
        for (int v = 0; v < 16; ++v) range.Values.push_back(static_cast<std::uint8_t>(v));
    }
    EXPECT_EQ(CombinationCount(ranges), kMostCombinations + 1);
    const CaseInputs first = InputsOf(ranges, 300, 7);
    EXPECT_TRUE(first.Drawn);
    EXPECT_EQ(first.Count(), 300u);
    EXPECT_EQ(InputsOf(ranges, 300, 7).Values, first.Values);
    EXPECT_NE(InputsOf(ranges, 300, 8).Values, first.Values);
    ranges.pop_back();
    const CaseInputs every = InputsOf(ranges, 300, 7);
    EXPECT_FALSE(every.Drawn);
    EXPECT_EQ(every.Count(), 65'536u);
    EXPECT_EQ(every.Values[0] + every.Values[1] + every.Values[2] + every.Values[3], 0);
}

}  // namespace
}  // namespace zelmar
