#pragma once

// The lab report a student hands in, as plain content: a title block and
// sections of paragraphs, tables and preformatted text. One content feeds
// every output a face offers (an HTML page, a PDF, a printer); the face
// hands in its own picture.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "session/checking/checking.h"
#include "session/timing/timing_diagram.h"
#include "session/words/words.h"

namespace zelmar {

// Who hands a lab report in, and for which lab.
struct StudentDetails {
    std::string Name;
    std::string Group;
    std::string LabTitle;

    friend bool operator==(const StudentDetails&, const StudentDetails&) = default;
};

using ReportCells = std::vector<std::string>;

struct ReportTable {
    ReportCells Header;  // repeated at the top of every page the table spans
    std::vector<ReportCells> Rows;
};

struct ReportBlock {
    // A datapath picture and a timing diagram hold their SVG in Text.
    enum class Kind { Paragraph, Table, Preformatted, WindowPicture, DatapathPicture, TimingPicture };
    Kind Type = Kind::Paragraph;
    std::string Text;
    ReportTable Table;
};

struct ReportSection {
    std::string Title;
    std::vector<ReportBlock> Blocks;
};

// A line of the title block; a verbatim value (the hash) is set in a
// fixed-width font and never broken.
struct ReportFact {
    std::string Label;
    std::string Value;
    bool Verbatim = false;
};

struct LabReport {
    std::string Heading;
    std::vector<ReportFact> TitleBlock;
    std::vector<ReportSection> Sections;
};

// The timing diagram a student puts into the report: the signals and the
// span chosen in the panel.
struct ReportTiming {
    TimingOptions Options;
    TimingMarks Marks;
};

// What the face knows besides the run.
struct ReportFacts {
    StudentDetails Student;
    std::string Date;
    std::string ProgramFileName;
    bool ProgramSaved = false;           // the program came from that file or went to it
    const CheckRun* Checks = nullptr;    // none when no check was run
    Language Words = Language::Russian;  // a report for a Russian teacher, as the bench has always made it
    std::optional<ReportTiming> Timing = std::nullopt;  // none unless the student asked for it
};

// A trace keeps its first and last cycles; those between are left out with
// a line that says how many, so that a report of a long run stays a few
// dozen pages.
struct TraceLimits {
    std::uint64_t Head = 1000;
    std::uint64_t Tail = 1000;
};

// The SHA-256 of the program's 128 bytes, as a program file holds them:
// what sha256sum prints for the saved .rom.
std::string ProgramSha256(const ProgramMemory& program);

// The report of the run up to its current cycle.
LabReport BuildLabReport(const ReportFacts& facts, const BenchRun& run, TraceLimits limits = {});

// The report's title as a document's: "lab — student".
std::string ReportDocumentTitle(const StudentDetails& student);

}  // namespace zelmar
