#pragma once

#include <string>
#include <vector>

namespace zelmar::testing {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Where the program's standard output goes: captured, a device that is
// always full (/dev/full), or nowhere: closed before it starts.
enum class StandardOutput { Captured, Full, Closed };

// Runs a program with arguments (no shell), with no standard input, and
// collects its exit status and both output streams.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         StandardOutput output = StandardOutput::Captured);

}  // namespace zelmar::testing
