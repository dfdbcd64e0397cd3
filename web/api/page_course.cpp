/*
 * Builds course file paths and turns an assignment's text into a title and sections to show, with
 * a parse failure carried as a problem message instead of an exception.
 */
#include "web/api/page_course.h"

#include <exception>

#include "files/assignment_file.h"
#include "session/words/error_words.h"

namespace zelmar::page {

std::string AssignmentFileName(const std::string& name, std::string_view file) {
    return std::string(kCourseFolder) + "/" + name + "/" + std::string(file);
}

PageAssignment DescribeAssignment(const std::string& name, int number, const std::string& text, Language language) {
    CourseAssignment assignment{std::string(kCourseFolder) + "/" + name, name, std::nullopt, {}, {}};
    try {
        // If parsing throws, Text stays nullopt, so the result below has a title and Problem but
        // no sections.
        assignment.Text = ParseAssignmentFile(text, assignment.FileNamed(kAssignmentFileName));
    } catch (const std::exception& error) {
        assignment.Problem = DescribeError(error, language);
    }
    PageAssignment shown{AssignmentListTitle(assignment, number, language), {}, assignment.Problem};
    if (assignment.Text) shown.Sections = AssignmentSections(*assignment.Text, language);
    return shown;
}

}  // namespace zelmar::page
