/*
 * Judges bench states against expected values or a reference run and formats the outcome.
 * FindMismatches looks at one final state, while FirstDivergence steps two programs together and
 * stops at the first cycle that leaves them different. The Describe overloads turn either finding
 * into a line of text, and the two summary functions lay out finished GradeRow entries as an
 * aligned table or as CSV.
 */
#include "cli/grading.h"

#include <algorithm>

#include "cli/state_output.h"
#include "core/listing.h"
#include "core/registers.h"
#include "core/run_cycles.h"
#include "files/csv.h"
#include "session/checking/grading_words.h"

namespace zelmar {

std::vector<Mismatch> FindMismatches(const BenchState& state, const std::vector<Assignment>& expected) {
    std::vector<Mismatch> mismatches;
    for (const Assignment& expectation : expected) {
        // Each name must already be one that RegisterByName finds, since its result is
        // dereferenced at once.
        const std::uint8_t actual = *RegisterByName(state, expectation.name);
        if (actual != expectation.value) {
            mismatches.push_back({expectation.name, expectation.value, actual});
        }
    }
    return mismatches;
}

// While the two runs agree their registers are one state; once that state
// comes back they agree for ever, so Brent's search on it (compared every
// 64 cycles) ends a run of any length early.
std::optional<Divergence> FirstDivergence(const BenchState& programStart, const BenchState& referenceStart,
                                          std::uint64_t steps) {
    constexpr std::uint64_t kBlock = 64;
    // Both programs are decoded once, before the loop, so a long run does not decode its rows
    // again each cycle.
    const DecodedProgram programRows = DecodeProgram(programStart.Program);
    const DecodedProgram referenceRows = DecodeProgram(referenceStart.Program);
    BenchState program = programStart;
    BenchState reference = referenceStart;
    BenchState tortoise = programStart;
    // Start states that differ cannot serve as the saved state, since a return to one would not
    // show agreement; the first leg's end replaces it.
    bool tortoiseAgreed = SameRegisters(programStart, referenceStart);
    std::uint64_t power = 1;
    std::uint64_t leg = 0;
    for (std::uint64_t cycle = 1; cycle <= steps; ++cycle) {
        // Read before the cycle runs, because RunCycles moves PC on.
        const std::uint8_t row = program.PC;
        RunCycles(programRows, program, 1);
        RunCycles(referenceRows, reference, 1);
        if (!SameRegisters(program, reference)) {
            // When several registers differ in the same cycle, the first in kRegisterNames order
            // is the one reported.
            for (int i = 0; i < kNamedRegisters; ++i) {
                const std::uint8_t actual = RegisterAt(program, i);
                const std::uint8_t wanted = RegisterAt(reference, i);
                if (actual != wanted) {
                    return Divergence{cycle, row, std::string(kRegisterNames[static_cast<std::size_t>(i)]), actual,
                                      wanted};
                }
            }
        }
        if (cycle % kBlock != 0) continue;
        ++leg;
        if (tortoiseAgreed && SameRegisters(program, tortoise)) return std::nullopt;
        // Legs last 1, 2, 4 and more blocks, so the saved state moves to cycles 64, 192 and 448. A
        // 3-cycle loop entered at the start is caught at cycle 384, because 384 - 192 is a
        // multiple of both 3 and 64.
        if (leg == power) {
            tortoise = program;
            tortoiseAgreed = true;
            power *= 2;
            leg = 0;
        }
    }
    return std::nullopt;
}

std::string Describe(const Mismatch& mismatch) {
    return mismatch.name + ": expected " + std::to_string(mismatch.expected) + ", got " +
           std::to_string(mismatch.actual);
}

std::string Describe(const Divergence& divergence) {
    return "cycle " + std::to_string(divergence.cycle) + ", row " + std::to_string(divergence.row) + ": " +
           divergence.name + " " + std::to_string(divergence.actual) + ", reference " +
           std::to_string(divergence.reference);
}

std::string FormatSummaryTable(const std::vector<GradeRow>& rows) {
    // 4 is the width of the heading "file". Widths count characters, not bytes, so names outside
    // ASCII still line up.
    std::size_t fileWidth = 4;
    for (const GradeRow& row : rows) fileWidth = std::max(fileWidth, CountCharacters(row.file));
    std::string out = PaddedRight("file", fileWidth) + "  verdict  first difference\n";
    for (const GradeRow& row : rows) {
        out +=
            PaddedRight(row.file, fileWidth) + "  " + PaddedRight(row.verdict, 7) + "  " + row.firstDifference + "\n";
    }
    return out;
}

std::string FormatSummaryCsv(const std::vector<GradeRow>& rows, const CsvFormat& format) {
    namespace words = grading_words;
    const auto say = [&format](Text text) { return std::string(Say(format.Headings, text)); };
    std::string out =
        std::string(kCsvByteOrderMark) +
        CsvLine({say(words::kFile), say(words::kVerdict), say(words::kFirstDifference), "sha256"}, format);
    for (const GradeRow& row : rows) {
        // The comparison is exact, including case; a verdict other than "pass" or "FAIL" is
        // written as the error word.
        const Text verdict = row.verdict == "pass"   ? words::kPass
                             : row.verdict == "FAIL" ? words::kFail
                                                     : words::kError;
        out += CsvLine({row.file, say(verdict), row.firstDifference, row.sha256}, format);
    }
    return out;
}

}  // namespace zelmar
