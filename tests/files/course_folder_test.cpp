// A course folder: its assignments in the order of their names, one with a
// mistake kept beside the others, and where a face finds a course.
#include "files/course_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "file_test_support.h"

namespace zelmar {
namespace {

using testing_support::TempFolder;

// The folder comes first, because a file stream does not create one. The stream is a temporary, so
// the file is closed by the end of that statement and can be read at once.
void WriteAssignment(const TempFolder& course, const std::string& name, const std::string& text) {
    std::filesystem::create_directories(course.path() / name);
    std::ofstream(course / (name + "/assignment.toml")) << text;
}

TEST(CourseFolder, ListsTheAssignmentsInOrderKeepingOneWithAMistake) {
    const TempFolder course;
    // The folders are made out of order, so the order expected below has to come from sorting by
    // name. 01-add has no goal and is the one with the mistake.
    WriteAssignment(course, "02-sub", "title.ru = \"Вычитание\"\ngoal.ru = \"РОН0 := РОН1 - РОН2\"\n");
    WriteAssignment(course, "10-last", "title.ru = \"Последнее\"\ngoal.ru = \"Всё\"\n");
    WriteAssignment(course, "01-add", "title.ru = \"Сложение\"\n");
    // None of the next three may be listed: a folder without assignment.toml, a hidden folder
    // although its assignment is complete, and a plain file.
    std::filesystem::create_directories(course.path() / "03-no-assignment-file");
    std::filesystem::create_directories(course.path() / ".04-hidden");
    std::ofstream(course / ".04-hidden/assignment.toml") << "title.ru = \"x\"\ngoal.ru = \"y\"\n";
    std::ofstream(course / "README.md") << "not a folder\n";

    // 01-add is in the list too, since listing does not depend on whether the assignment can be
    // read.
    EXPECT_EQ(AssignmentFolders(course.path().string()), (std::vector<std::string>{"01-add", "02-sub", "10-last"}));
    const std::vector<CourseAssignment> assignments = ReadCourse(course.path().string());
    ASSERT_EQ(assignments.size(), 3u);
    EXPECT_EQ(assignments[0].Name, "01-add");
    EXPECT_FALSE(assignments[0].Text);
    // The / binds before the +, so this is the file's full path followed by the line and the
    // reason, here in Russian.
    EXPECT_EQ(assignments[0].Problem, course / "01-add/assignment.toml" + ":1: нет goal: добавьте [goal] с ru = \"…\"");
    ASSERT_TRUE(assignments[1].Text);
    EXPECT_EQ(assignments[1].Text->Title.Russian, "Вычитание");
    EXPECT_EQ(assignments[1].Folder, course / "02-sub");
    EXPECT_EQ(assignments[1].FileNamed(kPublicTestsFileName), course / "02-sub/tests.toml");
    EXPECT_EQ(assignments[2].Name, "10-last");
}

TEST(CourseFolder, IsFoundWhereTheFirstCandidateHoldsAnAssignment) {
    const TempFolder empty;
    const TempFolder course;
    WriteAssignment(course, "01-add", "title.ru = \"Сложение\"\ngoal.ru = \"РОН0\"\n");
    // This folder is never created.
    const std::string missing = empty / "nowhere";
    // A folder that exists but holds no assignment does not end the search, so the last candidate
    // wins.
    EXPECT_EQ(FindCourse({"", missing, empty.path().string(), course.path().string()}), course.path().string());
    EXPECT_EQ(FindCourse({missing, empty.path().string()}), std::nullopt);
    EXPECT_TRUE(ReadCourse(missing).empty());
}

}  // namespace
}  // namespace zelmar
