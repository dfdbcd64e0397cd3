#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/course_folder.h"
#include "session/checking/checking.h"
#include "session/words/words.h"

namespace zelmar {

// How the list of a course names an assignment: its number and title,
// "3. Цикл со счётчиком"; one whose file has a mistake by its folder.
std::string AssignmentListTitle(const CourseAssignment& assignment, int number, Language language);

// The description a student reads, a heading and its text each: the goal,
// the inputs, the result, the commands, the hint; the parts an assignment
// leaves out are left out.
struct AssignmentSection {
    std::string Heading;
    std::string Text;
};
std::vector<AssignmentSection> AssignmentSections(const AssignmentText& text, Language language);

// The program against one of the assignment's test files, as "Проверка"
// checks it. Throws FileError or TestFileError for a test file that cannot
// be used.
enum class CourseTests { Public, Grading };
CheckRun CheckAssignment(const CourseAssignment& assignment, CourseTests tests, const ProgramMemory& program);

// Every case passed: the assignment is done.
bool PassedEveryCase(const CheckRun& check);

// What the assignment's panel says after a check: "Пройдено 3 из 3:
// задание выполнено", or how far it is from done.
std::string AssignmentVerdict(const CheckRun& check, Language language);

}  // namespace zelmar
