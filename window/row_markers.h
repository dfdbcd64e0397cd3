#pragma once

#include <QColor>
#include <array>
#include <cstdint>

namespace zelmar {

// The colour of a program row: the row just executed and the row to come.
enum class RowMarker : std::uint8_t { None, Executed, Next };

inline const QColor kExecutedRowColour{192, 220, 192};
inline const QColor kNextRowColour{255, 255, 0};
// A program box whose value is wider than its field.
inline const QColor kBeyondRangeTint{255, 204, 153};

using RowMarkers = std::array<RowMarker, 16>;

// Markers after a cycle from row `prevPC` to row `pc`. Only rows 0 to 15
// exist, so both are taken modulo 16; a row that jumps to itself is yellow.
inline RowMarkers MarkersAfterCycle(int prevPC, int pc) {
    RowMarkers markers{};
    markers[static_cast<std::size_t>(prevPC & 15)] = RowMarker::Executed;
    markers[static_cast<std::size_t>(pc & 15)] = RowMarker::Next;
    return markers;
}

}  // namespace zelmar
