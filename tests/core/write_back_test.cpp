/*
 * Checks WriteBack and ShiftMode against values worked out by hand. WriteBackBench prepares row 0
 * with a destination and a ShiftMode; WriteBack then takes F as an argument, updates RON[B] and PQ
 * as the destination asks and puts Y into VS1Out. The destination and shift tables are checked by
 * copying the bench, setting those three fields and comparing whole states, so nothing else may
 * move.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/write_back.h"
#include "tests/core/bench_test_support.h"

namespace zelmar {
namespace {

constexpr std::uint8_t kA = 3;
constexpr std::uint8_t kB = 5;

// Row 0 with the destination and ShiftMode; A 3, B 5, RON[i] = 100 + i.
BenchState WriteBackBench(std::uint8_t destination, std::uint8_t shiftMode, std::uint8_t pq) {
    MicroWord word = kDefaultWord;
    word.A = kA;
    word.B = kB;
    // Mode 2 sets bit 3 here and leaves it clear in SrcM0; mode 1 does the reverse.
    word.DestM1 = static_cast<std::uint8_t>(destination | (shiftMode >> 1) << 3);
    word.SrcM0 = static_cast<std::uint8_t>(7 | (shiftMode & 1) << 3);
    BenchState state = BenchAtRow(word);
    for (std::uint8_t i = 0; i < kRegisters; ++i) state.RON[i] = static_cast<std::uint8_t>(100 + i);
    // 200 fits neither the 100 + i pattern nor four bits, so in Y it can only have come from
    // RON[A].
    state.RON[kA] = 200;
    state.PQ = pq;
    return state;
}

struct DestinationCase {
    std::uint8_t destination;
    std::uint8_t ronB;  // 105 is RON[B] untouched
    std::uint8_t pq;
    std::uint8_t y;
};

// 9 is 1001 and 6 is 0110. Destination 4 halves both, to 4 and 3; destination 6 shifts both left
// within four bits, to 2 and 12. Destinations 5 and 7 shift F alone and leave PQ at 6.
TEST(WriteBack, DestinationsWithoutShiftMode) {
    // F 9, PQ 6, ShiftMode 0.
    constexpr DestinationCase kCases[] = {
        {0, 105, 9, 9}, {1, 105, 6, 9}, {2, 9, 6, 200}, {3, 9, 6, 9},
        {4, 4, 3, 9},   {5, 4, 6, 9},   {6, 2, 12, 9},  {7, 2, 6, 9},
    };
    for (const DestinationCase& c : kCases) {
        SCOPED_TRACE("destination " + std::to_string(c.destination));
        BenchState state = WriteBackBench(c.destination, 0, 6);
        BenchState expected = state;
        expected.RON[kB] = c.ronB;
        expected.PQ = c.pq;
        expected.VS1Out = c.y;
        WriteBack(state, 9);
        EXPECT_EQ(state, expected);
    }
}

TEST(WriteBack, ShiftModeActsOnlyOnShiftingDestinations) {
    for (std::uint8_t destination = 0; destination < 4; ++destination) {
        SCOPED_TRACE("destination " + std::to_string(destination));
        BenchState reference = WriteBackBench(destination, 0, 6);
        WriteBack(reference, 9);
        for (std::uint8_t mode = 1; mode < 4; ++mode) {
            BenchState state = WriteBackBench(destination, mode, 6);
            WriteBack(state, 9);
            // The ShiftMode is stored in the microword itself, so the two programs differ from the
            // start; levelling them leaves only the effect of WriteBack to compare.
            state.Program = reference.Program;
            EXPECT_EQ(state, reference) << "ShiftMode " << int{mode};
        }
    }
}

// F is written to RON[5] before Y is read from it. In the other order Y would be the old 105.
TEST(WriteBack, ResultRegisterAlsoReadAsYGivesF) {
    BenchState state = WriteBackBench(2, 0, 6);
    state.Program[0].A = kB;
    WriteBack(state, 11);
    EXPECT_EQ(state.RON[kB], 11);
    EXPECT_EQ(state.VS1Out, 11);
}

struct ShiftCase {
    const char* name;
    std::uint8_t destination;
    std::uint8_t shiftMode;
    std::uint8_t f;
    std::uint8_t pq;
    std::uint8_t ronB;
    std::uint8_t newPq;
};

// In RightPair_EachRotates F 1001 becomes 1100 and PQ 0101 becomes 1010, each taking back its own
// low bit. In RightPair_StoredPQAboveFifteen bit 4 of 20 moves down into bit 3, giving 10 where
// the low four bits alone would give 2.
constexpr ShiftCase kShiftCases[] = {
    {"RightAlone_ZeroFill", 5, 0, 9, 6, 4, 6},
    {"RightAlone_Rotate", 5, 1, 9, 6, 12, 6},
    {"RightAlone_ModeTwoRotatesToo", 5, 2, 9, 6, 12, 6},
    {"RightAlone_SignStays", 5, 3, 9, 6, 12, 6},
    {"RightAlone_PositiveSignStays", 5, 3, 6, 6, 3, 6},
    {"LeftAlone_ZeroFill", 7, 0, 9, 6, 2, 6},
    {"LeftAlone_Rotate", 7, 1, 9, 6, 3, 6},
    {"LeftAlone_ModeTwoRotatesToo", 7, 2, 9, 6, 3, 6},
    {"LeftAlone_ModeThreeFillsZero", 7, 3, 9, 6, 2, 6},
    {"RightPair_ZeroFill", 4, 0, 9, 5, 4, 2},
    {"RightPair_EachRotates", 4, 1, 9, 5, 12, 10},
    {"RightPair_PairRotates", 4, 2, 1, 0, 0, 8},
    {"RightPair_Arithmetic", 4, 3, 9, 4, 12, 10},
    {"LeftPair_ZeroFill", 6, 0, 9, 9, 2, 2},
    {"LeftPair_EachRotates", 6, 1, 9, 9, 3, 3},
    {"LeftPair_PairRotates", 6, 2, 8, 8, 1, 1},
    {"LeftPair_PairShiftsZeroFill", 6, 3, 8, 8, 1, 0},
    {"RightPair_StoredPQAboveFifteen", 4, 0, 3, 20, 1, 10},
    {"RightPair_RotateStoredPQBitFour", 4, 1, 3, 16, 9, 8},
    {"LeftPair_RotateStoredPQHighBits", 6, 1, 0, 0x38, 0, 7},
    {"LeftPair_ArithmeticStoredPQHighBits", 6, 3, 0, 0x38, 7, 0},
};

class Shifter : public testing::TestWithParam<ShiftCase> {};

TEST_P(Shifter, ShiftsOnePlaceAndYKeepsTheUnshiftedF) {
    const ShiftCase& c = GetParam();
    BenchState state = WriteBackBench(c.destination, c.shiftMode, c.pq);
    BenchState expected = state;
    expected.RON[kB] = c.ronB;
    expected.PQ = c.newPq;
    expected.VS1Out = c.f;
    WriteBack(state, c.f);
    EXPECT_EQ(state, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Shifter, testing::ValuesIn(kShiftCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The 1 leaves F for the top of PQ, giving 8, and the second shift moves it on to 4. The second
// call is handed F 0, which is also what RON[5] holds by then.
TEST(WriteBack, PairRotationCarriesABitOnThroughPQ) {
    BenchState state = WriteBackBench(4, 2, 0);
    WriteBack(state, 1);
    EXPECT_EQ(state.RON[kB], 0);
    EXPECT_EQ(state.PQ, 8);
    WriteBack(state, 0);
    EXPECT_EQ(state.RON[kB], 0);
    EXPECT_EQ(state.PQ, 4);
}

// A set bit 3 counts 1 in SrcM0 and 2 in DestM1: 23 has it clear and 12 has it set, giving 2. 0xF7
// has every bit set but that one, so the pair gives 0.
TEST(ShiftMode, TakesBitThreeOfDestM1AndSrcM0Only) {
    struct Case {
        std::uint8_t srcM0, destM1, mode;
    };
    constexpr Case kCases[] = {
        {7, 1, 0}, {15, 1, 1}, {7, 9, 2}, {15, 9, 3}, {23, 12, 2}, {0xF7, 0xF7, 0}, {0x08, 0x08, 3}, {0xF0, 0x70, 0},
    };
    for (const Case& c : kCases) {
        ProgramMemory program{};
        program[4].SrcM0 = c.srcM0;
        program[4].DestM1 = c.destM1;
        EXPECT_EQ(ShiftMode(program, 4), c.mode) << "SrcM0 " << int{c.srcM0} << " DestM1 " << int{c.destM1};
    }
}

}  // namespace
}  // namespace zelmar
