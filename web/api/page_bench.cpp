/*
 * Runs test files against the program on screen and replaces that program, keeping the stored
 * check in step with it. Check fills check_, which CheckAssignment copies and LabReportPage reads.
 * Opening a readable file or link, accepting edited text or starting anew clears check_, so old
 * results don't stand beside a different program.
 */
#include "web/api/page_bench.h"

#include "files/program_source.h"
#include "files/test_file.h"
#include "session/words/error_words.h"
#include "session/report/lab_report_html.h"
#include "session/document/opened_program.h"
#include "session/link/link_words.h"
#include "web/api/page_course.h"

namespace zelmar::page {

Outcome PageBench::Check(const Screen& screen, const std::string& testName, const std::string& testText) {
    Outcome outcome;
    const std::optional<ProgramMemory> program = bench_.ScreenProgram(screen, outcome);
    if (!program) return outcome;
    try {
        // Assigned only after parsing and running both return, so an exception from either leaves
        // the previous check_ in place.
        check_ = RunChecks(testName, ParseGradedTestFile(testText, testName), *program);
    } catch (const std::exception& bad) {
        outcome.Problem = DescribeError(bad, Words());
    }
    return outcome;
}

Outcome PageBench::CheckAssignment(const Screen& screen, const std::string& name, const std::string& testText) {
    Outcome outcome = Check(screen, AssignmentFileName(name, kPublicTestsFileName), testText);
    // A copy, so a later reset of check_ leaves this verdict standing; a failed check keeps the
    // earlier one.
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
    // Reset only on success: refused text leaves the check_ of the current program.
    if (!outcome.Failed()) check_.reset();
    return outcome;
}

OpenedLink PageBench::OpenLink(const std::string& text) {
    const LinkReading read = ReadLinkText(text);
    OpenedLink opened;
    if (!read.Link) {
        opened.Done.Problem = LinkRefused(read.Problem, Words());
        return opened;
    }
    check_.reset();
    opened.Done = bench_.OpenLink(*read.Link);
    opened.Panels = read.Link->Panels;
    opened.Editable = read.Link->Editable;
    return opened;
}

void PageBench::MakeNew() {
    check_.reset();
    bench_.MakeNew();
}

std::string PageBench::LabReportPage(const Screen& screen, const StudentDetails& student, const std::string& date,
                                     std::optional<ReportTiming> timing) const {
    // A check with no results is passed as null, the same as no check at all. The pointer refers
    // into check_ itself.
    const CheckRun* check = check_ && !check_->Results.empty() ? &*check_ : nullptr;
    ReportFacts facts;
    facts.Student = student;
    facts.Date = date;
    facts.Checks = check;
    facts.Timing = std::move(timing);
    return LabReportHtml(bench_.Report(screen, facts), {});
}

}  // namespace zelmar::page
