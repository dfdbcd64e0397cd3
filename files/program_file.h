#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/bench_state.h"

namespace zelmar {

// A program file is the 128 bytes of Program, row after row in MicroWord
// field order, with no header.
using ProgramRecord = std::array<std::uint8_t, kProgramBytes>;

ProgramRecord ToRecord(const ProgramMemory& program);
ProgramMemory FromRecord(const ProgramRecord& record);

// Writes the program as a 128-byte file, atomically. Throws FileError.
void SaveProgramFile(const std::string& name, const ProgramMemory& program);

// The first 128 bytes of the file; later bytes are never looked at. A file
// shorter than that fails with "Read beyond end of file". Throws FileError.
ProgramRecord ReadProgramFile(const std::string& name);

}  // namespace zelmar
