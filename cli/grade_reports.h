#pragma once

// The results of a test file in the forms course systems read: JUnit XML
// (GitLab, Jenkins, GitHub Actions), Gradescope's results.json and Moodle
// VPL's evaluation lines. Each speaks to the student as the feedback does
// (cli/test_report.h) and counts the cases' points.

#include <string>
#include <vector>

#include "cli/test_report.h"

namespace zelmar {

// <testsuites> with a <testsuite> a program and a <testcase> a case; a
// failed case has a <failure> whose message is the failed check, a program
// that could not be read an <error> in each case.
std::string FormatJUnit(const GradedTestFile& tests, const std::string& testFile,
                        const std::vector<ProgramResults>& programs, const StudentView& view);

// One submission: "score", "output" (the feedback's head) and "tests",
// each with "name", "score", "max_score", "output" and "visibility".
std::string FormatGradescope(const GradedTestFile& tests, const std::string& testFile, const ProgramResults& program,
                             const StudentView& view);

// One submission: the feedback as "Comment :=>>" lines, then
// "Grade :=>>" and the points.
std::string FormatVpl(const GradedTestFile& tests, const std::string& testFile, const ProgramResults& program,
                      const StudentView& view);

}  // namespace zelmar
