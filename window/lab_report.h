#pragma once

// The lab report a student hands in, as plain content: a title block and
// sections of paragraphs, tables and preformatted text. One content feeds
// the HTML file, the PDF and the printer (window/lab_report_output.h).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/bench_run.h"
#include "core/test_case.h"
#include "window/document_dialogs.h"

namespace zelmar {

struct ReportTable {
    QStringList Header;  // repeated at the top of every page the table spans
    std::vector<QStringList> Rows;
};

struct ReportBlock {
    enum class Kind { Paragraph, Table, Preformatted, WindowPicture };
    Kind Type = Kind::Paragraph;
    QString Text;
    ReportTable Table;
};

struct ReportSection {
    QString Title;
    std::vector<ReportBlock> Blocks;
};

// A line of the title block; a verbatim value (the hash) is set in a
// fixed-width font and never broken.
struct ReportFact {
    QString Label;
    QString Value;
    bool Verbatim = false;
};

struct LabReport {
    QString Heading;
    std::vector<ReportFact> TitleBlock;
    std::vector<ReportSection> Sections;
};

// The last check by test cases, as the window keeps it.
struct CheckedTests {
    QString FileName;
    const TestSuite& Suite;
    const ProgramMemory& Program;
    const std::vector<CaseResult>& Results;
};

// What the window knows besides the run.
struct ReportFacts {
    StudentDetails Student;
    QString Date;
    QString ProgramFileName;
    bool ProgramSaved = false;  // the program came from that file or went to it
    const CheckedTests* Checks = nullptr;  // none when no check was run
};

// A trace keeps its first and last cycles; those between are left out with
// a line that says how many, so that a report of a long run stays a few
// dozen pages.
struct TraceLimits {
    std::uint64_t Head = 1000;
    std::uint64_t Tail = 1000;
};

// The SHA-256 of the program's 128 bytes, as a program file holds them, in
// lower-case hexadecimal: what sha256sum prints for the saved .rom.
QString ProgramSha256(const ProgramMemory& program);

// The report of the run up to its current cycle.
LabReport BuildLabReport(const ReportFacts& facts, const BenchRun& run, TraceLimits limits = {});

}  // namespace zelmar
