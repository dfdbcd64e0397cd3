#include "core/bench_run.h"

#include "core/cycle.h"

namespace zelmar {

void BenchRun::Load(const BenchState& start) {
    start_ = start;
    current_ = start;
    cycle_ = 0;
    lastCycle_.reset();
}

const CycleRecord& BenchRun::Step() {
    lastCycle_ = StepCycleRecorded(current_);
    ++cycle_;
    return *lastCycle_;
}

void BenchRun::Run(std::uint64_t cycles) {
    if (cycles == 0) return;
    for (std::uint64_t i = 1; i < cycles; ++i) StepCycle(current_);
    cycle_ += cycles - 1;
    Step();
}

}  // namespace zelmar
