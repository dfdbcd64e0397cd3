/*
 * Runs a small count-and-call program and random benches to check what a recorded cycle reports
 * and how a run keeps its history. The recorded step has to move the bench just as the plain step
 * does, and its change list has to account for the whole difference. On top of that, a run of many
 * cycles must end in the same state, count and last record as single steps, and loading a bench
 * must discard that history.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "core/cycle.h"
#include "core/explain.h"
#include "core/registers.h"
#include "tests/core/bench_test_support.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

// Copies the record's range into a vector, so that it can be compared with the expected list in
// one step, order included.
std::vector<RegisterChange> ChangesOf(const CycleRecord& record) {
    return {record.Changes().begin(), record.Changes().end()};
}

// The name must be one that RegisterIndex knows, because its result is dereferenced unchecked.
RegisterChange Change(std::string_view name, int before, int after) {
    return {static_cast<std::uint8_t>(*RegisterIndex(name)), static_cast<std::uint8_t>(before),
            static_cast<std::uint8_t>(after)};
}

// The records of the count-and-call program, cycle by cycle: the row, the
// command, its condition, the latch and exactly the registers that moved.
TEST(CycleRecord, CountAndCallCycleByCycle) {
    struct Expected {
        int row;
        int command;
        bool held;
        bool latched;
        std::vector<RegisterChange> changes;
    };
    // Each list must follow the order in which the record reports registers, PC first and Stack0
    // after VU1Out. The program loads RON1 with 2 and counts it down; row 2 jumps back to row 1
    // while RON1 is 1 and falls through at 0. Row 3 calls row 6 and pushes return row 4, where the
    // program then stays. A latched cycle stores the low four bits of Flags in StReg, so Flags 33
    // gives 1; the unlatched row 2 leaves StReg alone. A latch that stores an equal value adds no
    // change.
    const std::vector<Expected> expected{
        {0,
         2,
         true,
         true,
         {Change("PC", 0, 1), Change("Flags", 0, 12), Change("StReg", 0, 12), Change("VS1Out", 0, 2),
          Change("VU1Out", 0, 1), Change("RON1", 0, 2)}},
        {1,
         2,
         true,
         true,
         {Change("PC", 1, 2), Change("Flags", 12, 8), Change("StReg", 12, 8), Change("VS1Out", 2, 1),
          Change("VU1Out", 1, 2), Change("RON1", 2, 1)}},
        {2,
         0,
         true,
         false,
         {Change("PC", 2, 1), Change("Flags", 8, 33), Change("VS1Out", 1, 0), Change("VU1Out", 2, 1)}},
        {1,
         2,
         true,
         true,
         {Change("PC", 1, 2), Change("Flags", 33, 9), Change("StReg", 8, 9), Change("VU1Out", 1, 2),
          Change("RON1", 1, 0)}},
        {2, 0, false, false, {Change("PC", 2, 3), Change("Flags", 9, 33), Change("VU1Out", 2, 3)}},
        {3,
         5,
         true,
         true,
         {Change("PC", 3, 6), Change("SP", 0, 1), Change("StReg", 9, 1), Change("VU1Out", 3, 6),
          Change("Stack0", 0, 4)}},
        {6, 6, true, true, {Change("PC", 6, 4), Change("SP", 1, 0), Change("VU1Out", 6, 4)}},
        {4, 1, true, true, {}},
    };
    // One bench is carried through all eight cycles, so a wrong cycle also upsets the ones after
    // it.
    BenchState state = test::CountAndCallBench();
    for (std::size_t cycle = 0; cycle < expected.size(); ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle + 1));
        const CycleRecord record = StepCycleRecorded(state);
        EXPECT_EQ(record.Row, expected[cycle].row);
        EXPECT_EQ(record.NextRow, state.PC);
        EXPECT_EQ(record.Command, expected[cycle].command);
        EXPECT_EQ(record.ConditionHeld, expected[cycle].held);
        EXPECT_EQ(record.Latched, expected[cycle].latched);
        EXPECT_EQ(ChangesOf(record), expected[cycle].changes);
    }
}

// A recorded cycle is the same cycle, and its changes lead from the state
// before to the state after, on any bytes.
TEST(CycleRecord, RecordedCycleEqualsPlainCycleAndItsChangesAreTheDifference) {
    // The fixed seed repeats the same generator sequence on each run, so a failing bench can be
    // met again.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 2000; ++n) {
        BenchState state;
        for (int k = 0; k < kProgramBytes; ++k) ProgramByte(state.Program, k) = static_cast<std::uint8_t>(byte(random));
        for (int i = 0; i < kNamedRegisters; ++i) RegisterAt(state, i) = static_cast<std::uint8_t>(byte(random));
        BenchState plain = state;
        BenchState recorded = state;
        StepCycle(plain);
        const CycleRecord record = StepCycleRecorded(recorded);
        ASSERT_EQ(recorded, plain) << testing::PrintToString(state);
        // The row is recorded as the raw PC byte from before the cycle, even when it is above 15.
        ASSERT_EQ(record.Row, state.PC);
        // Replaying starts from the untouched bench. Before must match what is there, entries that
        // change nothing are refused, and the final comparison finds a change left out. The replay
        // writes registers only, so it also shows that a cycle leaves the program as it was.
        BenchState replayed = state;
        for (const RegisterChange& change : record.Changes()) {
            ASSERT_EQ(RegisterAt(replayed, change.Register), change.Before);
            ASSERT_NE(change.Before, change.After);
            RegisterAt(replayed, change.Register) = change.After;
        }
        ASSERT_EQ(replayed, plain) << testing::PrintToString(state);
    }
}

TEST(CycleRecord, ChangesReadAsOldToNew) {
    BenchState state = test::CountAndCallBench();
    EXPECT_EQ(DescribeChanges(StepCycleRecorded(state)),
              "PC 0\u21921, Flags 0\u219212, StReg 0\u219212, VS1Out 0\u21922, VU1Out 0\u21921, RON1 0\u21922");
    // Row 4 jumps to itself, so PC is missing from the list. Flags still holds 12 from the first
    // cycle, which is why it moves here but not in the eighth cycle above.
    state.PC = 4;
    EXPECT_EQ(DescribeChanges(StepCycleRecorded(state)),
              "Flags 12\u219233, StReg 12\u21921, VS1Out 2\u21920, VU1Out 1\u21924");
}

TEST(BenchRun, RunOfManyCyclesEqualsSingleSteps) {
    // The program settles on row 4 after eight cycles, so 40 also covers a long stay there, while
    // 0 covers a run without a last cycle.
    for (std::uint64_t cycles : {0u, 1u, 2u, 7u, 40u}) {
        SCOPED_TRACE("cycles " + std::to_string(cycles));
        BenchRun stepped(test::CountAndCallBench());
        for (std::uint64_t i = 0; i < cycles; ++i) stepped.Step();
        BenchRun run(test::CountAndCallBench());
        run.Run(cycles);
        EXPECT_EQ(run.Current(), stepped.Current());
        EXPECT_EQ(run.Cycle(), cycles);
        EXPECT_EQ(run.LastCycle(), stepped.LastCycle());
        EXPECT_EQ(run.LastCycle().has_value(), cycles > 0);
        EXPECT_EQ(run.Start(), test::CountAndCallBench());
    }
}

TEST(BenchRun, LoadStartsAgainAtCycleZero) {
    BenchRun run(test::CountAndCallBench());
    run.Run(5);
    BenchState other;
    ResetBench(other);
    // One register differs from the first bench's start, so a start state left over from before
    // the load would be noticed.
    other.RON[3] = 7;
    run.Load(other);
    EXPECT_EQ(run.Cycle(), 0u);
    EXPECT_EQ(run.Current(), other);
    EXPECT_EQ(run.Start(), other);
    EXPECT_FALSE(run.LastCycle().has_value());
    const CycleRecord& record = run.Step();
    EXPECT_EQ(record.Row, 0);
    EXPECT_EQ(run.Cycle(), 1u);
}

}  // namespace
}  // namespace zelmar
