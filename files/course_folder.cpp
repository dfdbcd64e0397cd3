/*
 * Finds and reads the assignments of a course from its subfolders. AssignmentFolders decides which
 * of them count; ReadCourse and FindCourse both build on its list, which is made anew from the
 * disk at each call.
 */
#include "files/course_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace zelmar {
namespace {

bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::vector<std::string> AssignmentFolders(const std::string& course) {
    std::vector<std::string> folders;
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(course.c_str()), closedir);
    // A folder that cannot be opened looks the same to callers as one without assignments.
    if (!folder) return folders;
    while (const dirent* entry = readdir(folder.get())) {
        const std::string name = entry->d_name;
        if (name.empty() || name.front() == '.') continue;
        if (IsRegularFile(course + "/" + name + "/" + std::string(kAssignmentFileName))) folders.push_back(name);
    }
    // readdir promises no order. Names are compared as text, so "10-x" comes before "2-x" and
    // numbers need their leading zero.
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::vector<CourseAssignment> ReadCourse(const std::string& course) {
    std::vector<CourseAssignment> assignments;
    for (const std::string& name : AssignmentFolders(course)) {
        CourseAssignment assignment{course + "/" + name, name, std::nullopt, {}, {}};
        try {
            assignment.Text = ReadAssignmentFile(assignment.FileNamed(kAssignmentFileName));
        } catch (const std::exception& error) {
            assignment.Problem = error.what();
            // Must be taken inside the handler; it keeps the error's type, which the text of
            // what() loses.
            assignment.Error = std::current_exception();
        }
        assignments.push_back(std::move(assignment));
    }
    return assignments;
}

std::optional<std::string> FindCourse(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        if (!candidate.empty() && !AssignmentFolders(candidate).empty()) return candidate;
    }
    return std::nullopt;
}

}  // namespace zelmar
