#pragma once

// The timing diagram laid out: every band, cell, line, value and mark at
// its place in the drawing's pixels, in its palette's colours. The SVG is
// written from it, and a face that paints with its own toolkit paints it,
// so that both show the same diagram.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/timing/timing_diagram.h"

namespace zelmar {

struct TimingColours {
    std::string_view Background, Band, Cell, Line, Text, Muted, Level, Current, Stop, Loop, Grid;  // "#rrggbb"
};
const TimingColours& TimingColoursOf(DatapathPalette palette);

inline constexpr std::string_view kTimingFontFamily = "DejaVu Sans";
inline constexpr int kTimingFontSize = 11;  // pixels
// The cycles' band of the axis, under their numbers; the grid starts below.
inline constexpr int kTimingAxisTop = 22;
inline constexpr int kTimingAxisHeight = 16;
inline constexpr int kTimingGridTop = 36;

// A text: X is where it starts, or its middle when Centred; Y its baseline.
struct TimingLabel {
    int X = 0;
    int Y = 0;
    std::string Text;
    std::string_view Colour;
    bool Bold = false;
    bool Centred = false;
};

struct TimingRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

struct TimingColumn {
    std::uint64_t Cycle = 0;
    int X = 0;
    std::optional<TimingLabel> Number;  // with a grid line below, as often as numbers fit
};

// Equal values side by side in a value row: one bus's hexagon from column
// From up to To, its value written in the middle where it has room. A run
// without a value (a field before the first row ran) has no outline.
struct TimingRun {
    std::size_t From = 0;
    std::size_t To = 0;
    int Value = -1;
    // The hexagon's corners from its left top one: six, or five with the
    // left side open where the span cuts the run; none without a value.
    std::array<TimingPoint, 6> Outline;
    std::size_t Corners = 0;
    bool Closed = false;
    std::optional<TimingLabel> Label;
};

struct TimingRow {
    int Signal = 0;  // in TimingSignals()
    TimingLabel Name;
    int Top = 0;  // of its cells: a value row's bus, the swing of a level
    int Height = 0;
    std::vector<int> Values;         // a column each; -1 where the signal has none yet
    std::vector<unsigned> Shown;     // a row signal's row a column each: the row run, or to run next
    std::vector<TimingRun> Runs;     // a value row's
    std::vector<TimingPoint> Level;  // a level row's line, two pixels wide
};

// After cycle Cycle a run would stop, as its next row Row is a breakpoint:
// a flag at the end of the cycle and a dashed line down from its tip.
struct TimingStop {
    std::uint64_t Cycle = 0;
    unsigned Row = 0;
    TimingPoint Flag[3];
    TimingPoint LineTop;
    TimingPoint LineBottom;
};

// The loop found, as a bracket over the axis, clipped to the span.
struct TimingLoopMark {
    TimingLoop Loop;
    TimingPoint Bracket[4];
    std::optional<TimingLabel> Label;
};

// Painted in this order, as the SVG is written: the background and the
// bands, the current cycle's mark, the grid and the axis, each row, the
// stops and the loop.
struct TimingScene {
    TimingLayout Layout;
    const TimingColours* Colours = nullptr;
    std::vector<TimingRect> Bands;         // behind every other row
    std::optional<std::uint64_t> Current;  // when the span shows it
    TimingRect CurrentMark;
    TimingLabel AxisName;
    std::vector<TimingColumn> Columns;
    std::vector<TimingRow> Rows;
    std::vector<TimingStop> Stops;
    std::optional<TimingLoopMark> Loop;

    int X(std::size_t column) const { return kTimingNameWidth + static_cast<int>(column) * Layout.CellWidth; }
};

TimingScene LayOutTimingScene(const BenchRun& run, const TimingMarks& marks, const TimingOptions& options);
// The SVG of a scene laid out with these options (WriteTimingSvg lays it
// out itself), for a face that paints the scene and keeps its SVG beside.
void WriteTimingSvg(std::string& out, const TimingScene& scene, const BenchRun& run, const TimingOptions& options);

}  // namespace zelmar
