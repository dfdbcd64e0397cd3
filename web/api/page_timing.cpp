/*
 * Turns a request into diagram options, lays out and draws the scene, and answers questions about
 * its cells. Draw has to come first: TextAt and CellMiddle read the scene, signals and base that
 * it stored, so they match the last drawing and not a later request.
 */
#include "web/api/page_timing.h"

#include <algorithm>

#include "session/timing/timing_hover.h"
#include "session/timing/timing_signals.h"

namespace zelmar::page {

TimingOptions TimingOptionsOf(const ScreenBench& bench, const TimingRequest& request) {
    TimingOptions options;
    options.Signals = ParseTimingSignals(request.Signals);
    options.CellWidth = request.CellWidth;
    options.Count = TimingCyclesIn(request.Width, request.CellWidth);
    options.First = request.First;
    const BenchRun& run = bench.Run();
    // Following replaces the requested first cycle with one that depends on the span's length, so
    // Count has to be set before this.
    if (request.Follow) options.First = TimingFirstShowing(request.First, options.Count, run.Cycle(), run.Furthest());
    options.Base = request.Hexadecimal ? TimingBase::Hexadecimal : TimingBase::Decimal;
    options.Palette = request.Dark ? DatapathPalette::Dark : DatapathPalette::Light;
    options.Words = bench.Words();
    return options;
}

void TimingPanel::Draw(const ScreenBench& bench, const TimingRequest& request) {
    const TimingOptions options = TimingOptionsOf(bench, request);
    scene_ = LayOutTimingScene(bench.Run(), TimingMarksOf(bench.Session()), options);
    WriteTimingDrawing(drawing_, scene_);
    signals_ = options.Signals;
    base_ = options.Base;
}

std::string TimingPanel::TextAt(const ScreenBench& bench, double x, double y) const {
    std::string text = TimingTextAt(bench.Run(), scene_.Layout, signals_, x, y, base_, bench.Words());
    // The marks are asked only where the cell lookup gives no text.
    return text.empty() ? TimingMarkTextAt(scene_, x, y, bench.Words()) : text;
}

std::optional<TimingPoint> TimingPanel::CellMiddle(std::string_view id, std::uint64_t cycle) const {
    const auto row = std::find(signals_.begin(), signals_.end(), TimingSignalIndex(id));
    // The row is the signal's position among those drawn, not its index: with signals_ holding 4
    // and 7, index 7 is row 1.
    if (row == signals_.end()) return std::nullopt;
    return TimingCellMiddle(scene_.Layout, static_cast<int>(row - signals_.begin()), cycle);
}

}  // namespace zelmar::page
