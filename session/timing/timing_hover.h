#pragma once

// What the timing diagram says under the pointer beside its cells: a stop's
// flag and the loop's bracket, in the words their SVG titles hold.

#include <cstdint>
#include <string>

#include "session/timing/timing_scene.h"

namespace zelmar {

std::string TimingStopText(std::uint64_t cycle, unsigned row, Language language);
std::string TimingLoopText(const TimingLoop& loop, Language language);

// The words of the stop's flag or the loop's bracket at a point of the
// scene, in its pixels, or "" where neither is.
std::string TimingMarkTextAt(const TimingScene& scene, double x, double y, Language language);

}  // namespace zelmar
