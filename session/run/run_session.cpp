/*
 * Holds a BenchRun with its breakpoints, the last loop found and at most one long run. A long run
 * is started with a rule and advanced in slices until a result comes back; Finished then drops it
 * and remembers a repeat.
 */
#include "session/run/run_session.h"

namespace zelmar {

// A remembered loop belongs to the old history, so it goes; breakpoints and commandsLoaded_ stay.
void RunSession::Load(const BenchState& start) {
    run_.Load(start);
    loop_.reset();
}

void RunSession::Restart(const BenchState& start) {
    Load(start);
    commandsLoaded_ = false;
}

const CycleRecord& RunSession::Step() { return run_.Step(); }

bool RunSession::StepBack() {
    if (run_.Cycle() == 0) return false;
    run_.GoTo(run_.Cycle() - 1);
    return true;
}

void RunSession::GoTo(std::uint64_t cycle) { run_.GoTo(cycle); }

int RunSession::PrevPC() const {
    const std::optional<CycleRecord>& last = run_.LastCycle();
    return last ? last->Row : 0;
}

RowMarkers RunSession::Markers() const {
    if (!run_.LastCycle()) return {};
    return MarkersAfterCycle(PrevPC(), run_.Current().PC);
}

// Flips the bit, with the row taken modulo 16: row 17 toggles bit 1.
void RunSession::ToggleBreakpoint(int row) { breakpoints_ ^= static_cast<std::uint16_t>(1u << (row & 15)); }

StopRule RunSession::StepsRule(std::uint64_t steps) const {
    StopRule rule;
    rule.Cycles = steps;
    return rule;
}

StopRule RunSession::ToRowRule(int row) const {
    StopRule rule;
    rule.Cycles = kRunLimit;
    rule.UntilRow = static_cast<std::uint8_t>(row);
    rule.BreakpointRows = breakpoints_;
    return rule;
}

StopRule RunSession::UntilStopRule() const {
    StopRule rule;
    rule.Cycles = kRunLimit;
    rule.UntilRepeat = true;
    rule.BreakpointRows = breakpoints_;
    return rule;
}

void RunSession::StartLongRun(const StopRule& rule) { longRun_ = std::make_unique<LongRun>(run_, rule); }

// Only a StateRepeats result replaces loop_; a run that ends otherwise leaves an earlier loop in
// place.
std::optional<StopResult> RunSession::Finished(std::optional<StopResult> result) {
    if (!result) return result;
    longRun_.reset();
    if (result->Reason == StopReason::StateRepeats) loop_ = result;
    return result;
}

// A loop found at cycle 40 is withheld while the history reaches only cycle 30.
std::optional<StopResult> RunSession::LoopFound() const {
    if (loop_ && loop_->Cycle <= run_.Furthest()) return loop_;
    return std::nullopt;
}

std::optional<StopResult> RunSession::AdvanceLongRun(std::uint64_t cycles) {
    if (!longRun_) return std::nullopt;
    return Finished(longRun_->Advance(cycles));
}

StopResult RunSession::StopLongRun() {
    const StopResult result = longRun_ ? longRun_->Stop() : StopResult{StopReason::Stopped, run_.Cycle()};
    longRun_.reset();
    return result;
}

// A rule of zero cycles reports 0, which avoids dividing by zero.
double RunSession::LongRunProgress() const {
    if (!longRun_ || longRun_->Rule().Cycles == 0) return 0;
    return static_cast<double>(longRun_->CyclesDone()) / static_cast<double>(longRun_->Rule().Cycles);
}

}  // namespace zelmar
