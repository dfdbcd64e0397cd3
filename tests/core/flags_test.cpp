/*
 * Checks the four-bit ALU result and the six flags computed beside it. RunAlu is the common path:
 * it puts a FuncCO byte into a word, runs ComputeAluResult on operands given directly, and passes
 * Flags in and out through one reference. Because of that reference, a second call in a test
 * starts from the flags of the first, and a flag that must go off is seen to be cleared. Two tests
 * go below this path and call GenerateFlags and FormCarryTerms themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/alu.h"
#include "core/flags.h"
#include "tests/core/bench_test_support.h"

namespace zelmar {
namespace {

// One operation with its result: f is the four-bit F and flags the value of bits 0 to 5. For 5 + 3
// the result is 8 and the flags are 54 = 32 + 16 + 4 + 2, which is G, P, OVR and F3.
struct FlagCase {
    std::uint8_t function;
    std::uint8_t carryIn;
    std::uint8_t r;
    std::uint8_t s;
    std::uint8_t f;
    std::uint8_t flags;
};

std::string Describe(const FlagCase& c) {
    return "function " + std::to_string(c.function) + " CO " + std::to_string(c.carryIn) + " R " + std::to_string(c.r) +
           " S " + std::to_string(c.s);
}

// Runs FuncCO on R and S with `flags` as Flags before; leaves Flags after in
// `flags` and returns F.
std::uint8_t RunAlu(std::uint8_t funcCO, std::uint8_t r, std::uint8_t s, std::uint8_t& flags) {
    MicroWord word = kDefaultWord;
    word.FuncCO = funcCO;
    BenchState state = BenchAtRow(word);
    // Replaces the Flags of the fresh state, so the caller decides what bits 6 and 7 hold
    // beforehand.
    state.Flags = flags;
    const std::uint8_t f = ComputeAluResult(state, r, s);
    flags = state.Flags;
    return f;
}

TEST(GenerateFlags, FlagsOfKnownOperations) {
    constexpr FlagCase kCases[] = {
        {0, 0, 5, 3, 8, 54},  {0, 1, 15, 0, 0, 41}, {0, 0, 8, 8, 0, 29},   {1, 1, 0, 5, 5, 8},  {1, 1, 5, 3, 14, 50},
        {1, 0, 0, 0, 15, 34}, {2, 1, 5, 3, 2, 24},  {3, 0, 5, 10, 15, 34}, {3, 1, 0, 0, 0, 13}, {4, 0, 0, 0, 0, 33},
        {4, 1, 0, 0, 0, 45},  {5, 0, 5, 3, 2, 12},  {6, 0, 5, 3, 6, 24},   {7, 0, 5, 3, 9, 30}, {7, 0, 0, 0, 15, 10},
    };
    for (const FlagCase& c : kCases) {
        SCOPED_TRACE(Describe(c));
        // The shift binds before the OR: function 1 with carry in 1 gives 1 | 8 = 9.
        const auto funcCO = static_cast<std::uint8_t>(c.function | c.carryIn << 3);
        for (int high : {0x00, 0x40, 0x80, 0xC0}) {
            // The computed flags start switched on, so one that should be cleared but is left
            // alone shows up in the comparison.
            std::uint8_t flags = static_cast<std::uint8_t>(high | flag::Computed);
            EXPECT_EQ(RunAlu(funcCO, c.r, c.s, flags), c.f);
            EXPECT_EQ(flags, high | c.flags) << "bits 6 and 7 keep what they held";
        }
    }
}

// S - 0 - 1 + 1 is S. It is formed as S + 15 + 1, so a carry always leaves bit 3. Every bit
// propagates, which keeps P off, and G is on just for S = 0, where no bit generates.
TEST(GenerateFlags, SubtractingZeroWithCarryIn) {
    for (std::uint8_t s = 0; s < 16; ++s) {
        SCOPED_TRACE("S " + std::to_string(s));
        std::uint8_t flags = 0;
        EXPECT_EQ(RunAlu(1 | 8, 0, s, flags), s);
        EXPECT_TRUE(flags & flag::C4);
        EXPECT_FALSE(flags & flag::OVR);
        EXPECT_FALSE(flags & flag::P);
        EXPECT_EQ((flags & flag::G) != 0, s == 0);
    }
}

// With carry in the difference is 0 and carries out; without it, v plus its complement is 15 and
// does not. C4 is still on from the first call when the second begins.
TEST(GenerateFlags, SubtractingEqualOperands) {
    for (std::uint8_t v = 0; v < 16; ++v) {
        SCOPED_TRACE("R = S = " + std::to_string(v));
        std::uint8_t flags = 0;
        EXPECT_EQ(RunAlu(1 | 8, v, v, flags), 0);
        EXPECT_TRUE(flags & flag::Z);
        EXPECT_TRUE(flags & flag::C4);
        EXPECT_EQ(RunAlu(1, v, v, flags), 15);
        EXPECT_FALSE(flags & flag::C4);
    }
}

TEST(GenerateFlags, SignedOverflowOfAddition) {
    std::uint8_t flags = 0;
    EXPECT_EQ(RunAlu(0, 7, 1, flags), 8) << "7 + 1 turns into -8";
    EXPECT_TRUE(flags & flag::OVR);
    EXPECT_FALSE(flags & flag::C4);

    EXPECT_EQ(RunAlu(0, 8, 8, flags), 0) << "-8 + -8";
    EXPECT_TRUE(flags & flag::Z);
    EXPECT_TRUE(flags & flag::C4);
    EXPECT_TRUE(flags & flag::OVR);
}

TEST(GenerateFlags, OrAndAndWithCarryInAlwaysSetCarryAndOverflow) {
    for (int function : {3, 4, 5}) {
        for (int rs = 0; rs < 256; ++rs) {
            // One counter covers all 256 operand pairs: the high half is R and the low half S, so
            // 0x5A means R = 5 and S = 10.
            const auto r = static_cast<std::uint8_t>(rs >> 4), s = static_cast<std::uint8_t>(rs & 15);
            std::uint8_t flags = 0;
            RunAlu(static_cast<std::uint8_t>(function | 8), r, s, flags);
            ASSERT_EQ(flags & (flag::C4 | flag::OVR), flag::C4 | flag::OVR)
                << "function " << function << " R " << int{r} << " S " << int{s};
        }
    }
}

TEST(GenerateFlags, LogicFunctionsTreatAnyCarryInAboveOneAsOne) {
    for (std::uint8_t function = 3; function < 8; ++function) {
        // Takes 2, 7, 12, 17, 22 and 27. Carry in fills bits 3 to 7 of FuncCO, so even 7 | 27 << 3
        // = 223 fits the byte.
        for (int carryIn = 2; carryIn < 32; carryIn += 5) {
            for (int rs = 0; rs < 256; ++rs) {
                const auto r = static_cast<std::uint8_t>(rs >> 4), s = static_cast<std::uint8_t>(rs & 15);
                std::uint8_t withOne = 0, withMore = 0;
                const std::uint8_t f = RunAlu(function | 8, r, s, withOne);
                EXPECT_EQ(RunAlu(static_cast<std::uint8_t>(function | carryIn << 3), r, s, withMore), f);
                ASSERT_EQ(withMore, withOne)
                    << "function " << int{function} << " CO " << carryIn << " R " << int{r} << " S " << int{s};
            }
        }
    }
}

TEST(GenerateFlags, ExclusiveFunctionsOnZeroOperands) {
    std::uint8_t flags = 0;
    EXPECT_EQ(RunAlu(7, 0, 0, flags), 15);
    EXPECT_TRUE(flags & flag::C4);
    EXPECT_FALSE(flags & flag::OVR);

    EXPECT_EQ(RunAlu(6, 0, 0, flags), 0);
    EXPECT_EQ(flags, flag::Z | flag::G);
}

TEST(GenerateFlags, WritesOnlyBitsZeroToFive) {
    BenchState state;
    ResetBench(state);
    state.Flags = 0xFF;
    BenchState expected = state;
    // Function 4 on zeros leaves Z and G, so of the entered 0xFF only bits 6, 7, 5 and 0 remain.
    GenerateFlags(state, 4, 0, 0, 0, 0, 0);
    expected.Flags = 0xC0 | flag::Z | flag::G;
    EXPECT_EQ(state, expected);
}

// p and g are indexed by bit, lowest first. X = 1010 and Y = 0110 have the OR 1110, listed as 0,
// 1, 1, 1, and the AND 0010, listed as 0, 1, 0, 0. Bit 0 does not propagate, so allP is false; bit
// 1 generates, so anyG is true.
struct CarryTermCase {
    std::uint8_t x, y;
    std::array<bool, 4> p, g;
    bool allP, anyG;
};

TEST(FormCarryTerms, PropagateIsOrAndGenerateIsAndPerBit) {
    constexpr CarryTermCase kCases[] = {
        {0b1010, 0b0110, {0, 1, 1, 1}, {0, 1, 0, 0}, false, true},
        {15, 0, {1, 1, 1, 1}, {0, 0, 0, 0}, true, false},
        {0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, false, false},
        {0b1001, 0b1111, {1, 1, 1, 1}, {1, 0, 0, 1}, true, true},
    };
    for (const CarryTermCase& c : kCases) {
        SCOPED_TRACE("X " + std::to_string(c.x) + " Y " + std::to_string(c.y));
        const CarryTerms terms = FormCarryTerms(c.x, c.y);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(terms.P(i), c.p[i]) << "P" << i;
            EXPECT_EQ(terms.G(i), c.g[i]) << "G" << i;
        }
        EXPECT_EQ(terms.AllP(), c.allP);
        EXPECT_EQ(terms.AnyG(), c.anyG);
    }
}

}  // namespace
}  // namespace zelmar
