#include "cli/test_run.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <span>
#include <system_error>

#include "cli/program_input.h"
#include "cli/state_output.h"
#include "cli/test_report.h"
#include "core/registers.h"
#include "files/file_error.h"
#include "files/posix_file.h"
#include "files/test_file.h"
#include "session/error_words.h"
#include "session/lab_report.h"

namespace zelmar {
namespace {

std::string CaseJson(const std::string& file, const TestCase& testCase, const CaseResult& result) {
    std::string line = "{\"file\":" + JsonString(file) + ",\"case\":" + JsonString(testCase.Name) +
                       ",\"passed\":" + (result.Passed() ? "true" : "false") +
                       ",\"cycles\":" + std::to_string(result.CyclesRun);
    if (const auto& failure = result.Failure) {
        line += ",\"cycle\":" + std::to_string(FailureCycle(*failure));
        if (failure->Kind == FailureKind::DidNotStop) {
            line += ",\"reason\":\"did_not_stop\"";
        } else {
            line += ",\"register\":" + JsonString(kRegisterNames[static_cast<std::size_t>(failure->Register)]) +
                    ",\"expected\":" + std::to_string(failure->Expected) +
                    ",\"actual\":" + std::to_string(failure->Actual);
        }
    }
    return line + "}\n";
}

// One feedback file a program, named after it; a name met twice gets a number.
class FeedbackFolder {
public:
    explicit FeedbackFolder(std::string folder) : folder_(std::move(folder)) {}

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

}  // namespace

int RunTestFile(const RunOptions& options, std::ostream& out, std::ostream& err) {
    if (options.programs.empty()) {
        err << "zelmar-run: PROGRAM is required\n";
        return exit_status::Usage;
    }
    TestSuite suite;
    try {
        suite = ReadTestFile(options.testFile);
    } catch (const TestFileError& error) {
        err << "zelmar-run: " << DescribeError(error, Language::English) << "\n";
        return exit_status::Usage;
    } catch (const FileError& error) {
        err << "zelmar-run: " << options.testFile << ": " << error.what() << "\n";
        return exit_status::FileError;
    }

    std::vector<ProgramResults> programs;
    int status = exit_status::Ok;
    for (const std::string& file : options.programs) {
        ProgramResults results{file, std::nullopt, "", {}, ""};
        const LoadedProgram loaded = LoadProgram(file, err);
        if (loaded.Program) {
            results.Sha256 = ProgramSha256(*loaded.Program);
            for (const TestCase& testCase : suite.Cases) results.Cases.push_back(RunCase(*loaded.Program, testCase));
        } else {
            results.Error = loaded.Problem;
            results.ErrorInRussian = loaded.ProblemInRussian;
            status = WorseStatus(status, loaded.Status);
        }
        if (!options.json) out << "== " << file << "\n";
        for (std::size_t i = 0; i < results.Cases.size(); ++i) {
            if (options.json) {
                out << CaseJson(file, suite.Cases[i], results.Cases[i]);
            } else {
                out << "case '" << suite.Cases[i].Name << "': " << DescribeResult(results.Cases[i]) << "\n";
            }
        }
        if (!results.Error && !options.json) {
            out << "cases passed: " << results.Passed() << " of " << suite.Cases.size() << "\n";
        }
        if (!results.Error && results.Passed() < static_cast<int>(suite.Cases.size()) && status == exit_status::Ok) {
            status = exit_status::Differs;
        }
        programs.push_back(std::move(results));
    }

    if (options.json) {
        for (const ProgramResults& program : programs) {
            out << "{\"file\":" << JsonString(program.File) << ",\"passed\":" << program.Passed()
                << ",\"total\":" << suite.Cases.size()
                << ",\"first_failure\":" << JsonString(FirstFailure(suite, program)) << "}\n";
        }
    } else {
        out << "\n" << FormatTestSummaryTable(suite, programs);
    }

    std::string writing = options.csv;
    try {
        if (!options.csv.empty()) ReplaceFileAtomically(options.csv, FormatTestSummaryCsv(suite, programs));
        if (!options.feedback.empty()) {
            writing = options.feedback;
            std::error_code ignored;  // a folder that cannot be made fails at its first file
            std::filesystem::create_directories(options.feedback, ignored);
            FeedbackFolder folder(options.feedback);
            for (const ProgramResults& program : programs) {
                folder.Write(FormatFeedback(suite, options.testFile, program), program.File);
            }
        }
    } catch (const FileError& error) {
        err << "zelmar-run: " << writing << ": " << error.what() << "\n";
        return exit_status::FileError;
    }
    out.flush();
    return out ? status : exit_status::FileError;
}

}  // namespace zelmar
