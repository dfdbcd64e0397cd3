#pragma once

#include <string>
#include <vector>

namespace zelmar::testing {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with arguments (no shell), with no standard input, and
// collects its exit status and both output streams.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace zelmar::testing
