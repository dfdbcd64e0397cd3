// Any text reads as a program or stops at a mistake placed on a line and
// column that the text has; the program read comes back from its canonical
// text; and so do any 128 bytes (the input's first, on default rows).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/program_text.h"

namespace {

void ExpectRoundTrip(const zelmar::ProgramMemory& program) {
    if (zelmar::ParseProgramText(zelmar::WriteProgramText(program)) != program) std::abort();
}

// The mistake's line is one of the text's, its column at most one past the
// line's end, its message not empty.
void ExpectPlaced(std::string_view text, const zelmar::ProgramTextError& mistake) {
    if (mistake.Message().empty() || mistake.Line() < 1 || mistake.Column() < 1) std::abort();
    std::size_t start = 0;
    for (int line = 1; line < mistake.Line(); ++line) {
        start = text.find('\n', start);
        if (start == text.npos) std::abort();
        ++start;
    }
    const std::string_view line = text.substr(start, text.find('\n', start) - start);
    if (static_cast<std::size_t>(mistake.Column()) > line.size() + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ExpectRoundTrip(zelmar::ParseProgramText(text));
    } catch (const zelmar::ProgramTextError& mistake) {
        ExpectPlaced(text, mistake);
    }

    zelmar::ProgramMemory bytes;
    bytes.fill(zelmar::kDefaultWord);
    std::memcpy(bytes.data(), data, std::min<std::size_t>(size, zelmar::kProgramBytes));
    ExpectRoundTrip(bytes);
    return 0;
}
