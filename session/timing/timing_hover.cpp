/*
 * Gives the words for stop flags and the loop's bracket and finds which of them a point falls on,
 * by testing it against a box around the points the scene already holds.
 */
#include "session/timing/timing_hover.h"

#include <algorithm>

namespace zelmar {
namespace {

// Around the points of a mark, with a pixel or two to spare.
template <std::size_t Count>
bool Near(const TimingPoint (&points)[Count], double x, double y) {
    int left = points[0].X, right = left, top = points[0].Y, bottom = top;
    for (const TimingPoint& point : points) {
        left = std::min(left, point.X);
        right = std::max(right, point.X);
        top = std::min(top, point.Y);
        bottom = std::max(bottom, point.Y);
    }
    // A flag with corners (95, 22), (105, 22) and (100, 29) answers from 94 to 106 across and from
    // 20 to 31 down.
    return x >= left - 1 && x <= right + 1 && y >= top - 2 && y <= bottom + 2;
}

}  // namespace

std::string TimingStopText(std::uint64_t cycle, unsigned row, Language language) {
    return Fill(Say(language, translate("Timing", "После цикла %1 следующая строка %2 — точка останова")),
                {Number(cycle), Number(row)});
}

std::string TimingLoopText(const TimingLoop& loop, Language language) {
    return Fill(Say(language, translate("Timing", "Цикл программы: состояние после цикла %1 повторяет цикл %2")),
                {Number(loop.End), Number(loop.Start)});
}

std::string TimingMarkTextAt(const TimingScene& scene, double x, double y, Language language) {
    // Flags are tried before the bracket, so a flag wins where the two boxes meet.
    for (const TimingStop& stop : scene.Stops) {
        if (Near(stop.Flag, x, y)) return TimingStopText(stop.Cycle, stop.Row, language);
    }
    if (scene.Loop && Near(scene.Loop->Bracket, x, y)) return TimingLoopText(scene.Loop->Loop, language);
    return {};
}

}  // namespace zelmar
