#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "session/words/words.h"

namespace zelmar {

// The history of a run as the rows of a table: cycle, row, the row's
// decoded text, the command with the row it led to and whether its
// condition held, and the registers it changed, old → new.
enum HistoryColumn { CycleColumn, RowColumn, TextColumn, CommandColumn, ChangesColumn, HistoryColumnCount };

using HistoryRow = std::array<std::string, HistoryColumnCount>;

std::array<std::string, HistoryColumnCount> HistoryHeadings(Language language);
HistoryRow HistoryRowOf(const ProgramMemory& program, std::uint64_t cycle, const CycleRecord& record,
                        Language language);

// A run of millions of cycles would be millions of rows, more than a table
// shows well: a face shows a window of `rows` rows around the current
// cycle. Rows first … first + count - 1 are cycles.
struct HistoryWindow {
    std::uint64_t First = 1;
    std::uint64_t Count = 0;
};
HistoryWindow HistoryWindowAround(const BenchRun& run, std::uint64_t rows);

// The line above the table: which cycles it shows.
std::string HistorySpan(const BenchRun& run, const HistoryWindow& window, Language language);

}  // namespace zelmar
