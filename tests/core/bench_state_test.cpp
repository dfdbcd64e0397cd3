/*
 * Checks how a bench is reset, cleared and addressed by byte, and which field values count as too
 * wide. The reset and clear tests begin from a bench filled with nonzero registers and compare the
 * whole state, so a register that was skipped shows up.
 */
#include <gtest/gtest.h>

#include "core/bench_state.h"

namespace zelmar {
namespace {

// PC 201 and SP 9 lie outside their usual ranges on purpose. Program bytes wrap at 256: k 37 gives
// 262, stored as 6.
BenchState Scrambled() {
    BenchState state;
    for (int k = 0; k < kProgramBytes; ++k) ProgramByte(state.Program, k) = static_cast<std::uint8_t>(k * 7 + 3);
    for (int i = 0; i < kStackEntries; ++i) state.Stack[i] = static_cast<std::uint8_t>(200 + i);
    for (int i = 0; i < kRegisters; ++i) state.RON[i] = static_cast<std::uint8_t>(100 + i);
    state.SP = 9;
    state.PC = 201;
    state.PQ = 17;
    state.Flags = 255;
    state.VS1Out = 44;
    state.VU1Out = 45;
    state.StReg = 200;
    return state;
}

TEST(ResetBench, WritesTheDefaultWordEverywhereAndClearsEveryRegister) {
    BenchState state = Scrambled();
    ResetBench(state);
    // A default-constructed bench supplies the expected zero registers, so only the program is
    // filled in.
    BenchState expected;
    expected.Program.fill(MicroWord{0, 0, 0, 4, 7, 1, 2, 0});
    EXPECT_EQ(state, expected);
}

TEST(ClearRegisters, KeepsTheProgramByteForByte) {
    BenchState state = Scrambled();
    const ProgramMemory program = state.Program;
    ClearRegisters(state);
    BenchState expected;
    expected.Program = program;
    EXPECT_EQ(state, expected);
}

TEST(ProgramByte, FollowsFileOrderRowByRow) {
    BenchState state;
    // Byte 30 is row 3, field 6; byte 127 is the last field of row 15.
    ProgramByte(state.Program, 8 * 3 + 6) = 18;
    ProgramByte(state.Program, 8 * 15 + 7) = 26;
    EXPECT_EQ(state.Program[3].CA, 18);
    EXPECT_EQ(state.Program[15].AR, 26);
}

TEST(BeyondFieldRange, FlagsUnusedBitsAndWideValues) {
    struct Case {
        const char* Name;
        int Field;
        std::uint8_t Value;
        std::uint8_t DestM1OfRow;
        bool Beyond;
    };
    // Bit 3 of a source or destination byte counts only when the row shifts. Source 9 is fine
    // beside destination 4 but beyond range beside 3, and beside 10, whose low three bits are 2.
    // FuncCO 15 is function 7 with carry-in 1, whereas 16 means carry-in 2.
    const Case cases[] = {
        {"CA 15 fits", field::CA, 15, 0, false},
        {"CA 16 is wider than four bits", field::CA, 16, 0, true},
        {"D 255", field::D, 255, 0, true},
        {"CO 1 with function 7", field::FuncCO, 15, 0, false},
        {"carry-in above 1", field::FuncCO, 16, 0, true},
        {"M0 set, row does not shift", field::SrcM0, 9, 3, true},
        {"M0 set, row shifts", field::SrcM0, 9, 4, false},
        {"M0 set, row's M1 set but destination 2", field::SrcM0, 8, 10, true},
        {"M1 set, destination 3", field::DestM1, 11, 0, true},
        {"M1 set, destination 7", field::DestM1, 15, 0, false},
        {"source 7, no shift bit", field::SrcM0, 7, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BeyondFieldRange(c.Field, c.Value, c.DestM1OfRow), c.Beyond) << c.Name;
    }
}

}  // namespace
}  // namespace zelmar
