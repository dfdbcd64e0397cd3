#include "core/long_run.h"

#include <algorithm>

#include "core/cycle.h"
#include "core/registers.h"
#include "core/run_cycles.h"

namespace zelmar {

LongRun::LongRun(BenchRun& run, const StopRule& rule)
    : run_(run), rule_(rule), stopRows_(rule.BreakpointRows), firstCycle_(run.Cycle()), tortoise_(run.Current()) {
    if (rule.UntilRow) stopRows_ |= static_cast<std::uint16_t>(1u << (*rule.UntilRow & 15));
}

std::optional<StopResult> LongRun::Advance(std::uint64_t cycles) {
    std::uint64_t slice = std::min(cycles, rule_.Cycles - CyclesDone());
    std::optional<StopReason> reason;
    while (slice > 0 && !reason) {
        // Brent's tortoise stays for the rest of its leg.
        const std::uint64_t part = rule_.UntilRepeat ? std::min(slice, power_ - leg_) : slice;
        const WatchedRun ran = run_.RunWatching(part, {stopRows_, rule_.UntilRepeat ? &tortoise_ : nullptr});
        slice -= ran.Cycles;
        if (ran.Hit == WatchHit::Row) {
            const bool target = rule_.UntilRow && (run_.Current().PC & 15u) == (*rule_.UntilRow & 15u);
            reason = target ? StopReason::ReachedRow : StopReason::Breakpoint;
            break;
        }
        if (!rule_.UntilRepeat) continue;
        leg_ += ran.Cycles;
        if (ran.Hit == WatchHit::Repeat) {
            reason = StopReason::StateRepeats;
        } else if (leg_ == power_) {
            tortoise_ = run_.Current();
            power_ *= 2;
            leg_ = 0;
        }
    }
    if (reason == StopReason::StateRepeats) return FirstRepeat(leg_);
    if (reason) return Ended(*reason);
    if (CyclesDone() < rule_.Cycles) return std::nullopt;
    if (rule_.UntilRepeat) {
        if (const std::optional<std::uint64_t> period = PeriodWithinLimit()) return FirstRepeat(*period);
        return Ended(StopReason::Limit);
    }
    return Ended(stopRows_ != 0 ? StopReason::Limit : StopReason::CyclesDone);
}

// Brent's search sees a repeat only once its kept state is inside the loop
// and its leg as long as the period, which may be well past the limit. If
// the state repeated within the limit, the state at the limit is inside the
// loop, whose period is at most the cycles run: it comes back within as
// many cycles again. Whether that loop began early enough is for
// FirstRepeat to tell.
std::optional<std::uint64_t> LongRun::PeriodWithinLimit() const {
    BenchState ahead = run_.Current();
    const WatchedRun ran = RunCyclesWatching(DecodeProgram(ahead.Program), ahead, CyclesDone(), {0, &run_.Current()});
    if (ran.Hit != WatchHit::Repeat) return std::nullopt;
    return ran.Cycles;
}

// The first repeat is the first cycle whose state equals the state one
// period earlier: walk a state from the start of this run and one a period
// ahead until they meet. It may lie past the limit when the period was
// found there.
StopResult LongRun::FirstRepeat(std::uint64_t period) {
    BenchState behind = run_.StateAt(firstCycle_);
    BenchState ahead = run_.StateAt(firstCycle_ + period);
    std::uint64_t loopStart = firstCycle_;
    while (!SameRegisters(behind, ahead)) {
        StepCycle(behind);
        StepCycle(ahead);
        ++loopStart;
    }
    const std::uint64_t limitCycle = firstCycle_ + rule_.Cycles;
    if (loopStart + period > limitCycle) {
        run_.GoTo(limitCycle);
        return Ended(StopReason::Limit);
    }
    // The search saw the repeat up to a period past the first one.
    run_.GoTo(loopStart + period);
    run_.DropHistoryAfterCurrent();
    return {StopReason::StateRepeats, run_.Cycle(), loopStart, period, CyclesDone()};
}

StopResult LongRun::Ended(StopReason reason) {
    run_.DropHistoryAfterCurrent();
    return {reason, run_.Cycle(), 0, 0, CyclesDone()};
}

StopResult LongRun::Stop() { return Ended(StopReason::Stopped); }

StopResult RunUntilStop(BenchRun& run, const StopRule& rule) {
    LongRun longRun(run, rule);
    for (;;) {
        if (const std::optional<StopResult> result = longRun.Advance(rule.Cycles)) return *result;
    }
}

}  // namespace zelmar
