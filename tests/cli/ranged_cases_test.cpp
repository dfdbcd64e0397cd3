// The runner's reports of a program that loops without coming to rest and of
// a case over a range: the line, the JSON and the student's feedback.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_process.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;

// RON0 := 9, then the last row counts RON5 and jumps to itself: the state
// repeats every 16 cycles from cycle 2 and never comes to rest.
constexpr const char* kLooping = "src=D0 fn=or dest=B B=0 D=9\nend: src=DA fn=add dest=B A=5 B=5 D=1 Jmp end\n";
// RON0 := RON1 + RON2, wrong against "RON0 = RON2" first on RON1 = 1.
constexpr const char* kTests = R"([[case]]
name = "nine"
until_stop = true
limit = 1000
expect = { RON0 = 9 }

[[case]]
name = "sum"
for_all = { RON2 = "0..3", RON1 = "0..3" }
until_stop = true
limit = 20
same_as = "copy2.zmt"
compare = ["RON0"]
)";

TEST(RangedCases, ALoopAndTheSmallestFailingInputShowInEveryReport) {
    const fs::path folder = fs::temp_directory_path() / ("zelmar-ranged-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    };
    write("copy2.zmt", "src=0A fn=or dest=B A=2 B=0\nend: Jmp end\n");
    const std::string tests = write("lab.toml", kTests);
    const std::string looping = write("looping.zmt", kLooping);
    const std::string adding =
        write("adding.zmt", "src=AB fn=add dest=B A=1 B=2\nsrc=0A fn=or dest=B A=2 B=0\nend: Jmp end\n");

    const testing::ProcessResult text = testing::RunProcess(
        ZELMAR_RUN_PATH, {"--test", tests, looping, adding, "--feedback", (folder / "feedback").string()});
    EXPECT_EQ(text.exitCode, 3) << text.err;
    EXPECT_NE(
        text.out.find("case 'nine': FAIL: зациклилась: состояние повторяется каждые 16 циклов, начиная с цикла 2\n"),
        std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("case 'sum': FAIL on the input RON2 = 0, RON1 = 1 at cycle "), std::string::npos)
        << text.out;
    std::ifstream in(folder / "feedback" / "adding.zmt.txt");
    const std::string feedback{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(feedback.find("  на входе РОН2 = 0, РОН1 = 1: в конце, на цикле 4: РОН0 = 1, ожидалось 0\n"),
              std::string::npos)
        << feedback;

    const testing::ProcessResult json =
        testing::RunProcess(ZELMAR_RUN_PATH, {"--test", tests, "--json", looping, adding});
    EXPECT_NE(json.out.find("\"reason\":\"loops\",\"loop_start\":2,\"period\":16}"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"input\":{\"RON2\":0,\"RON1\":1},\"register\":\"RON0\",\"expected\":0,\"actual\":1}"),
              std::string::npos)
        << json.out;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zelmar
