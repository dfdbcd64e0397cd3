#include "web/api/page_timing.h"

#include "session/timing/timing_signals.h"

namespace zelmar::page {

TimingOptions TimingOptionsOf(const ScreenBench& bench, const TimingRequest& request) {
    TimingOptions options;
    options.Signals = ParseTimingSignals(request.Signals);
    options.CellWidth = request.CellWidth;
    options.Count = TimingCyclesIn(request.Width, request.CellWidth);
    options.First = request.First;
    const BenchRun& run = bench.Run();
    if (request.Follow) options.First = TimingFirstShowing(request.First, options.Count, run.Cycle(), run.Furthest());
    options.Base = request.Hexadecimal ? TimingBase::Hexadecimal : TimingBase::Decimal;
    options.Palette = request.Dark ? DatapathPalette::Dark : DatapathPalette::Light;
    options.Words = bench.Words();
    return options;
}

}  // namespace zelmar::page
