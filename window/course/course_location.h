#pragma once

#include <string>
#include <vector>

namespace zelmar {

// Where the window looks for its course, in order: the folder named by
// ZELMAR_COURSE (a teacher's own course), then the course of the source
// tree when the window runs from its build folder, else the installed one.
std::vector<std::string> CourseCandidates();

}  // namespace zelmar
