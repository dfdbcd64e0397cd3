/*
 * Turns a window of the run's cycles into tab-separated lines and the change from the lines handed
 * over last. Follow picks the window around the current cycle, reuses or writes a line for each
 * record, then compares the result with shown_. The lines and language it keeps are replaced on
 * every call, so each answer builds on the one before.
 */
#include "web/api/page_history.h"

#include <utility>

namespace zelmar::page {

namespace {

std::string LineOf(const HistoryRow& row) {
    std::string line;
    for (std::size_t k = 0; k < row.size(); ++k) line.append(k > 0 ? "\t" : "").append(row[k]);
    return line;
}

}  // namespace

HistoryChange HistoryFollower::Follow(const ScreenBench& bench, std::uint64_t rows, std::size_t rowsShown) {
    const BenchRun& run = bench.Run();
    const Language words = bench.Words();
    const HistoryWindow window = HistoryWindowAround(run, rows);
    const std::vector<CycleRecord> records =
        window.Count > 0 ? run.Records(window.First, window.Count) : std::vector<CycleRecord>{};
    std::map<std::uint64_t, Written> written;
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::uint64_t cycle = window.First + i;
        const MicroWord& word = bench.Current().Program[records[i].Row & 15];
        const auto before = written_.find(cycle);
        // A line is reused only while its record, its program word and the language are all
        // unchanged, so editing a program row rewrites the lines of its cycles.
        Written line = before != written_.end() && before->second.Record == records[i] && before->second.Word == word &&
                               before->second.Words == words
                           ? std::move(before->second)
                           : Written{records[i], word, words,
                                     LineOf(HistoryRowOf(bench.Current().Program, cycle, records[i], words))};
        lines.push_back(line.Line);
        written.emplace(cycle, std::move(line));
    }
    // Cycles outside this window are dropped, which bounds the map; one that comes back later is
    // written again.
    written_ = std::move(written);

    HistoryChange change;
    change.Headings = HistoryHeadings(words);
    // With 20 lines in shown_ and a rowsShown of 0, the comparison runs against an empty list.
    const bool afresh = rowsShown != shown_.size() || words != shownWords_;
    change.Lines = ChangeOfLines(afresh ? std::vector<std::string>{} : shown_, lines);
    shown_ = std::move(lines);
    shownWords_ = words;
    const std::uint64_t cycle = run.Cycle();
    if (cycle >= window.First && cycle - window.First < window.Count) {
        change.Current = static_cast<int>(cycle - window.First);
    }
    change.Span = HistorySpan(run, window, words);
    return change;
}

}  // namespace zelmar::page
