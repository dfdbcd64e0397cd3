#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/test_case.h"

namespace zelmar {

// The results of a test file on one program, or why it could not run.
struct ProgramResults {
    std::string File;
    std::optional<std::string> Error;  // as the runner says it
    std::string ErrorInRussian;        // as the student's feedback says it
    std::vector<CaseResult> Cases;
    std::string Sha256;  // of the program's 128 bytes, when it could be read

    int Passed() const;
};

// "pass (30 cycles)", "FAIL at cycle 30 (the end): RON0 expected 8, got 6",
// or for a run until the state repeats that reached its limit
// "FAIL: не остановилась за 200 циклов".
std::string DescribeResult(const CaseResult& result);
// The first failing case of a program, "case '15 x 15': " and its
// description; empty when all pass.
std::string FirstFailure(const TestSuite& suite, const ProgramResults& program);

// One line a program: file, cases passed, total, the first failure.
std::string FormatTestSummaryTable(const TestSuite& suite, const std::vector<ProgramResults>& programs);
// The table, then each program's SHA-256 and a column a case, named by the
// case, "pass" or "FAIL"; a program that could not be read has them empty.
std::string FormatTestSummaryCsv(const TestSuite& suite, const std::vector<ProgramResults>& programs);

// What a student reads: every case with its result and, for a failure,
// the check that failed and the case's message. Russian, UTF-8.
std::string FormatFeedback(const TestSuite& suite, const std::string& testFile, const ProgramResults& program);

}  // namespace zelmar
