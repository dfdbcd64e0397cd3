// The headless runner, run as a teacher's script would run it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_process.h"
#include "tests/support/svg_reader.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;
using testing::RunProcess;

const std::string kCountAndCall = std::string(ZELMAR_EXAMPLES_DIR) + "/count-and-call.rom";

ProcessResult Runner(std::vector<std::string> arguments) { return RunProcess(ZELMAR_RUN_PATH, arguments); }

// Splits at newlines and drops them. A newline at the very end adds no empty line, so the size is
// the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class RunnerFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test processes that run at the same time; tests in one process
        // take turns with the same name.
        folder_ = fs::temp_directory_path() / ("zelmar-runner-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string WriteFile(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the runner reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path folder_;
};

// The values that change while count-and-call runs, as they stand after a cycle. The tables below
// fill them by position, so the order of the fields matters.
struct TraceRow {
    int ron1, flags, stReg, vs1Out, sp, stack0, pc;
};

// Builds the exact line, key order included. VU1Out is printed from pc, and PQ, the other RON
// registers and the deeper stack places as 0, which holds for this program's states; another
// program would need more fields.
std::string ExpectedJson(int cycle, int row, const TraceRow& r) {
    std::ostringstream line;
    line << "{\"cycle\":" << cycle << ",\"row\":" << row << ",\"PC\":" << r.pc << ",\"SP\":" << r.sp
         << ",\"PQ\":0,\"Flags\":" << r.flags << ",\"StReg\":" << r.stReg << ",\"VS1Out\":" << r.vs1Out
         << ",\"VU1Out\":" << r.pc << ",\"Stack\":[" << r.stack0 << ",0,0,0],\"RON\":[0," << r.ron1
         << ",0,0,0,0,0,0,0,0,0,0,0,0,0,0]}";
    return line.str();
}

TEST(Runner, TracesTheCountCallAndReturnProgramCycleByCycle) {
    const ProcessResult result = Runner({"--steps", "8", "--trace", "--json", kCountAndCall});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Each row is the PC that the cycle before left behind. Rows 1 and 2 repeat until RON1 has
    // counted from 2 down to 0. In cycle 6 row 3 calls row 6, which puts the return address 4 on
    // the stack and raises SP to 1. Row 6 returns to 4 and lowers SP, but the 4 stays in the stack
    // place.
    const int rows[] = {0, 1, 2, 1, 2, 3, 6, 4};
    const TraceRow expected[] = {
        {2, 12, 12, 2, 0, 0, 1}, {1, 8, 8, 1, 0, 0, 2},  {1, 33, 8, 0, 0, 0, 1}, {0, 9, 9, 0, 0, 0, 2},
        {0, 33, 9, 0, 0, 0, 3},  {0, 33, 1, 0, 1, 4, 6}, {0, 33, 1, 0, 0, 4, 4}, {0, 33, 1, 0, 0, 4, 4},
    };
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 8u) << result.out;
    for (int cycle = 1; cycle <= 8; ++cycle) {
        EXPECT_EQ(lines[cycle - 1], ExpectedJson(cycle, rows[cycle - 1], expected[cycle - 1]));
    }
}

TEST(Runner, WithoutTracePrintsOnlyTheStateAfterTheLastCycle) {
    const ProcessResult result = Runner({"--json", kCountAndCall});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Without --steps the runner goes 16 cycles. Row 4 jumps to itself and changes nothing more,
    // so the state is the one the trace above reached in cycle 7.
    EXPECT_EQ(Lines(result.out), std::vector<std::string>{ExpectedJson(16, 4, {0, 33, 1, 0, 0, 4, 4})});
}

TEST(Runner, ZeroStepsPrintsTheStartStateWithNoRow) {
    // Even with --trace there is a single line, for the start. Its row is null because no row has
    // run, though the PC was set to 3.
    const ProcessResult result = Runner({"--steps", "0", "--trace", "--json", "--set", "PC=3", kCountAndCall});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "{\"cycle\":0,\"row\":null,\"PC\":3,\"SP\":0,\"PQ\":0,\"Flags\":0,\"StReg\":0,"
              "\"VS1Out\":0,\"VU1Out\":0,\"Stack\":[0,0,0,0],\"RON\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}\n");
}

TEST(Runner, AppliesSettingsInOrderWithTheEntrySyntax) {
    // The later RON15 wins, so it ends as $1F = 31. -1 is stored as its low eight bits, 255. Hex
    // may be written with $ or 0x, and a blank before the number is accepted; one after it is an
    // error, as the usage cases show.
    const ProcessResult result = Runner({"--steps", "0", "--json", "--set", "RON15=7", "--set", "RON15=$1F", "--set",
                                         "Stack3=-1", "--set", "Flags= 0x40", kCountAndCall});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\"Flags\":64"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\"Stack\":[0,0,0,255]"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(",31]}"), std::string::npos) << result.out;
}

TEST(Runner, APcBeyondTheRowsRunsItsLowBitsRowAndReportsTheStoredValue) {
    // Row 4 of the example jumps to itself; a PC of 196 selects it.
    const ProcessResult result = Runner({"--steps", "1", "--json", "--set", "PC=196", kCountAndCall});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // 196 = 12 * 16 + 4, so the low four bits select row 4, while the report keeps 196 as the row.
    // rfind with position 0 finds the text only at the very start.
    EXPECT_EQ(result.out.rfind("{\"cycle\":1,\"row\":196,\"PC\":4,", 0), 0u) << result.out;
}

TEST(Runner, TextOutputNamesTheFlagsAndTheListingDecodesEveryRow) {
    const ProcessResult result = Runner({"--steps", "1", "--listing", kCountAndCall});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // A heading and 16 rows, so row k is at lines[k + 1]; the state follows after them.
    ASSERT_GE(lines.size(), 17u);
    EXPECT_EQ(lines[1], "  0    2   1   0   3   7   3   2   0  РОН(B)=F = D{RvS}0  Jnxt");
    EXPECT_EQ(lines[7], "  6    0   0   0   4   7   1   6   0  Y=F = D{R*S}0  Ret");
    EXPECT_EQ(lines[16], " 15    0   0   0   4   7   1   2   0  Y=F = D{R*S}0  Jnxt");
    EXPECT_NE(result.out.find("cycle 1, row 0"), std::string::npos);
    // 12 = 8 + 4, so exactly two of the flags are printed as 1.
    EXPECT_NE(result.out.find("Flags  12  C4 1  OVR 1  F3 0  Z 0  P 0  G 0"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("StReg  12  C4 1  OVR 1  F3 0  Z 0"), std::string::npos);
}

TEST(Runner, JsonListingKeepsEveryLineValidJson) {
    const ProcessResult result = Runner({"--steps", "0", "--listing", "--json", kCountAndCall});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // 16 rows and the state. Unlike the text listing there is no heading, which would not be JSON,
    // so row k is at lines[k].
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[1], "{\"listing\":1,\"fields\":[0,1,0,1,3,3,2,0],\"text\":\"РОН(B)=F = 0{S-R-1+CO}РОН(B)  Jnxt\"}");
}

TEST(Runner, HelpDescribesTheOptions) {
    const ProcessResult result = Runner({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option : {"--steps", "--set", "--trace", "--json", "--listing", "--svg", "PROGRAM"}) {
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
    }
}

// The message is a part that the error text must contain, not the whole of it.
struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

TEST(Runner, UsageErrorsExitWithTwoAndSayWhy) {
    // Apart from the first, the cases name a program, so the fault under test is what stops the
    // run. The one with a bad value and a missing file shows the order: arguments are checked
    // before any file is opened, which gives status 2 and not 4.
    const UsageCase cases[] = {
        {"no program", {"--steps", "3"}, "PROGRAM is required"},
        {"unknown option", {"--fast", kCountAndCall}, "--fast"},
        {"unknown register", {"--set", "RON16=1", kCountAndCall}, "unknown register 'RON16'"},
        {"no equals sign", {"--set", "PC", kCountAndCall}, "NAME=VALUE"},
        {"trailing blank", {"--set", "PC=7 ", kCountAndCall}, "'7 ' is not a valid integer value"},
        {"empty value", {"--set", "SP=", kCountAndCall}, "'' is not a valid integer value"},
        {"negative steps", {"--steps", "-1", kCountAndCall}, "got '-1'"},
        {"fractional steps", {"--steps", "1.5", kCountAndCall}, "got '1.5'"},
        {"bad value beats a missing file", {"--set", "PC=x", "/no/such/file"}, "'x' is not a valid"},
        {"explain with json", {"--explain", "--json", kCountAndCall}, "--explain is for text output"},
        {"svg of two programs", {"--svg", "out.svg", kCountAndCall, kCountAndCall}, "only one"},
        {"svg look without svg", {"--svg-dark", kCountAndCall}, "give --svg OUT"},
    };
    for (const UsageCase& c : cases) {
        const ProcessResult result = Runner(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.name;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.name << ": " << result.err;
        EXPECT_TRUE(result.out.empty()) << c.name;
    }
}

TEST_F(RunnerFiles, FileErrorsExitWithFourAndTheFileLayersMessage) {
    // One byte less than the 128 that a program needs.
    const std::string shortFile = WriteFile("short.rom", std::string(127, '\0'));
    const std::string emptyFile = WriteFile("empty.rom", "");
    const std::string fifo = (folder_ / "pipe.rom").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                // nobody writes: a blocking open would hang
    fs::create_directories(folder_ / "class" / "folder.rom");  // a folder argument grades what it holds
    // The folder holds only a folder whose name ends in .rom, so it is refused although the name
    // fits. /dev/zero would readily give 128 bytes, so it has to be refused for what it is, not
    // for a failed read.
    const std::pair<std::string, const char*> cases[] = {
        {(folder_ / "missing.rom").string(), "File not found"},
        {shortFile, "Read beyond end of file"},
        {emptyFile, "Read beyond end of file"},
        {(folder_ / "class").string(), "File access denied"},
        {fifo, "File access denied"},
        {"/dev/zero", "File access denied"},
    };
    for (const auto& [path, message] : cases) {
        const ProcessResult result = Runner({path});
        EXPECT_EQ(result.exitCode, 4) << path;
        EXPECT_NE(result.err.find(message), std::string::npos) << path << ": " << result.err;
        EXPECT_TRUE(result.out.empty()) << path;
    }
}

TEST_F(RunnerFiles, SvgDrawsTheBenchAfterTheStepsWithTheLastCycleActive) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int row, pc, ron1;
        bool anyActive;
        const char* words;
    };
    // Count-and-call: cycle 3 runs row 2 ("Jnz AR" back to 1) with RON1 = 1;
    // at 0 steps the start is drawn, with RON1 as set.
    const Case cases[] = {
        {"after three cycles", {"--steps", "3"}, 2, 1, 1, true, "Память микропрограмм"},
        {"the start", {"--steps", "0", "--set", "RON1=5"}, 0, 0, 5, false, "Память микропрограмм"},
        {"detailed, dark, English",
         {"--steps", "1", "--svg-detailed", "--svg-dark", "--svg-english"},
         0,
         1,
         2,
         true,
         "Microprogram memory"},
    };
    for (const Case& c : cases) {
        const std::string out = (folder_ / "bench.svg").string();
        std::vector<std::string> arguments = c.arguments;
        // The program goes last, after the options of the case. Each case writes over the picture
        // of the one before.
        arguments.insert(arguments.end(), {"--svg", out, kCountAndCall});
        const ProcessResult result = Runner(arguments);
        ASSERT_EQ(result.exitCode, 0) << c.name << ": " << result.err;
        EXPECT_NE(result.out.find("PC"), std::string::npos) << c.name << ": the state is printed as ever";
        std::ifstream file(out, std::ios::binary);
        const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const test::ParsedSvg picture = test::ParseSvg(svg);
        ASSERT_TRUE(picture.WellFormed) << c.name << ": " << picture.Error;
        // at() throws when the picture has no such id or attribute, which fails the test instead
        // of passing it over.
        EXPECT_EQ(picture.ById.at("row").Attributes.at("data-value"), std::to_string(c.row)) << c.name;
        EXPECT_EQ(picture.ById.at("pc").Attributes.at("data-value"), std::to_string(c.pc)) << c.name;
        EXPECT_EQ(picture.ById.at("ron1").Attributes.at("data-value"), std::to_string(c.ron1)) << c.name;
        EXPECT_EQ(picture.ById.at("sequencer").Classes.count("active") > 0, c.anyActive) << c.name;
        EXPECT_NE(picture.Text.find(c.words), std::string::npos) << c.name;
    }
}

TEST_F(RunnerFiles, SvgToAFolderThatIsNotThereIsAFileError) {
    const ProcessResult result = Runner({"--svg", (folder_ / "no" / "bench.svg").string(), kCountAndCall});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("bench.svg"), std::string::npos) << result.err;
}

TEST_F(RunnerFiles, ReadsOnlyTheFirst128BytesOfALongerFile) {
    std::string bytes;
    // The length is given because the row begins with a zero byte, where a plain C string would
    // end. All 16 rows are the same and jump to row 7, so cycle 1 goes from row 0 to 7 and cycle 2
    // runs row 7 and stays there.
    for (int row = 0; row < 16; ++row) bytes += std::string("\x00\x00\x00\x04\x07\x01\x01\x07", 8);
    // Together 16 * 8 + 72 = 200 bytes.
    bytes += std::string(72, '\xff');  // a tail that would decode as garbage
    const ProcessResult result = Runner({"--steps", "2", "--json", WriteFile("long.rom", bytes)});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.rfind("{\"cycle\":2,\"row\":7,\"PC\":7,", 0), 0u) << result.out;
}

}  // namespace
}  // namespace zelmar
