#pragma once

#include <string>

#include "core/bench_state.h"
#include "core/cycle_record.h"

namespace zelmar {

// One line that says what a cycle did: the command and the condition it
// tested in StReg, any push or pop, the ALU operation with its operands and
// result, what was written where, and whether StReg latched.
std::string ExplainCycle(const BenchState& before, const BenchState& after);

// The registers a cycle changed, old and new: "PC 0→1, RON1 0→2". UTF-8.
std::string DescribeChanges(const CycleRecord& record);

}  // namespace zelmar
