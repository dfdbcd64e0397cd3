// The run's history: any cycle reached by any path is exactly the state a
// fresh run of that many cycles gives, and long runs stop where they must.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "core/cycle.h"
#include "core/long_run.h"
#include "core/registers.h"
#include "tests/core/bench_test_support.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

BenchState Fresh(const BenchState& start, std::uint64_t cycles) {
    BenchState state = start;
    for (std::uint64_t i = 0; i < cycles; ++i) StepCycle(state);
    return state;
}

CycleRecord FreshRecord(const BenchState& start, std::uint64_t cycle) {
    BenchState state = Fresh(start, cycle - 1);
    return StepCycleRecorded(state);
}

// A small spacing, so that checkpoints, their thinning and the doubling of
// the interval all happen within a few hundred cycles.
constexpr HistorySpacing kTight{4, 8};

TEST(RunHistory, EveryPathLeadsToTheStateOfAFreshRun) {
    std::mt19937 random(4242);
    for (int program = 0; program < 60; ++program) {
        const BenchState start = RandomBench(random);
        BenchRun run(start, kTight);
        std::uniform_int_distribution<int> action(0, 6);
        for (int move = 0; move < 40; ++move) {
            const std::uint64_t furthest = run.Furthest();
            std::string path;
            switch (action(random)) {
                case 0:
                    run.Step();
                    path = "step";
                    break;
                case 1:
                    if (run.Cycle() > 0) run.GoTo(run.Cycle() - 1);
                    path = "back";
                    break;
                case 2: {
                    const std::uint64_t target = std::uniform_int_distribution<std::uint64_t>(0, furthest)(random);
                    run.GoTo(target);
                    path = "go to " + std::to_string(target);
                    break;
                }
                case 3: {
                    const std::uint64_t cycles = std::uniform_int_distribution<std::uint64_t>(0, 100)(random);
                    run.Run(cycles);
                    path = "run " + std::to_string(cycles);
                    break;
                }
                case 4: {
                    StopRule rule;
                    rule.Cycles = 200;
                    rule.UntilRow = static_cast<std::uint8_t>(random() & 15);
                    RunUntilStop(run, rule);
                    path = "run to a row";
                    break;
                }
                case 5: {
                    StopRule rule;
                    rule.Cycles = 300;
                    rule.UntilRepeat = true;
                    rule.BreakpointRows = static_cast<std::uint16_t>(random() & random() & 0xFFFF);
                    RunUntilStop(run, rule);
                    path = "run until it stops";
                    break;
                }
                default:
                    run.GoTo(0);
                    path = "to the start";
                    break;
            }
            SCOPED_TRACE("program " + std::to_string(program) + ", move " + std::to_string(move) + ": " + path);
            ASSERT_EQ(run.Current(), Fresh(start, run.Cycle()));
            ASSERT_GE(run.Furthest(), run.Cycle());
            ASSERT_LE(run.CheckpointCount(), kTight.MaxCheckpoints);
            if (run.Cycle() == 0) {
                ASSERT_FALSE(run.LastCycle().has_value());
            } else {
                ASSERT_EQ(run.LastCycle(), FreshRecord(start, run.Cycle()));
            }
        }
        ASSERT_EQ(run.StateAt(run.Furthest()), Fresh(start, run.Furthest()));
        const std::uint64_t first = run.Furthest() / 2 + 1;
        const std::vector<CycleRecord> records = run.Records(first, 5);
        for (std::size_t i = 0; i < records.size(); ++i) ASSERT_EQ(records[i], FreshRecord(start, first + i));
    }
}

TEST(RunHistory, CheckpointsStayBoundedOverALongRun) {
    BenchRun run(test::CountAndCallBench(), {4, 8});
    run.Run(10'000);
    EXPECT_LE(run.CheckpointCount(), 8u);
    EXPECT_GE(run.Interval(), 10'000u / 8);
    run.GoTo(3'333);
    EXPECT_EQ(run.Current(), Fresh(test::CountAndCallBench(), 3'333));
}

// Every row adds 1 to RON0 and goes on: from cycle 1 on (cycle 0 has flags
// no cycle sets again) the state comes back every 16 cycles. The first
// repeat is at cycle 17; Brent's search sees it only at cycle 31.
BenchState CountsToSixteen() {
    BenchState start;
    ResetBench(start);
    start.Program.fill({1, 0, 0, 0, 5, 3, 2, 0});
    return start;
}

// The first cycle whose state was seen before, by comparing every state
// with every earlier one.
struct PlainRepeat {
    std::uint64_t cycle;
    std::uint64_t loopStart;
};

std::optional<PlainRepeat> FirstRepeatByPlainSearch(BenchState state, std::uint64_t limit) {
    std::vector<BenchState> seen{state};
    for (std::uint64_t cycle = 1; cycle <= limit; ++cycle) {
        StepCycle(state);
        for (std::uint64_t earlier = 0; earlier < seen.size(); ++earlier) {
            if (seen[earlier] == state) return PlainRepeat{cycle, earlier};
        }
        seen.push_back(state);
    }
    return std::nullopt;
}

// The search keeps one earlier state, so it may see a repeat some cycles
// after it happens (up to about three times its cycle), past the limit too:
// a run must report exactly the first repeat the plain search finds within
// the same limit, and no repeat where it finds none.
TEST(RunUntilStop, StopsAtTheFirstRepeatOfTheWholeState) {
    constexpr std::uint64_t kPlainLimit = 150;
    StopRule rule;
    rule.UntilRepeat = true;
    rule.Cycles = kPlainLimit;
    std::mt19937 random(99);
    int repeats = 0;
    int limits = 0;
    for (int program = 0; program < 300; ++program) {
        BenchState start = RandomBench(random);
        // Short-range values make loops likely: a loop needs the registers
        // it touches to come back.
        if (program % 2 == 0) {
            for (int i = 0; i < kNamedRegisters; ++i) RegisterAt(start, i) &= 3;
        }
        BenchRun run(start, kTight);
        const StopResult result = RunUntilStop(run, rule);
        const std::optional<PlainRepeat> expected = FirstRepeatByPlainSearch(start, kPlainLimit);
        SCOPED_TRACE("program " + std::to_string(program));
        if (expected) {
            ++repeats;
            ASSERT_EQ(result.Reason, StopReason::StateRepeats);
            ASSERT_EQ(result.Cycle, expected->cycle);
            ASSERT_EQ(result.LoopStart, expected->loopStart);
            ASSERT_EQ(result.Period, expected->cycle - expected->loopStart);
            ASSERT_EQ(run.Cycle(), expected->cycle);
            ASSERT_EQ(run.Current(), Fresh(start, expected->cycle));
        } else {
            ++limits;
            ASSERT_EQ(result.Reason, StopReason::Limit);
            ASSERT_EQ(run.Cycle(), rule.Cycles);
            ASSERT_EQ(run.Current(), Fresh(start, rule.Cycles));
        }
        ASSERT_EQ(run.Furthest(), run.Cycle());
    }
    EXPECT_GT(repeats, 50) << "too few loops to check the search";
    EXPECT_GT(limits, 0) << "no program ran into the limit";
}

TEST(RunUntilStop, JumpToItselfRepeatsWithPeriodOne) {
    BenchRun run(test::CountAndCallBench());
    StopRule rule;
    rule.UntilRepeat = true;
    const StopResult result = RunUntilStop(run, rule);
    EXPECT_EQ(result.Reason, StopReason::StateRepeats);
    EXPECT_EQ(result.LoopStart, 7u);  // row 4 jumps to itself from cycle 7 on
    EXPECT_EQ(result.Period, 1u);
    EXPECT_EQ(result.Cycle, 8u);
}

// A repeat at the limit itself is found however late the search would see
// it, and one a cycle past the limit is not.
TEST(RunUntilStop, LimitEndsARunThatDoesNotRepeatWithinIt) {
    const BenchState start = CountsToSixteen();
    struct Case {
        const char* name;
        std::uint64_t from;  // the cycle the run starts at
        std::uint64_t limit;
        StopReason reason;
        std::uint64_t cycle;
        std::uint64_t loopStart;
    };
    const Case cases[] = {
        {"well before the repeat", 0, 10, StopReason::Limit, 10, 0},
        {"a cycle before the repeat", 0, 16, StopReason::Limit, 16, 0},
        {"the repeat at the limit", 0, 17, StopReason::StateRepeats, 17, 1},
        {"the repeat within the limit", 0, 30, StopReason::StateRepeats, 17, 1},
        {"the search sees it first", 0, 100, StopReason::StateRepeats, 17, 1},
        {"from a later cycle, a cycle short", 5, 15, StopReason::Limit, 20, 0},
        {"from a later cycle, at the limit", 5, 16, StopReason::StateRepeats, 21, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BenchRun run(start, kTight);
        run.Run(c.from);
        StopRule rule;
        rule.UntilRepeat = true;
        rule.Cycles = c.limit;
        const StopResult result = RunUntilStop(run, rule);
        EXPECT_EQ(result.Reason, c.reason);
        EXPECT_EQ(result.Cycle, c.cycle);
        EXPECT_EQ(result.LoopStart, c.loopStart);
        EXPECT_EQ(result.Period, c.reason == StopReason::StateRepeats ? 16u : 0u);
        EXPECT_EQ(result.CyclesRun, c.cycle - c.from);
        EXPECT_EQ(run.Cycle(), c.cycle);
        EXPECT_EQ(run.Furthest(), c.cycle);
        EXPECT_EQ(run.Current(), Fresh(start, c.cycle));
    }
}

TEST(RunUntilStop, RowConditions) {
    struct Case {
        const char* name;
        std::optional<std::uint8_t> untilRow;
        std::uint16_t breakpoints;
        std::uint64_t cyclesFromZero;  // count-and-call from a reset bench
        StopReason reason;
        std::uint64_t cycle;
    };
    const Case cases[] = {
        {"row 6 is reached by the call", 6, 0, 0, StopReason::ReachedRow, 6},
        {"row 2 twice: the run leaves the row it starts on", 2, 0, 2, StopReason::ReachedRow, 4},
        {"a breakpoint on row 3", std::nullopt, 1u << 3, 0, StopReason::Breakpoint, 5},
        {"the row asked for before a breakpoint", 1, 1u << 6, 0, StopReason::ReachedRow, 1},
        {"a row never reached: the limit", 9, 0, 0, StopReason::Limit, 50},
        {"row 16 is row 0", 16, 0, 0, StopReason::Limit, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BenchRun run(test::CountAndCallBench());
        run.Run(c.cyclesFromZero);
        StopRule rule;
        rule.Cycles = 50;
        rule.UntilRow = c.untilRow;
        rule.BreakpointRows = c.breakpoints;
        const StopResult result = RunUntilStop(run, rule);
        EXPECT_EQ(result.Reason, c.reason);
        EXPECT_EQ(result.Cycle, c.cycle);
        EXPECT_EQ(run.Cycle(), c.cycle);
    }
}

// A long run as a cycle-by-cycle loop over StepCycle: the rows checked
// after each cycle, then Brent's comparison with the one state it keeps,
// and at the limit every state compared with every earlier one.
struct ReferenceEnd {
    StopReason reason;
    std::uint64_t cycle;
    std::uint64_t loopStart = 0;
    std::uint64_t period = 0;
};

ReferenceEnd ReferenceLongRun(const BenchState& start, const StopRule& rule) {
    std::uint16_t rows = rule.BreakpointRows;
    if (rule.UntilRow) rows |= static_cast<std::uint16_t>(1u << (*rule.UntilRow & 15));
    BenchState now = start;
    BenchState tortoise = start;
    std::uint64_t power = 1;
    std::uint64_t leg = 0;
    for (std::uint64_t cycle = 1; cycle <= rule.Cycles; ++cycle) {
        StepCycle(now);
        const unsigned row = now.PC & 15;
        if ((rows >> row) & 1) {
            const bool target = rule.UntilRow && row == (*rule.UntilRow & 15u);
            return {target ? StopReason::ReachedRow : StopReason::Breakpoint, cycle, 0, 0};
        }
        if (!rule.UntilRepeat) continue;
        ++leg;
        if (SameRegisters(now, tortoise)) {
            std::uint64_t loopStart = 0;
            while (!SameRegisters(Fresh(start, loopStart), Fresh(start, loopStart + leg))) ++loopStart;
            return {StopReason::StateRepeats, loopStart + leg, loopStart, leg};
        }
        if (leg == power) {
            tortoise = now;
            power *= 2;
            leg = 0;
        }
    }
    // A repeat the search would see only past the limit.
    if (rule.UntilRepeat) {
        if (const std::optional<PlainRepeat> repeat = FirstRepeatByPlainSearch(start, rule.Cycles)) {
            return {StopReason::StateRepeats, repeat->cycle, repeat->loopStart, repeat->cycle - repeat->loopStart};
        }
    }
    const bool watched = rule.UntilRepeat || rows != 0;
    return {watched ? StopReason::Limit : StopReason::CyclesDone, rule.Cycles, 0, 0};
}

// Random rules on random programs, run in random slices: the same end, the
// same cycle and loop as the cycle-by-cycle loop, and a history that ends
// there and goes on as a fresh run does.
TEST(LongRun, EndsWhereACycleByCycleRunEnds) {
    std::mt19937 random(1612);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> row(0, 40);
    std::uniform_int_distribution<std::uint64_t> limit(0, 700);
    std::uniform_int_distribution<std::uint64_t> slice(1, 300);
    std::map<StopReason, int> reasons;
    for (int n = 0; n < 400; ++n) {
        BenchState start = RandomBench(random);
        if (coin(random)) {
            for (int i = 0; i < kNamedRegisters; ++i) RegisterAt(start, i) &= 3;
        }
        StopRule rule;
        rule.Cycles = limit(random);
        rule.UntilRepeat = coin(random);
        if (const int r = row(random); r < 16) rule.UntilRow = static_cast<std::uint8_t>(r);
        if (const int r = row(random); r < 16) rule.BreakpointRows = static_cast<std::uint16_t>(1u << r);
        const ReferenceEnd expected = ReferenceLongRun(start, rule);

        BenchRun run(start, kTight);
        LongRun longRun(run, rule);
        std::optional<StopResult> end;
        while (!(end = longRun.Advance(slice(random)))) {
        }
        SCOPED_TRACE("program " + std::to_string(n));
        ++reasons[end->Reason];
        ASSERT_EQ(end->Reason, expected.reason);
        ASSERT_EQ(end->Cycle, expected.cycle);
        ASSERT_EQ(end->LoopStart, expected.loopStart);
        ASSERT_EQ(end->Period, expected.period);
        ASSERT_EQ(end->CyclesRun, expected.cycle);
        ASSERT_EQ(run.Cycle(), expected.cycle);
        ASSERT_EQ(run.Furthest(), expected.cycle);
        ASSERT_EQ(run.CheckpointCount(), expected.cycle / run.Interval() + 1);
        ASSERT_EQ(run.Current(), Fresh(start, expected.cycle));
        if (expected.cycle > 0) {
            ASSERT_EQ(run.StateAt(expected.cycle - 1), Fresh(start, expected.cycle - 1));
        }
        run.Run(slice(random));
        ASSERT_EQ(run.Current(), Fresh(start, run.Cycle()));
        ASSERT_EQ(run.StateAt(run.Cycle() - 1), Fresh(start, run.Cycle() - 1));
    }
    for (StopReason reason : {StopReason::CyclesDone, StopReason::ReachedRow, StopReason::Breakpoint,
                              StopReason::StateRepeats, StopReason::Limit}) {
        EXPECT_GT(reasons[reason], 5) << "too few runs end for reason " << static_cast<int>(reason);
    }
}

TEST(LongRun, SlicesAddUpAndStopKeepsTheHistory) {
    BenchRun run(test::CountAndCallBench(), kTight);
    StopRule rule;
    rule.Cycles = 1'000;
    LongRun longRun(run, rule);
    for (int slice = 0; slice < 3; ++slice) EXPECT_FALSE(longRun.Advance(100).has_value());
    EXPECT_EQ(longRun.CyclesDone(), 300u);
    const StopResult stopped = longRun.Stop();
    EXPECT_EQ(stopped.Reason, StopReason::Stopped);
    EXPECT_EQ(stopped.Cycle, 300u);
    EXPECT_EQ(run.Furthest(), 300u);
    run.GoTo(150);
    EXPECT_EQ(run.Current(), Fresh(test::CountAndCallBench(), 150));

    LongRun rest(run, rule);
    std::optional<StopResult> end;
    while (!(end = rest.Advance(333))) {
    }
    EXPECT_EQ(end->Reason, StopReason::CyclesDone);
    EXPECT_EQ(end->Cycle, 1'150u);
}

// After any stop the history ends at the cycle reported, and the run goes on
// from there as a fresh one does: the cycles a search ran ahead, and those
// left from before the run went back, are gone.
TEST(LongRun, HistoryEndsAtTheCycleItStopsAt) {
    struct Case {
        const char* name;
        BenchState start;
        std::uint64_t runFirst;  // cycles run before going back
        std::uint64_t from;      // the cycle the long run starts at
        StopRule rule;
        std::uint64_t stopAfter;  // 0: to its end; else one slice, then Stop
        StopReason reason;
        std::uint64_t cycle;
    };
    const auto rule = [](std::uint64_t cycles, bool untilRepeat, std::optional<std::uint8_t> row = std::nullopt,
                         std::uint16_t breakpoints = 0) {
        StopRule r;
        r.Cycles = cycles;
        r.UntilRepeat = untilRepeat;
        r.UntilRow = row;
        r.BreakpointRows = breakpoints;
        return r;
    };
    const BenchState countAndCall = test::CountAndCallBench();
    const Case cases[] = {
        {"a repeat the search saw later", CountsToSixteen(), 0, 0, rule(100, true), 0, StopReason::StateRepeats, 17},
        {"a repeat after going back", countAndCall, 40, 3, rule(100, true), 0, StopReason::StateRepeats, 8},
        {"a row after going back", countAndCall, 40, 0, rule(100, false, 6), 0, StopReason::ReachedRow, 6},
        {"a breakpoint after going back", countAndCall, 40, 0, rule(100, true, std::nullopt, 1u << 3), 0,
         StopReason::Breakpoint, 5},
        {"the limit after going back", CountsToSixteen(), 60, 10, rule(12, true), 0, StopReason::Limit, 22},
        {"cycles done after going back", countAndCall, 40, 5, rule(10, false), 0, StopReason::CyclesDone, 15},
        {"stopped after going back", countAndCall, 100, 20, rule(1'000, false), 7, StopReason::Stopped, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BenchRun run(c.start, kTight);
        run.Run(c.runFirst);
        run.GoTo(c.from);
        LongRun longRun(run, c.rule);
        std::optional<StopResult> end;
        if (c.stopAfter > 0) {
            ASSERT_FALSE(longRun.Advance(c.stopAfter).has_value());
            end = longRun.Stop();
        } else {
            while (!(end = longRun.Advance(5))) {
            }
        }
        ASSERT_EQ(end->Reason, c.reason);
        ASSERT_EQ(end->Cycle, c.cycle);
        EXPECT_EQ(run.Cycle(), c.cycle);
        EXPECT_EQ(run.Furthest(), c.cycle);
        EXPECT_EQ(run.LastCycle(), FreshRecord(c.start, c.cycle));
        EXPECT_TRUE(run.Records(c.cycle + 1, 1).empty());

        BenchState plain = Fresh(c.start, c.cycle);
        for (int step = 1; step <= 40; ++step) {
            StepCycle(plain);
            run.Step();
            ASSERT_EQ(run.Current(), plain) << "step " << step;
            ASSERT_EQ(run.Furthest(), run.Cycle());
        }
        for (std::uint64_t cycle = 0; cycle <= run.Furthest(); ++cycle) {
            ASSERT_EQ(run.StateAt(cycle), Fresh(c.start, cycle)) << "cycle " << cycle;
        }
        run.GoTo(c.cycle + 3);
        EXPECT_EQ(run.Current(), Fresh(c.start, c.cycle + 3));
        EXPECT_EQ(run.LastCycle(), FreshRecord(c.start, c.cycle + 3));
    }
}

}  // namespace
}  // namespace zelmar
