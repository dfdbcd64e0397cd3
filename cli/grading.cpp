#include "cli/grading.h"

#include <algorithm>

#include "cli/state_output.h"
#include "core/bench_run.h"
#include "core/registers.h"
#include "files/csv.h"

namespace zelmar {

std::vector<Mismatch> FindMismatches(const BenchState& state, const std::vector<Assignment>& expected) {
    std::vector<Mismatch> mismatches;
    for (const Assignment& expectation : expected) {
        const std::uint8_t actual = *RegisterByName(state, expectation.name);
        if (actual != expectation.value) {
            mismatches.push_back({expectation.name, expectation.value, actual});
        }
    }
    return mismatches;
}

std::optional<Divergence> FirstDivergence(const BenchState& programStart,
                                          const BenchState& referenceStart, std::uint64_t steps) {
    BenchRun program(programStart);
    BenchRun reference(referenceStart);
    while (program.Cycle() < steps) {
        const std::uint8_t row = program.Step().Row;
        reference.Step();
        if (SameRegisters(program.Current(), reference.Current())) continue;
        for (int i = 0; i < kNamedRegisters; ++i) {
            const std::uint8_t actual = RegisterAt(program.Current(), i);
            const std::uint8_t wanted = RegisterAt(reference.Current(), i);
            if (actual != wanted) {
                return Divergence{program.Cycle(), row, std::string(kRegisterNames[static_cast<std::size_t>(i)]),
                                  actual, wanted};
            }
        }
    }
    return std::nullopt;
}

std::string Describe(const Mismatch& mismatch) {
    return mismatch.name + ": expected " + std::to_string(mismatch.expected) + ", got " +
           std::to_string(mismatch.actual);
}

std::string Describe(const Divergence& divergence) {
    return "cycle " + std::to_string(divergence.cycle) + ", row " +
           std::to_string(divergence.row) + ": " + divergence.name + " " +
           std::to_string(divergence.actual) + ", reference " + std::to_string(divergence.reference);
}

std::string FormatSummaryTable(const std::vector<GradeRow>& rows) {
    std::size_t fileWidth = 4;
    for (const GradeRow& row : rows) fileWidth = std::max(fileWidth, row.file.size());
    std::string out = PaddedRight("file", fileWidth) + "  verdict  first difference\n";
    for (const GradeRow& row : rows) {
        out += PaddedRight(row.file, fileWidth) + "  " + PaddedRight(row.verdict, 7) + "  " +
               row.firstDifference + "\n";
    }
    return out;
}

std::string FormatSummaryCsv(const std::vector<GradeRow>& rows) {
    std::string out = "file,verdict,first difference\r\n";
    for (const GradeRow& row : rows) {
        out += CsvField(row.file) + "," + CsvField(row.verdict) + "," +
               CsvField(row.firstDifference) + "\r\n";
    }
    return out;
}

}  // namespace zelmar
