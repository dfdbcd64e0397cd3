#include "web/api/page_bench.h"

#include "core/registers.h"
#include "files/history_csv.h"
#include "files/program_source.h"
#include "files/test_file.h"
#include "session/box_values.h"
#include "session/error_words.h"
#include "session/history_rows.h"
#include "session/lab_report_html.h"
#include "session/opened_program.h"
#include "web/api/page_course.h"

namespace zelmar::page {

std::string ShownProblem(const Outcome& outcome) {
    return outcome.ProblemBox >= 0 ? outcome.Problem + "." : outcome.Problem;
}

// The box that holds the same byte of the bench as the register.
int BoxOfRegister(int index) {
    BenchState probe;
    const std::uint8_t* const byte = &RegisterAt(probe, index);
    for (int box = kStackBox; box < kBoxCount; ++box) {
        if (&BoxByte(probe, box) == byte) return box;
    }
    return -1;
}

std::string PageBench::BeyondNote(int box, const std::string& text) const {
    if (box < kStackBox || box >= kBoxCount) return {};
    return BeyondRegisterNote(RegisterBoxOf(box), text, Words());
}

std::vector<std::vector<std::string>> PageBench::HistoryTable(std::uint64_t rows) const {
    const auto headings = HistoryHeadings(Words());
    std::vector<std::vector<std::string>> table{{headings.begin(), headings.end()}};
    const HistoryWindow window = HistoryWindowAround(bench_.Run(), rows);
    if (window.Count == 0) return table;
    const std::vector<CycleRecord> records = bench_.Run().Records(window.First, window.Count);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const HistoryRow row = HistoryRowOf(bench_.Current().Program, window.First + i, records[i], Words());
        table.emplace_back(row.begin(), row.end());
    }
    return table;
}

std::string PageBench::HistorySpanText(std::uint64_t rows) const {
    return HistorySpan(bench_.Run(), HistoryWindowAround(bench_.Run(), rows), Words());
}

std::string PageBench::HistoryCsv() const { return FormatHistoryCsv(bench_.Run()); }

Outcome PageBench::Check(const Screen& screen, const std::string& testName, const std::string& testText) {
    Outcome outcome;
    const std::optional<ProgramMemory> program = bench_.ScreenProgram(screen, outcome);
    if (!program) return outcome;
    try {
        check_ = RunChecks(testName, ParseTestFile(testText, testName), *program);
    } catch (const std::exception& bad) {
        outcome.Problem = DescribeError(bad, Words());
    }
    return outcome;
}

Outcome PageBench::CheckAssignment(const Screen& screen, const std::string& name, const std::string& testText) {
    Outcome outcome = Check(screen, AssignmentFileName(name, kPublicTestsFileName), testText);
    if (!outcome.Failed()) assignmentCheck_ = check_;
    return outcome;
}

OpenedFile PageBench::OpenProgram(const std::string& name, std::span<const std::uint8_t> bytes) {
    const OpenedProgram opened = ReadOpenedProgram(name, bytes, Words());
    OpenedFile file;
    if (IsProgramTextName(name) && (opened.Program || opened.Line > 0)) {
        file.Text = std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    if (!opened.Program) {
        file.Done.Problem = opened.Problem;
        file.Done.Line = opened.Line;
        file.Done.Column = opened.Column;
        return file;
    }
    check_.reset();
    file.Done = bench_.ShowOpened(*opened.Program, name, DocumentState::TiedToFile);
    return file;
}

Outcome PageBench::UseProgramText(const std::string& text) {
    Outcome outcome = bench_.UseProgramText(text);
    if (!outcome.Failed()) check_.reset();
    return outcome;
}

void PageBench::MakeNew() {
    check_.reset();
    bench_.MakeNew();
}

std::string PageBench::LabReportPage(const Screen& screen, const StudentDetails& student,
                                     const std::string& date) const {
    const CheckRun* check = check_ && !check_->Results.empty() ? &*check_ : nullptr;
    ReportFacts facts;
    facts.Student = student;
    facts.Date = date;
    facts.Checks = check;
    return LabReportHtml(bench_.Report(screen, facts), {});
}

}  // namespace zelmar::page
