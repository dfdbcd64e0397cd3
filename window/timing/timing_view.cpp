#include "window/timing/timing_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>

namespace zelmar {

TimingView::TimingView(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    setObjectName(QStringLiteral("TimingView"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(kTimingNameWidth + 64);
}

TimingView::~TimingView() = default;

// Drawn once into a picture of the widget's pixels, so that a repaint of
// the window while F7 is held copies it rather than drawing it again.
void TimingView::Show(const QByteArray& svg, TimingLayout layout) {
    svg_ = svg;
    layout_ = std::move(layout);
    renderer_->load(svg_);
    setFixedHeight(layout_.Height);
    const QSizeF drawn = renderer_->viewBoxF().size();
    const qreal ratio = devicePixelRatioF();
    picture_ = QPixmap((drawn * ratio).toSize());
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    if (!drawn.isEmpty()) {
        QPainter painter(&picture_);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer_->render(&painter, QRectF(QPointF(0, 0), drawn));
    }
    update();
}

QSize TimingView::sizeHint() const { return {800, std::max(layout_.Height, 120)}; }

void TimingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

bool TimingView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = hoverText_ ? hoverText_(help->pos()) : QString();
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
        if (const std::optional<std::uint64_t> cycle = TimingCycleAt(layout_, event->position().x())) {
            emit CycleClicked(*cycle);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void TimingView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit WidthChanged();
}

}  // namespace zelmar
