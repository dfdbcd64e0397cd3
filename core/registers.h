#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bench_state.h"

namespace zelmar {

// Every byte of the bench but the program, by the name that start values,
// expectations, traces and cycle records give it, in this order.
inline constexpr std::array<std::string_view, 7 + kRegisters + kStackEntries> kRegisterNames{
    "PC",    "SP",    "PQ",    "Flags", "StReg", "VS1Out", "VU1Out", "RON0",   "RON1",
    "RON2",  "RON3",  "RON4",  "RON5",  "RON6",  "RON7",   "RON8",   "RON9",   "RON10",
    "RON11", "RON12", "RON13", "RON14", "RON15", "Stack0", "Stack1", "Stack2", "Stack3",
};
inline constexpr int kNamedRegisters = static_cast<int>(kRegisterNames.size());
inline constexpr int kFirstRONRegister = 7;
inline constexpr int kFirstStackRegister = kFirstRONRegister + kRegisters;

// The byte of register `index` (0 … kNamedRegisters - 1).
std::uint8_t& RegisterAt(BenchState& state, int index);
std::uint8_t RegisterAt(const BenchState& state, int index);

// The index of a name exactly as listed ("RON01" and "pc" are not), or
// nothing.
std::optional<int> RegisterIndex(std::string_view name);

// Whether two states hold the same registers and stack, their programs
// aside: two states of one run are equal exactly then, as a cycle never
// writes the program.
bool SameRegisters(const BenchState& a, const BenchState& b);

// The register byte of a name, or null for any other name.
std::uint8_t* RegisterByName(BenchState& state, std::string_view name);
const std::uint8_t* RegisterByName(const BenchState& state, std::string_view name);

// The names for a reader: "PC, SP, PQ, Flags, StReg, VS1Out, VU1Out,
// RON0..RON15" then `lastSeparator` and "Stack0..Stack3".
std::string RegisterNameSummary(std::string_view lastSeparator);

}  // namespace zelmar
