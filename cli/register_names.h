#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bench_state.h"

namespace zelmar {

// The register byte that a runner option names: PC, SP, PQ, Flags, StReg,
// VS1Out, VU1Out, RON0 … RON15, Stack0 … Stack3. Null for any other name.
std::uint8_t* RegisterByName(BenchState& state, std::string_view name);
const std::uint8_t* RegisterByName(const BenchState& state, std::string_view name);

std::vector<std::string> RegisterNames();

}  // namespace zelmar
