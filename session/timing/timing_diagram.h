#pragma once

// The timing diagram: chosen signals over a span of a run's history, laid
// out without a toolkit (timing_scene.h), so that the window, the page and
// the lab report show the same one. The window paints the scene and the
// page replays it as drawing operations (timing_drawing.h); the lab report
// and the runner take it as SVG.
//
// Columns are cycles: column k shows the state after cycle k and what
// cycle k did (column 0 is the state loaded). In the SVG every cell is an element
// with an id "<signal>-<cycle>" ("ron3-17", "flags-z-0"), data-cycle and,
// where the signal has a value, data-value in decimal; the cells of PC,
// the row and its fields hold the row's text as their <title>. Each
// signal's row is a group "signal-<id>" with data-signal; the axis's
// cells are "cycle-<k>"; the current cycle is "current"; a cycle after
// which a stop would end a run is "stop-<k>" (class "stop breakpoint"),
// and the loop the last run found is "loop" with data-start and data-end.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "session/picture/datapath_svg.h"
#include "session/run/run_session.h"
#include "session/words/words.h"

namespace zelmar {

enum class TimingBase { Decimal, Hexadecimal };

// The cell widths the diagram is offered in, narrowest first.
inline constexpr int kTimingCellWidths[] = {4, 6, 8, 12, 16, 24, 32, 48, 64};
inline constexpr int kTimingDefaultCellWidth = 24;
int WiderCells(int width);
int NarrowerCells(int width);

struct TimingOptions {
    std::vector<int> Signals;  // indices in TimingSignals()
    std::uint64_t First = 0;   // the first cycle drawn
    std::uint64_t Count = 64;  // at most this many cycles, as far as the history goes
    int CellWidth = kTimingDefaultCellWidth;
    TimingBase Base = TimingBase::Decimal;
    DatapathPalette Palette = DatapathPalette::Light;
    Language Words = Language::Russian;
};

// A repeat the last run found: the state after cycle End is the state
// after cycle Start.
struct TimingLoop {
    std::uint64_t Start = 0;
    std::uint64_t End = 0;
};

// What the diagram marks besides the values: the current cycle is the
// run's; the rows a run stops before; the loop found.
struct TimingMarks {
    std::uint16_t Breakpoints = 0;
    std::optional<TimingLoop> Loop;
};
TimingMarks TimingMarksOf(const RunSession& session);

// Where things lie in the drawing, in its pixels.
struct TimingLayout {
    std::uint64_t First = 0;
    std::uint64_t Count = 1;
    int CellWidth = kTimingDefaultCellWidth;
    std::vector<int> RowTops;  // one a signal
    std::vector<int> RowHeights;
    int Width = 0;
    int Height = 0;
};
inline constexpr int kTimingNameWidth = 96;
TimingLayout LayOutTiming(const BenchRun& run, const TimingOptions& options);

// How many cycles a drawing `width` pixels wide holds at `cellWidth`.
std::uint64_t TimingCyclesIn(int width, int cellWidth);
// The first cycle to draw so that `current` shows among `visible` cycles:
// the span moves only as far as it must, and never past the last cycle
// the history holds while it could show more.
std::uint64_t TimingFirstShowing(std::uint64_t first, std::uint64_t visible, std::uint64_t current,
                                 std::uint64_t furthest);

// The cycle of the column at x, or nothing left of the columns or past
// them.
std::optional<std::uint64_t> TimingCycleAt(const TimingLayout& layout, double x);
// The signal of the row at y (its index in the options' list), or -1.
int TimingRowAt(const TimingLayout& layout, double y);

struct TimingPoint {
    int X = 0;
    int Y = 0;
};
// The middle of the cell of row `row` (as TimingRowAt counts) at `cycle`,
// or nothing where the drawing has no such cell.
std::optional<TimingPoint> TimingCellMiddle(const TimingLayout& layout, int row, std::uint64_t cycle);

// A signal's name in the language: "РОН3" in Russian, "RON3" in English.
std::string TimingSignalName(int index, Language language);
// A value as the diagram writes it.
std::string TimingValueText(unsigned value, TimingBase base);
// What a cell says on hover: the signal, the cycle, its value, and for PC,
// the row and its fields the row's text.
std::string TimingCellText(const BenchRun& run, int signal, std::uint64_t cycle, TimingBase base, Language language);
// The same for the cell at a point of a drawing laid out for the signals
// `rows` (one a row), or "" where the point is on no cell.
std::string TimingTextAt(const BenchRun& run, const TimingLayout& layout, const std::vector<int>& rows, double x,
                         double y, TimingBase base, Language language);

// The SVG (UTF-8, a whole document), and the same written into `out`
// (emptied first), so that a face drawing every step reuses one buffer.
std::string TimingSvg(const BenchRun& run, const TimingMarks& marks, const TimingOptions& options);
void WriteTimingSvg(std::string& out, const BenchRun& run, const TimingMarks& marks, const TimingOptions& options);

}  // namespace zelmar
