#pragma once

#include <iosfwd>

#include "cli/runner.h"

namespace zelmar {

// --test FILE: every case of the test file on every program, a summary, and
// the grade sheet and feedback files when asked; returns the exit status.
int RunTestFile(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zelmar
