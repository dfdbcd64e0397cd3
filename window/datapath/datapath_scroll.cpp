/*
 * Chooses the scale of the picture and gives the view a fixed size to match, leaving the scrolling
 * to QScrollArea. The scale is either the viewport's width over the picture's, or the window's
 * zoom times the wheel's own. Every change of mode, zoom or drawing has to end in Relayout to take
 * effect.
 */
#include "window/datapath/datapath_scroll.h"

#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "window/datapath/datapath_view.h"

namespace zelmar {
namespace {

constexpr double kWheelStep = 1.25;
constexpr double kSmallest = 0.25;
constexpr double kLargest = 4.0;

}  // namespace

DatapathScroll::DatapathScroll(QWidget* parent) : QScrollArea(parent), view_(new DatapathView) {
    setObjectName(QStringLiteral("DatapathScroll"));
    // The view's size is set by Relayout; a resizable widget would be stretched by the scroll area
    // instead.
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    setWidget(view_);
    setMinimumSize(320, 180);
    Relayout();
}

void DatapathScroll::SetWindowZoom(int percent) {
    windowZoom_ = percent;
    Relayout();
}

// Fitted, the picture scrolls only up and down; the bar for it stays, so
// that its coming and going never changes the width it fits.
void DatapathScroll::SetFitToWidth(bool fit) {
    fitToWidth_ = fit;
    setHorizontalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    Relayout();
}

double DatapathScroll::Scale() const {
    const QSizeF picture = view_->PictureSize();
    // A picture 1200 wide in a viewport of 600 gives 0.5. The empty check avoids dividing by zero
    // before anything is loaded.
    if (fitToWidth_ && !picture.isEmpty()) return std::max(0.05, viewport()->width() / picture.width());
    return windowZoom_ / 100.0 * ownZoom_;
}

void DatapathScroll::ZoomBy(int steps) {
    if (fitToWidth_) {
        // From the size it shows at, so that the step is one step.
        ownZoom_ = Scale() / (windowZoom_ / 100.0);
        SetFitToWidth(false);
        emit FitToWidthLeft();
    }
    // Leaving a fitted scale of 0.9 at 150% zoom makes ownZoom_ 0.6; one step up gives 0.75, shown
    // at 1.125.
    ownZoom_ = std::clamp(ownZoom_ * std::pow(kWheelStep, steps), kSmallest, kLargest);
    Relayout();
}

void DatapathScroll::Relayout() {
    const QSizeF picture = view_->PictureSize();
    const double scale = Scale();
    view_->setFixedSize(std::max(1, static_cast<int>(std::lround(picture.width() * scale))),
                        std::max(1, static_cast<int>(std::lround(picture.height() * scale))));
}

void DatapathScroll::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = event->angleDelta().y() / 120;
        // A wheel notch is 120, so a delta of 240 makes two steps.
        if (steps != 0) ZoomBy(steps);
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

void DatapathScroll::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (fitToWidth_) Relayout();
}

}  // namespace zelmar
