#pragma once

// What a run covers as a person reads it: a count and a mark beside each
// row of the listing, and the runner's report of the rows, the directions
// of the jumps, the ALU's functions, sources and destinations never tried.

#include <array>
#include <string>

#include "core/bench_state.h"
#include "session/coverage/run_coverage.h"
#include "session/words/words.h"

namespace zelmar {

// How a row was covered: never run; run (an unconditional command, or a
// conditional one whose jump went both ways); or a conditional command
// whose jump was only taken, or only not taken.
enum class RowCover { NotRun, Ran, OneWay };

struct CoverageMark {
    RowCover Cover = RowCover::NotRun;
    std::string Count;   // the cycles that ran it
    std::string Symbol;  // ○, ● or ◐
    std::string Class;   // "not-run", "ran", "one-way": the face's style
    std::string Hint;    // what the mark means, in words
};

std::array<CoverageMark, kProgramRows> CoverageMarks(const RunCoverage& coverage, const ProgramMemory& program,
                                                     Language language);

// What the cases of a check reach together, in a line for its panel: the
// rows of the program (those not left as a new program's) no case runs and
// the conditional rows whose jump goes one way only.
std::string CasesCoverageLine(const RunCoverage& coverage, const ProgramMemory& program, Language language);

// The runner's report: a line a row, then what was never reached.
std::string FormatCoverage(const RunCoverage& coverage, const ProgramMemory& program, Language language);

}  // namespace zelmar
