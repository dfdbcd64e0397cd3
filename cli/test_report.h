#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/test_case.h"
#include "files/csv.h"
#include "files/test_file.h"

namespace zelmar {

// The results of a test file on one program, or why it could not run.
struct ProgramResults {
    std::string File;
    std::optional<std::string> Error;  // as the runner says it
    std::string ErrorInRussian;        // as the student's feedback says it
    std::string ErrorInEnglish;
    std::vector<CaseResult> Cases;
    std::string Sha256;  // of the program's 128 bytes, when it could be read

    int Passed() const;
    // The points of the cases passed.
    std::uint64_t Points(const GradedTestFile& tests) const;
};

// The points of every case.
std::uint64_t MaxPoints(const GradedTestFile& tests);

// "pass (30 cycles)", "FAIL at cycle 30 (the end): RON0 expected 8, got 6",
// or for a run until the state repeats that reached its limit
// "FAIL: не остановилась за 200 циклов", that in `stopWords`: the
// student's language, so that --language en says "did not stop".
std::string DescribeResult(const CaseResult& result, Language stopWords);
// A case's name in the runner's own output: the English, else the Russian.
std::string CaseName(const GradedTestFile& tests, std::size_t index);
// The first failing case of a program, "case '15 x 15': " and its
// description; empty when all pass.
std::string FirstFailure(const GradedTestFile& tests, const ProgramResults& program, Language stopWords);

// One line a program: file, cases passed, total, the first failure.
std::string FormatTestSummaryTable(const GradedTestFile& tests, const std::vector<ProgramResults>& programs,
                                   Language stopWords);
// The grade sheet (files/csv.h): the table with each program's points, its
// SHA-256 and a column a case, named by the case, "pass" or "FAIL"; a
// program that could not be read has them empty. In English, the first
// failure is the runner's; in Russian, the student's.
std::string FormatTestSummaryCsv(const GradedTestFile& tests, const std::vector<ProgramResults>& programs,
                                 const CsvFormat& format, Language stopWords);

// How what a student reads speaks: its language, and whether it leaves out
// the start values of the cases, naming them by number, for grading tests
// whose inputs a student should not learn.
struct StudentView {
    Language Words = Language::Russian;
    bool HideInputs = false;
};

// One case as the student reads it: its name, whether it passed, the
// verdict ("пройден (8 циклов)", "не пройден") and, for a failure, the
// failed check, the start values and the teacher's message.
struct CaseFeedback {
    std::string Name;
    bool Passed = false;
    std::string Verdict;
    std::vector<std::string> Details;
};
CaseFeedback FeedbackOnCase(const GradedTestFile& tests, std::size_t index, const CaseResult& result,
                            const StudentView& view);

// The lines above the cases: the program's own file name and its SHA-256,
// the test file's name, how many cases and points passed, or why the
// program could not be read. No folder of the teacher's machine is named.
std::vector<std::string> FeedbackHead(const GradedTestFile& tests, const std::string& testFile,
                                      const ProgramResults& program, const StudentView& view);

// What a student reads: the head, then every case with its result and,
// for a failure, its details. UTF-8.
std::string FormatFeedback(const GradedTestFile& tests, const std::string& testFile, const ProgramResults& program,
                           const StudentView& view);

}  // namespace zelmar
