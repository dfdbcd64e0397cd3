// Assignment files: what a teacher writes for the course, and every way it
// can be wrong, with the line the message points at.
#include <gtest/gtest.h>

#include <string>

#include "file_test_support.h"
#include "files/assignment_file.h"

namespace zelmar {
namespace {

// Reads one correct file through ParseAssignmentFile and checks both what was written and what was
// left out.
TEST(AssignmentFile, ReadsTextsInBothLanguagesAndTheCommands) {
    // The text is a raw string, so the backslash inside it reaches the TOML parser as a backslash
    // and the line breaks stay real line breaks.
    const AssignmentText assignment = ParseAssignmentFile(R"(# an assignment
title.ru = "Сложение"
title.en = "Adding"
commands = ["Jmp", "jc4", "fn=add ci=1", "src=AB"]

[goal]
ru = """
РОН0 := РОН1 + РОН2, \
по модулю 16."""
en = "RON0 := RON1 + RON2."

[hint]
ru = "Источник AB."

[result]
ru = "РОН0"
en = "RON0"
)",
                                                          "assignment.toml");
    EXPECT_EQ(assignment.Title.Russian, "Сложение");
    EXPECT_EQ(assignment.Title.English, "Adding");
    // TOML drops the line break right after the opening three quotes, and a backslash at the end
    // of a line swallows the break that follows. The two written lines so become one, joined by
    // the single blank that stood before the backslash.
    EXPECT_EQ(assignment.Goal.Russian, "РОН0 := РОН1 + РОН2, по модулю 16.");
    EXPECT_EQ(assignment.Goal.English, "RON0 := RON1 + RON2.");
    EXPECT_EQ(assignment.Hint.Russian, "Источник AB.");
    // A text given in Russian alone leaves its English empty. The parser does not copy the Russian
    // over, and a table that is absent altogether, as [inputs] is here, is no error either.
    EXPECT_EQ(assignment.Hint.English, "");
    EXPECT_EQ(assignment.Inputs.Russian, "");
    EXPECT_EQ(assignment.Result.English, "RON0");
    // Commands keep the order and the spelling of the file: "jc4" is accepted in small letters and
    // comes back that way.
    EXPECT_EQ(assignment.Commands, (std::vector<std::string>{"Jmp", "jc4", "fn=add ci=1", "src=AB"}));
}

struct BadFile {
    const char* name;
    const char* text;
    // Counted from 1, as an editor shows it.
    int line;
    const char* problem;  // a part of the message
};

class BadAssignmentFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadAssignmentFile, IsRefusedWithItsLineAndReason) {
    const BadFile& bad = GetParam();
    // The parser works on the text it is handed. The file name is passed along only to be expected
    // again in the error.
    EXPECT_TRUE(testing_support::RefusedAt<AssignmentFileError>(
        [&] { ParseAssignmentFile(bad.text, "assignment.toml"); }, "assignment.toml", bad.line, bad.problem));
}

#define TITLE_AND_GOAL "title.ru = \"T\"\ngoal.ru = \"G\"\n"

INSTANTIATE_TEST_SUITE_P(
    Errors, BadAssignmentFile,
    ::testing::Values(
        BadFile{"NotToml", "title.ru = \"T\"\ngoal.ru = \"G\nhint.ru = \"H\"\n", 2, ""},
        BadFile{"NoTitle", "goal.ru = \"G\"\n", 1, "no title"},
        BadFile{"NoGoal", "\n\ntitle.ru = \"T\"\n", 1, "no goal"},
        BadFile{"UnknownKey", TITLE_AND_GOAL "\nhnit.ru = \"H\"\n", 4, "unknown key 'hnit'"},
        BadFile{"TitleNotATable", "title = \"T\"\ngoal.ru = \"G\"\n", 1, "title must be a table of texts"},
        BadFile{"NoRussian", "title.en = \"T\"\ngoal.ru = \"G\"\n", 1, "title has no Russian text"},
        BadFile{"UnknownLanguage", TITLE_AND_GOAL "[hint]\nru = \"H\"\nde = \"H\"\n", 5,
                "unknown language 'de' in hint"},
        BadFile{"KeyOfTheFileUnderATable", TITLE_AND_GOAL "[hint]\nru = \"H\"\n\ncommands = [\"Jmp\"]\n", 6,
                "unknown language 'commands' in hint (ru, en); the file's own keys go above its first [table]"},
        BadFile{"TextNotAString", "title.ru = \"T\"\n[goal]\nru = 12\n", 3, "goal.ru must be a string"},
        BadFile{"EnglishNotAString", TITLE_AND_GOAL "[result]\nru = \"R\"\nen = [\"R\"]\n", 5,
                "result.en must be a string"},
        BadFile{"EmptyText", TITLE_AND_GOAL "inputs.ru = \"\"\"\n  \n\"\"\"\n", 3, "inputs.ru is empty"},
        BadFile{"CommandsNotAList", TITLE_AND_GOAL "commands = \"Jc4\"\n", 3, "commands must be a list"},
        BadFile{"CommandNotAString", TITLE_AND_GOAL "commands = [\n  \"Jc4\",\n  4,\n]\n", 5,
                "commands must be strings"},
        BadFile{"UnknownCommand", TITLE_AND_GOAL "commands = [\"Jmp\", \"Jcc\"]\n", 3,
                "unknown command 'Jcc' in commands"},
        BadFile{"UnknownFunction", TITLE_AND_GOAL "commands = [\n\"fn=addd\"]\n", 4, "'fn=addd' in commands: "},
        BadFile{"FieldOutOfRange", TITLE_AND_GOAL "\ncommands = [\"D=300\"]\n", 4, "'D=300' in commands: "}),
    [](const ::testing::TestParamInfo<BadFile>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zelmar
