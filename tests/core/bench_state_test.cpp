#include <gtest/gtest.h>

#include "core/bench_state.h"

namespace zelmar {
namespace {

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
    ProgramByte(state.Program, 8 * 3 + 6) = 18;
    ProgramByte(state.Program, 8 * 15 + 7) = 26;
    EXPECT_EQ(state.Program[3].CA, 18);
    EXPECT_EQ(state.Program[15].AR, 26);
}

}  // namespace
}  // namespace zelmar
