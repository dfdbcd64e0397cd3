// Tests for the tests: --mutants on a tiny program, and --check-assignment on
// an assignment folder made whole, then broken one way at a time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_process.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;

// The tests write small programs and test files into a temporary folder, run the runner on them
// and check its verdict. With --mutants, a weak test file must let wrong single-field changes
// through and a thorough one must not. With --check-assignment, a complete assignment must come
// out fine, and three copies with one part spoiled must each be reported. Exit codes separate the
// outcomes: 0 for fine, 3 for problems found, 2 for wrong usage.
ProcessResult Runner(const std::vector<std::string>& arguments) {
    return testing::RunProcess(ZELMAR_RUN_PATH, arguments);
}

// RON0 := RON1, then rest. A case on RON1 = 0 alone cannot tell it from
// RON0 := RON2 (row 0's A changed from 1 to 2); a case over every RON1 can.
constexpr const char* kCopy = "src=0A fn=or dest=B A=1 B=0\nend: Jmp end\n";
// Checks one start value against a fixed result, so a changed program that happens to leave 0 in
// RON0 also passes.
constexpr const char* kOneInput = R"([[case]]
name = "zero"
start = { RON1 = 0 }
until_stop = true
limit = 20
expect = { RON0 = 0 }
)";
// Runs sixteen starts and takes the expected RON0 from another program instead of a constant. The
// file named in same_as has to exist beside the test file, so tests write it first or replace the
// name.
constexpr const char* kEveryInput = R"([[case]]
name = "every RON1"
for_all = { RON1 = "0..15" }
until_stop = true
limit = 20
same_as = "copy.zmt"
compare = ["RON0"]
)";

class Mutants : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent test processes apart.
        folder_ = fs::temp_directory_path() / ("zelmar-mutants-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) {
        // Names may contain folders, such as "course/01-copy/solution.zmt", and opening a stream
        // does not create them.
        fs::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return (folder_ / name).string();
    }

    fs::path folder_;
};

TEST_F(Mutants, ListWrongChangesThatPassWithAnInputThatShowsThem) {
    const std::string program = Write("copy.zmt", kCopy);
    const ProcessResult weak = Runner({"--mutants", Write("weak.toml", kOneInput), program});
    EXPECT_EQ(weak.exitCode, 3) << weak.err;
    // Two rows run, eight fields each, fifteen other values each.
    EXPECT_NE(weak.out.find("rows run: 0 1\nsingle-field changes: 240\n"), std::string::npos) << weak.out;
    // The expected text stops before the cycle number. RON1 = 1 is an input that tells the two
    // apart: the copy gives 1, while reading RON2 does not.
    EXPECT_NE(weak.out.find("  row 0 A 1 -> 2, as case 'zero' runs: on the input RON1 = 1: at the end, at cycle "),
              std::string::npos)
        << weak.out;
    EXPECT_EQ(weak.out.find("wrong yet passing: 0\n"), std::string::npos);

    const ProcessResult strong = Runner({"--mutants", Write("strong.toml", kEveryInput), program});
    EXPECT_EQ(strong.exitCode, 0) << strong.out << strong.err;
    EXPECT_NE(strong.out.find("the reference passes every case\n"), std::string::npos);
    // The same program and the same changes as above; only the test file differs, so the better
    // result comes from its cases.
    EXPECT_NE(strong.out.find("wrong yet passing: 0\n"), std::string::npos) << strong.out;

    // A second program is a usage error, not another program to examine.
    EXPECT_EQ(Runner({"--mutants", Write("weak.toml", kOneInput), program, program}).exitCode, 2);
}

TEST_F(Mutants, AnAssignmentChecksItsFilesItsSolutionItsTemplateAndItsGradingTests) {
    // Writes the five files of an assignment and returns its folder. tests.toml is the same for
    // each one, so the callers vary only the solution, the template and the grading tests.
    const auto assignment = [&](const std::string& name, const char* solution, const char* start, const char* grading) {
        Write(name + "/assignment.toml", "title.ru = \"Копия\"\n[goal]\nru = \"РОН0 := РОН1\"\n");
        Write(name + "/solution.zmt", solution);
        Write(name + "/template.zmt", start);
        Write(name + "/tests.toml", kOneInput);
        Write(name + "/grading.tests.toml", grading);
        return (folder_ / name).string();
    };
    // The template puts 5 in RON0; the grading tests take the solution as
    // their reference.
    const char* start = "src=D0 fn=or dest=B B=0 D=5\nend: Jmp end\n";
    std::string every = kEveryInput;
    // The 8 is the length of "copy.zmt". Inside an assignment folder the solution is called
    // solution.zmt, and the old name would point to nothing there.
    every.replace(every.find("copy.zmt"), 8, "solution.zmt");
    const std::string good = assignment("course/01-copy", kCopy, start, every.c_str());
    const ProcessResult fine = Runner({"--check-assignment", good});
    EXPECT_EQ(fine.exitCode, 0) << fine.out << fine.err;
    EXPECT_NE(fine.out.find("grading.tests.toml: the solution passes every case (1 of 1)\n"), std::string::npos)
        << fine.out;
    EXPECT_NE(fine.out.find("\nfine\n"), std::string::npos);

    // Each row spoils one argument of the good assignment and keeps the other two, so the reported
    // problem can be traced to that part. The pointers taken from `every` stay valid because it is
    // not changed after this.
    const struct {
        const char* name;
        const char* solution;
        const char* start;
        const char* grading;
        const char* problem;
    } broken[] = {
        {"weak", kCopy, start, kOneInput, "PROBLEM: grading.tests.toml: wrong changes of the solution pass"},
        {"solved", kCopy, kCopy, every.c_str(), "PROBLEM: tests.toml: the template passes every case"},
        {"unreadable", kCopy, "row 0: what\n", every.c_str(), "PROBLEM: template.zmt cannot be used: "},
    };
    for (const auto& row : broken) {
        // The folders land beside 01-copy in the same course, which the course check below relies
        // on.
        const ProcessResult checked = Runner({"--check-assignment", assignment("course/02-" + std::string(row.name),
                                                                               row.solution, row.start, row.grading)});
        EXPECT_EQ(checked.exitCode, 3) << row.name;
        EXPECT_NE(checked.out.find(row.problem), std::string::npos) << checked.out;
    }
    // A course of any number of assignments checks each.
    const ProcessResult course = Runner({"--check-assignment", (folder_ / "course").string()});
    EXPECT_EQ(course.exitCode, 3);
    // One good assignment and three broken ones make 4, and a single broken one is enough for exit
    // code 3.
    EXPECT_NE(course.out.find("\n4 assignments, "), std::string::npos) << course.out;
    // A folder that does not exist, and an extra argument after the folder, are usage errors and
    // not failed checks.
    EXPECT_EQ(Runner({"--check-assignment", (folder_ / "nothing").string()}).exitCode, 2);
    EXPECT_EQ(Runner({"--check-assignment", good, "copy.zmt"}).exitCode, 2);
}

}  // namespace
}  // namespace zelmar
