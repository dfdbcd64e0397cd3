/*
 * Runs the core on bytes wider than the four-bit rows and registers or the two-bit stack index.
 * The first tests fix one field at a time with worked values. The last one fills whole states with
 * random bytes and steps each beside a copy made by Reduced, expecting the same outcome. Where the
 * two differ by rule, in the stored program and in an SP that no command moved, the difference is
 * checked first and then levelled out.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "core/cycle.h"
#include "core/listing.h"
#include "core/sequencer.h"
#include "tests/core/bench_test_support.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

// PC, SP, A, B and the stack entries can hold any byte typed in the window or
// read from a file. The core reduces each where it indexes with it and keeps
// the stored value otherwise.

TEST(OutOfRange, ProgramCounterSelectsItsLowFourBitsAsRow) {
    BenchState state;
    ResetBench(state);
    state.Program[8] = {6, 4, 0, 3, 7, 3, 2, 0};  // RON[4] := D OR 0
    state.PC = 200;
    StepCycle(state);
    EXPECT_EQ(state.RON[4], 6) << "PC 200 runs row 8";
    // The next row follows from the reduced one: 200 & 15 is 8, and 8 + 1 is 9, not 201.
    EXPECT_EQ(state.PC, 9);
    EXPECT_EQ(state.VU1Out, 9);
}

// Ret reads entry (2 - 1) & 3 = 1 and puts its 200 into PC unreduced. The reduction comes in the
// next cycle, when PC selects a row.
TEST(OutOfRange, ReturnToAStoredEntryKeepsItsValue) {
    BenchState state;
    ResetBench(state);
    state.Program[0].CA = 6;  // "Ret"
    state.Stack = {0, 200, 0, 0};
    state.SP = 2;
    StepCycle(state);
    EXPECT_EQ(state.PC, 200);
    EXPECT_EQ(state.VU1Out, 200);
    StepCycle(state);
    EXPECT_EQ(state.PC, 9) << "the next cycle runs row 8";
}

// B = 0xF2 selects register 2 and A = 0x35 register 5, so RON[2] becomes 4 + 3 = 7.
TEST(OutOfRange, RegisterAddressesUseTheirLowFourBits) {
    MicroWord word = {0, 0xF2, 0x35, 0, 1, 3, 2, 0};  // RON[B] := RON[A] + RON[B]
    BenchState state = BenchAtRow(word);
    state.RON[5] = 4;
    state.RON[2] = 3;
    StepCycle(state);
    EXPECT_EQ(state.RON[2], 7);
    EXPECT_EQ(state.Program[0], word) << "the stored fields stay as they were";
}

TEST(OutOfRange, StackPointerIsReducedWhereItIndexes) {
    BenchState state;
    state.Stack = {10, 11, 12, 13};
    // 6 & 3 is 2, so the push lands in entry 2, and SP is stored reduced, as 3 and not 7.
    state.SP = 6;
    PushStack(state, 7);
    EXPECT_EQ(state.Stack, (std::array<std::uint8_t, 4>{10, 11, 7, 13}));
    EXPECT_EQ(state.SP, 3);

    state.SP = 200;
    EXPECT_EQ(PopStack(state), 13) << "(200 - 1) mod 4 is 3";
    EXPECT_EQ(state.SP, 3);
}

TEST(OutOfRange, StackPointerThatNoCommandMovesStaysAsStored) {
    BenchState state;
    ResetBench(state);
    state.SP = 77;
    StepCycle(state);
    EXPECT_EQ(state.SP, 77);
}

TEST(OutOfRange, ListingRowIsReducedLikeTheProgramCounter) {
    ProgramMemory program{};
    program.fill(kDefaultWord);
    program[8] = {15, 15, 15, 15, 15, 15, 15, 15};
    EXPECT_EQ(DecodeMicroWord(program, 200), DecodeMicroWord(program, 8));
}

// The same state with every index reduced to its width.
BenchState Reduced(BenchState state) {
    // Only the fields that select a row, register or stack entry are cut. Stack entries keep their
    // bytes, because Ret passes them to PC as stored.
    state.PC &= 15;
    state.SP &= 3;
    for (MicroWord& word : state.Program) {
        word.A &= 15;
        word.B &= 15;
    }
    return state;
}

BenchState RandomState(std::mt19937& random) {
    // The program takes 16 * 8 = 128 bytes and the other fields 27. A new field or padding stops
    // the build here, before the copy below could fill bytes that no comparison looks at.
    static_assert(sizeof(BenchState) == 155, "every byte of the record is a field");
    std::array<unsigned char, sizeof(BenchState)> bytes;
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : bytes) b = static_cast<unsigned char>(byte(random));
    BenchState state;
    std::memcpy(&state, bytes.data(), bytes.size());
    return state;
}

// Random bytes in every field, stepped many times: the sanitizers must stay
// silent, and each cycle must behave exactly as on the reduced state.
TEST(OutOfRange, RandomStatesBehaveAsTheirReducedSelves) {
    // The fixed seed repeats the same states on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20240601);
    constexpr int kStates = 10000;
    constexpr int kCycles = 48;
    for (int n = 0; n < kStates; ++n) {
        BenchState state = RandomState(random);
        for (std::uint8_t row = 0; row < 16; ++row) {
            const std::string text = DecodeMicroWord(state.Program, row);
            ASSERT_LE(CountCharacters(text), 52u);
            // Adds a multiple of 16 to the row, at most 15 + 240 = 255, which still fits the byte
            // and must select the same row.
            ASSERT_EQ(DecodeMicroWord(state.Program, static_cast<std::uint8_t>(row + 16 * (n % 16))), text);
        }
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            const BenchState before = state;
            BenchState reduced = Reduced(state);
            StepCycle(state);
            StepCycle(reduced);

            // Taken from the copy made before stepping, since PC in the stepped state already
            // points to the next row.
            const MicroWord& word = CurrentWord(before);
            const int command = word.CA & 15;
            const bool latches = test::CommandLatches(command);
            // Called only when an assertion fails, so the 480000 cycles do not each pay for
            // printing a state.
            const auto from = [&] { return "from " + testing::PrintToString(before); };

            ASSERT_EQ(state.Program, before.Program) << "a cycle never writes the program; " << from();
            ASSERT_EQ(state.Flags & 0xC0, before.Flags & 0xC0) << from();
            ASSERT_EQ(state.PC, state.VU1Out) << from();
            ASSERT_EQ(state.StReg, latches ? (state.Flags & 15) : before.StReg) << from();
            if (command == 6) {
                // For SP = 0 the index is -1 & 3 = 3, the top entry.
                ASSERT_EQ(state.PC, before.Stack[(before.SP - 1) & 3])
                    << "Ret continues at the entry as stored; " << from();
            }
            // An SP of 77 that no command moves stays 77, while the reduced copy holds 1. In other
            // cases the two must agree.
            const bool stackPointerUntouched = state.SP == before.SP && reduced.SP == (before.SP & 3);
            if (!stackPointerUntouched) {
                ASSERT_EQ(state.SP, reduced.SP) << from();
            }
            // Levels the two fields that may differ, so the comparison below covers the rest of
            // the state.
            reduced.Program = state.Program;
            reduced.SP = state.SP;
            ASSERT_EQ(state, reduced) << from();
        }
    }
}

}  // namespace
}  // namespace zelmar
