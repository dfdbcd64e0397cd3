/*
 * Paints a timing scene into a cached pixmap and copies that to the widget on later repaints. Show
 * and SetScale mark the pixmap stale, and the next paintEvent draws it again. Scene lengths are in
 * the drawing's own pixels: they are multiplied by scale_ on the way to the widget, and mouse
 * positions are divided by it on the way back.
 */
#include "window/timing/timing_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

namespace zelmar {

TimingView::TimingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TimingView"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(kTimingNameWidth + 64);
}

TimingView::~TimingView() = default;

void TimingView::Show(const QByteArray& svg, TimingScene scene) {
    svg_ = svg;
    scene_ = std::move(scene);
    setFixedHeight(Scaled(scene_.Layout.Height));
    stale_ = true;
    update();
}

int TimingView::Scaled(int length) const { return static_cast<int>(std::lround(length * scale_)); }

QSize TimingView::sizeHint() const { return {Scaled(800), std::max(Scaled(scene_.Layout.Height), Scaled(120))}; }

void TimingView::SetScale(qreal scale) {
    if (scale == scale_) return;
    scale_ = scale;
    texts_.SetScale(scale);
    setMinimumWidth(Scaled(kTimingNameWidth + 64));
    setFixedHeight(Scaled(scene_.Layout.Height));
    stale_ = true;
    update();
}

// Rounded down, so that the drawing's width scaled up again does not pass the widget's edge: 500
// at scale 1.5 gives 333.
int TimingView::DrawingWidth() const { return static_cast<int>(width() / scale_); }

void TimingView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // The pixmap holds device pixels, so a move to a screen with another ratio needs a new one:
    // 400 by 100 at ratio 2 takes 800 by 200.
    if (stale_ || picture_.devicePixelRatio() != ratio) {
        const QSize size(Scaled(scene_.Layout.Width), Scaled(scene_.Layout.Height));
        picture_ = QPixmap(size * ratio);
        picture_.setDevicePixelRatio(ratio);
        if (scene_.Colours == nullptr || size.isEmpty()) {
            picture_.fill(Qt::transparent);
        } else {
            QPainter painter(&picture_);
            painter.scale(scale_, scale_);
            PaintTimingScene(painter, scene_, texts_);
        }
        stale_ = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

bool TimingView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = hoverText_ ? hoverText_(QPointF(help->pos()) / scale_) : QString();
        // An ignored tooltip event is offered by Qt to the parent widget.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void TimingView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<std::uint64_t> cycle = TimingCycleAt(scene_.Layout, event->position().x() / scale_)) {
            emit CycleClicked(*cycle);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void TimingView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Height changes are told too, and setFixedHeight in Show can cause one, so a slot that calls
    // Show may be entered again.
    emit WidthChanged();
}

}  // namespace zelmar
