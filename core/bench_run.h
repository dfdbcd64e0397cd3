#pragma once

#include <cstdint>
#include <optional>

#include "core/bench_state.h"
#include "core/cycle_record.h"

namespace zelmar {

// One run of the bench: the state as it was loaded, the state now, how many
// cycles lie between them and what the last of them did. The window and the
// runner both execute programs through it.
class BenchRun {
public:
    BenchRun() = default;
    explicit BenchRun(const BenchState& start) { Load(start); }

    // Starts a new run at cycle 0 from `start`.
    void Load(const BenchState& start);

    // Executes one cycle and tells what it did.
    const CycleRecord& Step();
    // Executes `cycles` cycles, recording only the last.
    void Run(std::uint64_t cycles);

    const BenchState& Start() const { return start_; }
    const BenchState& Current() const { return current_; }
    std::uint64_t Cycle() const { return cycle_; }
    // What the last cycle did; nothing before the first.
    const std::optional<CycleRecord>& LastCycle() const { return lastCycle_; }

private:
    BenchState start_{};
    BenchState current_{};
    std::uint64_t cycle_ = 0;
    std::optional<CycleRecord> lastCycle_;
};

}  // namespace zelmar
