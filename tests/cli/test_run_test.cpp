// Grading a class against a test file: the summary, the grade sheet and the
// students' feedback files byte for byte, the exit statuses, and bad files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "core/registers.h"
#include "run_process.h"
#include "scratch_files.h"
#include "session/report/sha256.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;
using testing::FileSha256;
using testing::ProcessResult;

// Runs the built program as its own process, so the tests see what a user sees: the exit status
// and the two output streams.
ProcessResult Runner(const std::vector<std::string>& arguments) {
    return testing::RunProcess(ZELMAR_RUN_PATH, arguments);
}

const std::string kExamples = ZELMAR_EXAMPLES_DIR;

// Two cases on count-and-call: the count at cycle 2 and the end.
constexpr const char* kLab = R"(# lab 1
[[case]]
name = "count"
cycles = 8
expect = { RON1 = 0, PC = 4 }
message = "РОН1 должен дойти до нуля"
  [[case.at]]
  cycle = 2
  expect = { RON1 = 1 }

[[case]]
name = "stops"
until_stop = true
limit = 50
expect = { Stack0 = 4 }
)";

// Gives each test a fresh folder holding a "class" subfolder, the lab file and the bytes of a
// working program. Tests write their own programs into it, and the whole folder goes when the test
// ends.
class TestRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("zelmar-test-run-" + std::to_string(::getpid()));
        // The folders must exist before the first Write, since opening a file for output does not
        // create them.
        fs::create_directories(folder_ / "class");
        lab_ = Write("lab.toml", kLab);
        std::ifstream in(kExamples + "/count-and-call.rom", std::ios::binary);
        good_.assign(std::istreambuf_iterator<char>(in), {});
        // 128 bytes are 16 rows of 8. A missing or cut example stops here, and GoogleTest then
        // skips the test body, so no test goes on to patch or cut the wrong bytes.
        ASSERT_EQ(good_.size(), 128u);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Returns the full path as text, which the tests both pass to the runner and expect to find
    // again in its reports.
    std::string Write(const std::string& name, const std::string& bytes) {
        return testing::WriteInto(folder_, name, bytes);
    }
    static std::string Read(const fs::path& path) { return testing::ReadBytes(path); }

    // anna: the program as it should be; boris: row 0 loads 3, so RON1 ends
    // at 1 and the count check at cycle 2 sees 2; vera: a short file.
    std::vector<std::string> Class() {
        // Only one byte changes and the length stays 128, so boris's file still loads and fails by
        // its results alone.
        std::string boris = good_;
        boris[0] = 3;
        // The order matters: the tests take [0] as the passing program, [1] as the failing one and
        // [2] as the unreadable one.
        return {Write("class/anna.rom", good_), Write("class/boris.rom", boris),
                Write("class/vera.rom", good_.substr(0, 100))};
    }

    fs::path folder_;
    std::string lab_;
    std::string good_;
};

TEST_F(TestRun, GradesAClassWithSummaryCsvAndFeedback) {
    const std::vector<std::string> programs = Class();
    const std::string csv = (folder_ / "grades.csv").string();
    const std::string feedback = (folder_ / "feedback").string();
    // The options come first and the programs after them, in the order the reports are expected to
    // keep.
    std::vector<std::string> arguments{"--test", lab_, "--csv", csv, "--feedback", feedback};
    arguments.insert(arguments.end(), programs.begin(), programs.end());
    const ProcessResult result = Runner(arguments);
    EXPECT_EQ(result.exitCode, 4) << "an unreadable program outranks a failure; " << result.err;
    EXPECT_EQ(result.err, "zelmar-run: " + programs[2] + ": Read beyond end of file\n");

    // Pads by bytes and needs a text no longer than boris's path, or the unsigned subtraction
    // wraps round. The paths differ only in the names, so anna's and vera's get one blank each.
    const auto column = [&](const std::string& text) {  // as wide as the longest name, boris's
        return text + std::string(programs[1].size() - text.size(), ' ');
    };
    // Each column is as wide as its heading plus two blanks: a count under "passed" takes 8
    // characters and one under "total" 7. The word "error" spans both, 5 letters and 10 blanks
    // making the same 15. Anna has no first failure, so her row ends in blanks.
    const std::string summary = column("file") + "  passed  total  first failure\n" + column(programs[0]) +
                                "  2       2      \n" + programs[1] +
                                "  1       2      case 'count': FAIL at cycle 2: RON1 expected 1, got 2\n" +
                                column(programs[2]) + "  error          Read beyond end of file\n";
    // Boris fails the first case, yet the second is still run and passes. His larger start value
    // makes it take 10 cycles, where anna's program stops after 8.
    EXPECT_NE(result.out.find("== " + programs[1] +
                              "\ncase 'count': FAIL at cycle 2: RON1 expected 1, got 2\n"
                              "case 'stops': pass (10 cycles)\ncases passed: 1 of 2\n"),
              std::string::npos)
        << result.out;
    // The line break in front makes sure the table's heading starts a line of its own.
    EXPECT_NE(result.out.find("\n" + summary), std::string::npos) << result.out;

    // The points, then one column a case after the hash; an unreadable
    // program has none of them.
    EXPECT_EQ(Read(csv),
              "\xEF\xBB\xBF"
              "file,passed,total,points,max points,first failure,sha256,count,stops\r\n" +
                  programs[0] + ",2,2,2,2,," + FileSha256(programs[0]) + ",pass,pass\r\n" + programs[1] +
                  ",1,2,1,2,\"case 'count': FAIL at cycle 2: RON1 expected 1, got 2\"," + FileSha256(programs[1]) +
                  ",FAIL,pass\r\n" + programs[2] + ",,,,,Read beyond end of file,,,\r\n");
    // The student's feedback names the files by their own names alone.
    EXPECT_EQ(Read(fs::path(feedback) / "boris.rom.txt"), "Программа: boris.rom\nSHA-256: " + FileSha256(programs[1]) +
                                                              "\nТесты: lab.toml\nПройдено случаев: 1 из 2\n"
                                                              "Баллы: 1 из 2\n"
                                                              "\nСлучай «count»: не пройден\n"
                                                              "  на цикле 2: РОН1 = 2, ожидалось 1\n"
                                                              "  РОН1 должен дойти до нуля\n"
                                                              "\nСлучай «stops»: пройден (10 циклов)\n");
    // Passing cases give only their cycle counts: "count" always runs its fixed 8 cycles, while
    // "stops" also ends at 8 because the program stops there, well under its limit of 50.
    EXPECT_EQ(Read(fs::path(feedback) / "anna.rom.txt"),
              "Программа: anna.rom\nSHA-256: " + FileSha256(programs[0]) +
                  "\nТесты: lab.toml\nПройдено случаев: 2 из 2\nБаллы: 2 из 2\n"
                  "\nСлучай «count»: пройден (8 циклов)\n"
                  "\nСлучай «stops»: пройден (8 циклов)\n");
    // With no program to grade there is no hash, count or points, only the reason. It is in
    // Russian here, while the error stream and the CSV keep the English wording.
    EXPECT_EQ(Read(fs::path(feedback) / "vera.rom.txt"),
              "Программа: vera.rom\nТесты: lab.toml\nПрограмму не удалось прочитать: файл короче 128 байт\n");
}

TEST_F(TestRun, ExitStatusAndJson) {
    const std::vector<std::string> programs = Class();
    // Status 0 means that every case of every program passed; one failing case among readable
    // programs makes it 3.
    EXPECT_EQ(Runner({"--test", lab_, programs[0]}).exitCode, 0);
    const ProcessResult failing = Runner({"--test", lab_, "--json", programs[0], programs[1]});
    EXPECT_EQ(failing.exitCode, 3) << failing.err;
    // "cycles" is how long the case ran and "cycle" is where its first failing check stood, so
    // here they differ: 8 and 2.
    EXPECT_NE(failing.out.find("{\"file\":\"" + programs[1] +
                               "\",\"case\":\"count\",\"passed\":false,\"cycles\":8,\"cycle\":2,"
                               "\"register\":\"RON1\",\"expected\":1,\"actual\":2}\n"),
              std::string::npos)
        << failing.out;
    // After the case objects each program has a line of totals. An absent failure is an empty
    // string, not a missing key.
    EXPECT_NE(failing.out.find("{\"file\":\"" + programs[0] +
                               "\",\"passed\":2,\"total\":2,\"first_failure\":\"\",\"points\":2,\"max_points\":2}\n"),
              std::string::npos)
        << failing.out;
}

TEST_F(TestRun, BadTestFilesAndCombinationsAreUsageErrors) {
    const std::string program = Class()[0];
    // The unknown register stands on the third line of the text, which is where the 3 in the
    // expected message comes from. Adding a line above it would change that number.
    const std::string bad = Write("bad.toml", "[[case]]\ncycles = 3\nexpect = { RON16 = 1 }\n");
    // The messages are matched as parts of the error output. The one about combinations names both
    // --steps and --set whichever of them was given, so two rows share it.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--test", bad, program}, bad + ":3: unknown register 'RON16'"},
        {{"--test", lab_, "--set", "RON1=2", program}, "does not combine with --steps, --set"},
        {{"--test", lab_, "--steps", "5", program}, "does not combine with --steps, --set"},
        {{"--feedback", folder_.string(), program}, "--feedback requires --test"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Runner(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // Nothing may reach the normal output: a bad command line or test file is refused before
        // any program is graded.
        EXPECT_EQ(result.out, "") << c.message;
    }
    // A missing test file counts as a usage error with status 2, unlike a missing program, which
    // gives 4.
    const ProcessResult missing = Runner({"--test", (folder_ / "none.toml").string(), program});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("none.toml: File not found"), std::string::npos) << missing.err;
}

// A program that never stops: RON0 counts and carries into RON1. At cycle
// 200 it holds RON0 15 and RON1 5 and goes on.
constexpr const char* kSpin = R"(loop: src=DA fn=add dest=B D=1 A=0 B=0   ; RON0 := RON0 + 1, latch Z
      Jnz loop
      src=DA fn=add dest=B D=1 A=1 B=1   ; RON1 := RON1 + 1
      Jmp loop
)";

// The expected registers are right for kSpin at each limit, so "ends" and "soon" can fail only
// because it never stops. A turn of its inner loop takes 2 cycles and the one that carries takes
// 4, so 16 turns take 34. Five such rounds make 170 cycles, and the 30 left are 15 more turns:
// RON1 is 5 and RON0 is 15 at cycle 200. The limit 21 is there for its Russian wording, "21 цикл"
// against "200 циклов".
constexpr const char* kStops = R"([[case]]
name = "ends"
until_stop = true
limit = 200
expect = { RON0 = 15, RON1 = 5 }
message = "Программа должна остановиться"
  [[case.at]]
  cycle = 2
  expect = { RON0 = 1 }

[[case]]
name = "soon"
until_stop = true
limit = 21
expect = { RON1 = 0 }

[[case]]
name = "counted"
cycles = 200
expect = { RON0 = 15 }
)";

// Registers that are right at the limit do not pass a program that never
// stopped; every report says it did not stop, and a failing check along the
// run still comes first (anna's count-and-call has RON0 0 at cycle 2).
TEST_F(TestRun, AProgramThatDoesNotStopFailsWhereverResultsShow) {
    const std::string lab = Write("stops.toml", kStops);
    const std::string spin = Write("class/spin.zmt", kSpin);
    const std::string anna = Write("class/anna.rom", good_);
    const std::string csv = (folder_ / "grades.csv").string();
    const std::string feedback = (folder_ / "feedback").string();
    const ProcessResult result = Runner({"--test", lab, "--csv", csv, "--feedback", feedback, spin, anna});
    EXPECT_EQ(result.exitCode, 3) << result.err;
    // Not stopping is a failed case, not an error: the status is 3 and the error stream stays
    // empty.
    EXPECT_EQ(result.err, "");
    // Spin's check at cycle 2 passes, so the missing stop is its first failure. The reason is in
    // Russian even inside the English report lines.
    const std::string spinFirst = "case 'ends': FAIL: не остановилась за 200 циклов";
    const std::string annaFirst = "case 'ends': FAIL at cycle 2: RON0 expected 1, got 0";
    EXPECT_NE(result.out.find("== " + spin + "\n" + spinFirst +
                              "\ncase 'soon': FAIL: не остановилась за 21 цикл\n"
                              "case 'counted': pass (200 cycles)\ncases passed: 1 of 3\n"),
              std::string::npos)
        << result.out;
    // "counted" has a fixed length, so it runs to cycle 200 even though anna's program stops at 8.
    // The failing check is marked as the one at the end.
    EXPECT_NE(result.out.find("== " + anna + "\n" + annaFirst +
                              "\ncase 'soon': pass (8 cycles)\n"
                              "case 'counted': FAIL at cycle 200 (the end): RON0 expected 15, got 0\n"),
              std::string::npos)
        << result.out;
    // Both paths have the same length, so this is empty now. A name for spin longer than anna's
    // would make the subtraction wrap round.
    const std::string column(anna.size() - spin.size(), ' ');
    EXPECT_NE(result.out.find("\n" + spin + column + "  1       3      " + spinFirst + "\n"), std::string::npos)
        << result.out;

    // The reports hash the 128 bytes a text program turns into, not the text itself. The runner
    // writes those bytes out here so the test can work out the same hash.
    const std::string spinRom = (folder_ / "spin.rom").string();  // the bytes the text converts to
    ASSERT_EQ(Runner({"--write-rom", spinRom, spin}).exitCode, 0);
    // A field is quoted only when it needs to be: anna's failure contains a comma, while spin's
    // does not and stands bare.
    EXPECT_EQ(Read(csv),
              "\xEF\xBB\xBF"
              "file,passed,total,points,max points,first failure,sha256,ends,soon,counted\r\n" +
                  spin + ",1,3,1,3," + spinFirst + "," + FileSha256(spinRom) + ",FAIL,FAIL,pass\r\n" + anna +
                  ",1,3,1,3,\"" + annaFirst + "\"," + FileSha256(anna) + ",FAIL,pass,FAIL\r\n");
    // The teacher's message follows the reason where the case has one. "soon" has none, so its
    // reason stands alone.
    EXPECT_EQ(Read(fs::path(feedback) / "spin.zmt.txt"), "Программа: spin.zmt\nSHA-256: " + FileSha256(spinRom) +
                                                             "\nТесты: stops.toml\nПройдено случаев: 1 из 3\n"
                                                             "Баллы: 1 из 3\n"
                                                             "\nСлучай «ends»: не пройден\n"
                                                             "  не остановилась за 200 циклов\n"
                                                             "  Программа должна остановиться\n"
                                                             "\nСлучай «soon»: не пройден\n"
                                                             "  не остановилась за 21 цикл\n"
                                                             "\nСлучай «counted»: пройден (200 циклов)\n");

    const ProcessResult json = Runner({"--test", lab, "--json", spin, anna});
    EXPECT_EQ(json.exitCode, 3) << json.err;
    // A program that did not stop has a "reason" in place of the register and its two values, and
    // "cycle" is the limit it reached.
    EXPECT_NE(json.out.find("{\"file\":\"" + spin +
                            "\",\"case\":\"ends\",\"passed\":false,\"cycles\":200,\"cycle\":200,"
                            "\"reason\":\"did_not_stop\"}\n"),
              std::string::npos)
        << json.out;
    // The same case ends at 8 cycles for anna, because an until_stop case runs only until the
    // program stops. The failed check at cycle 2 does not cut the run short.
    EXPECT_NE(json.out.find("{\"file\":\"" + anna +
                            "\",\"case\":\"ends\",\"passed\":false,\"cycles\":8,\"cycle\":2,"
                            "\"register\":\"RON0\",\"expected\":1,\"actual\":0}\n"),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("{\"file\":\"" + spin + "\",\"passed\":1,\"total\":3,\"first_failure\":\"" + spinFirst +
                            "\",\"points\":1,\"max_points\":3}\n"),
              std::string::npos)
        << json.out;
}

// The words of a text written in Latin letters, three or more of them, that
// are not register names, once the given names (files) and anything in
// single quotes (the student's own words, quoted by a mistake) are taken out.
std::vector<std::string> LatinWords(std::string text, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // The search goes on from the same place, since erasing moves the rest of the text there.
        // A name must not be empty, or it would be found at that place for ever.
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            text.erase(at, name.size());
        }
    }
    for (std::size_t open = text.find('\''); open != std::string::npos; open = text.find('\'', open)) {
        const std::size_t close = text.find('\'', open + 1);
        // Both quotes go with the words between them: with quotes at 5 and 8, 4 characters are
        // erased. A quote that is never closed takes the rest of the text with it.
        text.erase(open, close == std::string::npos ? std::string::npos : close + 1 - open);
    }
    std::vector<std::string> words;
    std::string word;
    // The blank added at the end closes the last word, which would otherwise never be looked at.
    // Bytes of Cyrillic letters are not alphanumeric in the default C locale, so they end a word
    // as blanks do.
    for (const char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        const auto letters = std::count_if(word.begin(), word.end(), [](char w) { return std::isalpha(w) != 0; });
        const bool isRegister =
            std::find(kRegisterNames.begin(), kRegisterNames.end(), std::string_view(word)) != kRegisterNames.end();
        // "D" and "300" are too short on letters to count, and "RON1" has three but is a register.
        // "SHA" would count, which does not matter here because feedback on an unreadable program
        // has no hash line.
        if (letters >= 3 && !isRegister) words.push_back(word);
        word.clear();
    }
    return words;
}

enum class Unreadable { Bytes, Missing, Folder };

// One way for a program to be unreadable. File must be unique within its test's folder, as the
// feedback file is named after it.
struct UnreadableProgram {
    const char* Name;
    const char* File;
    Unreadable Kind;
    std::string Bytes;  // for Kind Bytes
};

// TestRun is already a GoogleTest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UnreadableFeedback : public TestRun, public ::testing::WithParamInterface<UnreadableProgram> {};

// The student reads the feedback in Russian whatever went wrong; the
// runner's own messages stay as they are.
TEST_P(UnreadableFeedback, IsInRussian) {
    const fs::path program = folder_ / "class" / GetParam().File;
    // For Missing neither this nor the next line does anything, so the path is passed on without a
    // file behind it.
    if (GetParam().Kind == Unreadable::Bytes) Write("class/" + std::string(GetParam().File), GetParam().Bytes);
    if (GetParam().Kind == Unreadable::Folder) fs::create_directories(program);
    const std::string feedback = (folder_ / "feedback").string();
    // A folder given is graded for what it holds; one inside it named as a
    // program is read as one.
    const fs::path given = GetParam().Kind == Unreadable::Folder ? program.parent_path() : program;
    // For Folder this hands over "class", whose only entry is the folder named like a program.
    const ProcessResult result = Runner({"--test", lab_, "--feedback", feedback, given.string()});
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_NE(result.err, "");
    // Feedback is expected even for a program that does not exist, under the name given on the
    // command line.
    const std::string text = Read(fs::path(feedback) / (std::string(GetParam().File) + ".txt"));
    EXPECT_TRUE(text.starts_with("Программа: " + std::string(GetParam().File) +
                                 "\nТесты: lab.toml\nПрограмму не удалось прочитать: "))
        << text;
    // The file names are Latin by nature and are taken out first. Comparing with an empty list
    // makes a failure print the English words that slipped through.
    EXPECT_EQ(LatinWords(text, {GetParam().File, "lab.toml"}), std::vector<std::string>{}) << text;
}

// The first four fail before any row is read: 100 bytes are short of 128, none at all, no file,
// and a folder. The .zmt ones fail in their text, each with a different mistake; 300, for one,
// does not fit the single byte a field has.
INSTANTIATE_TEST_SUITE_P(
    Programs, UnreadableFeedback,
    ::testing::Values(UnreadableProgram{"ShortFile", "vera.rom", Unreadable::Bytes, std::string(100, '\0')},
                      UnreadableProgram{"EmptyFile", "empty.rom", Unreadable::Bytes, ""},
                      UnreadableProgram{"MissingFile", "gone.rom", Unreadable::Missing, ""},
                      UnreadableProgram{"Folder", "folder.rom", Unreadable::Folder, ""},
                      UnreadableProgram{"TextWithAnUnknownField", "gleb.zmt", Unreadable::Bytes, "  D=1 ci=40\n"},
                      UnreadableProgram{"TextWithAnUnknownCommand", "oleg.zmt", Unreadable::Bytes, "Jnzz end\n"},
                      UnreadableProgram{"TextWithAValueTooLarge", "ivan.zmt", Unreadable::Bytes, "  D=300\n"}),
    [](const ::testing::TestParamInfo<UnreadableProgram>& program) { return std::string(program.param.Name); });

// Every example passes its own test file.
TEST(ExampleTests, EveryExamplePassesItsTestFile) {
    // EXPECT rather than ASSERT in the loop lets the remaining examples run after one fails, and
    // the output says which it was.
    for (const char* example : {"count-and-call", "push-loop", "pair-shifts", "multiply", "max-of-two"}) {
        const std::string base = kExamples + "/" + example;
        const ProcessResult result = Runner({"--test", base + ".tests.toml", base + ".rom"});
        EXPECT_EQ(result.exitCode, 0) << example << "\n" << result.out << result.err;
    }
}

}  // namespace
}  // namespace zelmar
