#pragma once

#include <array>
#include <cstdint>

namespace zelmar {

// The part a program row plays in the run: the row just executed and the
// row to come. A face draws them in its own colours.
enum class RowMarker : std::uint8_t { None, Executed, Next };

using RowMarkers = std::array<RowMarker, 16>;

// Markers after a cycle from row `prevPC` to row `pc`. Only rows 0 to 15
// exist, so both are taken modulo 16; a row that jumps to itself is the
// next row.
constexpr RowMarkers MarkersAfterCycle(int prevPC, int pc) {
    RowMarkers markers{};
    markers[static_cast<std::size_t>(prevPC & 15)] = RowMarker::Executed;
    markers[static_cast<std::size_t>(pc & 15)] = RowMarker::Next;
    return markers;
}

}  // namespace zelmar
