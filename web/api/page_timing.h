#pragma once

// The timing diagram as the page draws it: the span that fills the panel's
// width, kept on the current cycle while the run moves, painted on a canvas
// from its drawing operations, and the words of a cell on hover.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/bench/screen_bench.h"
#include "session/timing/timing_diagram.h"
#include "session/timing/timing_drawing.h"
#include "session/timing/timing_scene.h"

namespace zelmar::page {

// What the panel asks for: the signals as the page keeps them, the first
// cycle it showed, its width in the drawing's pixels, the cell width and
// the base; whether to keep the current cycle in view.
struct TimingRequest {
    std::string Signals;
    std::uint64_t First = 0;
    int Width = 800;
    int CellWidth = kTimingDefaultCellWidth;
    bool Hexadecimal = false;
    bool Dark = false;
    bool Follow = true;
};

TimingOptions TimingOptionsOf(const ScreenBench& bench, const TimingRequest& request);

// The diagram the panel shows: drawn for a request, and kept so that a
// hover or a click reads the cell under it from what was drawn.
class TimingPanel {
public:
    void Draw(const ScreenBench& bench, const TimingRequest& request);
    const TimingDrawing& Drawing() const { return drawing_; }
    const TimingLayout& Layout() const { return scene_.Layout; }
    // The current cycle, if the span shows it.
    std::optional<std::uint64_t> Current() const { return scene_.Current; }

    std::optional<std::uint64_t> CycleAt(double x) const { return TimingCycleAt(scene_.Layout, x); }
    std::string TextAt(const ScreenBench& bench, double x, double y) const;
    // The middle of the cell of signal `id` at `cycle`, if it is drawn.
    std::optional<TimingPoint> CellMiddle(std::string_view id, std::uint64_t cycle) const;

private:
    TimingScene scene_;
    std::vector<int> signals_;
    TimingBase base_ = TimingBase::Decimal;
    TimingDrawing drawing_;
};

}  // namespace zelmar::page
