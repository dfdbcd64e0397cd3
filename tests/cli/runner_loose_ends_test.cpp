// What the runner does when its output has nowhere to go, when a file name
// it prints is not UTF-8, when a conversion would write over its own input,
// and in which language it says that a run did not stop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/state_output.h"
#include "run_process.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;
using testing::RunProcess;
using testing::StandardOutput;

const std::string kCountAndCall = std::string(ZELMAR_EXAMPLES_DIR) + "/count-and-call.rom";

class RunnerLooseEnds : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart; each test starts with
        // an empty folder because TearDown removed the last one.
        folder_ = fs::temp_directory_path() / ("zelmar-loose-ends-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before a runner is started.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return (folder_ / name).string();
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

TEST_F(RunnerLooseEnds, OutputThatCannotBeWrittenIsToldWithItsOwnStatus) {
    const std::string tests = Write("lab.toml", "[[case]]\ncycles = 2\nexpect = { PC = 2 }\n");
    // One run for each kind of output: the plain state, a long trace, test cases, a conversion to
    // "-" and the help. A short output can stay in a buffer until the final flush, while 500
    // traced cycles may fail in the middle, so a loss must be noticed at either point.
    const std::vector<std::vector<std::string>> runs = {
        {kCountAndCall},
        {"--trace", "--json", "--steps", "500", kCountAndCall},
        {"--test", tests, kCountAndCall},
        {"--write-text", "-", kCountAndCall},
        {"--help"},
    };
    // A write to the full device fails for want of space, a write to a closed descriptor because
    // there is none. Both have to end in status 5, so each of the five runs is made twice.
    for (const StandardOutput output : {StandardOutput::Full, StandardOutput::Closed}) {
        for (const std::vector<std::string>& arguments : runs) {
            const ProcessResult result = RunProcess(ZELMAR_RUN_PATH, arguments, output);
            EXPECT_EQ(result.exitCode, 5) << arguments.front() << ": " << result.err;
            EXPECT_NE(result.err.find("zelmar-run: standard output could not be written"), std::string::npos)
                << arguments.front() << ": " << result.err;
        }
    }
    // A run that prints nothing has lost nothing.
    const std::string rom = (folder_ / "copy.rom").string();
    // The same closed output as above, but the conversion goes to a named file and prints nothing,
    // so the status stays 0.
    const ProcessResult quiet =
        RunProcess(ZELMAR_RUN_PATH, {"--write-rom", rom, kCountAndCall}, StandardOutput::Closed);
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(Read(rom), Read(kCountAndCall));
}

// With the output closed, the first file the run opens would otherwise take
// its place and receive the printed state.
TEST_F(RunnerLooseEnds, AClosedOutputSendsNothingIntoAFileTheRunWrites) {
    const std::string csv = (folder_ / "grades.csv").string();
    const ProcessResult result =
        RunProcess(ZELMAR_RUN_PATH, {"--expect", "PC=1", "--csv", csv, kCountAndCall}, StandardOutput::Closed);
    EXPECT_EQ(result.exitCode, 5) << result.err;
    const std::string sheet = Read(csv);
    // The byte order mark is a literal of its own because a hex escape takes every hex digit after
    // it, and 'f' is one. A sheet that starts with anything else has received other output first.
    EXPECT_TRUE(
        sheet.starts_with("\xEF\xBB\xBF"
                          "file,verdict"))
        << sheet;
    // The printed state names the RON registers, so this word in the sheet would mean that the
    // state went into it.
    EXPECT_EQ(sheet.find("RON"), std::string::npos) << sheet;
}

TEST(JsonString, EachByteThatBreaksTheUtf8BecomesOneReplacementCharacter) {
    // U+FFFD, the replacement character, as its three UTF-8 bytes.
    const std::string r = "\xEF\xBF\xBD";
    // Each pair is a text and the JSON literal it must give. Quotes, backslashes and control
    // characters are escaped and valid UTF-8 passes unchanged, while a bad sequence gives one
    // replacement for each of its bytes: the surrogate ED A0 80 gives three. The byte after a bad
    // sequence is still handled as usual, so the z stays and the quote is escaped. "b" stands
    // apart from \xFF because it would be read as a hex digit.
    const std::pair<std::string, std::string> cases[] = {
        {"plain \"q\" \\ \x01", "\"plain \\\"q\\\" \\\\ \\u0001\""},
        {"РОН € \xF0\x9F\x98\x80", "\"РОН € \xF0\x9F\x98\x80\""},
        {"a\xFF"
         "b",
         "\"a" + r + "b\""},
        {"\xC0\xAF", "\"" + r + r + "\""},                  // an overlong '/'
        {"\xED\xA0\x80", "\"" + r + r + r + "\""},          // a surrogate
        {"\xF4\x90\x80\x80", "\"" + r + r + r + r + "\""},  // beyond U+10FFFF
        {"\xE2\x82", "\"" + r + r + "\""},                  // cut short
        {"\xE2\x82z", "\"" + r + r + "z\""},
        {"\x80\"", "\"" + r + "\\\"\""},
    };
    for (const auto& [text, literal] : cases) EXPECT_EQ(JsonString(text), literal) << literal;
}

TEST_F(RunnerLooseEnds, JsonNamesAFileThatIsNotUtf8WithReplacementCharacters) {
    const std::string latin1 = (folder_ / "\xE9t\xE9.rom").string();  // "été" in Latin-1
    fs::copy_file(kCountAndCall, latin1);
    // With no steps the PC is still 0, so PC=1 fails and the status is 3. That puts the file name
    // in both places checked below: the line before the state and the line with the verdict.
    const ProcessResult result =
        RunProcess(ZELMAR_RUN_PATH, {"--json", "--expect", "PC=1", "--steps", "0", latin1, kCountAndCall});
    EXPECT_EQ(result.exitCode, 3) << result.err;
    const std::string shown = (folder_ / "\xEF\xBF\xBDt\xEF\xBF\xBD.rom").string();
    EXPECT_TRUE(result.out.starts_with("{\"file\":\"" + shown + "\"}\n")) << result.out;
    EXPECT_NE(result.out.find("{\"file\":\"" + shown + "\",\"verdict\":\"FAIL\""), std::string::npos) << result.out;
    // In UTF-8 the byte E9 can only begin a character, and nothing printed here needs one, so
    // finding it would mean that the raw name got through.
    EXPECT_EQ(result.out.find('\xE9'), std::string::npos);

    // And so in the JUnit report, which says it is UTF-8.
    const std::string tests = Write("lab.toml", "[[case]]\ncycles = 2\nexpect = { PC = 2 }\n");
    const std::string junit = (folder_ / "junit.xml").string();
    EXPECT_EQ(RunProcess(ZELMAR_RUN_PATH, {"--test", tests, "--junit", junit, latin1}).exitCode, 0);
    // xmllint refuses bytes that do not fit the document's encoding, so a raw Latin-1 name would
    // fail here.
    const ProcessResult lint = RunProcess(ZELMAR_XMLLINT, {"--noout", junit});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    EXPECT_NE(Read(junit).find("\xEF\xBF\xBDt\xEF\xBF\xBD.rom"), std::string::npos) << Read(junit);
}

TEST_F(RunnerLooseEnds, AConversionRefusesToWriteOverItsOwnProgram) {
    const std::string text = "; mine\nstart: src=0A fn=or dest=B A=2 B=0 ; a comment\nend: Jmp end\n";
    const std::string program = Write("mine.zmt", text);
    // The folder must exist, or the path through "sub/.." would not lead to the program. The two
    // names differ as text but reach the same file, so comparing the strings would not be enough
    // to refuse the second.
    fs::create_directories(folder_ / "sub");
    const std::string sameByAnotherName = (folder_ / "sub" / ".." / "mine.zmt").string();
    for (const char* option : {"--write-text", "--write-rom"}) {
        for (const std::string& out : {program, sameByAnotherName}) {
            const ProcessResult result = RunProcess(ZELMAR_RUN_PATH, {option, out, program});
            EXPECT_EQ(result.exitCode, 2) << option << " " << out;
            EXPECT_NE(result.err.find("would write over its own PROGRAM"), std::string::npos) << result.err;
            EXPECT_NE(result.err.find("comments, labels"), std::string::npos) << result.err;
        }
    }
    // Checked after all four refusals: the comments and labels, which a conversion would lose, are
    // still there.
    EXPECT_EQ(Read(program), text);
    const std::string other = (folder_ / "other.zmt").string();
    // The same program under another output name converts, so it was the target that was refused
    // above, not the program.
    EXPECT_EQ(RunProcess(ZELMAR_RUN_PATH, {"--write-text", other, program}).exitCode, 0);
    EXPECT_TRUE(Read(other).starts_with("; ZELMAR microprogram\n"));
}

TEST_F(RunnerLooseEnds, ARunThatDoesNotStopIsSaidInTheLanguageAsked) {
    const std::string tests =
        Write("stops.toml", "[[case]]\nname = \"ends\"\nuntil_stop = true\nlimit = 20\nexpect = { RON1 = 0 }\n");
    // RON1 counts every time RON0 comes round: no state repeats within 20.
    const std::string spin = Write("spin.zmt",
                                   "loop: src=DA fn=add dest=B D=1 A=0 B=0\n      Jnz loop\n"
                                   "      src=DA fn=add dest=B D=1 A=1 B=1\n      Jmp loop\n");
    const std::string csv = (folder_ / "grades.csv").string();
    struct Case {
        const char* Language;
        const char* Said;
    };
    for (const Case& c : {Case{"en", "case 'ends': FAIL: did not stop within 20 cycles"},
                          Case{"ru", "case 'ends': FAIL: не остановилась за 20 циклов"}}) {
        const ProcessResult result =
            RunProcess(ZELMAR_RUN_PATH, {"--test", tests, "--language", c.Language, "--csv", csv, spin});
        EXPECT_EQ(result.exitCode, 3) << result.err;
        // The verdict must follow directly under the line that names the program. The next check
        // looks for the same words in a second row, so both places have to follow the language.
        EXPECT_NE(result.out.find(std::string("== ") + spin + "\n" + c.Said + "\n"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find(std::string("  0       1      ") + c.Said + "\n"), std::string::npos) << result.out;
        if (std::string(c.Language) == "en") {
            EXPECT_NE(Read(csv).find(c.Said), std::string::npos) << Read(csv);
        }
    }
}

TEST(RunnerHelp, NamesTheStatusOfLostOutputAndWhatJsonDoesWithNames) {
    const ProcessResult result = RunProcess(ZELMAR_RUN_PATH, {"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("  5  the standard output could not be written"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("U+FFFD"), std::string::npos);
    EXPECT_NE(result.out.find("PROGRAM itself"), std::string::npos);
}

}  // namespace
}  // namespace zelmar
