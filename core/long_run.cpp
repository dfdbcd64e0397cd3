#include "core/long_run.h"

#include <algorithm>

#include "core/cycle.h"
#include "core/registers.h"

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
    if (reason == StopReason::StateRepeats) return FirstRepeat();
    if (reason) return Ended(*reason);
    if (CyclesDone() < rule_.Cycles) return std::nullopt;
    return Ended(rule_.UntilRepeat || stopRows_ != 0 ? StopReason::Limit : StopReason::CyclesDone);
}

// Brent's leg is the period. The first repeat is the first cycle whose state
// equals the state one period earlier: walk a state from the start of this
// run and one a period ahead until they meet.
StopResult LongRun::FirstRepeat() {
    const std::uint64_t period = leg_;
    BenchState behind = run_.StateAt(firstCycle_);
    BenchState ahead = run_.StateAt(firstCycle_ + period);
    std::uint64_t loopStart = firstCycle_;
    while (!SameRegisters(behind, ahead)) {
        StepCycle(behind);
        StepCycle(ahead);
        ++loopStart;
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
