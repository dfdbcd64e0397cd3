/*
 * Checks ComputeNextAddress, PushStack and PopStack against results worked out by hand. The
 * command and condition tables start from VectorBench, whose numbers make each kind of next
 * address recognisable: 6 is the next row, 9 the target, 12 the popped entry and 0 row zero.
 * ComputeNextAddress leaves its answer in VU1Out and does not move PC, so the tests that step
 * through several rows set PC themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/sequencer.h"
#include "tests/core/bench_test_support.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

using Stack = std::array<std::uint8_t, kStackEntries>;

constexpr Stack kVectorStack{11, 12, 13, 14};
// The stack after one push from VectorBench: 6, the row after row 5, is stored at entry 2, where
// SP pointed.
constexpr Stack kReturnAddressPushed{11, 12, 6, 14};

// Row 5 holds the command with AR 9; SP 2; Stack 11, 12, 13, 14.
BenchState VectorBench(std::uint8_t command, std::uint8_t stReg) {
    MicroWord word = kDefaultWord;
    word.CA = command;
    word.AR = 9;
    BenchState state = BenchAtRow(word, 5);
    state.SP = 2;
    state.Stack = kVectorStack;
    state.StReg = stReg;
    return state;
}

struct Outcome {
    std::uint8_t next;
    std::uint8_t sp;
    Stack stack;
};

// StReg 0 clears and 15 sets all four status bits at once, so a conditional command takes one
// branch under each. Which bit it looks at is left to kConditionCases.
struct CommandVector {
    std::uint8_t command;
    Outcome zeroStatus;  // StReg 0
    Outcome fullStatus;  // StReg 15
};

constexpr Stack kSame = kVectorStack;
constexpr Stack kPushed = kReturnAddressPushed;

// Command 8 shows both branches: under status 0 it pops 12 and pushes it back, ending at SP 2;
// under 15 it goes on to row 6 and drops the entry, ending at SP 1.
constexpr CommandVector kCommandVectors[] = {
    {0, {9, 2, kSame}, {6, 2, kSame}},     {1, {9, 2, kSame}, {9, 2, kSame}},   {2, {6, 2, kSame}, {6, 2, kSame}},
    {3, {0, 2, kSame}, {0, 2, kSame}},     {4, {9, 3, kPushed}, {6, 2, kSame}}, {5, {9, 3, kPushed}, {9, 3, kPushed}},
    {6, {12, 1, kSame}, {12, 1, kSame}},   {7, {12, 2, kSame}, {12, 2, kSame}}, {8, {12, 2, kSame}, {6, 1, kSame}},
    {9, {6, 3, kPushed}, {6, 3, kPushed}}, {10, {6, 1, kSame}, {6, 1, kSame}},  {11, {12, 2, kSame}, {6, 1, kSame}},
    {12, {6, 2, kSame}, {9, 2, kSame}},    {13, {6, 2, kSame}, {9, 2, kSame}},  {14, {6, 2, kSame}, {9, 2, kSame}},
    {15, {6, 2, kSame}, {9, 2, kSame}},
};

class SequencerCommand : public testing::TestWithParam<CommandVector> {};

TEST_P(SequencerCommand, MatchesTheVectorUnderStatusZeroAndFifteen) {
    const CommandVector& vector = GetParam();
    for (const auto& [stReg, outcome] :
         {std::pair{std::uint8_t{0}, vector.zeroStatus}, std::pair{std::uint8_t{15}, vector.fullStatus}}) {
        SCOPED_TRACE("StReg " + std::to_string(stReg));
        BenchState state = VectorBench(vector.command, stReg);
        // Copied before the call, so the fields not set below must come through unchanged.
        BenchState expected = state;
        expected.VU1Out = outcome.next;
        expected.SP = outcome.sp;
        expected.Stack = outcome.stack;

        EXPECT_EQ(ComputeNextAddress(state), test::CommandLatches(vector.command));
        EXPECT_EQ(state, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(AllSixteen, SequencerCommand, testing::ValuesIn(kCommandVectors),
                         [](const auto& testCase) { return "CA" + std::to_string(testCase.param.command); });

// Holds no stack contents, since its test checks only VU1Out, SP and the return value.
struct ConditionCase {
    const char* name;
    std::uint8_t stReg;
    std::uint8_t command;
    std::uint8_t next;
    std::uint8_t sp;
};

// Each conditional command looks at its own bit of StReg and at no other.
constexpr ConditionCase kConditionCases[] = {
    {"CarryAlone_JnzJumps", 8, 0, 9, 2},           {"CarryAlone_ClnzCalls", 8, 4, 9, 3},
    {"CarryAlone_JsnzJumpsToTop", 8, 8, 12, 2},    {"CarryAlone_Jsnc4Pops", 8, 11, 6, 1},
    {"CarryAlone_JzFallsThrough", 8, 12, 6, 2},    {"CarryAlone_Jf3FallsThrough", 8, 13, 6, 2},
    {"CarryAlone_JovrFallsThrough", 8, 14, 6, 2},  {"CarryAlone_Jc4Jumps", 8, 15, 9, 2},
    {"SignAlone_JzFallsThrough", 2, 12, 6, 2},     {"SignAlone_Jf3Jumps", 2, 13, 9, 2},
    {"SignAlone_JovrFallsThrough", 2, 14, 6, 2},   {"SignAlone_Jc4FallsThrough", 2, 15, 6, 2},
    {"OverflowAlone_JzFallsThrough", 4, 12, 6, 2}, {"OverflowAlone_Jf3FallsThrough", 4, 13, 6, 2},
    {"OverflowAlone_JovrJumps", 4, 14, 9, 2},      {"OverflowAlone_Jc4FallsThrough", 4, 15, 6, 2},
    {"HighBitsIgnored_JnzJumps", 0xF0, 0, 9, 2},   {"HighBitsIgnored_JzFallsThrough", 0xF0, 12, 6, 2},
};

TEST(ComputeNextAddress, EachConditionTestsItsOwnStatusBit) {
    for (const ConditionCase& c : kConditionCases) {
        SCOPED_TRACE(c.name);
        BenchState state = VectorBench(c.command, c.stReg);
        // The table holds conditional commands only, and for those the call returns false whether
        // the condition holds or fails.
        EXPECT_FALSE(ComputeNextAddress(state));
        EXPECT_EQ(state.VU1Out, c.next);
        EXPECT_EQ(state.SP, c.sp);
    }
}

TEST(ComputeNextAddress, NextRowWrapsFromFifteenToZero) {
    BenchState state = BenchAtRow(kDefaultWord, 15);
    EXPECT_TRUE(ComputeNextAddress(state));
    EXPECT_EQ(state.VU1Out, 0);
}

// 26 is 16 + 10, so the jump goes to row 10. 18 is 16 + 2, which goes on from row 3 to row 4; the
// 7 in AR would appear if that command were taken for a jump.
TEST(ComputeNextAddress, CommandAndAddressUseOnlyTheirLowFourBits) {
    MicroWord jump = kDefaultWord;
    jump.CA = 1;
    jump.AR = 26;
    BenchState state = BenchAtRow(jump, 3);
    EXPECT_TRUE(ComputeNextAddress(state));
    EXPECT_EQ(state.VU1Out, 10);

    MicroWord next = kDefaultWord;
    next.CA = 18;
    next.AR = 7;
    state = BenchAtRow(next, 3);
    EXPECT_TRUE(ComputeNextAddress(state));
    EXPECT_EQ(state.VU1Out, 4);
}

TEST(ComputeNextAddress, JumpToZeroIgnoresTheAddressField) {
    MicroWord word = kDefaultWord;
    word.CA = 3;
    word.AR = 11;
    BenchState state = BenchAtRow(word, 7);
    EXPECT_TRUE(ComputeNextAddress(state));
    EXPECT_EQ(state.VU1Out, 0);
}

// The pushes from rows 0 to 4 save 1 to 5. The fifth finds SP back at 0 and replaces the 1,
// leaving SP at 1. Popping past four entries just comes round again: the fifth pop reads entry 0
// and gives 5 a second time.
TEST(ReturnStack, FifthPushOverwritesTheFirstAndPopsWrapAround) {
    BenchState state;
    ResetBench(state);
    for (std::uint8_t row = 0; row < 5; ++row) {
        state.Program[row].CA = 9;  // "Push"
        state.PC = row;
        ComputeNextAddress(state);
    }
    EXPECT_EQ(state.Stack, (Stack{5, 2, 3, 4}));
    EXPECT_EQ(state.SP, 1);

    const std::uint8_t expectedPops[] = {5, 4, 3, 2, 5};
    for (std::uint8_t expected : expectedPops) EXPECT_EQ(PopStack(state), expected);
    EXPECT_EQ(state.SP, 0);
    EXPECT_EQ(state.Stack, (Stack{5, 2, 3, 4})) << "pops leave the entries as they were";
}

TEST(ReturnStack, PushWritesAtSPThenAdvancesModuloFour) {
    BenchState state;
    state.SP = 3;
    PushStack(state, 7);
    EXPECT_EQ(state.Stack[3], 7);
    EXPECT_EQ(state.SP, 0);
}

// SP 0 steps back to 3, not to a negative index, so the entry read is Stack[3].
TEST(ReturnStack, ReturnWithSPZeroTakesEntryThree) {
    MicroWord ret = kDefaultWord;
    ret.CA = 6;
    BenchState state = BenchAtRow(ret, 2);
    state.Stack = {1, 2, 3, 12};
    EXPECT_TRUE(ComputeNextAddress(state));
    EXPECT_EQ(state.VU1Out, 12) << "an entry typed by the user is a row like any other";
    EXPECT_EQ(state.SP, 3);
    EXPECT_EQ(state.Stack, (Stack{1, 2, 3, 12}));
}

// From SP 2 both commands read entry 1 and move SP there, without clearing the 12 they read.
TEST(ReturnStack, PopAndReturnLeaveThePoppedEntryInPlace) {
    for (std::uint8_t command : {std::uint8_t{6}, std::uint8_t{10}}) {
        SCOPED_TRACE("CA " + std::to_string(command));
        BenchState state = VectorBench(command, 0);
        ComputeNextAddress(state);
        EXPECT_EQ(state.SP, 1);
        EXPECT_EQ(state.Stack, kVectorStack);
    }
}

// "Push" saves the row after it; "Jsnz" returns there while Z is clear in
// StReg and drops the saved address once Z is set.
TEST(ReturnStack, PushAndJsnzFormALoop) {
    BenchState state;
    ResetBench(state);
    state.Program[2].CA = 9;  // "Push" saves 3
    state.Program[6].CA = 8;  // "Jsnz"
    state.PC = 2;
    ComputeNextAddress(state);
    EXPECT_EQ(state.SP, 1);

    state.PC = 6;
    state.StReg = 0;
    ComputeNextAddress(state);
    EXPECT_EQ(state.VU1Out, 3);
    EXPECT_EQ(state.SP, 1);

    // PC is still 6 and the saved 3 is still on top, because the earlier Jsnz pushed it back. Now
    // the same command drops it and goes on to row 7.
    state.StReg = flag::Z;
    ComputeNextAddress(state);
    EXPECT_EQ(state.VU1Out, 7);
    EXPECT_EQ(state.SP, 0);
}

}  // namespace
}  // namespace zelmar
