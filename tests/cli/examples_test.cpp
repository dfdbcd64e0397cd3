// Every example program does what its description promises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_process.h"

namespace zelmar {
namespace {

// One run of an example: the arguments go to the runner as given, and each expectation becomes an
// --expect option of its own.
struct ExampleCase {
    const char* file;
    std::vector<std::string> arguments;  // steps and start values
    std::vector<std::string> expected;   // NAME=VALUE after the run
};

class Example : public ::testing::TestWithParam<ExampleCase> {};

// The test compares no values itself: it leaves that to the runner's --expect and looks at the
// exit status, printing both output streams when it is not 0.
TEST_P(Example, EndsInTheDescribedState) {
    const ExampleCase& example = GetParam();
    std::vector<std::string> arguments = example.arguments;
    for (const std::string& expectation : example.expected) {
        arguments.push_back("--expect");
        arguments.push_back(expectation);
    }
    arguments.push_back(std::string(ZELMAR_EXAMPLES_DIR) + "/" + example.file);
    const testing::ProcessResult result = testing::RunProcess(ZELMAR_RUN_PATH, arguments);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

// Multiply leaves the high four bits of the product in RON0 and the low four in PQ: 13 * 11 = 143
// = 8 * 16 + 15, and 15 * 15 = 225 = 14 * 16 + 1. The zero factor and the equal pair of max-of-two
// are the edge cases.
INSTANTIATE_TEST_SUITE_P(
    Programs, Example,
    ::testing::Values(
        ExampleCase{"count-and-call.rom", {"--steps", "8"}, {"RON1=0", "StReg=1", "SP=0", "Stack0=4", "PC=4"}},
        ExampleCase{"push-loop.rom", {"--steps", "10"}, {"RON0=0", "SP=0", "Stack0=2", "PC=4"}},
        ExampleCase{"pair-shifts.rom", {"--steps", "6"}, {"RON2=6", "PQ=9"}},
        ExampleCase{"pair-shifts.rom", {"--steps", "10"}, {"RON2=12", "PQ=2", "PC=9"}},
        ExampleCase{
            "multiply.rom", {"--steps", "30", "--set", "RON1=13", "--set", "PQ=11"}, {"RON0=8", "PQ=15", "PC=9"}},
        ExampleCase{
            "multiply.rom", {"--steps", "30", "--set", "RON1=15", "--set", "PQ=15"}, {"RON0=14", "PQ=1", "PC=9"}},
        ExampleCase{"multiply.rom", {"--steps", "30", "--set", "RON1=6", "--set", "PQ=0"}, {"RON0=0", "PQ=0", "PC=9"}},
        ExampleCase{"max-of-two.rom", {"--steps", "8", "--set", "RON1=3", "--set", "RON2=9"}, {"RON0=9", "PC=4"}},
        ExampleCase{"max-of-two.rom", {"--steps", "8", "--set", "RON1=12", "--set", "RON2=5"}, {"RON0=12", "PC=4"}},
        ExampleCase{"max-of-two.rom", {"--steps", "8", "--set", "RON1=7", "--set", "RON2=7"}, {"RON0=7", "PC=4"}}),
    [](const ::testing::TestParamInfo<ExampleCase>& caseInfo) {
        // GoogleTest wants unique names of letters, digits and underscores. The index tells runs
        // of one file apart, so the first pair-shifts.rom case, third in the list, is
        // pair_shifts_2.
        std::string name = caseInfo.param.file;
        name = name.substr(0, name.find('.'));
        for (char& c : name)
            if (c == '-') c = '_';
        return name + "_" + std::to_string(caseInfo.index);
    });

}  // namespace
}  // namespace zelmar
