/*
 * Replays a run on a state of its own and counts cycles, held conditions and stack depth as it
 * goes. Step executes single cycles; Advance calls it until the registers repeat, then multiplies
 * the counts of one turn of the loop and leaves the stack depth to SkipTurns. The position, depth
 * and loop length stay in the counter, so a later Advance goes on from there. CountCoverage uses a
 * counter once, CoverageOfCases a new one for each input, and CoverageTracker keeps one between
 * calls.
 */
#include "session/coverage/run_coverage.h"

#include <algorithm>

#include "core/cycle.h"
#include "core/registers.h"
#include "core/sequencer_commands.h"
#include "core/test_case.h"

namespace zelmar {
namespace {

int StackEffect(SequencerAction action) {
    switch (action) {
        case SequencerAction::CallAR:
        case SequencerAction::PushNextRow: return 1;
        case SequencerAction::ReturnToTop:
        case SequencerAction::DropTop: return -1;
        default: return 0;
    }
}

}  // namespace

void AddCoverage(RunCoverage& total, const RunCoverage& more) {
    total.Cycles += more.Cycles;
    for (int row = 0; row < kProgramRows; ++row) {
        total.Runs[static_cast<std::size_t>(row)] += more.Runs[static_cast<std::size_t>(row)];
        total.Held[static_cast<std::size_t>(row)] += more.Held[static_cast<std::size_t>(row)];
    }
    // Each run counts its stack from empty, so depths do not add up: 2 and 3 give 3, not 5.
    total.DeepestStack = std::max(total.DeepestStack, more.DeepestStack);
}

CoverageCounter::CoverageCounter(const BenchState& start) : start_(start), state_(start), seen_(start) {}

bool CoverageCounter::Step(DepthWalk* walk) {
    const BenchState before = state_;
    // The row, the condition and the stack effect are all read before StepCycle, which moves the
    // state on to the next row and may change the flags the condition tests.
    const auto row = static_cast<std::size_t>(state_.PC & 15);
    const SequencerCommand& command = CommandOf(state_.Program[row].CA);
    const bool held = ConditionHolds(command, state_.StReg);
    const int effect = StackEffect(held ? command.WhenHolds : command.WhenFails);
    StepCycle(state_);
    ++coverage_.Cycles;
    ++coverage_.Runs[row];
    if (IsConditional(command) && held) ++coverage_.Held[row];
    if (effect > 0) {
        coverage_.DeepestStack = std::max(coverage_.DeepestStack, ++depth_);
    } else if (effect < 0 && depth_ > 0) {
        --depth_;
    }
    // Sum is not stopped at 0 as depth_ is, so it can go negative; SkipTurns applies the floor.
    // Lowest must be updated before Rise. Push, pop, pop, push, push gives sums 1, 0, -1, 0, 1:
    // Lowest -1, Highest 1, Rise 2.
    if (walk != nullptr) {
        walk->Sum += effect;
        walk->Lowest = std::min(walk->Lowest, walk->Sum);
        walk->Highest = std::max(walk->Highest, walk->Sum);
        walk->Rise = std::max(walk->Rise, walk->Sum - walk->Lowest);
    }
    return !SameRegisters(before, state_);
}

// A turn of the loop from depth s goes up to max(s + Highest, Rise) and
// ends at max(s + Sum, Sum - Lowest), the stack never going below empty.
void CoverageCounter::SkipTurns(std::uint64_t turns, const DepthWalk& turn) {
    auto depth = static_cast<std::int64_t>(depth_);
    auto deepest = static_cast<std::int64_t>(coverage_.DeepestStack);
    while (turns > 0) {
        // With Sum 1, Lowest -1, Highest 1 and Rise 2, a turn from depth 0 peaks at 2 and also
        // ends at 2, because one of its pops finds the stack empty.
        deepest = std::max({deepest, depth + turn.Highest, turn.Rise});
        const std::int64_t next = std::max(depth + turn.Sum, turn.Sum - turn.Lowest);
        --turns;
        if (next == depth) break;  // every turn after goes the same way
        if (next == depth + turn.Sum && turn.Sum > 0) {
            // From here on it climbs by Sum a turn, clear of the bottom.
            const auto more = static_cast<std::int64_t>(turns);
            // The last turn starts after more - 1 climbs. Five turns from depth 0 with Sum 1,
            // Lowest 0 and Highest 2: the first ends at 1, the last starts at 1+3=4 and peaks at
            // 6, and the depth ends at 5.
            if (more > 0) deepest = std::max(deepest, next + (more - 1) * turn.Sum + turn.Highest);
            depth = next + more * turn.Sum;
            break;
        }
        depth = next;
    }
    depth_ = static_cast<std::uint64_t>(depth);
    coverage_.DeepestStack = static_cast<std::uint64_t>(deepest);
}

void CoverageCounter::Advance(std::uint64_t cycles, bool untilRest) {
    while (cycles > 0) {
        // Two turns must remain, one to step through and at least one to multiply. With a period
        // of 5 and 23 cycles left, 5 are stepped, 3 turns (15) are added and the last 3 are
        // stepped singly. The state needs no change for the added turns, as a whole turn ends
        // where it began.
        if (period_ && cycles >= 2 * *period_) {
            // One turn counted, and as many more as fit added as it.
            const std::uint64_t period = *period_;
            const RunCoverage before = coverage_;
            DepthWalk turn;
            for (std::uint64_t i = 0; i < period; ++i) Step(&turn);
            cycles -= period;
            const std::uint64_t turns = cycles / period;
            coverage_.Cycles += turns * period;
            for (std::size_t row = 0; row < kProgramRows; ++row) {
                coverage_.Runs[row] += turns * (coverage_.Runs[row] - before.Runs[row]);
                coverage_.Held[row] += turns * (coverage_.Held[row] - before.Held[row]);
            }
            SkipTurns(turns, turn);
            cycles -= turns * period;
            continue;
        }
        const bool changed = Step(nullptr);
        --cycles;
        // The resting cycle is already counted. Returning before the search keeps it from being
        // recorded as a loop of 1.
        if (untilRest && !changed) return;
        if (period_) continue;
        ++since_;
        // The remembered state is replaced after 1, 2, 4 and so on cycles, until it lies in the
        // loop and the gap is long enough. For a loop of 3 entered after 2 cycles, the state kept
        // at cycle 3 comes back at cycle 6, so the period is 3.
        if (SameRegisters(state_, seen_)) {
            period_ = since_;
        } else if (since_ == power_) {
            seen_ = state_;
            power_ *= 2;
            since_ = 0;
        }
    }
}

RunCoverage CountCoverage(const BenchState& start, std::uint64_t cycles) {
    CoverageCounter counter(start);
    counter.Advance(cycles);
    return counter.Coverage();
}

RunCoverage CoverageOfCases(const ProgramMemory& program, const TestSuite& suite) {
    RunCoverage total;
    for (const TestCase& testCase : suite.Cases) {
        const PreparedCase prepared = PrepareCase(testCase);
        for (std::size_t i = 0; i < prepared.Inputs.Count(); ++i) {
            // An empty Usable means that no input is left out; otherwise it has a flag for each
            // input.
            if (!prepared.Usable.empty() && !prepared.Usable[i]) continue;
            std::vector<RegisterValue> input;
            for (std::size_t r = 0; r < prepared.Inputs.Width; ++r) {
                input.push_back({testCase.ForAll[r].Register, prepared.Inputs.Input(i)[r]});
            }
            CoverageCounter counter(CaseStart(program, testCase, input));
            counter.Advance(testCase.Cycles, testCase.UntilStop);
            AddCoverage(total, counter.Coverage());
        }
    }
    return total;
}

const RunCoverage& CoverageTracker::Follow(const BenchRun& run) {
    // Also guards the unsigned subtraction below: a counter ahead of the run would make the
    // difference wrap to a huge number of cycles. The reference returned points into the counter
    // and changes with the next Follow.
    if (!counter_ || !(counter_->Start() == run.Start()) || counter_->Cycle() > run.Cycle()) {
        counter_.emplace(run.Start());
    }
    counter_->Advance(run.Cycle() - counter_->Cycle());
    return counter_->Coverage();
}

}  // namespace zelmar
