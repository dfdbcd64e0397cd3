/*
 * Loads and saves programs, with ReadProgram choosing the reader by the file's name. Both readers
 * end in a ProgramMemory, and saving text builds all of it before the old file is touched.
 */
#include "files/program_source.h"

#include <algorithm>
#include <span>

#include "files/posix_file.h"
#include "files/program_file.h"

namespace zelmar {
bool IsProgramTextName(const std::string& name) {
    // Without this check the subtraction below would wrap for a name such as "ab", and substr
    // would throw.
    if (name.size() < kProgramTextSuffix.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Not std::ranges::equal, which the WebAssembly build's library lacks.
    const std::string_view suffix = std::string_view(name).substr(name.size() - kProgramTextSuffix.size());
    // Only the name is lowered, so kProgramTextSuffix itself must stay in lower case for "LAB.ZMT"
    // to match.
    return std::equal(suffix.begin(), suffix.end(), kProgramTextSuffix.begin(), kProgramTextSuffix.end(),
                      [&](char x, char y) { return lower(x) == y; });
}

ProgramSourceError::ProgramSourceError(const std::string& file, const ProgramTextError& mistake)
    : std::runtime_error(file + ":" + mistake.what()), file_(file), mistake_(mistake) {}

ProgramMemory ReadProgram(const std::string& name) {
    return IsProgramTextName(name) ? ReadProgramTextFile(name) : FromRecord(ReadProgramFile(name));
}

ProgramMemory ReadProgramTextFile(const std::string& name) {
    const std::string text = ReadTextFile(name, kMaxProgramFileBytes);
    try {
        return ParseProgramText(text);
    } catch (const ProgramTextError& mistake) {
        // The parser does not know the file, so its name is added here; a FileError from the read
        // above passes unchanged.
        throw ProgramSourceError(name, mistake);
    }
}

void SaveProgramTextFile(const std::string& name, const ProgramMemory& program) {
    const std::string text = WriteProgramText(program);
    ReplaceFileAtomically(name, text);
}

}  // namespace zelmar
