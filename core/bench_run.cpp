#include "core/bench_run.h"

namespace zelmar {

void BenchRun::Load(const BenchState& start) {
    checkpoints_.assign(1, start);
    interval_ = spacing_.FirstInterval;
    current_ = start;
    decoded_.reset();
    cycle_ = 0;
    furthest_ = 0;
    lastCycle_.reset();
    lastCycleKnown_ = true;
}

void BenchRun::KeepCheckpoint() {
    checkpoints_.push_back(current_);
    if (checkpoints_.size() > spacing_.MaxCheckpoints) {
        // Keep the even ones: the checkpoints of the doubled interval.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < checkpoints_.size(); i += 2) checkpoints_[kept++] = checkpoints_[i];
        checkpoints_.resize(kept);
        interval_ *= 2;
    }
}

const CycleRecord& BenchRun::Step() {
    lastCycle_ = StepCycleRecorded(current_);
    lastCycleKnown_ = true;
    ++cycle_;
    Reached();
    return *lastCycle_;
}

WatchedRun BenchRun::RunWatching(std::uint64_t cycles, const CycleWatch& watch) {
    WatchedRun run;
    if (cycles == 0) return run;
    lastCycleKnown_ = false;
    const std::uint64_t end = cycle_ + cycles;
    while (cycle_ < end && run.Hit == WatchHit::None) {
        // Up to the next checkpoint or the end, whichever is first.
        const std::uint64_t sliceEnd = std::min(end, (cycle_ / interval_ + 1) * interval_);
        const WatchedRun slice = RunCyclesWatching(Decoded(), current_, sliceEnd - cycle_, watch);
        cycle_ += slice.Cycles;
        run.Cycles += slice.Cycles;
        run.Hit = slice.Hit;
        Reached();
    }
    return run;
}

void BenchRun::Run(std::uint64_t cycles) {
    if (cycles == 0) return;
    RunWatching(cycles - 1);
    Step();
}

const std::optional<CycleRecord>& BenchRun::LastCycle() const {
    if (!lastCycleKnown_) {
        BenchState before = StateAt(cycle_ - 1);
        lastCycle_ = StepCycleRecorded(before);
        lastCycleKnown_ = true;
    }
    return lastCycle_;
}

BenchState BenchRun::StateAt(std::uint64_t cycle) const {
    if (cycle == cycle_) return current_;
    const std::size_t index =
        std::min<std::size_t>(static_cast<std::size_t>(cycle / interval_), checkpoints_.size() - 1);
    BenchState state = checkpoints_[index];
    RunCycles(Decoded(), state, cycle - index * interval_);
    return state;
}

void BenchRun::GoTo(std::uint64_t cycle) {
    if (cycle == cycle_) return;
    if (cycle > cycle_ && cycle - cycle_ <= interval_) {
        Run(cycle - cycle_);
        return;
    }
    if (cycle == 0) {
        current_ = Start();
        cycle_ = 0;
        lastCycle_.reset();
        lastCycleKnown_ = true;
        return;
    }
    if (cycle > furthest_) {
        // Known ground first, then new cycles.
        GoTo(furthest_);
        Run(cycle - furthest_);
        return;
    }
    current_ = StateAt(cycle - 1);
    cycle_ = cycle - 1;
    Step();
}

void BenchRun::DropHistoryAfterCurrent() {
    // The checkpoints up to the current cycle stay, at the interval they
    // have: the next one kept is the next multiple of it, as if the run had
    // never gone further. The record of the cycle that led here stays valid.
    checkpoints_.resize(static_cast<std::size_t>(cycle_ / interval_) + 1);
    furthest_ = cycle_;
}

std::vector<CycleRecord> BenchRun::Records(std::uint64_t first, std::uint64_t count) const {
    std::vector<CycleRecord> records;
    if (first == 0 || first > furthest_) return records;
    count = std::min(count, furthest_ - first + 1);
    records.reserve(static_cast<std::size_t>(count));
    BenchState state = StateAt(first - 1);
    for (std::uint64_t i = 0; i < count; ++i) records.push_back(StepCycleRecorded(state));
    return records;
}

}  // namespace zelmar
