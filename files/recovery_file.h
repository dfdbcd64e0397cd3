#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/bench_state.h"

namespace zelmar {

// What the window needs to put a student's unsaved work back after a crash:
// every box the student types, as text (a box may hold a half-typed value
// that is not a number yet), the program's document, the rows that stop a
// run, and the course's assignment being worked on.
struct RecoveryCopy {
    int DocumentState = 0;  // 0 new, 1 loaded, 2 tied to FileName
    bool NameChosen = false;
    std::string FileName;
    std::array<std::string, kProgramBytes> Program;  // in program byte order
    std::array<std::string, kStackEntries> Stack;
    std::array<std::string, kRegisters> RON;
    // SP, PC, PQ, Flags, VS1Out, VU1Out, StReg.
    std::array<std::string, 7> Sign;
    std::array<bool, kProgramRows> Breakpoints{};
    std::string Assignment;  // the assignment's folder name; empty for none

    friend bool operator==(const RecoveryCopy&, const RecoveryCopy&) = default;
};

// A recovery file that is not one, or not whole.
class RecoveryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Longest text a value may have; far above what an edit box holds.
inline constexpr std::size_t kMaxRecoveryText = std::size_t{1} << 17;

// The file is UTF-8 text: a version line, one line a value
// ("<key> <length>:<bytes>"), each value's bytes taken as they are, so any
// text survives, and a last line with the CRC-32 of everything before it.
std::string FormatRecovery(const RecoveryCopy& copy);
// Strict: anything but a whole file of this version (or of version 1,
// which had no breakpoints and no assignment) in this order, with a
// matching checksum, throws RecoveryError naming what is wrong.
RecoveryCopy ParseRecovery(std::string_view text);

std::uint32_t Crc32(std::string_view bytes);

// Atomically, as every save. Throws FileError.
void WriteRecoveryFile(const std::string& name, const RecoveryCopy& copy);
// Throws FileError when the file cannot be read, RecoveryError when it is
// damaged.
RecoveryCopy ReadRecoveryFile(const std::string& name);

}  // namespace zelmar
