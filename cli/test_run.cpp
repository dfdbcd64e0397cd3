/*
 * Grades programs against a test file, from the options to the exit status. RunTestFile first
 * settles the list of programs and reads the tests, then loads and runs the programs in parallel,
 * each filling its own slot in shared vectors. Next it prints the slots in the order given, and
 * WriteReports puts the grade sheet, the course systems' reports and the feedback into files. The
 * status gathers the worst outcome on the way, and a report that cannot be written or a lost
 * output replaces it at the end.
 */
#include "cli/test_run.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <span>
#include <sstream>
#include <system_error>

#include "cli/assignment.h"
#include "cli/grade_reports.h"
#include "cli/program_input.h"
#include "cli/state_output.h"
#include "cli/test_report.h"
#include "core/parallel.h"
#include "core/registers.h"
#include "files/file_error.h"
#include "files/posix_file.h"
#include "files/test_file.h"
#include "session/coverage/coverage_report.h"
#include "session/words/error_words.h"
#include "session/report/lab_report.h"

namespace zelmar {
namespace {

// The keys depend on the outcome: a pass stops at cycles, while a failure adds its cycle, its
// input if there is one, and then either a reason or the register with both values. When RON0 is 6
// where 8 was expected, the line ends with register RON0, expected 8, actual 6.
std::string CaseJson(const std::string& file, const std::string& name, const CaseResult& result) {
    std::string line = "{\"file\":" + JsonString(file) + ",\"case\":" + JsonString(name) +
                       ",\"passed\":" + (result.Passed() ? "true" : "false") +
                       ",\"cycles\":" + std::to_string(result.CyclesRun);
    if (const auto& failure = result.Failure) {
        line += ",\"cycle\":" + std::to_string(FailureCycle(*failure));
        // The draws and seed keys belong to this branch, so they appear only beside an input, and
        // only when it was drawn.
        if (!result.Input.empty()) {
            std::string input;
            for (const RegisterValue& value : result.Input) {
                input += (input.empty() ? "" : ",") +
                         JsonString(kRegisterNames[static_cast<std::size_t>(value.Register)]) + ":" +
                         std::to_string(value.Value);
            }
            line += ",\"input\":{" + input + "}";
            if (result.Drawn)
                line += ",\"draws\":" + std::to_string(result.Inputs) + ",\"seed\":" + std::to_string(result.Seed);
        }
        if (failure->Kind == FailureKind::DidNotStop) {
            line += ",\"reason\":\"did_not_stop\"";
        } else if (failure->Kind == FailureKind::Loops) {
            line += ",\"reason\":\"loops\",\"loop_start\":" + std::to_string(failure->LoopStart) +
                    ",\"period\":" + std::to_string(failure->Period);
        } else {
            line += ",\"register\":" + JsonString(kRegisterNames[static_cast<std::size_t>(failure->Register)]) +
                    ",\"expected\":" + std::to_string(failure->Expected) +
                    ",\"actual\":" + std::to_string(failure->Actual);
        }
    }
    return line + "}\n";
}

std::string SummaryJson(const GradedTestFile& tests, const ProgramResults& program, Language stopWords) {
    std::string line = "{\"file\":" + JsonString(program.File);
    // The error line has no passed, points or first_failure key, so whoever reads it has to look
    // for error first.
    if (program.Error) {
        return line + ",\"error\":" + JsonString(*program.Error) +
               ",\"total\":" + std::to_string(tests.Suite.Cases.size()) + "}\n";
    }
    return line + ",\"passed\":" + std::to_string(program.Passed()) +
           ",\"total\":" + std::to_string(tests.Suite.Cases.size()) +
           ",\"first_failure\":" + JsonString(FirstFailure(tests, program, stopWords)) +
           ",\"points\":" + std::to_string(program.Points(tests)) +
           ",\"max_points\":" + std::to_string(MaxPoints(tests)) + "}\n";
}

// One feedback file a program, named after it; a name met twice gets a number.
class FeedbackFolder {
public:
    explicit FeedbackFolder(std::string folder) : folder_(std::move(folder)) {}

    // Counts by file name without its folder, so a/lab.bin and b/lab.bin give "lab.bin.txt" and
    // then "lab.bin (2).txt". Which of them gets the number depends on the order of the calls.
    void Write(const std::string& text, const std::string& programFile) {
        const std::string base = std::filesystem::path(programFile).filename().string();
        const int seen = ++names_[base];
        const std::string name = seen == 1 ? base : base + " (" + std::to_string(seen) + ")";
        ReplaceFileAtomically((std::filesystem::path(folder_) / (name + ".txt")).string(), text);
    }

private:
    std::string folder_;
    std::map<std::string, int> names_;
};

// The grade sheet, the feedback files and the course systems' reports.
void WriteReports(const RunOptions& options, const GradedTestFile& tests, const std::vector<ProgramResults>& programs,
                  std::string& writing) {
    const StudentView view{StudentLanguage(options), options.hideInputs};
    if (!options.csv.empty()) {
        // Set before each write, so that when a FileError leaves this function the caller can name
        // the report that failed. Reports written before it stay in place.
        writing = options.csv;
        const CsvFormat format{options.csvSeparator, SheetLanguage(options)};
        ReplaceFileAtomically(options.csv, FormatTestSummaryCsv(tests, programs, format, StudentLanguage(options)));
    }
    if (!options.junit.empty()) {
        writing = options.junit;
        ReplaceFileAtomically(options.junit, FormatJUnit(tests, options.testFile, programs, view));
    }
    if (!options.gradescope.empty()) {
        writing = options.gradescope;
        // front() needs a program in the list: RunTestFile refuses any count but one when this
        // report is asked for.
        ReplaceFileAtomically(options.gradescope, FormatGradescope(tests, options.testFile, programs.front(), view));
    }
    if (!options.feedback.empty()) {
        // A failure in any feedback file is reported under the name of the folder.
        writing = options.feedback;
        std::error_code ignored;  // a folder that cannot be made fails at its first file
        std::filesystem::create_directories(options.feedback, ignored);
        FeedbackFolder folder(options.feedback);
        for (const ProgramResults& program : programs) {
            folder.Write(FormatFeedback(tests, options.testFile, program, view), program.File);
        }
    }
}

}  // namespace

int RunTestFile(const RunOptions& options, std::ostream& out, std::ostream& err) {
    GradedTestFile tests;
    std::vector<std::string> files;
    // Whatever is caught here ends the run as a usage mistake before a program is loaded. The
    // number of programs is checked before the test file is read.
    try {
        files = ProgramsOf(options.programs);
        if ((options.vpl || !options.gradescope.empty()) && files.size() != 1) {
            throw UsageError{"--vpl and --gradescope grade one submission: give one PROGRAM, not " +
                             std::to_string(files.size())};
        }
        tests = ReadGradedTestFile(options.testFile);
    } catch (const UsageError& error) {
        err << "zelmar-run: " << error.message << "\n";
        return exit_status::Usage;
    } catch (const TestFileError& error) {
        err << "zelmar-run: " << DescribeError(error, Language::English) << "\n";
        return exit_status::Usage;
    } catch (const FileError& error) {
        err << "zelmar-run: " << options.testFile << ": " << error.what() << "\n";
        return exit_status::Usage;
    }

    // With --vpl, standard output is what VPL reads: its lines and no other.
    const bool console = !options.vpl;
    // Every program on its own thread, the reports in the order given.
    std::vector<PreparedCase> cases;
    // The cases are prepared once, and the threads share them and only read them.
    for (const TestCase& testCase : tests.Suite.Cases) cases.push_back(PrepareCase(testCase));
    // These vectors get their full size before the threads start. Each index writes only its own
    // elements, so no lock is needed, but none of the vectors may grow in the meantime.
    std::vector<ProgramResults> programs(files.size());
    std::vector<std::string> problems(files.size());
    std::vector<int> statuses(files.size(), exit_status::Ok);
    std::vector<std::string> coverages(files.size());
    ForEachIndex(files.size(), options.jobs == 0 ? MachineCores() : options.jobs, [&](std::size_t i) {
        const std::string& file = files[i];
        ProgramResults& results = programs[i];
        results = ProgramResults{file, std::nullopt, "", "", {}, ""};
        // The messages of LoadProgram are held back in a string; written straight to err, those of
        // several threads would mix.
        std::ostringstream said;
        const LoadedProgram loaded = LoadProgram(file, said);
        problems[i] = said.str();
        // The two branches keep the rule the reports rely on: a program has either results or an
        // Error, not both.
        if (loaded.Program) {
            results.Sha256 = ProgramSha256(*loaded.Program);
            for (const PreparedCase& prepared : cases) results.Cases.push_back(RunCase(*loaded.Program, prepared));
            if (options.coverage) {
                coverages[i] = FormatCoverage(CoverageOfCases(*loaded.Program, tests.Suite), *loaded.Program,
                                              SheetLanguage(options));
            }
        } else {
            results.Error = loaded.Problem;
            results.ErrorInRussian = loaded.ProblemInRussian;
            results.ErrorInEnglish = loaded.ProblemInEnglish;
            statuses[i] = loaded.Status;
        }
    });

    int status = exit_status::Ok;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const std::string& file = files[p];
        const ProgramResults& results = programs[p];
        // From here on the programs are taken in the order given, whichever of them finished
        // first.
        err << problems[p];
        status = WorseStatus(status, statuses[p]);
        if (console && !options.json) out << "== " << file << "\n";
        for (std::size_t i = 0; console && i < results.Cases.size(); ++i) {
            if (options.json) {
                out << CaseJson(file, CaseName(tests, i), results.Cases[i]);
            } else {
                out << "case '" << CaseName(tests, i)
                    << "': " << DescribeResult(results.Cases[i], StudentLanguage(options)) << "\n";
            }
        }
        if (console && !results.Error && !options.json) {
            out << "cases passed: " << results.Passed() << " of " << tests.Suite.Cases.size() << "\n";
        }
        if (console) out << coverages[p];
        // An unreadable program has already brought its own status and is not counted as
        // differing. One failed case is enough: 14 passed of 15 gives Differs.
        if (!results.Error && results.Passed() < static_cast<int>(tests.Suite.Cases.size())) {
            status = WorseStatus(status, exit_status::Differs);
        }
    }

    // --vpl is tested before --json, so with both given only the VPL lines are printed.
    if (options.vpl) {
        out << FormatVpl(tests, options.testFile, programs.front(), {StudentLanguage(options), options.hideInputs});
    } else if (options.json) {
        for (const ProgramResults& program : programs) out << SummaryJson(tests, program, StudentLanguage(options));
    } else {
        out << "\n" << FormatTestSummaryTable(tests, programs, StudentLanguage(options));
    }

    std::string writing;
    try {
        WriteReports(options, tests, programs, writing);
    } catch (const FileError& error) {
        err << "zelmar-run: " << writing << ": " << error.what() << "\n";
        // A report that fails outranks the grading status, although the results have already gone
        // to out.
        return exit_status::FileError;
    }
    // Buffered output may fail only when it is flushed, so the stream is tested afterwards; a lost
    // output replaces even a status of Differs.
    out.flush();
    return out ? status : exit_status::OutputLost;
}

}  // namespace zelmar
