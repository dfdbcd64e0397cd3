#pragma once

#include <string>
#include <vector>

#include "core/registers.h"
#include "core/test_case.h"
#include "files/test_file.h"
#include "session/words/words.h"

namespace zelmar {

// A check of a program against a teacher's test file: every case on its
// own fresh bench, the run on screen left alone.
struct CheckRun {
    std::string TestFileName;
    TestSuite Suite;
    ProgramMemory Program{};
    std::vector<CaseResult> Results;
    // What each case says to the student in either language; none for a
    // suite read without them.
    std::vector<CaseTerms> Terms;

    int Passed() const;
};

CheckRun RunChecks(std::string testFileName, TestSuite suite, const ProgramMemory& program);
CheckRun RunChecks(std::string testFileName, GradedTestFile file, const ProgramMemory& program);

// A case's name and its message to the student, in `language`.
std::string CaseName(const CheckRun& check, std::size_t index, Language language);
std::string CaseMessage(const CheckRun& check, std::size_t index, Language language);

// One line of the results: the case, its verdict, and the cycles it ran or
// the check that failed with the case's message after `separator`.
struct CheckRow {
    std::string Case;
    bool Passed = false;
    std::string Verdict;
    std::string Detail;
};

std::vector<CheckRow> CheckRows(const CheckRun& check, Language language, std::string_view separator = " — ");
std::string CheckSummary(const CheckRun& check, Language language);
std::string CheckHeading(int column, Language language);  // 0 case, 1 verdict, 2 details

// A failure as the student reads it: "в конце, на цикле 30: RON0 = 6,
// ожидалось 14", or "не остановилась за 200 циклов" for a run until the
// state repeats that reached its limit.
std::string DescribeFailure(const CheckFailure& failure, Language language);

// "на входе RON1 = 1, RON2 = 3" of a failed case over a range, with the
// number of draws and their seed when they were drawn; empty for a case
// of one input.
std::string InputOf(const CaseResult& result, Language language);
// The failure of a case with the input it failed on.
std::string DescribeCaseFailure(const CaseResult& result, Language language);

// The words of a program whose state repeats every `period` cycles, in
// the form the number asks for.
Text LoopsText(std::uint64_t period);

// The words of a run that did not stop within `cycles`, in the form the
// number asks for.
Text DidNotStopText(std::uint64_t cycles);

// The note when the student asks to see a failed case in the run.
std::string FailedCaseNote(const CheckRun& check, std::size_t index, Language language);
// The bench a failed case started from, on the input it failed on.
BenchState FailedCaseStart(const CheckRun& check, std::size_t index);

}  // namespace zelmar
