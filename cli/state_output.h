#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bench_state.h"

namespace zelmar {

// One observed state of a run: `cycle` cycles done, the last of them started
// on `row` (the stored PC); no row before the first cycle.
struct TraceStep {
    std::uint64_t cycle = 0;
    std::optional<std::uint8_t> row;
};

std::string FormatStateJson(const BenchState& state, const TraceStep& step);
std::string FormatStateText(const BenchState& state, const TraceStep& step);

// The text followed by blanks up to `width` characters, counted as a
// terminal shows them (a Cyrillic letter is two bytes but one column): a
// column of a summary table.
std::string PaddedRight(const std::string& text, std::size_t width);

// A JSON string literal of a text, control characters escaped. The text is
// meant to be UTF-8; a file name may not be, and each byte that breaks the
// UTF-8 becomes U+FFFD, so the literal is always valid JSON.
std::string JsonString(std::string_view text);

std::string FormatListingJson(const ProgramMemory& program);
std::string FormatListingText(const ProgramMemory& program);

}  // namespace zelmar
