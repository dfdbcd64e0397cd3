// What a run and the cases of a test file cover, against small runs counted
// cycle by cycle here.
#include <gtest/gtest.h>

#include "core/cycle.h"
#include "core/test_case.h"
#include "session/coverage/coverage_report.h"
#include "session/coverage/run_coverage.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

// Counted the slow way: every cycle recorded, the stack's depth from how SP
// moved (one up a push, one down a pop, none for a jump to the top).
RunCoverage CountedCycleByCycle(BenchState state, std::uint64_t cycles) {
    // The state came in by value, so stepping it here leaves the caller's bench as it was, and one
    // start can serve many lengths.
    RunCoverage coverage;
    std::uint64_t depth = 0;
    for (std::uint64_t i = 0; i < cycles; ++i) {
        // The stack pointer has to be read before the step, which changes the state in place.
        const std::uint8_t sp = state.SP;
        const CycleRecord record = StepCycleRecorded(state);
        const auto row = static_cast<std::size_t>(record.Row & 15);
        ++coverage.Cycles;
        ++coverage.Runs[row];
        const int command = record.Command & 15;
        // Only these commands test a condition. For the rest ConditionHeld is left out of the
        // count, so Held stays 0 on their rows.
        const bool conditional = command == 0 || command == 4 || command == 8 || command == 11 || command >= 12;
        if (conditional && record.ConditionHeld) ++coverage.Held[row];
        // SP has two bits and wraps, so the difference is taken modulo 4: a push from 3 to 0 gives
        // -3 & 3 = 1, and a pop from 0 to 3 gives 3.
        const int moved = (state.SP - sp) & 3;
        // Depth counts pushes not yet undone, not the entries held, so it may pass the four places
        // of the stack.
        if (moved == 1) coverage.DeepestStack = std::max(coverage.DeepestStack, ++depth);
        // A pop with nothing pushed still moves SP, but the depth stays at 0; being unsigned, it
        // would otherwise wrap to a huge number.
        if (moved == 3 && depth > 0) --depth;
    }
    return coverage;
}

// Lays the given rows over the default program, so rows that are not listed keep their default
// words.
BenchState WithRows(std::initializer_list<test::ProgramRow> rows) {
    BenchState state;
    ResetBench(state);
    state.Program = test::DefaultProgram();
    for (const test::ProgramRow& row : rows) {
        for (int field = 0; field < kFieldsPerRow; ++field) {
            FieldAt(state.Program[static_cast<std::size_t>(row.Row)], field) =
                static_cast<std::uint8_t>(row.Fields[static_cast<std::size_t>(field)]);
        }
    }
    return state;
}

// Fields D, B, A, FuncCO, SrcM0, DestM1, CA, AR.
const BenchState kPushAndJump = WithRows({{0, {0, 0, 0, 4, 7, 1, 9, 0}}, {1, {0, 0, 0, 4, 7, 1, 1, 0}}});
// Row 2 sends the run back to row 0, so a turn takes three cycles and ends at the depth it began
// with. The deepest point lies inside the turn and cannot be seen from its ends.
const BenchState kPushPop =
    WithRows({{0, {0, 0, 0, 4, 7, 1, 9, 0}}, {1, {0, 0, 0, 4, 7, 1, 10, 0}}, {2, {0, 0, 0, 4, 7, 1, 3, 0}}});
// Each return takes SP one down with no push before it, so SP goes round while the depth stays 0.
const BenchState kReturnsFromEmpty = WithRows({{0, {0, 0, 0, 4, 7, 1, 6, 0}}});
// A count down in RON0 from 3 in a loop of "Push" and "Jsnz", begun again
// for ever; and two counters, RON2 stepping on each carry out of RON1, which
// take long to repeat.
const BenchState kCountingLoop = WithRows({{0, {3, 0, 0, 3, 7, 3, 2, 0}},
                                           {1, {0, 0, 0, 4, 7, 1, 9, 0}},
                                           {2, {0, 0, 0, 1, 3, 3, 2, 0}},
                                           {3, {0, 0, 0, 4, 7, 1, 8, 0}},
                                           {4, {0, 0, 0, 4, 7, 1, 1, 0}}});
// A turn takes three cycles whether it passes through row 2 or row 3. RON1 needs 16 turns to come
// round and RON2 needs 16 such rounds, so the registers repeat only after 3 * 16 * 16 = 768
// cycles.
const BenchState kTwoCounters = WithRows({{0, {0, 1, 0, 8, 3, 3, 2, 0}},
                                          {1, {0, 2, 0, 0, 3, 3, 15, 3}},
                                          {2, {0, 0, 0, 4, 7, 1, 1, 0}},
                                          {3, {0, 2, 0, 8, 3, 3, 1, 0}}});

// Holds a pointer, so the bench must outlive the table. The name appears in the failure message.
struct NamedStart {
    const char* Name;
    const BenchState* Start;
};
const NamedStart kStarts[] = {{"push and jump", &kPushAndJump},
                              {"push, pop", &kPushPop},
                              {"returns from empty", &kReturnsFromEmpty},
                              {"counting loop", &kCountingLoop},
                              {"two counters", &kTwoCounters}};

TEST(RunCoverage, CountsTheWorkedTraceRowByRow) {
    const RunCoverage coverage = CountCoverage(test::CountAndCallBench(), 8);
    // The rows not listed are zero, so the comparison also says that rows 7 to 15 never ran. The
    // counts add up to the 8 cycles: rows 0, 1, 2, 1, 2, then 3, 4 and 6 once each.
    const std::array<std::uint64_t, kProgramRows> runs{1, 2, 2, 1, 1, 0, 1};
    EXPECT_EQ(coverage.Runs, runs);
    EXPECT_EQ(coverage.Held[2], 1u);  // back to row 1 once, on once
    EXPECT_EQ(coverage.DeepestStack, 1u);
    EXPECT_EQ(coverage.Cycles, 8u);
}

// Whole turns of a loop counted at once give what every cycle counted
// gives, whatever the stack does in a turn.
TEST(RunCoverage, SkippingTurnsOfALoopCountsAsEveryCycleWould) {
    for (const NamedStart& run : kStarts) {
        // The lengths run from nothing at all, through less than one turn, to many turns with a
        // part of one left over.
        for (const std::uint64_t cycles : {0u, 1u, 2u, 7u, 64u, 1000u, 4099u, 20000u}) {
            SCOPED_TRACE(std::string(run.Name) + ", " + std::to_string(cycles) + " cycles");
            EXPECT_EQ(CountCoverage(*run.Start, cycles), CountedCycleByCycle(*run.Start, cycles));
        }
    }
}

// Half of the cycles push and nothing pops, so the depth grows by one each turn and has to be
// scaled with the skipped turns, as the row counts are.
TEST(RunCoverage, ABillionCyclesOfALoopThatPushesCountAtOnce) {
    const RunCoverage coverage = CountCoverage(kPushAndJump, 1'000'000'000);
    EXPECT_EQ(coverage.Runs[0], 500'000'000u);
    EXPECT_EQ(coverage.Runs[1], 500'000'000u);
    EXPECT_EQ(coverage.DeepestStack, 500'000'000u);
    EXPECT_EQ(CountCoverage(kReturnsFromEmpty, 1'000'000'000).DeepestStack, 0u);
}

TEST(RunCoverage, CountsOnInStepsAsInOneGo) {
    CoverageCounter counter(kCountingLoop);
    // A turn of this loop is nine cycles: two to begin, three passes of two rows, and the jump
    // back. The stops fall at 1, 4, 54, 1053 and 6053, some at the end of a turn and some inside
    // one, so the counter must resume from both.
    for (const std::uint64_t step : {1u, 3u, 50u, 999u, 5000u}) counter.Advance(step);
    EXPECT_EQ(counter.Coverage(), CountedCycleByCycle(kCountingLoop, 6053));
}

TEST(RunCoverage, TrackerFollowsTheRunForwardsAndBack) {
    BenchRun run(kCountingLoop);
    CoverageTracker tracker;
    // The order matters: one tracker goes forward, back, nowhere, back to the start and on again,
    // and what it kept from an earlier stop must not leak into the next answer.
    for (const std::uint64_t cycle : {10u, 3u, 3u, 40u, 0u, 41u}) {
        run.GoTo(cycle);
        EXPECT_EQ(tracker.Follow(run), CountedCycleByCycle(kCountingLoop, cycle)) << "cycle " << cycle;
    }
    BenchRun other(kPushPop);
    // The other run stands at the same cycle the tracker saw last, so a count recognised by its
    // cycle number alone would be the wrong one.
    other.GoTo(41);
    EXPECT_EQ(tracker.Follow(other), CountedCycleByCycle(kPushPop, 41));
}

// A case of fixed length counts its cycles; a run until it stops counts up
// to the cycle that changed nothing; a range counts every input.
TEST(RunCoverage, CasesOfATestFileCountTogether) {
    TestSuite suite;
    TestCase fixed;
    fixed.Cycles = 3;
    suite.Cases.push_back(fixed);
    TestCase untilStop;
    // The limit is far above the 8 cycles the program needs, so the expected count below shows
    // that the rest of the limit is not counted.
    untilStop.Cycles = 1000;
    untilStop.UntilStop = true;
    suite.Cases.push_back(untilStop);
    TestCase ranged;
    ranged.Cycles = 2;
    // RON1 takes the values 0, 1 and 2, which makes three runs of two cycles out of one case.
    ranged.ForAll = {{kFirstRONRegister + 1, {0, 1, 2}}};
    suite.Cases.push_back(ranged);
    const ProgramMemory program = test::CountAndCallProgram();

    // The expected cycles come to 3 + 8 + 3 * 2 = 17, each run counted by the slow way from its
    // own start.
    RunCoverage expected = CountedCycleByCycle(test::CountAndCallBench(), 3);
    AddCoverage(expected, CountedCycleByCycle(test::CountAndCallBench(), 8));
    for (std::uint8_t ron1 = 0; ron1 < 3; ++ron1) {
        BenchState start = test::CountAndCallBench();
        start.RON[1] = ron1;
        AddCoverage(expected, CountedCycleByCycle(start, 2));
    }
    EXPECT_EQ(CoverageOfCases(program, suite), expected);
}

TEST(CoverageMarks, MarkRowsNeverRunAndJumpsTakenOneWayOnly) {
    const ProgramMemory program = test::CountAndCallProgram();
    // Three cycles reach row 2 once and jump back from it, so only one side of that jump has been
    // seen. Row 0 has no condition to test, so a single visit covers it.
    const auto early = CoverageMarks(CountCoverage(test::CountAndCallBench(), 3), program, Language::English);
    EXPECT_EQ(early[2].Cover, RowCover::OneWay);
    EXPECT_EQ(early[2].Symbol, "◐");
    EXPECT_EQ(early[2].Hint, "Cycles on the row: 1; jump taken: 1, not taken: 0");
    EXPECT_EQ(early[0].Cover, RowCover::Ran);
    EXPECT_EQ(early[3].Cover, RowCover::NotRun);
    EXPECT_EQ(early[3].Class, "not-run");
    const auto whole = CoverageMarks(CountCoverage(test::CountAndCallBench(), 8), program, Language::Russian);
    EXPECT_EQ(whole[2].Cover, RowCover::Ran);
    EXPECT_EQ(whole[2].Count, "2");
    // The hint for a row without a conditional jump gives the cycles alone.
    EXPECT_EQ(whole[4].Hint, "Циклов на строке: 1");
    EXPECT_EQ(whole[5].Symbol, "○");
}

// Rows a new program holds are no rows the cases miss.
TEST(CoverageReport, CasesLineNamesTheProgramsRowsAndJumpsTheCasesMiss) {
    const ProgramMemory program = test::CountAndCallProgram();
    EXPECT_EQ(CasesCoverageLine(CountCoverage(test::CountAndCallBench(), 3), program, Language::English),
              "The cases never reach rows: 3, 4, 6. Jumps go one way only on rows: 2");
    // By the fifth cycle row 2 has gone both ways, so the sentence about jumps drops out while the
    // missing rows remain.
    EXPECT_EQ(CasesCoverageLine(CountCoverage(test::CountAndCallBench(), 5), program, Language::English),
              "The cases never reach rows: 3, 4, 6");
    EXPECT_EQ(CasesCoverageLine(CountCoverage(test::CountAndCallBench(), 8), program, Language::Russian),
              "Случаи проходят все строки программы и обе стороны каждого перехода");
}

TEST(CoverageReport, ListsWhatTheRunNeverReaches) {
    const ProgramMemory program = test::CountAndCallProgram();
    // The full report lists all rows that never ran, including 5 and 7 to 15, which the line about
    // the cases leaves out.
    const std::string report = FormatCoverage(CountCoverage(test::CountAndCallBench(), 5), program, Language::English);
    for (const std::string line : {
             "Coverage: 5 cycles",
             "     2       2        1             1  Y=F = D{R*S}0  Jnz AR",
             "Rows never run: 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15",
             "Jumps never taken on rows: none",
             "ALU functions: 1 S-R-1+CO: 2, 3 RvS: 1, 4 R*S: 2; never used: 0 R+S+CO, 2 R-S-1+CO, 5 /R*S, 6 R(+)S, "
             "7 /R/(+)/S",
             "Deepest stack: 0",
         }) {
        // The newline is part of what is searched for, so extra text at the end of a line fails
        // the test.
        EXPECT_NE(report.find(line + "\n"), std::string::npos) << line << "\nin\n" << report;
    }
    // Pushes fall on the odd cycles 1, 3, 5, 7, 9 and 11, which gives a depth of 6, two more than
    // the stack holds.
    const std::string deep = FormatCoverage(CountCoverage(kPushAndJump, 11), kPushAndJump.Program, Language::English);
    EXPECT_NE(deep.find("Deepest stack: 6 (more than 4: the oldest entries were overwritten)\n"), std::string::npos)
        << deep;
    // At three cycles the jump on row 2 has been taken once and not yet passed over, which is the
    // case this line of the report names.
    const std::string always = FormatCoverage(CountCoverage(test::CountAndCallBench(), 3), program, Language::English);
    EXPECT_NE(always.find("Jumps always taken on rows: 2\n"), std::string::npos) << always;
}

}  // namespace
}  // namespace zelmar
