/*
 * Checks course assignments by running their own tests against their own solution and template.
 * CheckAssignments picks the folders and gives each a fresh FolderCheck, which reads the files,
 * runs both suites and writes its findings to the shared output as it goes. A problem is counted
 * and printed but does not end the check, so one run reports as many as it can. The sum over the
 * folders decides the exit status.
 */
#include "cli/assignment_check.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "cli/mutants_run.h"
#include "cli/runner.h"
#include "core/mutants.h"
#include "files/assignment_file.h"
#include "files/course_folder.h"
#include "files/program_source.h"
#include "files/test_file.h"
#include "session/checking/checking.h"
#include "session/words/error_words.h"

namespace zelmar {
namespace {

class FolderCheck {
public:
    FolderCheck(std::string folder, unsigned threads, std::ostream& out)
        : folder_(std::move(folder)), threads_(threads), out_(out) {}

    // The number of problems found.
    int Run() {
        out_ << "== " << folder_ << "\n";
        // The result is dropped: this read is here to report a file that cannot be read.
        Read(kAssignmentFileName, [&](const std::string& file) { ReadAssignmentFile(file); });
        std::optional<ProgramMemory> solution;
        std::optional<ProgramMemory> start;
        Read(kSolutionFileName, [&](const std::string& file) { solution = ReadProgram(file); });
        Read(kTemplateFileName, [&](const std::string& file) { start = ReadProgram(file); });
        for (const std::string_view tests : {kPublicTestsFileName, kGradingTestsFileName}) {
            std::optional<TestSuite> suite;
            Read(tests, [&](const std::string& file) { suite = ReadTestFile(file); });
            // Whatever is empty here was already counted by Read, so the suite is skipped without
            // a second problem.
            if (!suite || !solution || !start) continue;
            Against(std::string(tests), *suite, *solution, *start, tests == kGradingTestsFileName);
        }
        out_ << (problems_ == 0 ? "fine\n" : std::to_string(problems_) + " problem(s)\n");
        return problems_;
    }

private:
    // Turns an exception from `reading` into a problem; the caller's optional then stays empty,
    // which is how Run knows the file failed.
    template <typename Reading>
    void Read(std::string_view name, Reading reading) {
        const std::string file = (std::filesystem::path(folder_) / name).string();
        try {
            reading(file);
        } catch (const std::exception& error) {
            Problem(std::string(name) + " cannot be used: " + DescribeError(error, Language::English));
        }
    }

    void Against(const std::string& name, const TestSuite& suite, const ProgramMemory& solution,
                 const ProgramMemory& start, bool grading) {
        const std::size_t total = suite.Cases.size();
        const std::size_t solved = Passed(suite, solution);
        // The template has to fail at least one case. With 5 cases, 4 passed is fine and 5 is a
        // problem; an empty suite gives 0 of 0 and is a problem too.
        const std::size_t begun = Passed(suite, start);
        const std::string counts = " (" + std::to_string(solved) + " of " + std::to_string(total) + ")";
        if (solved == total) {
            out_ << name << ": the solution passes every case" << counts << "\n";
        } else {
            Problem(name + ": the solution fails a case" + counts);
        }
        if (begun < total) {
            out_ << name << ": the template fails (" << begun << " of " << total << ")\n";
        } else {
            Problem(name + ": the template passes every case");
        }
        const MutantFigures figures = MeasureTests(suite, solution, threads_);
        out_ << name << ": " << figures.Changes << " single-field changes, " << figures.Caught << " caught, "
             << figures.Equivalent << " equivalent, " << figures.FalsePasses.size() << " wrong yet passing\n";
        // Wrong changes that pass are a problem for the grading tests alone; for the public tests
        // the line above just shows their number.
        if (grading && !figures.FalsePasses.empty()) {
            Problem(name + ": wrong changes of the solution pass:\n" + FormatMutantFigures(figures));
        }
    }

    static std::size_t Passed(const TestSuite& suite, const ProgramMemory& program) {
        std::size_t passed = 0;
        for (const TestCase& testCase : suite.Cases) passed += RunCase(program, testCase).Passed() ? 1 : 0;
        return passed;
    }

    void Problem(const std::string& what) {
        ++problems_;
        out_ << "PROBLEM: " << what << "\n";
    }

    std::string folder_;
    unsigned threads_;
    std::ostream& out_;
    int problems_ = 0;
};

}  // namespace

int CheckAssignments(const std::string& folder, unsigned threads, std::ostream& out, std::ostream& err) {
    std::vector<std::string> folders;
    // A folder that holds an assignment file is checked by itself, and its subfolders are not
    // searched.
    if (std::filesystem::exists(std::filesystem::path(folder) / kAssignmentFileName)) {
        folders.push_back(folder);
    } else {
        for (const std::string& name : AssignmentFolders(folder)) {
            folders.push_back((std::filesystem::path(folder) / name).string());
        }
    }
    if (folders.empty()) {
        err << "zelmar-run: " << folder << ": no " << kAssignmentFileName << " there nor in its folders\n";
        return exit_status::Usage;
    }
    int problems = 0;
    for (const std::string& each : folders) problems += FolderCheck(each, threads, out).Run();
    if (folders.size() > 1) {
        out << "\n" << folders.size() << " assignments, " << problems << " problem(s)\n";
    }
    // Flushing first brings out a write error still hidden by buffering. Lost output then outranks
    // the problem count, since the report may be incomplete.
    out.flush();
    if (!out) return exit_status::OutputLost;
    return problems == 0 ? exit_status::Ok : exit_status::Differs;
}

}  // namespace zelmar
