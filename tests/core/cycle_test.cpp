/*
 * Steps small programs through StepCycle and compares the state after each cycle with what that
 * cycle must leave. A test fills a BenchState by ResetBench, BenchAtRow or a ready bench, places
 * words and registers in it, then steps and checks fields such as PC, Flags, StReg, RON and the
 * stack. Many checks turn on one delay: a conditional command decides on StReg as it stood on
 * entry, and the flags of a cycle reach StReg only under an unconditional command.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/cycle.h"
#include "tests/core/bench_test_support.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

// The whole state after each cycle, not only the traced columns: nothing
// else may move. Bits 6 and 7 of Flags ride along untouched.
void ExpectTrace(BenchState state, std::uint8_t highFlags) {
    state.Flags = highFlags;
    // Copied after Flags is set and carried from cycle to cycle with just the traced fields
    // replaced, so a change anywhere else, say in the program or another register, fails the
    // comparison.
    BenchState expected = state;
    int cycle = 0;
    for (const test::CountAndCallStep& step : test::kCountAndCallTrace) {
        SCOPED_TRACE("cycle " + std::to_string(++cycle));
        // ASSERT leaves the helper at the first wrong row, since later steps of the trace would be
        // compared with the effects of other words.
        ASSERT_EQ(state.PC, step.ExecutedRow);
        StepCycle(state);
        expected.RON[1] = static_cast<std::uint8_t>(step.RON1);
        expected.Flags = static_cast<std::uint8_t>(highFlags | step.Flags);
        expected.StReg = static_cast<std::uint8_t>(step.StReg);
        expected.VS1Out = static_cast<std::uint8_t>(step.VS1Out);
        expected.SP = static_cast<std::uint8_t>(step.SP);
        expected.Stack[0] = static_cast<std::uint8_t>(step.Stack0);
        expected.PC = static_cast<std::uint8_t>(step.PC);
        expected.VU1Out = static_cast<std::uint8_t>(step.PC);
        EXPECT_EQ(state, expected);
    }
}

TEST(StepCycle, CountConditionalJumpAndSubroutine) { ExpectTrace(test::CountAndCallBench(), 0); }

TEST(StepCycle, FlagBitsSixAndSevenSurviveEveryCycle) {
    for (int high : {0x40, 0x80, 0xC0}) {
        SCOPED_TRACE("high bits " + std::to_string(high));
        ExpectTrace(test::CountAndCallBench(), static_cast<std::uint8_t>(high));
    }
}

TEST(StepCycle, DefaultProgramAdvancesOneRowAndWraps) {
    BenchState state;
    ResetBench(state);
    BenchState expected = state;
    // Thirty-two cycles go round the sixteen rows twice: cycle 15 leaves PC at 15, cycle 16 at 0
    // and cycle 17 at 1.
    for (int cycle = 1; cycle <= 32; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        StepCycle(state);
        expected.Flags = flag::Z | flag::G;
        expected.StReg = flag::Z;
        expected.PC = expected.VU1Out = static_cast<std::uint8_t>(cycle % 16);
        EXPECT_EQ(state, expected);
    }
}

TEST(StepCycle, DefaultWordSetsFlagBitsBesideStoredHighBits) {
    BenchState state;
    ResetBench(state);
    state.Flags = 192;
    StepCycle(state);
    // 225 is the stored 192 plus Z (1) and G (32).
    EXPECT_EQ(state.Flags, 225);
}

// Row 5 decrements RON[1] and jumps to itself while Z is clear in StReg.
BenchState SelfCountingBench(std::uint8_t stReg) {
    // FuncCO 1 is S - R - 1 without carry in, so R = 0 and S = RON[1] give RON[1] - 1.
    BenchState state = BenchAtRow({0, 1, 0, 1, 3, 3, 0, 5}, 5);
    state.RON[1] = 2;
    state.StReg = stReg;
    return state;
}

TEST(StepCycle, SelfJumpingCounterNeverSeesItsOwnCount) {
    BenchState state = SelfCountingBench(0);
    // The second cycle reaches 0 and sets Z in Flags, but Jnz does not latch, so StReg stays 0 and
    // the jump is taken again. The count then wraps from 0 to 15.
    for (int expected : {1, 0, 15, 14, 13}) {
        StepCycle(state);
        EXPECT_EQ(state.RON[1], expected);
        EXPECT_EQ(state.PC, 5);
        EXPECT_EQ(state.StReg, 0);
    }
}

// The decrement still happens in the cycle that leaves the loop: RON[1] goes from 2 to 1 while PC
// moves on from 5 to 6.
TEST(StepCycle, SelfJumpingCounterLeavesWhenZeroWasLatchedBefore) {
    BenchState state = SelfCountingBench(flag::Z);
    StepCycle(state);
    EXPECT_EQ(state.RON[1], 1);
    EXPECT_EQ(state.PC, 6);
    EXPECT_EQ(state.StReg, flag::Z);
}

TEST(StepCycle, EnteredStatusStaysThroughConditionalCyclesUntilALatch) {
    BenchState state;
    ResetBench(state);
    for (std::uint8_t row = 0; row < 3; ++row) {
        state.Program[row].CA = 12;  // "Jz AR"; Z is clear in 200
        state.Program[row].AR = 9;
    }
    // 200 is 11001000 in binary. Bit 0 is clear, so Jz falls through, and the bits above 3 would
    // be lost if one of these cycles latched.
    state.StReg = 200;
    for (int cycle = 0; cycle < 3; ++cycle) {
        StepCycle(state);
        EXPECT_EQ(state.StReg, 200);
        EXPECT_EQ(state.Flags, flag::Z | flag::G);
    }
    EXPECT_EQ(state.PC, 3);
    // Row 3 holds the default Jnxt, whose latch replaces the whole of 200.
    StepCycle(state);
    EXPECT_EQ(state.StReg, flag::Z);
}

TEST(StepCycle, OnlyUnconditionalCommandsLatchTheirOwnFlags) {
    // Indexed by command code; the false entries are the conditional commands 0, 4, 8 and 11 to
    // 15.
    constexpr bool kLatches[16] = {false, true, true, true,  false, true,  true,  true,
                                   false, true, true, false, false, false, false, false};
    // ALU words whose flags differ in Z, F3, OVR and C4.
    constexpr MicroWord kAluWords[] = {
        {0, 0, 0, 4, 7, 1, 0, 0},  // 0 AND 0
        {9, 0, 0, 3, 7, 1, 0, 0},  // 9 OR 0
        {7, 0, 0, 8, 7, 1, 0, 0},  // 7 + 0 + 1
        {0, 2, 0, 1, 3, 1, 0, 0},  // RON[2] - 0 - 1
    };
    // 0xA5 has bits above 3, so a command that does not latch is seen to keep the whole byte.
    constexpr std::uint8_t kEnteredStatus[] = {0, 5, 10, 15, 0xA5};
    for (std::uint8_t command = 0; command < 16; ++command) {
        for (MicroWord word : kAluWords) {
            for (std::uint8_t stReg : kEnteredStatus) {
                word.CA = command;
                word.AR = 12;
                BenchState state = BenchAtRow(word, 7);
                state.RON[2] = 6;
                state.StReg = stReg;
                state.Stack = {1, 2, 3, 4};
                StepCycle(state);
                const std::uint8_t expected = kLatches[command] ? static_cast<std::uint8_t>(state.Flags & 15) : stReg;
                ASSERT_EQ(state.StReg, expected)
                    << "CA " << int{command} << " D " << int{word.D} << " StReg " << int{stReg};
            }
        }
    }
}

TEST(StepCycle, RegisterAboveFifteenKeepsItsValueUntilWritten) {
    BenchState state;
    ResetBench(state);
    state.Program[0] = {0, 0, 2, 0, 4, 1, 2, 0};  // Y := 0 + RON[2]
    state.Program[1] = {3, 2, 0, 3, 7, 3, 2, 0};  // RON[2] := D OR 0
    state.RON[2] = 200;
    StepCycle(state);
    EXPECT_EQ(state.VS1Out, 8) << "only the low four bits are an operand";
    EXPECT_EQ(state.RON[2], 200);
    StepCycle(state);
    EXPECT_EQ(state.RON[2], 3);
}

// The call stores 10 in Stack[3] and SP wraps from 3 to 0. Ret steps SP back to 3 and reads that
// entry, which stays in the stack afterwards.
TEST(StepCycle, CallThenReturnComesBackToTheRowAfterTheCall) {
    BenchState state;
    ResetBench(state);
    state.Program[9].CA = 5;  // "Call AR" to 14
    state.Program[9].AR = 14;
    state.Program[15].CA = 6;  // "Ret"
    state.PC = 9;
    state.SP = 3;
    const std::uint8_t expectedRows[] = {14, 15, 10};
    for (std::uint8_t row : expectedRows) {
        StepCycle(state);
        EXPECT_EQ(state.PC, row);
    }
    EXPECT_EQ(state.SP, 3);
    EXPECT_EQ(state.Stack[3], 10);
}

}  // namespace
}  // namespace zelmar
