#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

class QPainter;

namespace zelmar {

struct TimingLabel;
struct TimingScene;

// The diagram's texts in its font, each laid out once and kept for the
// paints after: the values and the cycle numbers come back step after step.
class TimingTexts {
public:
    TimingTexts();
    // The painter's scale at the paints to come: the window's zoom.
    void SetScale(qreal scale);
    void Draw(QPainter& painter, const TimingLabel& label);

private:
    qreal scale_ = 1;
    QFont fonts_[2];  // regular, bold
    qreal ascents_[2];
    QHash<QString, QStaticText> laidOut_[2];
};

// Paints the timing diagram as its SVG shows it, straight from the scene
// the SVG is written from: a step while F7 is held then costs no SVG read
// and no text drawn as outlines.
void PaintTimingScene(QPainter& painter, const TimingScene& scene, TimingTexts& texts);

}  // namespace zelmar
