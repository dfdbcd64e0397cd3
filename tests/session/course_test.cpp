// The course as it ships: every reference solution passes its public and
// grading tests and every template fails them, checked as the window's
// "Проверить" checks; and how a face names and describes an assignment.
#include "session/checking/course.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/program_text.h"
#include "files/program_source.h"
#include "files/test_file.h"

namespace zelmar {
namespace {

// The build supplies the folder as a macro, so these tests read the real course files from disk.
const std::string kCourse = ZELMAR_COURSE_DIR;

// The folder name is used twice, as the end of the path and as the assignment's own name. The
// fourth field, the text of a mistake in the file, and the last one are left empty, because the
// callers here want an assignment that reads well.
CourseAssignment AssignmentIn(const std::string& name) {
    return {kCourse + "/" + name, name, ReadAssignmentFile(kCourse + "/" + name + "/assignment.toml"), {}, {}};
}

// The position in the list fixes the expected prefix: index 0 needs "01-" and index 9 needs "10-".
// With folders 01, 02 and 04 the third would be held against "03-" and fail, so gaps and repeated
// numbers show up as well as a wrong order.
TEST(Course, HoldsAssignmentsNumberedInOrder) {
    const std::vector<std::string> folders = AssignmentFolders(kCourse);
    // An empty list would skip the loop and pass without checking a folder.
    ASSERT_FALSE(folders.empty());
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const std::string number = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + "-";
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(folders[i].rfind(number, 0), 0u) << folders[i];
    }
}

// The parameter is a folder name as AssignmentFolders returns it, without the course path.
class CourseAssignmentTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CourseAssignmentTest, SaysEveryPartInBothLanguages) {
    // The text is taken into a value of its own because the assignment is a temporary that is gone
    // at the end of this statement; a reference into it would dangle.
    const AssignmentText text = *AssignmentIn(GetParam()).Text;
    for (const TwoLanguageText* part : {&text.Title, &text.Goal, &text.Inputs, &text.Result, &text.Hint}) {
        EXPECT_FALSE(part->Russian.empty());
        EXPECT_FALSE(part->English.empty()) << part->Russian;
    }
    // Commands are notation such as "fn=add" and have no second language, so it is enough that
    // some are listed.
    EXPECT_FALSE(text.Commands.empty());
}

// Works on bytes: in UTF-8 the Russian letters begin with D0 or D1. Those values cannot be
// continuation bytes, so a dash or an arrow is not mistaken for a letter.
bool HasCyrillic(const std::string& text) { return std::regex_search(text, std::regex("[\xD0\xD1]")); }
// A word in Latin letters, hexadecimal numbers ("$5A5") aside.
bool HasLatinWord(const std::string& text) {
    // Without the removal "$ABC" would count as a word. Three letters are the threshold, so "PQ"
    // and "SP" may stand in a Russian name while "RON5" and "Jmp" may not.
    return std::regex_search(std::regex_replace(text, std::regex("\\$[0-9A-F]+"), ""), std::regex("[A-Za-z]{3,}"));
}

// The student reads a case's name and message in the interface's language:
// the Russian without an English word, the English without a Russian one.
TEST_P(CourseAssignmentTest, NamesAndMessagesEveryCaseInBothLanguages) {
    const CourseAssignment assignment = AssignmentIn(GetParam());
    for (const std::string_view file : {kPublicTestsFileName, kGradingTestsFileName}) {
        for (const CaseTerms& terms : ReadGradedTestFile(assignment.FileNamed(file)).Terms) {
            const std::string& name = terms.Name.Russian;
            EXPECT_FALSE(HasLatinWord(name)) << file << ": " << name;
            // A name without Cyrillic, for instance one made of numbers and signs, can serve both
            // languages, so its English may stay empty.
            if (HasCyrillic(name)) {
                EXPECT_FALSE(terms.Name.English.empty()) << file << ": " << name;
            }
            EXPECT_FALSE(HasCyrillic(terms.Name.English)) << file << ": " << terms.Name.English;
            // Unlike a name, a message needs its English whatever the Russian holds.
            EXPECT_FALSE(terms.Message.English.empty()) << file << ": " << terms.Message.Russian;
            EXPECT_FALSE(HasCyrillic(terms.Message.English)) << file << ": " << terms.Message.English;
            // Only a register name in Latin letters is refused here; other Latin words may appear
            // in a Russian message.
            EXPECT_FALSE(std::regex_search(terms.Message.Russian, std::regex("RON[0-9]")))
                << file << ": " << terms.Message.Russian;
        }
    }
}

TEST_P(CourseAssignmentTest, SolutionPassesEveryTestAndTemplateFails) {
    const CourseAssignment assignment = AssignmentIn(GetParam());
    const ProgramMemory solution = ReadProgram(assignment.FileNamed(kSolutionFileName));
    const ProgramMemory start = ReadProgram(assignment.FileNamed(kTemplateFileName));
    for (const CourseTests tests : {CourseTests::Public, CourseTests::Grading}) {
        const CheckRun solved = CheckAssignment(assignment, tests, solution);
        // PassedEveryCase is false for a run with no cases, so an empty test file fails here,
        // although the template's check below would accept it.
        EXPECT_TRUE(PassedEveryCase(solved)) << solved.TestFileName << ": " << CheckSummary(solved, Language::English);
        const CheckRun begun = CheckAssignment(assignment, tests, start);
        // One failed case is enough; the template may pass some of the others.
        EXPECT_FALSE(PassedEveryCase(begun)) << begun.TestFileName << ": the template passes";
    }
    // The teacher's tests cover more than the student's.
    EXPECT_GT(CheckAssignment(assignment, CourseTests::Grading, solution).Results.size(),
              CheckAssignment(assignment, CourseTests::Public, solution).Results.size());
}

// GoogleTest allows only letters, digits and underscores in a test name, so "01-move-and-add"
// becomes "01_move_and_add". The folder itself reaches the test unchanged as the parameter.
INSTANTIATE_TEST_SUITE_P(Shipped, CourseAssignmentTest, ::testing::ValuesIn(AssignmentFolders(kCourse)),
                         [](const ::testing::TestParamInfo<std::string>& row) {
                             std::string name = row.param;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

// Wrong programs the grading tests once let through, each a solution with
// one field changed, and one whose last row counts RON5 and jumps to itself,
// which never comes to rest.
TEST(Course, GradingTestsCatchWrongProgramsTheyOnceLetThrough) {
    // Each row changes one line of a solution, either a single field or, with field -1, the whole
    // word. A command's code is looked up by its name, which must exist because the result is
    // dereferenced at once.
    const struct {
        const char* folder;
        int row;
        MicroWord word;  // fields not given: the solution's
        int field;       // -1: the whole word
        std::uint8_t value;
    } changes[] = {
        {"05-shift-and-add-multiply", 7, {}, field::SrcM0, 4},  // source 0B becomes 0A
        {"06-larger-of-two", 3, {}, field::CA, *FindCommand("Jf3")},
        {"12-design-and-test", 13, {}, field::CA, *FindCommand("Jsnc4")},
        {"05-shift-and-add-multiply", 9, {1, 5, 5, 0, 5, 3, 1, 9}, -1, 0},  // RON5 := RON5 + 1, Jmp 9
    };
    for (const auto& change : changes) {
        const CourseAssignment assignment = AssignmentIn(change.folder);
        // The solution is read afresh for each change, so one change never carries over into the
        // next.
        ProgramMemory program = ReadProgram(assignment.FileNamed(kSolutionFileName));
        // A reference, so that the edit lands in the program that is checked below.
        MicroWord& row = program[static_cast<std::size_t>(change.row)];
        if (change.field < 0) {
            row = change.word;
        } else {
            FieldAt(row, change.field) = change.value;
        }
        const CheckRun graded = CheckAssignment(assignment, CourseTests::Grading, program);
        // The last program stays on row 9 for ever, so the check has to end by itself and still
        // report a failure.
        EXPECT_FALSE(PassedEveryCase(graded)) << change.folder << " row " << change.row;
    }
}

TEST(CourseWords, TitleAndSectionsInTheLanguageAskedWithTheRussianWhereNoEnglish) {
    AssignmentText text;
    text.Title = {"Сложение", "Adding"};
    text.Goal = {"РОН0 := РОН1 + РОН2", ""};
    text.Commands = {"fn=add", "Jmp"};
    text.Hint = {"Источник AB", "Source AB"};
    const CourseAssignment assignment{"/course/01-add", "01-add", text, {}, {}};
    EXPECT_EQ(AssignmentListTitle(assignment, 1, Language::Russian), "1. Сложение");
    EXPECT_EQ(AssignmentListTitle(assignment, 1, Language::English), "1. Adding");

    const std::vector<AssignmentSection> english = AssignmentSections(text, Language::English);
    // Empty parts give no section, which leaves goal, commands and hint at indexes 0, 1 and 2.
    ASSERT_EQ(english.size(), 3u);  // no inputs, no result
    EXPECT_EQ(english[0].Heading, "Goal");
    // The goal has no English, so the Russian text stands under the English heading.
    EXPECT_EQ(english[0].Text, "РОН0 := РОН1 + РОН2");
    EXPECT_EQ(english[1].Heading, "Commands");
    // Each command is spelled out as the field and number to enter. The function and the carry-in
    // share one field, with the carry worth 8, so adding is 0 without it and 8 with it.
    EXPECT_EQ(english[1].Text, "fn=add \u2014 CO I (3-5): 0 (8 with ci=1)\nJmp \u2014 CA: 1");
    EXPECT_EQ(english[2].Text, "Source AB");
    const std::vector<AssignmentSection> russian = AssignmentSections(text, Language::Russian);
    ASSERT_EQ(russian.size(), 3u);
    EXPECT_EQ(russian[0].Heading, "Задача");
    EXPECT_EQ(russian[2].Heading, "Подсказка");
    EXPECT_EQ(russian[2].Text, "Источник AB");
}

TEST(CourseWords, VerdictSaysHowManyCasesPassedAndWhetherTheAssignmentIsDone) {
    // The sentences below depend on this assignment's files: its public tests hold three cases and
    // its template passes none. Adding a case there changes the expected text.
    const CourseAssignment assignment = AssignmentIn("01-move-and-add");
    const CheckRun solved =
        CheckAssignment(assignment, CourseTests::Public, ReadProgram(assignment.FileNamed(kSolutionFileName)));
    const CheckRun begun =
        CheckAssignment(assignment, CourseTests::Public, ReadProgram(assignment.FileNamed(kTemplateFileName)));
    EXPECT_EQ(AssignmentVerdict(solved, Language::Russian), "Пройдено 3 из 3: задание выполнено");
    EXPECT_EQ(AssignmentVerdict(solved, Language::English), "Passed 3 of 3: the assignment is done");
    EXPECT_EQ(AssignmentVerdict(begun, Language::Russian), "Пройдено 0 из 3: задание ещё не выполнено");
    EXPECT_EQ(AssignmentVerdict(begun, Language::English), "Passed 0 of 3: the assignment is not done yet");
    EXPECT_FALSE(PassedEveryCase(CheckRun{}));  // a test file without cases proves nothing
}

TEST(CourseWords, AnAssignmentWhoseFileHasAMistakeIsListedByItsFolder) {
    // There is no text to take a title from, so the folder's name stands in for it. The title says
    // that there is a mistake but leaves out the detail, "no goal".
    const CourseAssignment broken{"/course/03-loop", "03-loop", std::nullopt, "assignment.toml:2: no goal", {}};
    EXPECT_EQ(AssignmentListTitle(broken, 3, Language::Russian), "3. 03-loop (ошибка в файле задания)");
    EXPECT_EQ(AssignmentListTitle(broken, 3, Language::English), "3. 03-loop (a mistake in the assignment file)");
}

}  // namespace
}  // namespace zelmar
