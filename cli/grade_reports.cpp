/*
 * Formats the results of a test file as JUnit XML, Gradescope JSON or VPL comment lines. The three
 * formatters take their wording from FeedbackHead and FeedbackOnCase, so a student reads the same
 * text in each form, and their total from Points. A program with Error set scores 0 everywhere.
 * JUnit and Gradescope still list every case of the suite for it, using an empty CaseResult to
 * obtain the case's name.
 */
#include "cli/grade_reports.h"

#include <filesystem>

#include "cli/state_output.h"
#include "session/checking/grading_words.h"
#include "session/words/xml_text.h"

namespace zelmar {
namespace {

// The leading space lets calls be chained straight after an element's name. Just the value is
// escaped, so the name must already be valid XML.
std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + XmlEscaped(value) + "\"";
}

// Line feeds go between the lines and not after the last; an empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

// Drops the folders, so a report shows the file's name without the path it was read from.
std::string OwnName(const std::string& file) { return std::filesystem::path(file).filename().string(); }

std::string JUnitSuite(const GradedTestFile& tests, const std::string& testFile, const ProgramResults& program,
                       const StudentView& view) {
    const std::size_t cases = tests.Suite.Cases.size();
    // An unreadable program counts as errors, not failures. With 10 cases and 7 passed there are 3
    // failures and 0 errors; unreadable, 0 failures and 10 errors.
    const std::size_t failures = program.Error ? 0 : cases - static_cast<std::size_t>(program.Passed());
    const std::string name = OwnName(program.File);
    std::string out = "  <testsuite" + Attribute("name", name) + Attribute("tests", Number(cases)) +
                      Attribute("failures", Number(failures)) + Attribute("errors", Number(program.Error ? cases : 0)) +
                      Attribute("skipped", "0") + Attribute("time", "0") + ">\n";
    out += "    <properties>\n";
    // The hash is left out for a program that could not be read, while both point properties are
    // always written.
    if (!program.Error)
        out += "      <property" + Attribute("name", "sha256") + Attribute("value", program.Sha256) + "/>\n";
    out += "      <property" + Attribute("name", "points") +
           Attribute("value", Number(program.Error ? 0 : program.Points(tests))) + "/>\n";
    out += "      <property" + Attribute("name", "max_points") + Attribute("value", Number(MaxPoints(tests))) +
           "/>\n    </properties>\n";
    // The last line of the head becomes the message of each error element, so FeedbackHead must
    // return at least one line for an unreadable program.
    const std::string unreadable = program.Error ? FeedbackHead(tests, testFile, program, view).back() : "";
    for (std::size_t i = 0; i < cases; ++i) {
        // program.Cases is indexed just when the program was read, and must then run parallel to
        // tests.Suite.Cases.
        const CaseFeedback feedback = program.Error ? FeedbackOnCase(tests, i, CaseResult{}, view)
                                                    : FeedbackOnCase(tests, i, program.Cases[i], view);
        out +=
            "    <testcase" + Attribute("name", feedback.Name) + Attribute("classname", name) + Attribute("time", "0");
        if (program.Error) {
            out += ">\n      <error" + Attribute("message", unreadable) + Attribute("type", "unreadable") +
                   "/>\n    </testcase>\n";
        } else if (!feedback.Passed) {
            // The first detail is the short message and the whole list the element's text; front()
            // relies on a failed case having at least one detail.
            out += ">\n      <failure" + Attribute("message", feedback.Details.front()) + Attribute("type", "failed") +
                   ">" + XmlEscaped(Lines(feedback.Details)) + "</failure>\n    </testcase>\n";
        } else {
            out += "/>\n";
        }
    }
    return out + "  </testsuite>\n";
}

}  // namespace

std::string FormatJUnit(const GradedTestFile& tests, const std::string& testFile,
                        const std::vector<ProgramResults>& programs, const StudentView& view) {
    // The root element carries the totals and comes before the suites, so they are summed first,
    // by the same rule JUnitSuite uses. The number of tests is cases times programs: 5 cases and 3
    // programs make 15.
    std::size_t failures = 0;
    std::size_t errors = 0;
    for (const ProgramResults& program : programs) {
        if (program.Error) {
            errors += tests.Suite.Cases.size();
        } else {
            failures += tests.Suite.Cases.size() - static_cast<std::size_t>(program.Passed());
        }
    }
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites" + Attribute("name", OwnName(testFile)) +
                      Attribute("tests", Number(tests.Suite.Cases.size() * programs.size())) +
                      Attribute("failures", Number(failures)) + Attribute("errors", Number(errors)) +
                      Attribute("time", "0") + ">\n";
    for (const ProgramResults& program : programs) out += JUnitSuite(tests, testFile, program, view);
    return out + "</testsuites>\n";
}

std::string FormatGradescope(const GradedTestFile& tests, const std::string& testFile, const ProgramResults& program,
                             const StudentView& view) {
    const std::vector<std::string> head = FeedbackHead(tests, testFile, program, view);
    std::string out = "{\"score\":" + Number(program.Error ? 0 : program.Points(tests)) +
                      ",\"output\":" + JsonString(Lines(head)) + ",\"visibility\":\"visible\",\"tests\":[";
    for (std::size_t i = 0; i < tests.Suite.Cases.size(); ++i) {
        const CaseFeedback feedback = program.Error ? FeedbackOnCase(tests, i, CaseResult{}, view)
                                                    : FeedbackOnCase(tests, i, program.Cases[i], view);
        // Error is checked as well because the feedback then comes from an empty CaseResult, whose
        // Passed says nothing about the program.
        const bool passed = !program.Error && feedback.Passed;
        // An unreadable program repeats the head's last line in each test. A passed case sends its
        // verdict alone, so the details built here reach the student only on failure.
        const std::string output = program.Error ? head.back() : feedback.Verdict + "\n" + Lines(feedback.Details);
        // Terms runs parallel to the cases. Points are all or nothing: a case worth 3 scores 3 or
        // 0.
        const std::uint64_t points = tests.Terms[i].Points;
        // The comma goes before each entry except the first, since JSON allows none after the
        // last.
        out += std::string(i == 0 ? "" : ",") + "\n{\"name\":" + JsonString(feedback.Name) +
               ",\"score\":" + Number(passed ? points : 0) + ",\"max_score\":" + Number(points) +
               ",\"status\":" + (passed ? "\"passed\"" : "\"failed\"") +
               ",\"output\":" + JsonString(program.Error || !passed ? output : feedback.Verdict) +
               ",\"visibility\":\"visible\"}";
    }
    return out + "\n]}\n";
}

std::string FormatVpl(const GradedTestFile& tests, const std::string& testFile, const ProgramResults& program,
                      const StudentView& view) {
    std::string out;
    const auto comment = [&out](const std::string& line) { out += "Comment :=>>" + line + "\n"; };
    for (const std::string& line : FeedbackHead(tests, testFile, program, view)) comment(line);
    // Goes by the results the program holds, not by the suite's cases, unlike the other two
    // formats.
    for (std::size_t i = 0; i < program.Cases.size(); ++i) {
        const CaseFeedback feedback = FeedbackOnCase(tests, i, program.Cases[i], view);
        comment(Fill(Say(view.Words, grading_words::kCase), {feedback.Name, feedback.Verdict}));
        for (const std::string& detail : feedback.Details) comment("  " + detail);
    }
    // The grade line is written last and also for an unreadable program, with 0 points.
    return out + "Grade :=>>" + Number(program.Error ? 0 : program.Points(tests)) + "\n";
}

}  // namespace zelmar
