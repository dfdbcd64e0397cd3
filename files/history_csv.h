#pragma once

#include <string>

#include "core/bench_run.h"

namespace zelmar {

// The history of a run as CSV text, UTF-8 with CR LF: a header line, then
// one line for each cycle 1 … Furthest(): the cycle, the row it executed,
// the row's decoded text, its command, whether a conditional command's
// condition held ("holds", "fails", empty for the others), the registers it
// changed, and every register after the cycle.
std::string FormatHistoryCsv(const BenchRun& run);

}  // namespace zelmar
