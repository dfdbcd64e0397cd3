#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/bench_state.h"
#include "core/program_text.h"

namespace zelmar {

// A program file holds a program in one of two forms, told apart by the
// name alone: a name ending in ".zmt" (in any case) is the text form of
// core/program_text.h, UTF-8; any other name is the 128 bytes of
// program_file.h. Nothing is guessed from the contents, so every 128-byte
// file stays a program file whatever its bytes.
inline constexpr std::string_view kProgramTextSuffix = ".zmt";
bool IsProgramTextName(const std::string& name);

// Larger files are no program of this bench, of either form, in any face
// or the runner: a text with a long comment before its rows still fits.
inline constexpr std::size_t kMaxProgramFileBytes = std::size_t{1} << 20;

// A mistake in the text of a program file; what() is
// "FILE:LINE:COLUMN: message".
class ProgramSourceError : public std::runtime_error {
public:
    ProgramSourceError(const std::string& file, const ProgramTextError& mistake);
    const ProgramTextError& Mistake() const { return mistake_; }
    const std::string& file() const { return file_; }

private:
    std::string file_;
    ProgramTextError mistake_;
};

// The program of a file of either form, by its name. Throws FileError, or
// ProgramSourceError for a text with a mistake.
ProgramMemory ReadProgram(const std::string& name);

// The program of a text file, whatever its name. Throws as ReadProgram.
ProgramMemory ReadProgramTextFile(const std::string& name);

// Writes the canonical text of the program, atomically. Throws FileError.
void SaveProgramTextFile(const std::string& name, const ProgramMemory& program);

}  // namespace zelmar
