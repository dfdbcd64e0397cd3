#pragma once

// The timing scene as a flat list of drawing operations, for a face whose
// painter sits across a boundary that numbers cross cheaply and calls
// dearly (the page's canvas): every number in one array, every text in one
// string, in the order the scene is painted. The face replays the
// primitives and knows nothing of the diagram.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/timing/timing_scene.h"

namespace zelmar {

// An operation's code and the numbers after it in TimingDrawing::Numbers.
// A colour is an index in TimingDrawing::Colours.
enum class TimingOperation : std::int32_t {
    Rect = 1,     // colour, x, y, width, height: a filled rectangle
    Stroke = 2,   // colour, width, dash, gap (both 0 when solid), paths; each path: closed, points, x y a point
    Polygon = 3,  // colour, points, x y a point: a filled shape
    Text = 4,     // colour, bold, centred, x, y: the next of the texts, its baseline at y (its middle at x if centred)
};

struct TimingDrawing {
    std::vector<std::int32_t> Numbers;
    std::string Texts;                      // each text operation's text and a line feed
    std::vector<std::string_view> Colours;  // "#rrggbb", in the order they were first used
};

// The drawing of `scene`, written into `out` (emptied first), so that a
// face drawing every step reuses its buffers.
void WriteTimingDrawing(TimingDrawing& out, const TimingScene& scene);

// The scene's font as CSS names it: "11px "DejaVu Sans", sans-serif".
std::string TimingFontCss(bool bold);

}  // namespace zelmar
