#pragma once

// The history table as the page follows the run: a step moves its window of
// rows by one, so the page is told which of the lines it drew last stay and
// which come before and after them, and a line is written only for a cycle
// it was not written for before.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/cycle_record.h"
#include "session/bench/screen_bench.h"
#include "session/run/history_rows.h"
#include "session/run/shown_lines.h"

namespace zelmar::page {

// Each line is a row's cells between tabs. `Current` is the line of the
// current cycle, or -1.
struct HistoryChange {
    std::array<std::string, HistoryColumnCount> Headings;
    LinesChange Lines;
    int Current = -1;
    std::string Span;
};

class HistoryFollower {
public:
    // All the lines, as to a table drawn nothing yet, when the table holds
    // other than the `rowsShown` lines handed over last (something else
    // emptied it) or the language changed, and with it the headings.
    HistoryChange Follow(const ScreenBench& bench, std::uint64_t rows, std::size_t rowsShown);

private:
    // What a cycle's line was written from.
    struct Written {
        CycleRecord Record;
        MicroWord Word;
        Language Words = Language::Russian;
        std::string Line;
    };
    std::map<std::uint64_t, Written> written_;
    std::vector<std::string> shown_;
    Language shownWords_ = Language::Russian;
};

}  // namespace zelmar::page
