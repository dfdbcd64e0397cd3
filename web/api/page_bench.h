#pragma once

// The bench as the browser page holds it: the ScreenBench that the window
// drives too, with what only the page keeps beside it: the last checks for
// its panels, the text of an opened program text for its text panel, and
// the lab report as a page to print. The commands themselves are
// ScreenBench's; the page reaches them through Bench().

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "session/bench/screen_bench.h"
#include "session/checking/checking.h"
#include "session/report/lab_report.h"

namespace zelmar::page {

// An opened file: what Open did, and the program text the file held for the
// text panel: one read, or one with a mistake at its line.
// An opened link: what opening did, and what the link asks of the page
// beside the bench.
struct OpenedLink {
    Outcome Done;
    std::uint8_t Panels = 0;
    bool Editable = false;
};

struct OpenedFile {
    Outcome Done;
    std::optional<std::string> Text;
};

class PageBench {
public:
    ScreenBench& Bench() { return bench_; }
    const ScreenBench& Bench() const { return bench_; }
    Language Words() const { return bench_.Words(); }

    // "Проверка": the program as the boxes show it against a test file.
    Outcome Check(const Screen& screen, const std::string& testName, const std::string& testText);
    const std::optional<CheckRun>& LastCheck() const { return check_; }
    // "Проверить" of an assignment: Check with its public tests, kept apart
    // for the verdict of its panel.
    Outcome CheckAssignment(const Screen& screen, const std::string& name, const std::string& testText);
    const std::optional<CheckRun>& LastAssignmentCheck() const { return assignmentCheck_; }
    // A failed case of the check shown as a run.
    Outcome OpenFailedCase(std::size_t index) { return check_ ? bench_.OpenFailedCase(*check_, index) : Outcome{}; }

    // Another program on screen; the check of the one before is no longer
    // shown. A bad file changes nothing.
    OpenedFile OpenProgram(const std::string& name, std::span<const std::uint8_t> bytes);
    Outcome UseProgramText(const std::string& text);
    // A link's bench on screen; a link that cannot be opened changes
    // nothing and says why.
    OpenedLink OpenLink(const std::string& text);
    void MakeNew();

    std::string LabReportPage(const Screen& screen, const StudentDetails& student, const std::string& date,
                              std::optional<ReportTiming> timing = std::nullopt) const;

private:
    ScreenBench bench_;
    std::optional<CheckRun> check_;
    std::optional<CheckRun> assignmentCheck_;
};

}  // namespace zelmar::page
