/*
 * Turns a run and its options into the geometry of the diagram, and points of the diagram back
 * into cycles, rows and words. LayOutTiming clamps the span to the run and stacks the rows;
 * TimingCycleAt and TimingRowAt undo that arithmetic. TimingTextAt joins the two lookups to
 * TimingCellText, which rebuilds the cell from the run. Rows are known by position, so the signals
 * given with a layout must be those it was made from.
 */
#include <algorithm>
#include <array>

#include "core/listing.h"
#include "session/timing/timing_diagram.h"
#include "session/timing/timing_signals.h"

namespace zelmar {
namespace {

constexpr int kAxisHeight = 40;  // the loop's bracket above the cycle numbers
constexpr int kValueHeight = 22;
constexpr int kLevelHeight = 18;
constexpr int kRowGap = 4;
constexpr int kRightMargin = 8;

}  // namespace

// Takes the first larger step, so the table has to ascend; at the widest step the answer stays
// there.
int WiderCells(int width) {
    for (const int step : kTimingCellWidths) {
        if (step > width) return step;
    }
    return std::end(kTimingCellWidths)[-1];
}

// Searches from the wide end, so a width between two steps drops to the nearer lower one.
int NarrowerCells(int width) {
    for (auto step = std::rbegin(kTimingCellWidths); step != std::rend(kTimingCellWidths); ++step) {
        if (*step < width) return *step;
    }
    return kTimingCellWidths[0];
}

TimingMarks TimingMarksOf(const RunSession& session) {
    TimingMarks marks{session.Breakpoints(), std::nullopt};
    if (const std::optional<StopResult> loop = session.LoopFound())
        marks.Loop = TimingLoop{loop->LoopStart, loop->Cycle};
    return marks;
}

TimingLayout LayOutTiming(const BenchRun& run, const TimingOptions& options) {
    TimingLayout layout;
    layout.CellWidth = std::clamp(options.CellWidth, kTimingCellWidths[0], std::end(kTimingCellWidths)[-1]);
    // First is clamped before Count, which keeps the subtraction below from wrapping. With
    // Furthest() 10, First 8 and Count 50 the span is 3 cycles, 8 to 10.
    layout.First = std::min(options.First, run.Furthest());
    layout.Count = std::clamp<std::uint64_t>(options.Count, 1, run.Furthest() - layout.First + 1);
    int top = kAxisHeight;
    for (const int signal : options.Signals) {
        const bool level = TimingSignals()[static_cast<std::size_t>(signal)].Kind == TimingSignalKind::Level;
        layout.RowTops.push_back(top);
        layout.RowHeights.push_back(level ? kLevelHeight : kValueHeight);
        top += layout.RowHeights.back() + kRowGap;
    }
    layout.Height = top + kRowGap;
    layout.Width = kTimingNameWidth + static_cast<int>(layout.Count) * layout.CellWidth + kRightMargin;
    return layout;
}

std::uint64_t TimingCyclesIn(int width, int cellWidth) {
    const int room = width - kTimingNameWidth - kRightMargin;
    // The cell width is tested before the division, and a window too narrow for one cell still
    // gets 1. A room of 130 pixels at 24 a cell gives 5.
    return room < cellWidth || cellWidth <= 0 ? 1 : static_cast<std::uint64_t>(room / cellWidth);
}

// Moves the span just far enough to show `current`. With 10 visible and furthest 20, first 0 and
// current 12 give 3, so 3 to 12 show; first 15 and current 18 are pulled back to 11, so 11 to 20
// show.
std::uint64_t TimingFirstShowing(std::uint64_t first, std::uint64_t visible, std::uint64_t current,
                                 std::uint64_t furthest) {
    // With 0 visible the span would start after `current`.
    visible = std::max<std::uint64_t>(visible, 1);
    if (current < first) first = current;
    if (current >= first + visible) first = current - visible + 1;
    // Room past the last cycle is better spent on the cycles before it.
    if (first + visible > furthest + 1) first = furthest + 1 > visible ? furthest + 1 - visible : 0;
    return first;
}

std::optional<std::uint64_t> TimingCycleAt(const TimingLayout& layout, double x) {
    // Has to come before the cast: a point just left of the cells would truncate into column 0,
    // and one further left has no defined unsigned value.
    if (x < kTimingNameWidth) return std::nullopt;
    const auto column = static_cast<std::uint64_t>((x - kTimingNameWidth) / layout.CellWidth);
    if (column >= layout.Count) return std::nullopt;
    return layout.First + column;
}

int TimingRowAt(const TimingLayout& layout, double y) {
    for (std::size_t row = 0; row < layout.RowTops.size(); ++row) {
        if (y >= layout.RowTops[row] && y < layout.RowTops[row] + layout.RowHeights[row]) return static_cast<int>(row);
    }
    return -1;
}

std::optional<TimingPoint> TimingCellMiddle(const TimingLayout& layout, int row, std::uint64_t cycle) {
    if (row < 0 || static_cast<std::size_t>(row) >= layout.RowTops.size()) return std::nullopt;
    // The first test keeps the subtraction in the second from wrapping.
    if (cycle < layout.First || cycle - layout.First >= layout.Count) return std::nullopt;
    const auto column = static_cast<int>(cycle - layout.First);
    const auto index = static_cast<std::size_t>(row);
    return TimingPoint{kTimingNameWidth + column * layout.CellWidth + layout.CellWidth / 2,
                       layout.RowTops[index] + layout.RowHeights[index] / 2};
}

std::string TimingSignalName(int index, Language language) {
    const TimingSignal& signal = TimingSignals()[static_cast<std::size_t>(index)];
    if (signal.Id == "row") return std::string(Say(language, translate("Timing", "Строка")));
    if (signal.Id.starts_with("stack")) {
        return std::string(Say(language, translate("Timing", "Стек"))) + std::string(signal.Id.substr(5));
    }
    return InLettersOf(language, signal.Name);
}

std::string TimingValueText(unsigned value, TimingBase base) {
    if (base == TimingBase::Decimal) return Number(value);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // No leading zero: 10 gives A and 31 gives 1F. Two digits cover the low eight bits.
    if (value >= 16) text += kDigits[(value >> 4) & 15];
    text += kDigits[value & 15];
    return text;
}

std::string TimingCellText(const BenchRun& run, int signal, std::uint64_t cycle, TimingBase base, Language language) {
    cycle = std::min(cycle, run.Furthest());
    const BenchState after = run.StateAt(cycle);
    std::optional<CycleRecord> record;
    if (cycle > 0) record = run.Records(cycle, 1).front();
    // Points into `record`, so it is good as long as that is; null at cycle 0, which no record led
    // to.
    const CycleRecord* ran = record ? &*record : nullptr;
    const std::string name = TimingSignalName(signal, language);
    if (!HasValueAt(signal, ran)) {
        return Fill(Say(language, translate("Timing", "%1, цикл %2: строка еще не выполнялась")),
                    {name, Number(cycle)});
    }
    std::string text = Fill(Say(language, translate("Timing", "%1, цикл %2: %3")),
                            {name, Number(cycle), TimingValueText(TimingValue(signal, after, ran), base)});
    const TimingSignal& shown = TimingSignals()[static_cast<std::size_t>(signal)];
    if (shown.Kind == TimingSignalKind::Row) {
        // The next row comes from the state after the cycle, the row run from its record. The
        // latter dereferences `ran`, so a cycle without a record must have left at HasValueAt
        // above.
        const unsigned row = shown.Source == kNextRow ? after.PC & 15u : ran->Row & 15u;
        text +=
            Fill(Say(language, translate("Timing", " — строка %1: %2")),
                 {Number(row), InLettersOf(language, DecodeMicroWord(after.Program, static_cast<std::uint8_t>(row)))});
    }
    return text;
}

std::string TimingTextAt(const BenchRun& run, const TimingLayout& layout, const std::vector<int>& rows, double x,
                         double y, TimingBase base, Language language) {
    const std::optional<std::uint64_t> cycle = TimingCycleAt(layout, x);
    const int row = TimingRowAt(layout, y);
    if (!cycle || row < 0 || static_cast<std::size_t>(row) >= rows.size()) return {};
    return TimingCellText(run, rows[static_cast<std::size_t>(row)], *cycle, base, language);
}

}  // namespace zelmar
