#pragma once

#include <iosfwd>
#include <string>

namespace zelmar {

// --check-assignment DIR: every file of the assignment reads, its solution
// passes both test files and its template fails them, and the grading tests
// let no wrong single-field change of the solution through; with the
// figures of both test files. A DIR that is a course checks each of its
// assignments. Returns the exit status (3 when something is wrong).
int CheckAssignments(const std::string& folder, unsigned threads, std::ostream& out, std::ostream& err);

}  // namespace zelmar
