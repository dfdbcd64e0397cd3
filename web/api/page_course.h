#pragma once

// The course as the page holds it: the page fetches each assignment's files
// from its site and hands their texts here, so that the assignment is read,
// named and described as the window reads it from the course folder.

#include <string>
#include <vector>

#include "session/checking/course.h"

namespace zelmar::page {

// Where the site keeps the course: course/NN-name/ beside the page.
inline constexpr std::string_view kCourseFolder = "course";

// A file of the assignment `name` as the site serves it:
// "course/03-countdown-loop/tests.toml".
std::string AssignmentFileName(const std::string& name, std::string_view file);

// What the page shows of an assignment: its line in the list ("3. Цикл со
// счётчиком", or its folder and "(ошибка в файле задания)"), and its
// description, or why its file could not be read.
struct PageAssignment {
    std::string ListTitle;
    std::vector<AssignmentSection> Sections;
    std::string Problem;
};

// `name` is the assignment's folder ("03-countdown-loop"), `number` its
// place in the course from 1, `text` its assignment.toml.
PageAssignment DescribeAssignment(const std::string& name, int number, const std::string& text, Language language);

}  // namespace zelmar::page
