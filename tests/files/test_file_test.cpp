// Test files: what a teacher writes, and every way it can be wrong, with the
// line the message points at.
#include <gtest/gtest.h>

#include <string>

#include "core/registers.h"
#include "file_test_support.h"
#include "files/test_file.h"

namespace zelmar {
namespace {

// The result is dereferenced unchecked, so the name has to be one that RegisterIndex knows.
int Index(const char* name) { return *RegisterIndex(name); }

TEST(TestFile, ReadsCasesWithStartValuesLengthsChecksAndMessages) {
    // The three cases differ in how their length is given: a fixed number of cycles, a run until
    // the stop with the default limit, and one with its own limit. Each [[case.at]] belongs to the
    // [[case]] above it; the indentation means nothing in TOML.
    const TestSuite suite = ParseTestFile(R"(# a lab
[[case]]
name = "13 × 11"
start = { RON1 = 13, PQ = "$B", Stack3 = -1 }
cycles = 30
expect = { RON0 = 8, PQ = 15 }
message = "РОН0 должен содержать произведение"

  [[case.at]]
  cycle = 12
  expect = { RON2 = "0x2" }

[[case]]
until_stop = true
expect = { PC = 9 }

[[case]]
until_stop = true
limit = 40
  [[case.at]]
  cycle = 40
  expect = { SP = 0 }
)",
                                          "lab.toml");
    ASSERT_EQ(suite.Cases.size(), 3u);
    const TestCase& first = suite.Cases[0];
    EXPECT_EQ(first.Name, "13 × 11");
    ASSERT_EQ(first.Start.size(), 3u);
    // Start values stay in the order written, so they can be checked by position.
    EXPECT_EQ(first.Start[0].Register, Index("RON1"));
    EXPECT_EQ(first.Start[0].Value, 13);
    // The text '$B' is hexadecimal, 11.
    EXPECT_EQ(first.Start[1].Value, 11);
    EXPECT_EQ(first.Start[2].Register, Index("Stack3"));
    // Negative numbers are stored as a byte in two's complement, so -1 becomes 255.
    EXPECT_EQ(first.Start[2].Value, 255);
    EXPECT_EQ(first.Cycles, 30u);
    EXPECT_FALSE(first.UntilStop);
    EXPECT_EQ(first.Message, "РОН0 должен содержать произведение");
    ASSERT_EQ(first.Checks.size(), 2u);
    // The expect table of the case itself comes first and has no cycle number; the checks from
    // [[case.at]] follow it.
    EXPECT_FALSE(first.Checks[0].Cycle.has_value());
    EXPECT_EQ(first.Checks[0].Expected.size(), 2u);
    EXPECT_EQ(first.Checks[1].Cycle, 12u);
    // The prefix 0x is read as hexadecimal, just like '$'.
    EXPECT_EQ(first.Checks[1].Expected[0].Value, 2);

    // A case without a name is numbered by its place in the file, counted from 1.
    EXPECT_EQ(suite.Cases[1].Name, "case 2");
    EXPECT_TRUE(suite.Cases[1].UntilStop);
    // Cycles has two uses: the exact length of a fixed run, or the upper limit of a run until the
    // stop. Without a limit key it takes the default.
    EXPECT_EQ(suite.Cases[1].Cycles, kDefaultStopLimit);
    // The check of this case is at cycle 40 too, so a check exactly at the limit is accepted.
    EXPECT_EQ(suite.Cases[2].Cycles, 40u);
    // Only the check at a cycle is present, as the case has no expect table of its own; one check
    // of either kind is enough.
    EXPECT_EQ(suite.Cases[2].Checks.size(), 1u);
}

// What a case says to the student in each language and what it is worth;
// a plain name or message is both, an unnamed case is numbered.
TEST(TestFile, ReadsNamesAndMessagesInBothLanguagesAndPoints) {
    // Returns the plain suite together with Terms, one entry for each case in the same order,
    // holding the texts in both languages and the points.
    const GradedTestFile file = ParseGradedTestFile(R"([[case]]
name.ru = "3 × 5, произведение"
name.en = "3 × 5, the product"
message.ru = "В РОН0 должно быть произведение"
message.en = "RON0 must hold the product"
points = 3
cycles = 1
expect = { PC = 1 }

[[case]]
name = "один"
message.ru = "только по-русски"
points = 0
cycles = 1
expect = { PC = 1 }

[[case]]
cycles = 1
expect = { PC = 1 }
)",
                                                    "lab.toml");
    ASSERT_EQ(file.Terms.size(), 3u);
    ASSERT_EQ(file.Suite.Cases.size(), 3u);
    EXPECT_EQ(file.Terms[0].Name.Russian, "3 × 5, произведение");
    EXPECT_EQ(file.Terms[0].Name.English, "3 × 5, the product");
    EXPECT_EQ(file.Terms[0].Message.English, "RON0 must hold the product");
    EXPECT_EQ(file.Terms[0].Points, 3u);
    // Where both languages are given, the plain suite carries the Russian text.
    EXPECT_EQ(file.Suite.Cases[0].Name, "3 × 5, произведение");
    EXPECT_EQ(file.Suite.Cases[0].Message, "В РОН0 должно быть произведение");
    EXPECT_EQ(file.Terms[1].Name.Russian, "один");
    // A name given as a plain string is stored as the Russian text and the English one stays
    // empty, so code that shows the English text has to expect an empty string.
    EXPECT_EQ(file.Terms[1].Name.English, "");
    EXPECT_EQ(file.Terms[1].Message.Russian, "только по-русски");
    // Zero points are allowed and differ from leaving the key out, which gives 1 as in the third
    // case.
    EXPECT_EQ(file.Terms[1].Points, 0u);
    // An unnamed case gets its number in both languages, unlike a plain name.
    EXPECT_EQ(file.Terms[2].Name.Russian, "случай 3");
    EXPECT_EQ(file.Terms[2].Name.English, "case 3");
    EXPECT_EQ(file.Terms[2].Points, 1u);
    // For an unnamed case the suite holds the English form, whereas for a named one it holds the
    // Russian.
    EXPECT_EQ(file.Suite.Cases[2].Name, "case 3");
}

struct BadFile {
    const char* name;
    const char* text;
    // Counted from 1 in the text above, where each \n starts a new line.
    int line;
    const char* problem;  // a part of the message
};

class BadTestFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadTestFile, IsRefusedWithItsLineAndReason) {
    const BadFile& bad = GetParam();
    // RefusedAt compares the line exactly but looks for the problem as a part of the English
    // message, so an empty problem, as in NotToml, checks the line alone.
    EXPECT_TRUE(testing_support::RefusedAt<TestFileError>([&] { ParseTestFile(bad.text, "lab.toml"); }, "lab.toml",
                                                          bad.line, bad.problem));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BadTestFile,
    ::testing::Values(
        BadFile{"NotToml", "[[case]]\ncycles = 3\nexpect = { PC = }\n", 3, ""},
        BadFile{"NoCase", "# nothing\n", 1, "no test case"},
        BadFile{"UnknownTopKey", "title = \"x\"\n[[case]]\ncycles = 1\nexpect = { PC = 1 }\n", 1,
                "unknown key 'title'"},
        BadFile{"UnknownRegister", "[[case]]\ncycles = 1\nexpect = { RON16 = 1 }\n", 3, "unknown register 'RON16'"},
        BadFile{"UnknownStartRegister", "[[case]]\nstart = { pc = 1 }\ncycles = 1\nexpect = { PC = 1 }\n", 2,
                "unknown register 'pc'"},
        BadFile{"BadValueText", "[[case]]\ncycles = 1\nexpect = { PC = \"7 \" }\n", 3, "bad value for PC"},
        BadFile{"BadValueKind", "[[case]]\nstart = { PQ = 1.5 }\ncycles = 1\nexpect = { PC = 1 }\n", 2,
                "bad value for PQ"},
        BadFile{"ValueBeyond32Bits", "[[case]]\ncycles = 1\nexpect = { PC = 4294967296 }\n", 3, "bad value for PC"},
        BadFile{"NoExpectations", "[[case]]\nname = \"empty\"\ncycles = 5\n", 1, "expects nothing"},
        BadFile{"EmptyExpectations", "[[case]]\ncycles = 5\nexpect = {}\n", 1, "expects nothing"},
        BadFile{"NoLength", "[[case]]\nexpect = { PC = 1 }\n", 1, "either cycles = N or until_stop = true"},
        BadFile{"BothLengths", "[[case]]\ncycles = 3\nuntil_stop = true\nexpect = { PC = 1 }\n", 2,
                "either cycles = N or until_stop = true"},
        BadFile{"NegativeCycles", "[[case]]\ncycles = -3\nexpect = { PC = 1 }\n", 2, "cycles must be at least 0"},
        BadFile{"LimitWithoutStop", "[[case]]\ncycles = 3\nlimit = 9\nexpect = { PC = 1 }\n", 3,
                "limit belongs with until_stop"},
        BadFile{"StopFalse", "[[case]]\nuntil_stop = false\nexpect = { PC = 1 }\n", 2, "until_stop must be true"},
        BadFile{"CycleBeyondTheRun",
                "[[case]]\nname = \"short\"\ncycles = 30\n[[case.at]]\ncycle = 31\nexpect = { PC = 1 }\n", 5,
                "cycle 31 is beyond the run of case 'short' (30 cycles)"},
        BadFile{"CycleBeyondTheLimit",
                "[[case]]\nuntil_stop = true\nlimit = 10\n[[case.at]]\ncycle = 11\nexpect = { PC = 1 }\n", 5,
                "beyond the run"},
        BadFile{"CheckWithoutCycle", "[[case]]\ncycles = 3\n[[case.at]]\nexpect = { PC = 1 }\n", 3, "needs cycle"},
        BadFile{"UnknownCaseKey", "[[case]]\ncycles = 3\nexpected = { PC = 1 }\n", 3, "unknown key 'expected'"},
        BadFile{"MessageNotText", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nmessage = 5\n", 4,
                "message must be a string"},
        BadFile{"NameInAnUnknownLanguage",
                "[[case]]\nname.ru = \"a\"\nname.de = \"b\"\ncycles = 3\nexpect = { PC = 1 }\n", 3,
                "unknown key 'de' in name"},
        BadFile{"NameWithoutRussian", "[[case]]\nname.en = \"a\"\ncycles = 3\nexpect = { PC = 1 }\n", 2,
                "name has no Russian text"},
        BadFile{"MessageInEnglishNotText",
                "[[case]]\nmessage.ru = \"a\"\nmessage.en = 5\ncycles = 3\nexpect = { PC = 1 }\n", 3,
                "message must be a string"},
        BadFile{"NegativePoints", "[[case]]\npoints = -1\ncycles = 3\nexpect = { PC = 1 }\n", 2,
                "points must be at least 0"},
        BadFile{"FractionalPoints", "[[case]]\npoints = 1.5\ncycles = 3\nexpect = { PC = 1 }\n", 2,
                "points must be a whole number"},
        BadFile{"RangeNotTable", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = 5\n", 4,
                "for_all must be a table"},
        BadFile{"RangeEmpty", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = {}\n", 4,
                "for_all must be a table"},
        BadFile{"RangeUnknownRegister", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = { RON16 = \"0..3\" }\n",
                4, "unknown register 'RON16'"},
        BadFile{"RangeText", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = { RON1 = \"0-15\" }\n", 4,
                "bad range for RON1"},
        BadFile{"RangeEndText", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = { RON1 = \"0..x\" }\n", 4,
                "bad range for RON1"},
        BadFile{"RangeBackwards", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = { RON1 = \"9..2\" }\n", 4,
                "the range '9..2' of RON1 is empty"},
        BadFile{"RangeEmptyList", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = { RON1 = [] }\n", 4,
                "the list of values of RON1 is empty"},
        BadFile{"RangeBadValue", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = { RON1 = [1, 1.5] }\n", 4,
                "bad value for RON1"},
        BadFile{"RangeAndStart",
                "[[case]]\ncycles = 3\nstart = { RON1 = 2 }\nexpect = { PC = 1 }\nfor_all = { RON1 = [1] }\n", 5,
                "RON1 is given both in start and in for_all"},
        BadFile{"DrawsWithoutRange", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\ndraws = 10\n", 4,
                "draws and seed go only with for_all"},
        BadFile{"NoDraws", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = { RON1 = [1] }\ndraws = 0\n", 5,
                "draws must be at least 1"},
        BadFile{"TooManyDraws",
                "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = { RON1 = [1] }\ndraws = 1000001\n", 5,
                "draws must be at most 1000000"},
        BadFile{"SeedNotNumber", "[[case]]\ncycles = 3\nexpect = { PC = 1 }\nfor_all = { RON1 = [1] }\nseed = \"x\"\n",
                5, "seed must be a whole number"},
        BadFile{"ReferenceWithoutCompare", "[[case]]\ncycles = 3\nsame_as = \"solution.zmt\"\n", 3,
                "same_as and compare go together"},
        BadFile{"CompareNotRegisters", "[[case]]\ncycles = 3\nsame_as = \"solution.zmt\"\ncompare = [1]\n", 4,
                "compare must be a list of registers"},
        BadFile{"CompareUnknownRegister", "[[case]]\ncycles = 3\nsame_as = \"s.zmt\"\ncompare = [\"RON\"]\n", 4,
                "unknown register 'RON'"},
        BadFile{"ReferenceUnreadable", "[[case]]\ncycles = 3\nsame_as = \"/nonexistent/s.zmt\"\ncompare = [\"RON0\"]\n",
                3, "the program '/nonexistent/s.zmt' of same_as cannot be read"}),
    [](const ::testing::TestParamInfo<BadFile>& row) { return std::string(row.param.name); });

TEST(TestFile, ReadsRangesAndAReferenceBesideTheFile) {
    const testing_support::TempFolder folder;
    // A complete program of two lines, so that the reference can really be read and not just
    // named.
    const std::string reference = "src=AB fn=add dest=B A=1 B=0\nend: Jmp end\n";
    testing_support::WriteBytes(folder / "solution.zmt", testing_support::Bytes(reference.begin(), reference.end()));
    const std::string text = R"([[case]]
until_stop = true
for_all = { RON2 = [1, 2, "$F"], RON1 = "0..3" }
draws = 50
seed = 9
same_as = "solution.zmt"
compare = ["RON0", "PQ"]
)";
    // The test file itself is never written. Its text is passed directly, and the path serves to
    // find solution.zmt in the same folder, because same_as is relative to the test file.
    const TestSuite suite = ParseTestFile(text, folder / "grading.tests.toml");
    const TestCase& ranged = suite.Cases[0];
    ASSERT_EQ(ranged.ForAll.size(), 2u);
    EXPECT_EQ(ranged.ForAll[0].Register, Index("RON2"));  // in the order written
    // A list may mix numbers and texts; '$F' is 15.
    EXPECT_EQ(ranged.ForAll[0].Values, (std::vector<std::uint8_t>{1, 2, 15}));
    // A range includes both of its ends, so '0..3' gives four values.
    EXPECT_EQ(ranged.ForAll[1].Values, (std::vector<std::uint8_t>{0, 1, 2, 3}));
    EXPECT_EQ(ranged.Draws, 50u);
    EXPECT_EQ(ranged.Seed, 9u);
    // The registers to compare are kept as indexes, in the order written.
    EXPECT_EQ(ranged.Compare, (std::vector<int>{Index("RON0"), Index("PQ")}));
    // Must hold before the next line, which dereferences the optional.
    ASSERT_TRUE(ranged.Reference.has_value());
    // A value from the first program word shows that the file was parsed into a program.
    EXPECT_EQ((*ranged.Reference)[0].SrcM0, 1);
    // The name stays as written in the test file, without the folder it was found in.
    EXPECT_EQ(ranged.ReferenceName, "solution.zmt");
}

// EXPECT_THROW also accepts types derived from the one named, so this asks only for some
// std::runtime_error and does not pin down the exact class.
TEST(TestFile, MissingFileIsAFileError) { EXPECT_THROW(ReadTestFile("/nonexistent/lab.toml"), std::runtime_error); }

}  // namespace
}  // namespace zelmar
