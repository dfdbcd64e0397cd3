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

TEST(RunCycles, NoCyclesLeaveEveryByte) {
    std::mt19937 random(7);
    const BenchState start = RandomBench(random);
    BenchState state = start;
    RunCycles(state, 0);
    EXPECT_EQ(state, start);
}

}  // namespace
}  // namespace zelmar
