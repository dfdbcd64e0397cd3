#pragma once

// What a run covers: how often each row ran, how often a conditional
// row's condition held (its jump, call or return taken) and failed, and the
// deepest the return stack went. Counted apart from the run, from its start
// state, so that the core's run of many cycles stays as fast as it is.

#include <array>
#include <cstdint>
#include <optional>

#include "core/bench_run.h"
#include "core/bench_state.h"

namespace zelmar {

struct RunCoverage {
    std::uint64_t Cycles = 0;
    std::array<std::uint64_t, kProgramRows> Runs{};
    // Of the cycles on a row with a conditional command, those whose
    // condition held.
    std::array<std::uint64_t, kProgramRows> Held{};
    // The most entries pushed and not yet popped at once; a pop with none
    // pushed leaves none. Above kStackEntries the oldest were overwritten.
    std::uint64_t DeepestStack = 0;

    friend bool operator==(const RunCoverage&, const RunCoverage&) = default;
};

// Several runs of one program together: their counts added, the deepest
// stack of any.
void AddCoverage(RunCoverage& total, const RunCoverage& more);

// Counts cycles from a start state, on and on. Once the state repeats,
// whole turns of the loop are counted at once, so that a run of a billion
// cycles costs no more than its way into the loop.
class CoverageCounter {
public:
    explicit CoverageCounter(const BenchState& start);

    // With `untilRest`, ends early after the first cycle that leaves every
    // register as it found it, as a run until the program stops does.
    void Advance(std::uint64_t cycles, bool untilRest = false);

    const RunCoverage& Coverage() const { return coverage_; }
    const BenchState& Start() const { return start_; }
    std::uint64_t Cycle() const { return coverage_.Cycles; }

private:
    // What a stretch of cycles does to the stack's depth: where it ends,
    // and how far up it goes on the way, from a depth of 0.
    struct DepthWalk {
        std::int64_t Sum = 0;
        std::int64_t Lowest = 0;
        std::int64_t Highest = 0;
        std::int64_t Rise = 0;  // the most it climbs above its lowest point so far
    };
    // Tells whether the cycle changed anything.
    bool Step(DepthWalk* walk);
    void SkipTurns(std::uint64_t turns, const DepthWalk& turn);

    BenchState start_;
    BenchState state_;
    RunCoverage coverage_;
    std::uint64_t depth_ = 0;
    // Brent's search for a repeat: a state seen, and how far the run has
    // gone since.
    BenchState seen_;
    std::uint64_t power_ = 1;
    std::uint64_t since_ = 0;
    std::optional<std::uint64_t> period_;
};

RunCoverage CountCoverage(const BenchState& start, std::uint64_t cycles);

// What the cases of a test file cover on `program` together: every input
// of every case, run as the case runs it, for its cycles or until it comes
// to rest (a case that loops is counted to its limit).
struct TestSuite;
RunCoverage CoverageOfCases(const ProgramMemory& program, const TestSuite& suite);

// The coverage of a run up to its current cycle, kept from command to
// command: on from where it was counted, or again from the start when the
// run went back or is another.
class CoverageTracker {
public:
    const RunCoverage& Follow(const BenchRun& run);

private:
    std::optional<CoverageCounter> counter_;
};

}  // namespace zelmar
