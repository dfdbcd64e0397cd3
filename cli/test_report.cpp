/*
 * Puts the outcome of grading into words: a one-line description, a summary table, a CSV grade
 * sheet and the feedback a student reads. They work from ProgramResults, where an unreadable
 * program has Error set and no cases, and one that ran has a result for each case. Those results,
 * tests.Suite.Cases and tests.Terms run in parallel, so one index finds a result, its start values
 * and its name, points and message. The functions return text and leave writing it to the caller.
 */
#include "cli/test_report.h"

#include <algorithm>
#include <filesystem>

#include "cli/state_output.h"
#include "core/listing.h"
#include "core/registers.h"
#include "session/checking/checking.h"
#include "session/checking/course.h"
#include "session/checking/grading_words.h"

namespace zelmar {
namespace {

namespace words = grading_words;

std::string RegisterName(int index) { return std::string(kRegisterNames[static_cast<std::size_t>(index)]); }

// A failure without a Cycle of its own is placed at EndCycle, the end of the run.
std::string Where(const CheckFailure& failure) {
    return failure.Cycle ? "at cycle " + Number(*failure.Cycle) : "at cycle " + Number(failure.EndCycle) + " (the end)";
}

std::string Said(Language language, Text text) { return std::string(Say(language, text)); }

// A file's own name, without the folders it was found in.
std::string OwnName(const std::string& file) { return std::filesystem::path(file).filename().string(); }

std::string StartValues(const TestCase& testCase, Language language) {
    std::string values;
    for (const RegisterValue& start : testCase.Start) {
        values += (values.empty() ? "" : ", ") + InLettersOf(language, RegisterName(start.Register)) + " = " +
                  Number(start.Value);
    }
    return values;
}

// English hands over to FirstFailure, the only branch that uses stopWords. Russian looks for the
// first failing case in the same way but describes it in the student's words. The result is empty
// when everything passed.
std::string SheetFailure(const GradedTestFile& tests, const ProgramResults& program, Language language,
                         Language stopWords) {
    if (language == Language::English) return FirstFailure(tests, program, stopWords);
    if (program.Error) return program.ErrorInRussian;
    for (std::size_t i = 0; i < program.Cases.size(); ++i) {
        if (!program.Cases[i].Passed()) {
            return Fill(Said(language, words::kCaseInSheet), {std::string(InLanguage(tests.Terms[i].Name, language)),
                                                              DescribeCaseFailure(program.Cases[i], language)});
        }
    }
    return {};
}

}  // namespace

// Gives 0 for a program that could not be read as well, so callers look at Error before they show
// the count.
int ProgramResults::Passed() const {
    return static_cast<int>(std::count_if(Cases.begin(), Cases.end(), [](const CaseResult& c) { return c.Passed(); }));
}

// A case gives all its points or none: with cases worth 2, 3 and 5 and the second one failed, the
// sum is 7, while MaxPoints gives 10.
std::uint64_t ProgramResults::Points(const GradedTestFile& tests) const {
    std::uint64_t points = 0;
    for (std::size_t i = 0; i < Cases.size(); ++i) {
        if (Cases[i].Passed()) points += tests.Terms[i].Points;
    }
    return points;
}

std::uint64_t MaxPoints(const GradedTestFile& tests) {
    std::uint64_t points = 0;
    for (const CaseTerms& terms : tests.Terms) points += terms.Points;
    return points;
}

// A register that differs is spelled out here in English, with its cycle and both values; the
// other kinds go to DescribeFailure, the one part told in stopWords. In both, the input comes
// first when the result has one.
std::string DescribeResult(const CaseResult& result, Language stopWords) {
    if (!result.Failure) return "pass (" + Number(result.CyclesRun) + " cycles)";
    const CheckFailure& failure = *result.Failure;
    const std::string input = result.Input.empty() ? "" : " " + InputOf(result, Language::English);
    if (failure.Kind != FailureKind::RegisterDiffers) {
        return "FAIL" + input + ": " + DescribeFailure(failure, stopWords);
    }
    return "FAIL" + input + " " + Where(failure) + ": " + RegisterName(failure.Register) + " expected " +
           Number(failure.Expected) + ", got " + Number(failure.Actual);
}

std::string CaseName(const GradedTestFile& tests, std::size_t index) {
    return std::string(InLanguage(tests.Terms[index].Name, Language::English));
}

// The reason a program could not be read comes before its cases and is given bare, without a case
// name.
std::string FirstFailure(const GradedTestFile& tests, const ProgramResults& program, Language stopWords) {
    if (program.Error) return *program.Error;
    for (std::size_t i = 0; i < program.Cases.size(); ++i) {
        if (!program.Cases[i].Passed()) {
            return "case '" + CaseName(tests, i) + "': " + DescribeResult(program.Cases[i], stopWords);
        }
    }
    return {};
}

std::string FormatTestSummaryTable(const GradedTestFile& tests, const std::vector<ProgramResults>& programs,
                                   Language stopWords) {
    // Starts at 4, the length of the heading "file". Widths are counted in characters, not bytes:
    // names of 5 and 11 characters make the column 11 wide, and the shorter one gets six blanks.
    std::size_t fileWidth = 4;
    for (const ProgramResults& program : programs) fileWidth = std::max(fileWidth, CountCharacters(program.File));
    std::string out = PaddedRight("file", fileWidth) + "  passed  total  first failure\n";
    for (const ProgramResults& program : programs) {
        const bool ran = !program.Error;
        out += PaddedRight(program.File, fileWidth) + "  " +
               PaddedRight(ran ? Number(static_cast<std::uint64_t>(program.Passed())) : "error", 6) + "  " +
               PaddedRight(ran ? Number(tests.Suite.Cases.size()) : "", 5) + "  " +
               FirstFailure(tests, program, stopWords) + "\n";
    }
    return out;
}

std::string FormatTestSummaryCsv(const GradedTestFile& tests, const std::vector<ProgramResults>& programs,
                                 const CsvFormat& format, Language stopWords) {
    const Language language = format.Headings;
    std::vector<std::string> header{Said(language, words::kFile),
                                    Said(language, words::kPassed),
                                    Said(language, words::kTotal),
                                    Said(language, words::kPointsHeading),
                                    Said(language, words::kMaxPoints),
                                    Said(language, words::kFirstFailure),
                                    "sha256"};
    for (const CaseTerms& terms : tests.Terms) header.emplace_back(InLanguage(terms.Name, language));
    std::string out = std::string(kCsvByteOrderMark) + CsvLine(header, format);
    for (const ProgramResults& program : programs) {
        const bool ran = !program.Error;
        // Leaves the cells of an unreadable program blank rather than 0, so that it does not look
        // like one that failed every case.
        const auto ifRan = [ran](std::uint64_t value) { return ran ? Number(value) : std::string(); };
        std::vector<std::string> line{program.File,
                                      ifRan(static_cast<std::uint64_t>(program.Passed())),
                                      ifRan(tests.Suite.Cases.size()),
                                      ifRan(program.Points(tests)),
                                      ifRan(MaxPoints(tests)),
                                      SheetFailure(tests, program, language, stopWords),
                                      ran ? program.Sha256 : ""};
        // Goes by the cases of the test file, since an unreadable program has no results yet its
        // line needs as many cells as the header. Testing ran first keeps the empty Cases from
        // being indexed.
        for (std::size_t i = 0; i < tests.Suite.Cases.size(); ++i) {
            line.push_back(!ran ? "" : Said(language, program.Cases[i].Passed() ? words::kPass : words::kFail));
        }
        out += CsvLine(line, format);
    }
    return out;
}

CaseFeedback FeedbackOnCase(const GradedTestFile& tests, std::size_t index, const CaseResult& result,
                            const StudentView& view) {
    const Language language = view.Words;
    const TestCase& testCase = tests.Suite.Cases[index];
    const CaseTerms& terms = tests.Terms[index];
    CaseFeedback feedback;
    feedback.Name = view.HideInputs ? Fill(Said(language, words::kNumberedCase), {Number(index + 1)})
                                    : std::string(InLanguage(terms.Name, language));
    feedback.Passed = result.Passed();
    // A passed case ends here without details. Below this point result.Failure is dereferenced, so
    // a case that did not pass has to hold one.
    if (result.Passed()) {
        feedback.Verdict = words::PassedIn(result.CyclesRun, language);
        return feedback;
    }
    feedback.Verdict = Said(language, words::kFailed);
    // With hidden inputs only the failure record is passed on, not the whole result, which carries
    // the input.
    feedback.Details.push_back(view.HideInputs ? DescribeFailure(*result.Failure, language)
                                               : DescribeCaseFailure(result, language));
    if (!view.HideInputs && !testCase.Start.empty()) {
        feedback.Details.push_back(Fill(Said(language, words::kStartValues), {StartValues(testCase, language)}));
    }
    // The teacher's message is added with hidden inputs too; an empty one adds no line.
    if (const std::string_view message = InLanguage(terms.Message, language); !message.empty()) {
        feedback.Details.emplace_back(message);
    }
    return feedback;
}

std::vector<std::string> FeedbackHead(const GradedTestFile& tests, const std::string& testFile,
                                      const ProgramResults& program, const StudentView& view) {
    const Language language = view.Words;
    std::vector<std::string> head{Fill(Said(language, words::kProgram), {OwnName(program.File)})};
    if (!program.Error) head.push_back("SHA-256: " + program.Sha256);
    head.push_back(Fill(Said(language, words::kTests), {OwnName(testFile)}));
    // A program that did not run has no counts or points to show, so the reason takes their place
    // and the head ends here.
    if (program.Error) {
        head.push_back(Fill(Said(language, words::kUnreadable),
                            {language == Language::Russian ? program.ErrorInRussian : program.ErrorInEnglish}));
        return head;
    }
    head.push_back(Fill(Said(language, words::kCasesPassed),
                        {Number(static_cast<std::uint64_t>(program.Passed())), Number(tests.Suite.Cases.size())}));
    head.push_back(Fill(Said(language, words::kPoints), {Number(program.Points(tests)), Number(MaxPoints(tests))}));
    return head;
}

// An unreadable program has no cases, so its feedback is the head alone. Otherwise a blank line
// goes before each case, and its details are indented by two.
std::string FormatFeedback(const GradedTestFile& tests, const std::string& testFile, const ProgramResults& program,
                           const StudentView& view) {
    std::string out;
    for (const std::string& line : FeedbackHead(tests, testFile, program, view)) out += line + "\n";
    for (std::size_t i = 0; i < program.Cases.size(); ++i) {
        const CaseFeedback feedback = FeedbackOnCase(tests, i, program.Cases[i], view);
        out += "\n" + Fill(Said(view.Words, words::kCase), {feedback.Name, feedback.Verdict}) + "\n";
        for (const std::string& detail : feedback.Details) out += "  " + detail + "\n";
    }
    return out;
}

}  // namespace zelmar
