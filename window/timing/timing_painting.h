#pragma once

class QPainter;

namespace zelmar {

struct TimingScene;

// Paints the timing diagram as its SVG shows it, straight from the scene
// the SVG is written from: a step while F7 is held then costs no SVG read
// and no text drawn as outlines.
void PaintTimingScene(QPainter& painter, const TimingScene& scene);

}  // namespace zelmar
