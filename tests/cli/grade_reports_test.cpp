// What the runner gives the systems a course grades in and the student who
// reads it: the exit statuses, JUnit XML against a schema of what GitLab,
// Jenkins and GitHub Actions read, Gradescope's results.json, Moodle VPL's
// lines, the feedback in either language, and a grade sheet that no
// spreadsheet runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "run_process.h"
#include "scratch_files.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;

ProcessResult Runner(const std::vector<std::string>& arguments) {
    return testing::RunProcess(ZELMAR_RUN_PATH, arguments);
}

// Two cases on count-and-call, the first worth two points and said in both
// languages.
constexpr const char* kLab = R"([[case]]
name.ru = "счёт до нуля"
name.en = "the count to zero"
start = { RON1 = 7, PQ = 3 }
cycles = 8
points = 2
expect = { RON1 = 0, PC = 4 }
message.ru = "РОН1 должен дойти до нуля"
message.en = "RON1 must count down to zero"

[[case]]
name = "stops"
until_stop = true
limit = 40
expect = { Stack0 = 4, SP = 0 }
)";

// Gives each test a lab and three programs in a folder that TearDown removes: anna's passes both
// cases, boris's fails the first and passes the second, vera's is cut short and cannot be read.
// The statuses, counts and points expected below follow from these three.
class GradeReports : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        folder_ = fs::temp_directory_path() / ("zelmar-grade-reports-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "class");
        lab_ = Write("lab.toml", kLab);
        good_ = Read(ZELMAR_EXAMPLES_DIR "/count-and-call.rom");
        // SetUp ends here if the example is not 128 bytes long: the lines below change its first
        // byte and cut it to 100, which must leave it too short.
        ASSERT_EQ(good_.size(), 128u);
        anna_ = Write("class/anna.rom", good_);
        std::string wrong = good_;
        // After cycle 8 this program stands at PC = 6, not 4, but it still meets the second case.
        // That makes 1 case of 2, and 1 point of 3, as the first case is worth two.
        wrong[0] = 3;  // row 0 loads 3: the count ends elsewhere
        boris_ = Write("class/boris.rom", wrong);
        // This one lies outside class/, so a test that grades that folder does not meet it.
        vera_ = Write("vera.rom", good_.substr(0, 100));
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        return testing::WriteInto(folder_, name, bytes);
    }
    static std::string Read(const fs::path& path) { return testing::ReadBytes(path); }
    // The digest is worked out from the file as written, so the expected reports follow the
    // example program if it changes.
    std::string BorisSha256() const { return testing::FileSha256(boris_); }

    fs::path folder_;
    std::string lab_, good_, anna_, boris_, vera_;
};

// Status 0 is a pass, 3 a failed case or comparison, 4 a program that cannot be read, 2 a mistake
// in the command, the test file or the reference, and 1 a sheet that cannot be written. When one
// program fails and another cannot be read, 4 wins over 3. The same cut file gives 4 as a
// submission and 2 as the reference.
TEST_F(GradeReports, ExitStatusSaysWhatHappened) {
    const std::string bad = Write("bad.toml", "[[case]]\ncycles = 3\nexpect = { RON16 = 1 }\n");
    const std::string mistake = Write("mistake.zmt", "Jnzz end\n");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {"every program passes", {"--test", lab_, anna_}, 0},
        {"a case fails", {"--test", lab_, anna_, boris_}, 3},
        {"a program cannot be read, the others pass", {"--test", lab_, anna_, vera_}, 4},
        {"one cannot be read, one fails", {"--test", lab_, boris_, vera_}, 4},
        {"a text with a mistake", {"--test", lab_, anna_, mistake}, 4},
        {"a test file with a mistake", {"--test", bad, anna_}, 2},
        {"no test file", {"--test", (folder_ / "none.toml").string(), anna_}, 2},
        {"a usage mistake", {"--test", lab_, "--vpl", anna_, boris_}, 2},
        {"a sheet that cannot be written", {"--test", lab_, "--csv", (folder_ / "no" / "g.csv").string(), anna_}, 1},
        {"the same as the reference", {"--compare", anna_, anna_}, 0},
        {"not the same as the reference", {"--compare", anna_, boris_}, 3},
        {"a reference that cannot be read", {"--compare", vera_, anna_}, 2},
        {"a run of a program that cannot be read", {vera_}, 4},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Runner(c.arguments);
        EXPECT_EQ(result.exitCode, c.status) << c.name << "\n" << result.err;
        // Such mistakes must show before any result is printed, so standard output stays empty
        // even though anna's program could have been graded.
        if (c.status == 2) {
            EXPECT_EQ(result.out, "") << c.name << ": nothing is graded";
        }
    }
    // A folder without programs counts as a mistake in the command: were it graded as zero
    // programs, it would look like a pass.
    fs::create_directories(folder_ / "empty");
    const ProcessResult empty = Runner({"--test", lab_, (folder_ / "empty").string()});
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_NE(empty.err.find("is a folder with no .rom or .zmt file"), std::string::npos) << empty.err;
}

TEST_F(GradeReports, JUnitHasASuiteAProgramAndACaseACaseAsItsSchemaSays) {
    const std::string junit = (folder_ / "junit.xml").string();
    const ProcessResult result = Runner({"--test", lab_, "--junit", junit, anna_, boris_, vera_});
    // A fatal check, as the rest reads the report; the status is 4 because vera's program is among
    // the three, and the report is still written.
    ASSERT_EQ(result.exitCode, 4) << result.err;
    const ProcessResult valid = testing::RunProcess(ZELMAR_XMLLINT, {"--noout", "--schema", ZELMAR_JUNIT_XSD, junit});
    EXPECT_EQ(valid.exitCode, 0) << valid.err;
    const std::string xml = Read(junit);
    // Three programs by two cases make 6 tests. The one failure is boris's first case, and the two
    // errors are both cases of vera's program, which never ran.
    EXPECT_TRUE(
        xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"lab.toml\" "
                        "tests=\"6\" failures=\"1\" errors=\"2\" time=\"0\">\n"))
        << xml;
    EXPECT_NE(xml.find("<testsuite name=\"anna.rom\" tests=\"2\" failures=\"0\" errors=\"0\""), std::string::npos);
    // The message attribute holds only the mismatch, while the element's text adds the start
    // values and the lab's own message, with line breaks as &#10;. No --language is given, so the
    // words are Russian and RON1 reads "РОН1". The case that passed is an empty element.
    EXPECT_NE(xml.find("<testcase name=\"счёт до нуля\" classname=\"boris.rom\" time=\"0\">\n"
                       "      <failure message=\"в конце, на цикле 8: PC = 6, ожидалось 4\" type=\"failed\">"
                       "в конце, на цикле 8: PC = 6, ожидалось 4&#10;начальные значения: РОН1 = 7, PQ = 3&#10;"
                       "РОН1 должен дойти до нуля</failure>\n    </testcase>\n"
                       "    <testcase name=\"stops\" classname=\"boris.rom\" time=\"0\"/>\n"),
              std::string::npos)
        << xml;
    // A program that cannot be read still has its cases listed, as an error and not a failure, so
    // the number of tests does not depend on the submission.
    EXPECT_NE(xml.find("<testcase name=\"stops\" classname=\"vera.rom\" time=\"0\">\n      <error message=\""
                       "Программу не удалось прочитать: файл короче 128 байт\" type=\"unreadable\"/>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find(folder_.string()), std::string::npos) << "no folder of the teacher's machine";
}

TEST_F(GradeReports, GradescopeGetsTheScoreAndEveryCaseWithItsPoints) {
    const std::string results = (folder_ / "results.json").string();
    const ProcessResult result = Runner({"--test", lab_, "--gradescope", results, "--language", "en", boris_});
    ASSERT_EQ(result.exitCode, 3) << result.err;
    EXPECT_EQ(Read(results),
              "{\"score\":1,\"output\":\"Program: boris.rom\\u000aSHA-256: " + BorisSha256() +
                  "\\u000aTests: lab.toml\\u000aCases passed: 1 of 2\\u000aPoints: 1 of 3\","
                  "\"visibility\":\"visible\",\"tests\":[\n"
                  "{\"name\":\"the count to zero\",\"score\":0,\"max_score\":2,\"status\":\"failed\","
                  "\"output\":\"failed\\u000aat the end, at cycle 8: PC = 6, expected 4\\u000a"
                  "start values: RON1 = 7, PQ = 3\\u000aRON1 must count down to zero\",\"visibility\":\"visible\"},\n"
                  "{\"name\":\"stops\",\"score\":1,\"max_score\":1,\"status\":\"passed\","
                  "\"output\":\"passed (10 cycles)\",\"visibility\":\"visible\"}\n]}\n");
    // This report holds a single submission, so two programs are refused as a mistake in the
    // command.
    const ProcessResult two = Runner({"--test", lab_, "--gradescope", results, anna_, boris_});
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_NE(two.err.find("grade one submission"), std::string::npos) << two.err;
}

TEST_F(GradeReports, VplReadsItsCommentsAndGradeAndNothingElse) {
    const ProcessResult result = Runner({"--test", lab_, "--vpl", boris_});
    EXPECT_EQ(result.exitCode, 3) << result.err;
    // Equality over the whole output makes any line without one of the two prefixes fail the test.
    // The grade is the points won, 1, and not the share of them.
    EXPECT_EQ(result.out, "Comment :=>>Программа: boris.rom\nComment :=>>SHA-256: " + BorisSha256() +
                              "\nComment :=>>Тесты: lab.toml\n"
                              "Comment :=>>Пройдено случаев: 1 из 2\n"
                              "Comment :=>>Баллы: 1 из 3\n"
                              "Comment :=>>Случай «счёт до нуля»: не пройден\n"
                              "Comment :=>>  в конце, на цикле 8: PC = 6, ожидалось 4\n"
                              "Comment :=>>  начальные значения: РОН1 = 7, PQ = 3\n"
                              "Comment :=>>  РОН1 должен дойти до нуля\n"
                              "Comment :=>>Случай «stops»: пройден (10 циклов)\n"
                              "Grade :=>>1\n");
    // With no readable program there is no digest line and no list of cases, but a grade of 0 is
    // still given.
    const ProcessResult unreadable = Runner({"--test", lab_, "--vpl", vera_});
    EXPECT_EQ(unreadable.out,
              "Comment :=>>Программа: vera.rom\nComment :=>>Тесты: lab.toml\n"
              "Comment :=>>Программу не удалось прочитать: файл короче 128 байт\nGrade :=>>0\n");
}

// The student reads one language throughout: the case's own words in it,
// registers as the interface names them, and no Latin register name in the
// Russian (a failure on RON1 to make sure).
TEST_F(GradeReports, FeedbackSpeaksOneLanguage) {
    // The added case bears a register's name in each language and fails on that register, so both
    // the name and the mismatch are put to the test. It is worth one point, which raises the total
    // from 3 to 4.
    const std::string lab = Write("ron.toml", std::string(kLab) +
                                                  "\n[[case]]\nname.ru = \"РОН1\"\nname.en = \"RON1\"\n"
                                                  "cycles = 2\nexpect = { RON1 = 9 }\n");
    for (const char* language : {"ru", "en"}) {
        const std::string feedback = (folder_ / language).string();
        ASSERT_EQ(Runner({"--test", lab, "--feedback", feedback, "--language", language, boris_}).exitCode, 3);
        const std::string text = Read(fs::path(feedback) / "boris.rom.txt");
        if (std::string(language) == "ru") {
            EXPECT_FALSE(std::regex_search(text, std::regex("RON[0-9]"))) << text;
            EXPECT_NE(text.find("на цикле 2: РОН1 = 2, ожидалось 9"), std::string::npos) << text;
        } else {
            // The pattern works on bytes: D0 and D1 lead the two-byte sequences of the Russian
            // letters. The curly quotes begin with E2 and do not match.
            EXPECT_FALSE(std::regex_search(text, std::regex("[\xD0\xD1]"))) << "no Cyrillic letter:\n" << text;
            EXPECT_EQ(text, "Program: boris.rom\nSHA-256: " + BorisSha256() +
                                "\nTests: ron.toml\nCases passed: 1 of 3\nPoints: 1 of 4\n\n"
                                "Case “the count to zero”: failed\n  at the end, at cycle 8: PC = 6, expected 4\n"
                                "  start values: RON1 = 7, PQ = 3\n  RON1 must count down to zero\n\n"
                                "Case “stops”: passed (10 cycles)\n\n"
                                "Case “RON1”: failed\n  at the end, at cycle 2: RON1 = 2, expected 9\n");
        }
    }
}

// A folder is graded for every program in it whatever the case of its
// letters, in the order of the names; grading inputs can be left out.
TEST_F(GradeReports, AFolderGradesEveryProgramInItAndInputsCanBeHidden) {
    // Extensions in capitals and a Cyrillic name with a space must be taken, and notes.txt passed
    // over.
    Write("class/Роман Егоров.ZMT", "end: Jmp end\n");
    Write("class/GLEB.ROM", good_);
    Write("class/notes.txt", "not a program");
    const std::string feedback = (folder_ / "feedback").string();
    const ProcessResult result =
        Runner({"--test", lab_, "--json", "--hide-inputs", "--feedback", feedback, (folder_ / "class").string()});
    EXPECT_EQ(result.exitCode, 3) << result.err;
    std::vector<std::string> graded;
    // The first part runs to the last slash in the path, so the group captures the file name
    // alone.
    const std::regex summary("\\{\"file\":\"[^\"]*/([^\"/]+)\",\"passed\"");
    for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), summary); it != std::sregex_iterator();
         ++it) {
        graded.push_back((*it)[1]);
    }
    // The order is that of the bytes: "G" is 47, "a" is 61, and the Cyrillic "Р" begins with D0. A
    // sort that ignored case would put anna.rom first.
    EXPECT_EQ(graded, (std::vector<std::string>{"GLEB.ROM", "anna.rom", "boris.rom", "Роман Егоров.ZMT"}))
        << result.out;
    const std::string text = Read(fs::path(feedback) / "Роман Егоров.ZMT.txt");
    // With inputs hidden, a case goes by its number instead of its name. The program that only
    // jumps to itself fails case 1, so the feedback has a failure in which start values could have
    // appeared.
    EXPECT_NE(text.find("\nСлучай «случай 1»: не пройден\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("начальные значения"), std::string::npos) << text;
    EXPECT_EQ(text.find("счёт"), std::string::npos) << "a case's name may give its inputs away:\n" << text;

    // A program that cannot be read gets an error in place of its results, yet the total still
    // counts the lab's two cases.
    const ProcessResult json = Runner({"--test", lab_, "--json", vera_});
    EXPECT_NE(json.out.find("{\"file\":\"" + vera_ + "\",\"error\":\"Read beyond end of file\",\"total\":2}\n"),
              std::string::npos)
        << json.out;
}

// A name that a spreadsheet would take for a formula is a text in the
// sheet; a Russian sheet splits on ";" and heads its columns in Russian.
TEST_F(GradeReports, ASheetForARussianSpreadsheetRunsNoFormula) {
    // The name holds both the separator and quotes, so its cell must be quoted and its quotes
    // doubled.
    const std::string formula = Write("class/=HYPERLINK(\"…\";\"click\").rom", good_);
    const std::string sheet = (folder_ / "grades.csv").string();
    const ProcessResult result =
        Runner({"--test", lab_, "--csv", sheet, "--csv-separator", ";", "--language", "ru", formula, boris_});
    ASSERT_EQ(result.exitCode, 3) << result.err;
    const std::string folder = folder_.string() + "/class/";
    // The sheet opens with a UTF-8 byte order mark and ends its lines in CR LF. The formula's cell
    // begins with the folder, not with "=", so it gets no apostrophe. A program that passed leaves
    // the first error empty, hence the ";;" before its digest.
    EXPECT_EQ(Read(sheet),
              "\xEF\xBB\xBF"
              "файл;пройдено;всего;баллы;максимум баллов;первая ошибка;sha256;счёт до нуля;stops\r\n"
              "\"" +
                  folder + "=HYPERLINK(\"\"…\"\";\"\"click\"\").rom\";2;2;3;3;;" + testing::Sha256Of(good_) +
                  ";пройден;пройден\r\n" + folder + "boris.rom;1;2;1;3;" +
                  "случай «счёт до нуля»: в конце, на цикле 8: PC = 6, ожидалось 4;" + BorisSha256() +
                  ";НЕ пройден;пройден\r\n");
    // Given without a folder, the name puts "=" first in the cell, and there an apostrophe goes
    // before it. No such file exists, so the four counts stay empty and the error takes its
    // column, but the sheet is written all the same.
    const ProcessResult bare = Runner({"--test", lab_, "--csv", sheet, "--csv-separator", ";", "=x.rom"});
    EXPECT_NE(Read(sheet).find("\r\n\"'=x.rom\";;;;;File not found;"), std::string::npos) << Read(sheet);
    // Anna's program passes, so the 2 can only come from the separator, which is refused.
    EXPECT_EQ(Runner({"--test", lab_, "--csv", sheet, "--csv-separator", "|", anna_}).exitCode, 2);
}

}  // namespace
}  // namespace zelmar
