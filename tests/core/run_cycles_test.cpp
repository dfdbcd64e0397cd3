// RunCycles against the model: random bytes in every field and register,
// the whole state compared after every cycle.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "core/cycle.h"
#include "core/run_cycles.h"
#include "tests/core/bench_test_support.h"

namespace zelmar {
namespace {

constexpr int kStates = 40'000;
constexpr int kCycles = 64;

// Byte for byte, as operator== walks the rows one field at a time, too slow
// for millions of comparisons under the sanitizers.
bool SameBytes(const BenchState& a, const BenchState& b) { return std::memcmp(&a, &b, sizeof(BenchState)) == 0; }

TEST(RunCycles, EveryCycleLeavesTheStateStepCycleLeaves) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> split(0, kCycles);
    for (int n = 0; n < kStates; ++n) {
        const BenchState start = RandomBench(random);
        const DecodedProgram decoded = DecodeProgram(start.Program);
        BenchState model = start;
        BenchState oneByOne = start;
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            StepCycle(model);
            RunCycles(decoded, oneByOne, 1);
            if (!SameBytes(oneByOne, model)) {
                BenchState before = start;
                for (int i = 1; i < cycle; ++i) StepCycle(before);
                FAIL() << "state " << n << ", cycle " << cycle << " from " << testing::PrintToString(before)
                       << "\n  model     " << testing::PrintToString(model) << "\n  RunCycles "
                       << testing::PrintToString(oneByOne);
            }
        }

        BenchState atOnce = start;
        RunCycles(atOnce, kCycles);
        ASSERT_EQ(atOnce, model) << "state " << n << ", 64 cycles in one call";

        // A run cut in two carries every register across the cut.
        const int first = split(random);
        BenchState inTwo = start;
        RunCycles(decoded, inTwo, static_cast<std::uint64_t>(first));
        RunCycles(decoded, inTwo, static_cast<std::uint64_t>(kCycles - first));
        ASSERT_EQ(inTwo, model) << "state " << n << ", cut after cycle " << first;
    }
}

// A counter of `digits` four-bit digits in RON0 upwards, two rows a digit:
// add 1 and latch, then "Jnz" back to row 0 unless the digit wrapped. With
// fewer than eight digits the rows after the last one hold a row that jumps
// to itself, so the loop starts only after the whole count.
BenchState Counter(int digits) {
    BenchState state;
    ResetBench(state);
    for (int digit = 0; digit < digits; ++digit) {
        const auto d = static_cast<std::uint8_t>(digit);
        state.Program[2 * digit] = {1, d, d, 0, 5, 3, 2, 0};
        state.Program[2 * digit + 1] = {0, 0, 0, 4, 7, 1, 0, 0};
    }
    if (digits < 8) state.Program[2 * digits] = {0, 0, 0, 4, 7, 1, 1, static_cast<std::uint8_t>(2 * digits)};
    return state;
}

struct SkipCase {
    const char* name;
    BenchState start;
    std::uint64_t cycles;
};

// Loops that start late, periods that 64 does not divide, and a count that
// never repeats within the run: skipping must land on the state of the
// plain run.
TEST(RunCyclesSkippingLoops, EndsOnTheStateOfThePlainRun) {
    BenchState shortLoop = Counter(0);
    shortLoop.Program[0] = {3, 2, 1, 1, 1, 6, 1, 0};  // a one-row loop that shifts RON2 with PQ
    BenchState oddPeriod;
    ResetBench(oddPeriod);
    // Rows 5, 6, 10, 11, 12 and back to 5, with a call in row 6 that never
    // returns: the pointer walks the stack, a period of 20.
    oddPeriod.Program[12] = {0, 0, 0, 4, 7, 1, 1, 5};
    oddPeriod.Program[6] = {0, 0, 0, 4, 7, 1, 5, 10};
    const SkipCase cases[] = {
        {"one row", shortLoop, 1'000'003},
        {"period with a call", oddPeriod, 999'999},
        {"three digits, then a self-jump", Counter(3), 100'000},
        {"two digits, exactly one block", Counter(2), 64},
        {"eight digits never repeat", Counter(8), 2'000'000},
        {"no cycles", Counter(1), 0},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        BenchState plain = c.start;
        RunCycles(plain, c.cycles);
        BenchState skipping = c.start;
        RunCyclesSkippingLoops(skipping, c.cycles);
        EXPECT_EQ(skipping, plain);
    }
}

TEST(RunCyclesSkippingLoops, RandomProgramsEndOnTheStateOfThePlainRun) {
    std::mt19937 random(1216);
    std::uniform_int_distribution<std::uint64_t> length(0, 20'000);
    for (int n = 0; n < 300; ++n) {
        const BenchState start = RandomBench(random);
        const std::uint64_t cycles = length(random);
        BenchState plain = start;
        RunCycles(plain, cycles);
        BenchState skipping = start;
        RunCyclesSkippingLoops(skipping, cycles);
        ASSERT_EQ(skipping, plain) << "state " << n << ", " << cycles << " cycles";
    }
}

TEST(RunCycles, NoCyclesLeaveEveryByte) {
    std::mt19937 random(7);
    const BenchState start = RandomBench(random);
    BenchState state = start;
    RunCycles(state, 0);
    EXPECT_EQ(state, start);
}

}  // namespace
}  // namespace zelmar
