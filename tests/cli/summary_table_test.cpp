// The summary tables of a graded class, with file names in any script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/grading.h"
#include "cli/test_report.h"

namespace zelmar {
namespace {

// The column, in characters as a terminal shows them, where the text at
// byte `at` of a line starts.
std::size_t CharacterColumn(const std::string& line, std::size_t at) {
    std::size_t column = 0;
    for (std::size_t i = 0; i < at; ++i) {
        // A byte of the form 10xxxxxx continues a UTF-8 character, so only the first byte of each
        // character counts: "Анна" is 8 bytes but 4 columns.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
    }
    return column;
}

// Text after the last line break is dropped, so a table whose last row lacks one comes out a row
// short and fails the size check in the tests.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Where the column after the file name starts on each line: the first
// character after the name that is not a blank.
std::vector<std::size_t> SecondColumns(const std::string& table, const std::vector<std::string>& files) {
    const std::vector<std::string> lines = Lines(table);
    std::vector<std::size_t> columns;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string file = i == 0 ? "file" : files.at(i - 1);
        EXPECT_TRUE(lines[i].starts_with(file)) << lines[i];
        columns.push_back(CharacterColumn(lines[i], lines[i].find_first_not_of(' ', file.size())));
    }
    return columns;
}

struct ClassNames {
    const char* Name;
    std::vector<std::string> Files;
};

class SummaryTable : public ::testing::TestWithParam<ClassNames> {};

TEST_P(SummaryTable, EveryVerdictStartsInTheSameColumn) {
    const std::vector<std::string>& files = GetParam().Files;
    std::vector<GradeRow> rows;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Passing and failing rows alternate, so the column is checked for both kinds of verdict.
        rows.push_back(i % 2 == 0 ? GradeRow{files[i], "pass", "", ""}
                                  : GradeRow{files[i], "FAIL", "PQ: expected 1, got 2", ""});
    }
    const std::vector<std::size_t> columns = SecondColumns(FormatSummaryTable(rows), files);
    ASSERT_EQ(columns.size(), files.size() + 1);
    for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_EQ(columns[i], columns[0]) << files[i - 1];
}

TEST_P(SummaryTable, EveryCountOfPassedCasesStartsInTheSameColumn) {
    const std::vector<std::string>& files = GetParam().Files;
    GradedTestFile tests;
    tests.Suite.Cases.push_back(TestCase{"один", {}, 8, false, {}, ""});
    tests.Terms.push_back({{"один", ""}, {}, 1});
    std::vector<ProgramResults> programs;
    for (std::size_t i = 0; i < files.size(); ++i) {
        ProgramResults program;
        program.File = files[i];
        // Every second program has an error in place of case results, so rows with counts and rows
        // without them must line up with each other.
        if (i % 2 == 0) {
            program.Cases.push_back(CaseResult{8, std::nullopt});
        } else {
            program.Error = "Read beyond end of file";
        }
        programs.push_back(program);
    }
    // SecondColumns looks for the heading "file", so this also holds that word in place when
    // Russian is asked for.
    const std::vector<std::size_t> columns =
        SecondColumns(FormatTestSummaryTable(tests, programs, Language::Russian), files);
    ASSERT_EQ(columns.size(), files.size() + 1);
    for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_EQ(columns[i], columns[0]) << files[i - 1];
}

// The sets differ in which script has the longest name, because padding counted in bytes goes
// wrong only when scripts mix. In LatinLongest, "submissions/veronika.rom" and
// "submissions/Глеб.zmt" are both 24 bytes, but the second is only 20 characters and needs 4 more
// blanks. Name becomes part of the test's name, so it must stay plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Names, SummaryTable,
    ::testing::Values(ClassNames{"Latin", {"submissions/anna.rom", "submissions/boris.rom", "v.rom"}},
                      ClassNames{"Cyrillic", {"submissions/Анна.rom", "submissions/Борис.rom", "В.rom"}},
                      ClassNames{"CyrillicLongest", {"a.rom", "submissions/Вероника.rom", "submissions/gleb.zmt"}},
                      ClassNames{"LatinLongest", {"Анна.rom", "submissions/veronika.rom", "submissions/Глеб.zmt"}},
                      ClassNames{"CyrillicFolder", {"работы/anna.rom", "works/anna.rom", "работы/Анна.rom"}}),
    [](const ::testing::TestParamInfo<ClassNames>& names) { return std::string(names.param.Name); });

}  // namespace
}  // namespace zelmar
