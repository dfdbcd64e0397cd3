#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/assignment_file.h"

namespace zelmar {

// A course is a folder with one folder an assignment, numbered in order
// ("01-move-and-add", "02-…"); each holds these files. The package leaves
// the solutions out.
inline constexpr std::string_view kAssignmentFileName = "assignment.toml";
inline constexpr std::string_view kTemplateFileName = "template.zmt";
inline constexpr std::string_view kPublicTestsFileName = "tests.toml";
inline constexpr std::string_view kGradingTestsFileName = "grading.tests.toml";
inline constexpr std::string_view kSolutionFileName = "solution.zmt";

// An assignment of a course: its folder, and its text or why that could
// not be read: the assignment file's own message, and the error itself, which
// a face says in its language.
struct CourseAssignment {
    std::string Folder;  // the whole path
    std::string Name;    // the folder's own name, "01-move-and-add"
    std::optional<AssignmentText> Text;
    std::string Problem;
    std::exception_ptr Error;

    std::string FileNamed(std::string_view file) const { return Folder + "/" + std::string(file); }
};

// The folders of `course` that hold an assignment file, in the order of
// their names; none when `course` is no folder.
std::vector<std::string> AssignmentFolders(const std::string& course);

// Every assignment of the course, in order; one whose file has a mistake is
// kept with its problem, so that the others stay usable.
std::vector<CourseAssignment> ReadCourse(const std::string& course);

// The first of `candidates` that holds an assignment: where a face looks for
// its course.
std::optional<std::string> FindCourse(const std::vector<std::string>& candidates);

}  // namespace zelmar
