/*
 * Drives RunSession through single steps, steps back and long runs on a small countdown program,
 * then reads executed cycles as rows of history. A long run takes a stop rule made by the session,
 * begins with StartLongRun and goes on in slices through AdvanceLongRun, which gives a result only
 * once the run has ended; StopLongRun ends it early. Breakpoints travel inside the rules, so the
 * tests set them before asking for a rule. The history tests work on a BenchRun directly, without
 * a session.
 */
#include "session/run/run_session.h"

#include <gtest/gtest.h>

#include "session/run/history_rows.h"
#include "session/run/run_words.h"

namespace zelmar {
namespace {

// Row 0 counts RON1 down and jumps to itself while it is not zero: a loop
// that ends in a jump to itself.
BenchState Countdown(std::uint8_t from) {
    BenchState state;
    ResetBench(state);
    state.Program[0] = {0, 1, 0, 1, 3, 3, 2, 0};  // RON1 := RON1 - 1, latch
    state.Program[1] = {0, 0, 0, 4, 7, 1, 0, 0};  // Jnz 0
    state.Program[2] = {0, 0, 0, 4, 7, 1, 1, 2};  // Jmp 2
    // Each count takes two cycles, one for row 0 and one for row 1. From 1 the rows run are 0, 1,
    // 2, 2: RON1 is 0 after cycle 1, so the Jnz of cycle 2 falls through to row 2, which then
    // keeps jumping to itself.
    state.RON[1] = from;
    return state;
}

TEST(RunSession, MarkersFollowTheLastCycleAndThePC) {
    RunSession session;
    session.Restart(Countdown(3));
    EXPECT_FALSE(session.CommandsLoaded());
    EXPECT_EQ(session.Markers(), RowMarkers{});
    // PrevPC is 0 both before the first cycle and after row 0 has run, so only the markers tell
    // the two situations apart.
    EXPECT_EQ(session.PrevPC(), 0);
    session.Step();
    EXPECT_EQ(session.PrevPC(), 0);
    EXPECT_EQ(session.Markers()[0], RowMarker::Executed);
    EXPECT_EQ(session.Markers()[1], RowMarker::Next);
    EXPECT_TRUE(session.StepBack());
    EXPECT_EQ(session.Markers(), RowMarkers{});
    EXPECT_FALSE(session.StepBack());
    EXPECT_EQ(AtFirstCycle(Language::Russian), "Это цикл 0: раньше него ничего не выполнялось");
}

TEST(RunSession, RunsStopByTheirRuleAndSayWhy) {
    struct Case {
        const char* Name;
        // A plain function pointer, so the lambdas capture nothing and get the session as an
        // argument. That lets the loop make the rule from each case's own session, after its
        // breakpoint is set.
        StopRule (*Rule)(const RunSession&);
        int Breakpoint;  // -1: none
        StopReason Reason;
    };
    // The last two cases use the same rule: the breakpoint on row 2 ends the run when that row is
    // reached, before its jump to itself has made a state repeat.
    const Case cases[] = {
        {"steps", [](const RunSession& s) { return s.StepsRule(3); }, -1, StopReason::CyclesDone},
        {"to row 2", [](const RunSession& s) { return s.ToRowRule(2); }, -1, StopReason::ReachedRow},
        {"until it stops", [](const RunSession& s) { return s.UntilStopRule(); }, -1, StopReason::StateRepeats},
        {"breakpoint", [](const RunSession& s) { return s.UntilStopRule(); }, 2, StopReason::Breakpoint},
    };
    for (const Case& c : cases) {
        RunSession session;
        session.Load(Countdown(2));
        if (c.Breakpoint >= 0) session.ToggleBreakpoint(c.Breakpoint);
        session.StartLongRun(c.Rule(session));
        const std::optional<StopResult> result = session.AdvanceLongRun(1000);
        ASSERT_TRUE(result) << c.Name;
        EXPECT_FALSE(session.LongRunActive()) << c.Name;
        EXPECT_EQ(result->Reason, c.Reason) << c.Name;
        EXPECT_EQ(result->Cycle, session.Run().Cycle()) << c.Name;
        const std::string said = DescribeOutcome(*result, session.Current(), RunSession::kRunLimit, Language::Russian);
        EXPECT_NE(said.find(Number(result->Cycle)), std::string::npos) << said;
    }
}

// "Выполнить до останова" ends at rest or at a loop, and says which: a
// program whose last row counts RON5 and jumps to itself loops with the
// period 16 and never comes to rest.
TEST(RunSession, UntilItStopsTellsRestFromALoop) {
    BenchState looping = Countdown(1);
    // RON5 wraps at 16 and is back at its value after 16 additions, so the state of cycle 3
    // returns at cycle 3 + 16 = 19.
    looping.Program[2] = {1, 5, 5, 0, 5, 3, 1, 2};  // RON5 := RON5 + 1, Jmp 2
    const struct {
        BenchState start;
        const char* russian;
        const char* english;
    } cases[] = {
        {Countdown(1), "Останов: состояние на цикле 4 повторяет цикл 3, период 1",
         "Stopped: the state at cycle 4 repeats cycle 3, period 1"},
        {looping, "Цикл 19, программа зациклилась: состояние повторяется каждые 16 циклов, начиная с цикла 3",
         "Cycle 19, the program loops: the state repeats every 16 cycles from cycle 3"},
    };
    for (const auto& c : cases) {
        RunSession session;
        session.Load(c.start);
        session.StartLongRun(session.UntilStopRule());
        const std::optional<StopResult> result = session.AdvanceLongRun(1000);
        ASSERT_TRUE(result);
        EXPECT_EQ(DescribeOutcome(*result, session.Current(), RunSession::kRunLimit, Language::Russian), c.russian);
        EXPECT_EQ(DescribeOutcome(*result, session.Current(), RunSession::kRunLimit, Language::English), c.english);
    }
}

TEST(RunSession, BreakpointsBelongToTheirRowsAndStopTheRunCommands) {
    RunSession session;
    session.ToggleBreakpoint(4);
    session.ToggleBreakpoint(20);  // row 4 again, modulo 16: off
    EXPECT_FALSE(session.IsBreakpoint(4));
    session.ToggleBreakpoint(7);
    EXPECT_EQ(session.Breakpoints(), 1u << 7);
    EXPECT_EQ(session.UntilStopRule().BreakpointRows, 1u << 7);
    EXPECT_EQ(session.ToRowRule(3).BreakpointRows, 1u << 7);
    EXPECT_EQ(session.StepsRule(10).BreakpointRows, 0u) << "N steps run N steps";
    session.ClearBreakpoints();
    EXPECT_EQ(session.Breakpoints(), 0u);
}

TEST(RunSession, AStoppedLongRunKeepsItsCycles) {
    RunSession session;
    session.Load(Countdown(200));
    session.StartLongRun(session.StepsRule(1'000'000));
    // Ten cycles are far from the million asked for, so there is no result yet and the run stays
    // active for a further slice.
    EXPECT_FALSE(session.AdvanceLongRun(10));
    EXPECT_TRUE(session.LongRunActive());
    EXPECT_GT(session.LongRunProgress(), 0.0);
    const StopResult stopped = session.StopLongRun();
    EXPECT_EQ(stopped.Reason, StopReason::Stopped);
    EXPECT_EQ(session.Run().Cycle(), stopped.Cycle);
    EXPECT_FALSE(session.LongRunActive());
}

TEST(HistoryRows, ACycleReadsAsItsRowTextCommandAndChanges) {
    BenchRun run(Countdown(1));
    run.Step();
    run.Step();
    // records[0] is cycle 1: cycle 0 is the start state, which no row produced.
    const std::vector<CycleRecord> records = run.Records(1, 2);
    const HistoryRow first = HistoryRowOf(run.Start().Program, 1, records[0], Language::Russian);
    EXPECT_EQ(first[CycleColumn], "1");
    EXPECT_EQ(first[RowColumn], "0");
    EXPECT_EQ(first[TextColumn], "РОН(B)=F = 0{S-R-1+CO}РОН(B)  Jnxt");
    EXPECT_EQ(first[CommandColumn], "Jnxt \u2192 1");
    EXPECT_NE(first[ChangesColumn].find("РОН1 1\u21920"), std::string::npos) << first[ChangesColumn];
    const HistoryRow second = HistoryRowOf(run.Start().Program, 2, records[1], Language::English);
    EXPECT_EQ(second[TextColumn], "Y=F = D{R*S}0  Jnz AR");
    EXPECT_EQ(second[CommandColumn], "Jnz AR \u2192 2 (condition fails)");
}

TEST(HistoryRows, TheWindowOfRowsHoldsTheCurrentCycle) {
    BenchRun run(Countdown(0));
    EXPECT_EQ(HistoryWindowAround(run, 10).Count, 0u);
    run.Run(100);
    run.GoTo(50);
    const HistoryWindow around = HistoryWindowAround(run, 10);
    EXPECT_LE(around.First, 50u);
    // First + Count is one past the last row, so these two checks together put cycle 50 inside the
    // window.
    EXPECT_GT(around.First + around.Count, 50u);
    EXPECT_EQ(around.Count, 10u);
    run.GoTo(100);
    // Ten rows that end at cycle 100 begin at 100 - 10 + 1 = 91.
    EXPECT_EQ(HistoryWindowAround(run, 10).First, 91u) << "the last rows end at the furthest cycle";
    EXPECT_EQ(HistorySpan(run, HistoryWindowAround(run, 10), Language::Russian),
              "Циклы 91–100 из 100; текущий цикл 100");
}

}  // namespace
}  // namespace zelmar
