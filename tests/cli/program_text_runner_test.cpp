// Program texts in the runner: run and graded wherever a .rom goes, a
// mistake reported with its place and exit status 2, and the conversions
// between the two forms.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_process.h"
#include "session/report/sha256.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;

// The build supplies the folder as a string literal. Constants of one source file are initialised
// from top to bottom, so kExamples has to stay above the paths made from it.
const std::string kExamples = ZELMAR_EXAMPLES_DIR;
const std::string kMultiplyText = kExamples + "/multiply.zmt";
const std::string kMultiplyRom = kExamples + "/multiply.rom";
// 13 * 11 = 143 = 8 * 16 + 15, so after these 30 cycles the product stands in two four-bit halves:
// RON0 = 8 and PQ = 15.
const std::vector<std::string> kThirteenTimesEleven{"--steps", "30", "--set", "RON1=13", "--set", "PQ=11"};

ProcessResult Runner(std::vector<std::string> arguments) { return testing::RunProcess(ZELMAR_RUN_PATH, arguments); }

// Takes its first list by value, so a shared list such as kThirteenTimesEleven is the same for the
// next call.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Reads the bytes unchanged. A file that cannot be opened reads as an empty string, so two absent
// files would compare equal; check the runner's exit status as well.
std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What sha256sum prints for the file.
std::string FileSha256(const std::string& name) {
    const std::string bytes = ReadFile(name);
    return Sha256Hex({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

class ProgramTextRunner : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Tests within one process reuse the name, which works because TearDown empties
        // it in between.
        folder_ = fs::temp_directory_path() / ("zelmar-text-runner-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& contents) {
        const std::string path = (folder_ / name).string();
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the runner can open the file.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    fs::path folder_;
};

TEST_F(ProgramTextRunner, RunsATextAsItsRomRuns) {
    const ProcessResult text = Runner(Joined(kThirteenTimesEleven, {"--trace", kMultiplyText}));
    const ProcessResult rom = Runner(Joined(kThirteenTimesEleven, {"--trace", kMultiplyRom}));
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // Equal output also means that the trace shows neither the program's path nor its form, since
    // those differ between the two runs.
    EXPECT_EQ(text.out, rom.out);
    const ProcessResult graded =
        Runner(Joined(kThirteenTimesEleven, {"--expect", "RON0=8", "--expect", "PQ=15", kMultiplyText}));
    EXPECT_EQ(graded.exitCode, 0) << graded.out << graded.err;
}

TEST_F(ProgramTextRunner, AMistakeIsReportedWithItsPlaceAndExitsWithFour) {
    const std::string bad = Write("bad.zmt", "; two rows\n  D=1\n  Jnzz loop\n");
    const ProcessResult result = Runner({bad});
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_EQ(result.err, "zelmar-run: " + bad + ":3:3: неизвестная команда 'Jnzz'\n");
    EXPECT_EQ(result.out, "");
}

// A mistake is one row of the summary like an unreadable file, and the
// others are graded all the same; both are a program that could not be read.
TEST_F(ProgramTextRunner, GradingGivesAMistakeItsRowAndStatus) {
    const std::string bad = Write("anna.zmt", "Jmp end\n");
    const std::string copy = Write("boris.zmt", ReadFile(kMultiplyText));
    const std::string sheet = (folder_ / "grades.csv").string();
    const std::vector<std::string> grading{"--steps", "30",        "--set",      "RON1=13", "--set",
                                           "PQ=11",   "--compare", kMultiplyRom, "--csv",   sheet};
    // The faulty program comes first, so the pass of the second shows that grading went on after
    // the mistake. One pass does not hide the mistake: the status is still 4.
    ProcessResult result = Runner(Joined(grading, {bad, copy}));
    EXPECT_EQ(result.exitCode, 4) << result.out << result.err;
    EXPECT_NE(result.err.find("zelmar-run: " + bad + ":1:5: метка 'end' не определена\n"), std::string::npos);
    // The text's hash is that of the 128 bytes it converts to.
    EXPECT_EQ(ReadFile(sheet),
              "\xEF\xBB\xBF"
              "file,verdict,first difference,sha256\r\n" +
                  bad + ",error,1:5: метка 'end' не определена,\r\n" + copy + ",pass,," + FileSha256(kMultiplyRom) +
                  "\r\n");

    const std::string missing = (folder_ / "vera.rom").string();
    result = Runner(Joined(grading, {bad, missing, copy}));
    EXPECT_EQ(result.exitCode, 4) << result.out << result.err;
}

TEST_F(ProgramTextRunner, AReferenceWithAMistakeRunsNothing) {
    // One more than the largest value, 255. The place is that of the number, column 3, not of the
    // field name. A reference that cannot be used gives status 2, where a faulty program under
    // test gives 4.
    const std::string bad = Write("reference.zmt", "D=256\n");
    const ProcessResult result = Runner({"--compare", bad, kMultiplyRom});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "zelmar-run: " + bad + ":1:3: значение 256 вне 0\u2013255\n");
    EXPECT_EQ(result.out, "");
}

TEST_F(ProgramTextRunner, TestCasesOnATextWithAMistakeExitWithFour) {
    // The label is spelled like the command Ret, and the place reported is the label's own, column
    // 1.
    const std::string bad = Write("bad.zmt", "Ret: Jnxt\n");
    const ProcessResult result = Runner({"--test", kExamples + "/multiply.tests.toml", bad});
    EXPECT_EQ(result.exitCode, 4) << result.out << result.err;
    EXPECT_NE(result.err.find("zelmar-run: " + bad + ":1:1: метка 'Ret' совпадает с командой\n"), std::string::npos)
        << result.err;
}

TEST_F(ProgramTextRunner, ConvertsBothWaysAndRunsNothing) {
    const std::string rom = (folder_ / "multiply.rom").string();
    ProcessResult result = Runner({"--write-rom", rom, kMultiplyText});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    EXPECT_EQ(ReadFile(rom), ReadFile(kMultiplyRom));

    // Any 128 bytes, to text and back.
    std::string bytes(128, '\0');
    // 37 is odd, so k * 37 + 11 modulo 256 differs for all 128 values of k: a byte lost, moved or
    // swapped on the way would show. The first are 11, 48 and 85.
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>(k * 37 + 11);
    const std::string student = Write("student.rom", bytes);
    const std::string text = (folder_ / "student.zmt").string();
    result = Runner({"--write-text", text, student});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(ReadFile(text).starts_with("; ZELMAR microprogram\n")) << ReadFile(text);
    // This writes over the rom of the first conversion, so the comparison below cannot pass on
    // what was left there.
    result = Runner({"--write-rom", rom, text});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadFile(rom), bytes);
}

// One conversion to try. Name becomes part of the test's name, so it must be unique and hold only
// letters and digits.
struct ConversionToOutput {
    const char* Name;
    const char* Option;
    std::string Program;
};

class ConvertsToStandardOutput : public ProgramTextRunner, public ::testing::WithParamInterface<ConversionToOutput> {};

// "-" for OUT: the bytes that a file OUT would get, on standard output and
// nothing else there, for a pipe.
TEST_P(ConvertsToStandardOutput, AsAFileWouldHoldIt) {
    const std::string file = (folder_ / "out").string();
    // The file made here is what the second run is measured against, so a failure ends the test at
    // once.
    ASSERT_EQ(Runner({GetParam().Option, file, GetParam().Program}).exitCode, 0);
    const ProcessResult result = Runner({GetParam().Option, "-", GetParam().Program});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, ReadFile(file));
    // A relative name is looked up in the current directory, which the runner inherits from this
    // test.
    EXPECT_FALSE(fs::exists("-")) << "no file named '-'";
}

// Both options on both forms: a program already in the form asked for is converted too, not
// refused.
INSTANTIATE_TEST_SUITE_P(Conversions, ConvertsToStandardOutput,
                         ::testing::Values(ConversionToOutput{"TextToRom", "--write-rom", kMultiplyText},
                                           ConversionToOutput{"RomToText", "--write-text", kMultiplyRom},
                                           ConversionToOutput{"RomToRom", "--write-rom", kMultiplyRom},
                                           ConversionToOutput{"TextToText", "--write-text", kMultiplyText}),
                         [](const ::testing::TestParamInfo<ConversionToOutput>& conversion) {
                             return std::string(conversion.param.Name);
                         });

// One refusal to try. The placeholders are needed because the folder is known only once SetUp has
// run, after these values are made.
struct RefusedConversion {
    const char* Name;
    std::vector<std::string> Arguments;  // OUT is "out", in the test's folder
    int ExitCode;
    const char* Error;  // the start of what the runner says; FOLDER for the test's folder
};

class RefusesConversion : public ProgramTextRunner, public ::testing::WithParamInterface<RefusedConversion> {};

// Nothing is written, and a file already there keeps what it held.
TEST_P(RefusesConversion, LeavingTheOutputAsItWas) {
    const std::string out = Write("out", "kept");
    // Written for every case, also those that do not name it, so that the folder holds exactly two
    // files before each run.
    Write("bad.zmt", "  D=1 ci=40\n");
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().Arguments) {
        // Only an argument that is exactly one of these two names is moved into the folder;
        // options, numbers and full paths pass as they are.
        arguments.push_back(argument == "out" || argument == "bad.zmt" ? (folder_ / argument).string() : argument);
    }
    const ProcessResult result = Runner(arguments);
    EXPECT_EQ(result.exitCode, GetParam().ExitCode) << result.err;
    std::string error = GetParam().Error;
    // Replaces the first FOLDER only, so an expected message can name the folder once; 6 is the
    // length of the word.
    if (const std::size_t folder = error.find("FOLDER"); folder != std::string::npos) {
        error.replace(folder, 6, folder_.string());
    }
    EXPECT_TRUE(result.err.starts_with(error)) << result.err;
    EXPECT_EQ(ReadFile(out), "kept");
    // The two are out and bad.zmt; a temporary file left by a refused conversion would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2) << "no file left behind";
}

// Status 4 is for a program that cannot be read, status 2 for options that do not go together. In
// the first case the 40 of "  D=1 ci=40" starts at column 10, hence 1:10.
INSTANTIATE_TEST_SUITE_P(
    Conversions, RefusesConversion,
    ::testing::Values(RefusedConversion{"TextWithAMistake",
                                        {"--write-rom", "out", "bad.zmt"},
                                        4,
                                        "zelmar-run: FOLDER/bad.zmt:1:10: значение 40 вне 0\u201331\n"},
                      RefusedConversion{"MissingProgram",
                                        {"--write-text", "out", "/nonexistent/p.rom"},
                                        4,
                                        "zelmar-run: /nonexistent/p.rom: File not found"},
                      RefusedConversion{"TwoPrograms",
                                        {"--write-rom", "out", kMultiplyText, kMultiplyRom},
                                        2,
                                        "zelmar-run: --write-rom converts one PROGRAM; 2 given"},
                      RefusedConversion{"WithARunOption",
                                        {"--steps", "3", "--write-text", "out", kMultiplyRom},
                                        2,
                                        "zelmar-run: --write-text converts a program and runs nothing; it does not "
                                        "combine with --steps"},
                      RefusedConversion{"BothForms",
                                        {"--write-text", "out", "--write-rom", "out", kMultiplyRom},
                                        2,
                                        "zelmar-run: --write-rom excludes --write-text"}),
    [](const ::testing::TestParamInfo<RefusedConversion>& refused) { return refused.param.Name; });

}  // namespace
}  // namespace zelmar
