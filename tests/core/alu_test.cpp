/*
 * Checks the ALU step with values worked out by hand: first how a row's source field picks R and
 * S, then how a function and carry-in turn them into F and flags. Operand tests read from a
 * prepared bench. Most result tests pass R and S straight in through a fresh bench, so a wrong
 * selection cannot disguise a wrong sum. Flags are read back from the bench, since only F is
 * returned.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/alu.h"
#include "tests/core/bench_test_support.h"

namespace zelmar {
namespace {

// Row 0 with the given operand source; D 5, RON[A] 10, RON[B] 12, PQ 6.
BenchState OperandBench(std::uint8_t source) {
    // The four values differ from one another and from 0, so picking the wrong register or a
    // constant 0 shows up in R or S.
    MicroWord word = kDefaultWord;
    word.D = 5;
    word.A = 2;
    word.B = 7;
    word.SrcM0 = source;
    BenchState state = BenchAtRow(word);
    state.RON[2] = 10;
    state.RON[7] = 12;
    state.PQ = 6;
    return state;
}

struct SourceCase {
    std::uint8_t source;
    std::uint8_t r;
    std::uint8_t s;
};

TEST(SelectOperands, FollowsTheSourceTable) {
    constexpr SourceCase kCases[] = {
        {0, 10, 6}, {1, 10, 12}, {2, 0, 6}, {3, 0, 12}, {4, 0, 10}, {5, 5, 10}, {6, 5, 6}, {7, 5, 0},
    };
    for (const SourceCase& c : kCases) {
        SCOPED_TRACE("source " + std::to_string(c.source));
        // Bit 3 of the source byte is set in the second pass; sources 3 and 11 must select the
        // same operands.
        for (int m0 : {0, 8}) {
            const Operands operands = SelectOperands(OperandBench(static_cast<std::uint8_t>(c.source | m0)));
            EXPECT_EQ(operands.R, c.r);
            EXPECT_EQ(operands.S, c.s);
        }
    }
}

TEST(SelectOperands, StoredBytesAboveFifteenGiveTheirLowFourBits) {
    for (std::uint8_t source = 0; source < 8; ++source) {
        SCOPED_TRACE("source " + std::to_string(source));
        // The source byte has its high nibble set as well: 0xF3 must still act as source 3.
        BenchState state = OperandBench(source | 0xF0);
        state.Program[0].D = 21;
        state.RON[2] = 200;
        state.RON[7] = 255;
        state.PQ = 0x96;
        // Low four bits: D 5, RON[A] 8, RON[B] 15, PQ 6.
        constexpr SourceCase kReduced[] = {
            {0, 8, 6}, {1, 8, 15}, {2, 0, 6}, {3, 0, 15}, {4, 0, 8}, {5, 5, 8}, {6, 5, 6}, {7, 5, 0},
        };
        // kReduced is indexed by source, so its rows must stay in source order.
        const Operands reduced = SelectOperands(state);
        EXPECT_EQ(reduced.R, kReduced[source].r);
        EXPECT_EQ(reduced.S, kReduced[source].s);
    }
}

TEST(SelectOperands, SameRegisterForAAndBGivesEqualOperands) {
    BenchState state = OperandBench(1);
    // A is already 2, so both operands come from RON[2]; S would be 12 if B's old register were
    // still read.
    state.Program[0].B = 2;
    const Operands operands = SelectOperands(state);
    EXPECT_EQ(operands.R, 10);
    EXPECT_EQ(operands.S, 10);
}

// Each call starts from a reset bench, so the flags copied to after stem from this one operation.
// The low three bits of funcCO are the function and the rest is the carry-in.
std::uint8_t Compute(std::uint8_t funcCO, std::uint8_t r, std::uint8_t s, BenchState* after = nullptr) {
    MicroWord word = kDefaultWord;
    word.FuncCO = funcCO;
    BenchState state = BenchAtRow(word);
    const std::uint8_t f = ComputeAluResult(state, r, s);
    if (after) *after = state;
    return f;
}

// The internal result and the partial sum are seen through the flags: C4 is
// bit 4 of the internal result, OVR is C4 XOR bit 3 of the partial sum.
struct FiveAndThreeCase {
    // For functions 0 to 2 the internal result is kept before it is cut to four bits. Function 2
    // without carry adds 5 and 15 - 3 = 12 to get 17, so F is 1; the partial sum takes the low
    // three bits of each, 5 + 4 = 9.
    std::uint8_t function;
    std::uint8_t carryIn;
    unsigned internalResult;
    std::uint8_t f;
    unsigned partialSum;
};

TEST(ComputeAluResult, EveryFunctionOnFiveAndThree) {
    constexpr FiveAndThreeCase kExamples[] = {
        {0, 0, 8, 8, 8}, {0, 1, 9, 9, 9}, {1, 0, 13, 13, 5}, {1, 1, 14, 14, 6}, {2, 0, 17, 1, 9}, {2, 1, 18, 2, 10},
        {3, 0, 7, 7, 0}, {3, 1, 7, 7, 0}, {4, 0, 1, 1, 0},   {4, 1, 1, 1, 0},   {5, 0, 2, 2, 0},  {5, 1, 2, 2, 0},
        {6, 0, 6, 6, 0}, {6, 1, 6, 6, 0}, {7, 0, 9, 9, 0},   {7, 1, 9, 9, 0},
    };
    for (const FiveAndThreeCase& e : kExamples) {
        SCOPED_TRACE("function " + std::to_string(e.function) + " CO " + std::to_string(e.carryIn));
        BenchState after;
        EXPECT_EQ(Compute(static_cast<std::uint8_t>(e.function | e.carryIn << 3), 5, 3, &after), e.f);
        // Functions 3 to 7 set C4 and OVR by other rules, so only F is compared for them. For
        // function 0 without carry, 8 gives C4 0 and C3 1, hence OVR 1.
        if (e.function <= 2) {
            const bool c4 = (e.internalResult >> 4) & 1;
            const bool c3 = (e.partialSum >> 3) & 1;
            EXPECT_EQ((after.Flags & flag::C4) != 0, c4);
            EXPECT_EQ((after.Flags & flag::OVR) != 0, c4 != c3);
        }
    }
}

TEST(ComputeAluResult, SubtractionEdges) {
    for (std::uint8_t v = 0; v < 16; ++v) {
        SCOPED_TRACE("v " + std::to_string(v));
        BenchState after;
        // Subtraction adds the complement: 15 - 0 + v + 1 is 16 + v, so F is v and C4 is set even
        // for v 0. Without the carry-in the sum is 15 + v, which reaches 16 only when v is above
        // 0.
        EXPECT_EQ(Compute(1 | 8, 0, v, &after), v) << "S - 0 with carry-in";
        EXPECT_TRUE(after.Flags & flag::C4);
        EXPECT_EQ(Compute(1, 0, v, &after), (v + 15) % 16) << "S - 0 - 1";
        EXPECT_EQ((after.Flags & flag::C4) != 0, v > 0) << "borrow only from zero";
        EXPECT_EQ(Compute(2 | 8, v, 0, &after), v) << "R - 0 with carry-in";
        EXPECT_TRUE(after.Flags & flag::C4);
        EXPECT_EQ(Compute(7, v, v), 15);
        EXPECT_EQ(Compute(6, v, v), 0);
    }
    BenchState after;
    EXPECT_EQ(Compute(0 | 8, 15, 0, &after), 0);
    EXPECT_TRUE(after.Flags & flag::C4) << "internal result 16";
}

// The carry-in is not cut to one bit: 25 is 3 * 8 + 1, so function 1 adds 10 + 3 + 3 = 16 and F
// wraps to 0. Logic functions leave it out of F, as 12 shows with 6 AND 3 = 2.
TEST(ComputeAluResult, CarryInIsTheWholeByteAboveTheFunctionBits) {
    EXPECT_EQ(Compute(16, 3, 0), 5) << "function 0 with carry-in 2";
    EXPECT_EQ(Compute(25, 5, 3), (10 + 3 + 3) % 16) << "function 1 with carry-in 3";
    EXPECT_EQ(Compute(12, 6, 3), 2) << "function 4 with carry-in 1";
    EXPECT_EQ(Compute(255, 0, 0), 15) << "function 7 ignores its carry-in for F";
    EXPECT_EQ(Compute(248, 15, 15), (15 + 15 + 31) % 16) << "function 0 with carry-in 31";
}

TEST(ComputeAluResult, DefaultWordGivesZeroWhateverDHolds) {
    for (int d = 0; d < 256; ++d) {
        MicroWord word = kDefaultWord;
        word.D = static_cast<std::uint8_t>(d);
        BenchState state = BenchAtRow(word);
        const Operands operands = SelectOperands(state);
        EXPECT_EQ(ComputeAluResult(state, operands.R, operands.S), 0) << "D " << d;
    }
}

TEST(ComputeAluResult, ChangesNothingButFlagBitsZeroToFive) {
    MicroWord word{9, 3, 4, 1, 1, 3, 5, 7};
    BenchState state = BenchAtRow(word, 6);
    state.RON.fill(200);
    state.PQ = 99;
    state.Flags = 0xC0;
    state.StReg = 77;
    state.VS1Out = 55;
    state.VU1Out = 44;
    state.Stack = {1, 2, 3, 4};
    BenchState expected = state;
    ComputeAluResult(state, 9, 9);
    // The low flag bits are taken from the result itself, so this test pins the survival of bits 6
    // and 7 and of the other registers, not the flag values.
    expected.Flags = static_cast<std::uint8_t>(0xC0 | (state.Flags & flag::Computed));
    EXPECT_EQ(state, expected);
}

}  // namespace
}  // namespace zelmar
