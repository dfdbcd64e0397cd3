// Any text reads as an assignment file or is refused with a line that the
// text has; an assignment read has a title and a goal in Russian.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/assignment_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const zelmar::AssignmentText assignment = zelmar::ParseAssignmentFile(text, "fuzz.toml");
        if (assignment.Title.Russian.empty() || assignment.Goal.Russian.empty()) std::abort();
    } catch (const zelmar::AssignmentFileError& error) {
        const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (error.line() < 1 || error.line() > lines) std::abort();
    }
    return 0;
}
