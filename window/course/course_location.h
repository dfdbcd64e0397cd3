#pragma once

#include <string>
#include <vector>

namespace zelmar {

// Where the window looks for its course, in order: the folder named by
// ZELMAR_COURSE (a teacher's own course), then the course of the source
// tree when the window runs from its build folder, else the one installed
// beside the program (share/zelmar/course next to its bin/).
std::vector<std::string> CourseCandidates();

}  // namespace zelmar
