#pragma once

#include <array>
#include <cstdint>

namespace zelmar {

// One microinstruction. The field order is also the byte order of a row in a
// program file, so a Program is exactly the 128 bytes of such a file.
struct MicroWord {
    std::uint8_t D = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
    std::uint8_t FuncCO = 0;
    std::uint8_t SrcM0 = 0;
    std::uint8_t DestM1 = 0;
    std::uint8_t CA = 0;
    std::uint8_t AR = 0;

    friend bool operator==(const MicroWord&, const MicroWord&) = default;
};

inline constexpr int kProgramRows = 16;
inline constexpr int kFieldsPerRow = 8;
inline constexpr int kProgramBytes = kProgramRows * kFieldsPerRow;
inline constexpr int kStackEntries = 4;
inline constexpr int kRegisters = 16;

using ProgramMemory = std::array<MicroWord, kProgramRows>;

// Every field keeps whatever byte was typed or read from a file; the core
// takes only the bits it needs where it uses them.
struct BenchState {
    ProgramMemory Program{};
    std::array<std::uint8_t, kStackEntries> Stack{};
    std::array<std::uint8_t, kRegisters> RON{};
    std::uint8_t SP = 0;
    std::uint8_t PC = 0;
    std::uint8_t PQ = 0;
    std::uint8_t Flags = 0;
    std::uint8_t VS1Out = 0;
    std::uint8_t VU1Out = 0;
    std::uint8_t StReg = 0;

    friend bool operator==(const BenchState&, const BenchState&) = default;
};

static_assert(sizeof(MicroWord) == kFieldsPerRow);
static_assert(sizeof(ProgramMemory) == kProgramBytes);

// Bit positions shared by Flags and StReg (P and G exist in Flags only).
namespace flag {
inline constexpr std::uint8_t Z = 1;
inline constexpr std::uint8_t F3 = 2;
inline constexpr std::uint8_t OVR = 4;
inline constexpr std::uint8_t C4 = 8;
inline constexpr std::uint8_t P = 16;
inline constexpr std::uint8_t G = 32;
inline constexpr std::uint8_t Computed = Z | F3 | OVR | C4 | P | G;
inline constexpr std::uint8_t Latched = Z | F3 | OVR | C4;
}  // namespace flag

// AND of R = D and S = 0, Y := F, "Jnxt": touches nothing but the outputs.
inline constexpr MicroWord kDefaultWord{0, 0, 0, 4, 7, 1, 2, 0};

// The microinstruction a cycle executes: the stored PC may hold any byte.
inline const MicroWord& CurrentWord(const BenchState& state) { return state.Program[state.PC & 15]; }

// Program fields by their place in a row, which is also the program byte
// order.
namespace field {
inline constexpr int D = 0;
inline constexpr int B = 1;
inline constexpr int A = 2;
inline constexpr int FuncCO = 3;
inline constexpr int SrcM0 = 4;
inline constexpr int DestM1 = 5;
inline constexpr int CA = 6;
inline constexpr int AR = 7;
}  // namespace field

// The bits of a field that carry more than one thing. The carry-in CO is
// the whole byte above the function bits, so a stored FuncCO of 16 or more
// carries in 2, 3 and so on; the shift bits M0 and M1 are bit 3 of SrcM0
// and of DestM1, and ShiftMode is M1 * 2 + M0.
constexpr std::uint8_t CarryIn(std::uint8_t funcCO) { return static_cast<std::uint8_t>(funcCO >> 3); }
constexpr std::uint8_t ShiftBit(std::uint8_t srcM0OrDestM1) {
    return static_cast<std::uint8_t>((srcM0OrDestM1 >> 3) & 1);
}
constexpr std::uint8_t ShiftModeOf(std::uint8_t srcM0, std::uint8_t destM1) {
    return static_cast<std::uint8_t>(ShiftBit(destM1) * 2 + ShiftBit(srcM0));
}

// A destination of 4 or more shifts; only then do the shift bits act.
constexpr bool ShiftsOnWrite(std::uint8_t destM1) { return (destM1 & 7u) >= 4; }

// Whether a field holds more than its bits can mean: every field is four
// bits wide, and the shift bits M0 and M1 mean nothing in a row whose
// destination does not shift. The bench stores and runs any byte; this only
// tells a student that part of a value does nothing or something unusual.
constexpr bool BeyondFieldRange(int fieldIndex, std::uint8_t value, std::uint8_t destM1OfRow) {
    if (value > 15) return true;
    if (fieldIndex == field::DestM1) return ShiftBit(value) == 1 && !ShiftsOnWrite(value);
    if (fieldIndex == field::SrcM0) return ShiftBit(value) == 1 && !ShiftsOnWrite(destM1OfRow);
    return false;
}

// Field `index` (field::D … field::AR) of a word, in file byte order.
std::uint8_t& FieldAt(MicroWord& word, int index);
std::uint8_t FieldAt(const MicroWord& word, int index);

// Program byte k (0..127) as a program file holds it: row k / 8, field k % 8.
inline std::uint8_t& ProgramByte(ProgramMemory& program, int k) {
    return FieldAt(program[(k / kFieldsPerRow) & 15], k % kFieldsPerRow);
}

void ResetBench(BenchState& state);
void ClearRegisters(BenchState& state);

}  // namespace zelmar
