#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/assignment.h"
#include "core/bench_state.h"
#include "files/csv.h"

namespace zelmar {

struct Mismatch {
    std::string name;
    unsigned expected = 0;
    unsigned actual = 0;
};

// Each --expect that the final state does not meet, in the order given.
std::vector<Mismatch> FindMismatches(const BenchState& state, const std::vector<Assignment>& expected);

// The first register that differs between a program and a reference run
// side by side from the same start state.
struct Divergence {
    std::uint64_t cycle = 0;
    std::uint8_t row = 0;  // the row the program executed in that cycle, as stored
    std::string name;
    unsigned actual = 0;
    unsigned reference = 0;
};

std::optional<Divergence> FirstDivergence(const BenchState& programStart, const BenchState& referenceStart,
                                          std::uint64_t steps);

std::string Describe(const Mismatch& mismatch);
std::string Describe(const Divergence& divergence);

// One line of the grade sheet.
struct GradeRow {
    std::string file;
    std::string verdict;  // "pass", "FAIL" or "error"
    std::string firstDifference;
    std::string sha256;  // of the program's 128 bytes; empty for one that could not be read
};

std::string FormatSummaryTable(const std::vector<GradeRow>& rows);
// The grade sheet (files/csv.h): the table with each program's SHA-256
// after it, to tie a grade to the file handed in.
std::string FormatSummaryCsv(const std::vector<GradeRow>& rows, const CsvFormat& format);

}  // namespace zelmar
