// Sheets for a spreadsheet: fields quoted as CSV asks, texts that a
// spreadsheet would run kept as text, and the history in either language
// and with either separator.
#include <gtest/gtest.h>

#include <string>

#include "core/bench_run.h"
#include "core/program_text.h"
#include "files/csv.h"
#include "files/history_csv.h"

namespace zelmar {
namespace {

struct Field {
    const char* Name;
    const char* Text;
    char Separator;
    const char* Written;
};

class CsvFields : public ::testing::TestWithParam<Field> {};

TEST_P(CsvFields, AreWrittenSoThatASpreadsheetShowsThemAsTheyAre) {
    EXPECT_EQ(CsvField(GetParam().Text, GetParam().Separator), GetParam().Written);
}

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvFields,
    ::testing::Values(Field{"Plain", "anna.rom", ',', "anna.rom"}, Field{"Empty", "", ',', ""},
                      Field{"Comma", "boris, jr.rom", ',', "\"boris, jr.rom\""},
                      Field{"CommaWithSemicolons", "boris, jr.rom", ';', "boris, jr.rom"},
                      Field{"Semicolon", "a;b", ';', "\"a;b\""},
                      Field{"Quote", "say \"hi\"", ',', "\"say \"\"hi\"\"\""},
                      Field{"LineBreak", "two\nlines", ',', "\"two\nlines\""},
                      Field{"Formula", "=HYPERLINK(\"…\";\"click\").rom", ';',
                            "\"'=HYPERLINK(\"\"…\"\";\"\"click\"\").rom\""},
                      Field{"Plus", "+1", ',', "\"'+1\""}, Field{"Minus", "-2+3", ',', "\"'-2+3\""},
                      Field{"At", "@SUM(A1)", ',', "\"'@SUM(A1)\""}, Field{"Tab", "\tx", '\t', "\"'\tx\""},
                      Field{"CarriageReturn", "\r=1", ',', "\"'\r=1\""}, Field{"FormulaSignInside", "a=b", ',', "a=b"}),
    [](const ::testing::TestParamInfo<Field>& field) { return std::string(field.param.Name); });

// Two cycles: RON1 := 2 latching the flags, then a conditional jump.
BenchRun TwoCycles() {
    BenchState start;
    start.Program = ParseProgramText("src=D0 fn=or dest=B D=2 B=1\nJnz 0\n");
    BenchRun run(start);
    run.Step();
    run.Step();
    return run;
}

TEST(HistoryCsv, StartsWithAByteOrderMarkAndHeadsItsColumnsInTheLanguageChosen) {
    const BenchRun run = TwoCycles();
    const std::string english = FormatHistoryCsv(run);
    const std::string russian = FormatHistoryCsv(run, {';', Language::Russian});
    ASSERT_TRUE(
        english.starts_with("\xEF\xBB\xBF"
                            "cycle,row,listing,command,condition,changes,PC,SP,PQ,"))
        << english;
    EXPECT_NE(english.find(",RON0,RON1,"), std::string::npos);
    ASSERT_TRUE(
        russian.starts_with("\xEF\xBB\xBF"
                            "цикл;строка;листинг;команда;условие;изменения;PC;SP;PQ;"))
        << russian;
    EXPECT_NE(russian.find(";РОН0;РОН1;"), std::string::npos);
    EXPECT_EQ(russian.find("RON0;"), std::string::npos);
    // The second cycle's Jnz: its condition in the sheet's words, its fields
    // split by the separator and nothing quoted that holds no separator.
    const std::size_t second = russian.find("\r\n2;1;");
    ASSERT_NE(second, std::string::npos) << russian;
    const std::string line = russian.substr(second + 2, russian.find("\r\n", second + 2) - second - 2);
    EXPECT_NE(line.find(";Jnz AR;выполнено;"), std::string::npos) << line;
    EXPECT_NE(english.find(",Jnz AR,holds,"), std::string::npos) << english;
    EXPECT_EQ(std::count(line.begin(), line.end(), ';'),
              std::count(english.begin(), english.begin() + english.find("\r\n"), ','));
}

}  // namespace
}  // namespace zelmar
