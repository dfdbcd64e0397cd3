#pragma once

#include <cstdint>
#include <optional>

#include "core/bench_run.h"

namespace zelmar {

// Why a run of many cycles ended.
enum class StopReason {
    CyclesDone,    // the cycles asked for are done
    ReachedRow,    // the next row to execute is the row asked for
    Breakpoint,    // the next row to execute is marked as a stop
    StateRepeats,  // the whole bench state is one it had before: a loop
    Limit,         // the limit of cycles was reached first
    Stopped,       // the person stopped it
};

// What ends a run: at most `Cycles` cycles; with `UntilRow`, when the next
// row is that row; when the next row is one of `BreakpointRows` (bit r for
// row r); with `UntilRepeat`, at the first cycle whose whole state equals
// that of an earlier cycle of this run. Row conditions are checked after each
// cycle, so a run that starts on such a row leaves it first.
struct StopRule {
    std::uint64_t Cycles = 100'000;
    std::optional<std::uint8_t> UntilRow;
    std::uint16_t BreakpointRows = 0;
    bool UntilRepeat = false;
};

struct StopResult {
    StopReason Reason = StopReason::CyclesDone;
    std::uint64_t Cycle = 0;      // the run's cycle when it ended
    std::uint64_t LoopStart = 0;  // StateRepeats: the earlier cycle with the same state
    std::uint64_t Period = 0;     // StateRepeats: Cycle - LoopStart
    std::uint64_t CyclesRun = 0;  // from where the run began to Cycle
};

// A run of many cycles on a BenchRun, executed in slices so that a window
// can stay responsive between them. The history keeps every cycle run, and
// once the run has ended it ends at the cycle the run stopped at.
//
// A repeat is found with Brent's cycle detection, which keeps one earlier
// state rather than all of them; once a repeat is seen, the loop's first
// state is found again from the history and the run ends at the first
// repeat, as if every state had been compared with every earlier one. A
// run that reaches its limit unseen looks once more whether its state
// repeated within it (at most as many cycles again, run off the history).
class LongRun {
public:
    LongRun(BenchRun& run, const StopRule& rule);

    // Runs at most `cycles` more cycles; the result once the run has ended.
    std::optional<StopResult> Advance(std::uint64_t cycles);
    // Ends the run where it is.
    StopResult Stop();

    std::uint64_t CyclesDone() const { return run_.Cycle() - firstCycle_; }
    const StopRule& Rule() const { return rule_; }

private:
    std::optional<std::uint64_t> PeriodWithinLimit() const;
    StopResult FirstRepeat(std::uint64_t period);
    StopResult Ended(StopReason reason);

    BenchRun& run_;
    StopRule rule_;
    std::uint16_t stopRows_ = 0;
    std::uint64_t firstCycle_ = 0;
    // Brent's tortoise: the state it saw, and the length of the current leg.
    BenchState tortoise_{};
    std::uint64_t power_ = 1;
    std::uint64_t leg_ = 0;
};

// Runs `rule` to its end in one go.
StopResult RunUntilStop(BenchRun& run, const StopRule& rule);

}  // namespace zelmar
