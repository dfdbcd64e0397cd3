#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/bench_state.h"
#include "files/program_source.h"
#include "session/words/words.h"

namespace zelmar {

// A program file that a face got as bytes rather than by name (a browser's
// file picker): a ".zmt" name is the text form, any other the 128-byte
// record; a file too short, too long or with a mistake gives the student's
// message and no program. A text's mistake keeps its line and column.
struct OpenedProgram {
    std::optional<ProgramMemory> Program;
    std::string Problem;
    int Line = 0;  // of a text's mistake, from 1; 0 for other problems
    int Column = 0;
};

OpenedProgram ReadOpenedProgram(const std::string& name, std::span<const std::uint8_t> bytes, Language language);

// The program of a text typed on the face, with its mistake if any.
OpenedProgram ReadProgramText(std::string_view text, Language language);

}  // namespace zelmar
