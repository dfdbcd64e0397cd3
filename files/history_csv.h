#pragma once

#include <string>

#include "core/bench_run.h"
#include "files/csv.h"

namespace zelmar {

// The history of a run as a sheet (files/csv.h): a header line in the
// format's language, a line for cycle 0 with the start values in the
// registers' columns and the others empty, then one line for each cycle
// 1 … Furthest(): the
// cycle, the row it executed, the row's decoded text, its command, whether a
// conditional command's condition held ("holds", "fails", empty for the
// others), the registers it changed, and every register after the cycle.
// Every face writes its history file with this.
std::string FormatHistoryCsv(const BenchRun& run, const CsvFormat& format = {});

}  // namespace zelmar
