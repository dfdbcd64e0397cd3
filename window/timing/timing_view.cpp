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

void TimingView::Show(const QByteArray& svg, TimingLayout layout) {
    svg_ = svg;
    layout_ = std::move(layout);
    renderer_->load(svg_);
    setFixedHeight(layout_.Height);
    update();
}

QSize TimingView::sizeHint() const { return {800, std::max(layout_.Height, 120)}; }

void TimingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF drawn = renderer_->viewBoxF().size();
    if (!drawn.isEmpty()) renderer_->render(&painter, QRectF(QPointF(0, 0), drawn));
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
