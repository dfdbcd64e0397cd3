#pragma once

// The timing diagram as the page draws it: the span that fills the panel's
// width, kept on the current cycle while the run moves, and the words of a
// cell on hover.

#include <cstdint>
#include <string>

#include "session/bench/screen_bench.h"
#include "session/timing/timing_diagram.h"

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

}  // namespace zelmar::page
