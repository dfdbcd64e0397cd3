#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/bench_state.h"
#include "core/cycle.h"
#include "core/cycle_record.h"
#include "core/run_cycles.h"

namespace zelmar {

// One run of the bench and its history: the state as it was loaded, the
// state now, which cycle that is, what the cycle that led there did, and the
// furthest cycle the run has reached. Any cycle from 0 to the furthest can
// be visited again, exactly as it was.
//
// The history keeps whole states at every Interval()-th cycle and
// recomputes a visited cycle from the checkpoint below it. When the run
// grows past MaxCheckpoints checkpoints, every other one is dropped and the
// interval doubles, so memory stays bounded however long the run (65,537
// states of 155 bytes, about 10 MB, by default), and reaching any cycle costs
// at most one interval of cycles.
struct HistorySpacing {
    std::uint64_t FirstInterval = 1024;
    std::size_t MaxCheckpoints = std::size_t{1} << 16;
};

class BenchRun {
public:
    BenchRun() { Load(BenchState{}); }
    explicit BenchRun(const BenchState& start, HistorySpacing spacing = {}) : spacing_(spacing) { Load(start); }

    // Starts a new run and history at cycle 0 from `start`.
    void Load(const BenchState& start);

    // Executes one cycle and tells what it did.
    const CycleRecord& Step();
    // Executes `cycles` cycles, recording only the last.
    void Run(std::uint64_t cycles);
    // Executes up to `cycles` cycles, and fewer when a cycle meets `watch`.
    // The fast path of long runs: no cycle is recorded as it runs.
    WatchedRun RunWatching(std::uint64_t cycles, const CycleWatch& watch = {});
    // Makes `cycle` the current cycle: backwards through the history,
    // forwards by running.
    void GoTo(std::uint64_t cycle);
    // Ends the history at the current cycle. A run that stopped here may have
    // run ahead to find where to stop, or started from a cycle it had gone
    // back to: what lies past the stop was never part of it.
    void DropHistoryAfterCurrent();

    const BenchState& Start() const { return checkpoints_.front(); }
    const BenchState& Current() const { return current_; }
    std::uint64_t Cycle() const { return cycle_; }
    std::uint64_t Furthest() const { return furthest_; }
    // What the cycle that led to the current state did; nothing at cycle 0.
    const std::optional<CycleRecord>& LastCycle() const;

    // The state after `cycle` cycles, 0 … Furthest(), without moving the run.
    BenchState StateAt(std::uint64_t cycle) const;
    // The records of cycles first … first + count - 1 (cycle k leads from
    // the state at k - 1 to the state at k), 1 … Furthest().
    std::vector<CycleRecord> Records(std::uint64_t first, std::uint64_t count) const;

    std::uint64_t Interval() const { return interval_; }
    std::size_t CheckpointCount() const { return checkpoints_.size(); }

private:
    // Notes that the current cycle was reached: keeps its checkpoint if it
    // is new and falls on one.
    void Reached() {
        if (cycle_ > furthest_) {
            if (cycle_ % interval_ == 0) KeepCheckpoint();
            furthest_ = cycle_;
        }
    }
    void KeepCheckpoint();

    HistorySpacing spacing_;
    std::vector<BenchState> checkpoints_;  // the state at cycle i * interval_
    std::uint64_t interval_ = 0;
    BenchState current_{};
    // Of current_.Program, which no cycle changes; decoded at the first run
    // of many cycles, as a bench that only starts or steps needs none.
    const DecodedProgram& Decoded() const {
        if (!decoded_) decoded_ = DecodeProgram(current_.Program);
        return *decoded_;
    }
    mutable std::optional<DecodedProgram> decoded_;
    std::uint64_t cycle_ = 0;
    std::uint64_t furthest_ = 0;
    // Filled on demand after cycles that ran unrecorded.
    mutable std::optional<CycleRecord> lastCycle_;
    mutable bool lastCycleKnown_ = true;
};

}  // namespace zelmar
