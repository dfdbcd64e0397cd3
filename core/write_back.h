#pragma once

#include <cstdint>

#include "core/bench_state.h"

namespace zelmar {

enum class ShiftWidth { RegisterAlone, RegisterWithPQ };

// Y into VS1Out, F into RON[B] and/or PQ by the current row's destination,
// with the one-place shifts of destinations 4 to 7.
void WriteBack(BenchState& state, std::uint8_t f);

// Shift RON[registerIndex] (alone or as the high half of the pair with PQ)
// one place; what enters the vacated bit depends on the current row's
// ShiftMode.
void ShiftRight(BenchState& state, std::uint8_t registerIndex, ShiftWidth width);
void ShiftLeft(BenchState& state, std::uint8_t registerIndex, ShiftWidth width);

// M1 * 2 + M0: bit 3 of DestM1 and bit 3 of SrcM0 of the row.
std::uint8_t ShiftMode(const ProgramMemory& program, std::uint8_t row);

}  // namespace zelmar
