/*
 * Renders an SVG centred in the widget and answers which block lies under a point. Painting and
 * hit testing both start from PictureRect, so the areas that react to the mouse match what is
 * drawn. Hovering and clicking both go through BlockAt, which looks up each block's id in the
 * loaded drawing.
 */
#include "window/datapath/datapath_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>

#include "window/common/qt_text.h"

namespace zelmar {

DatapathView::DatapathView(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    setObjectName(QStringLiteral("DatapathView"));
    setMouseTracking(true);
}

DatapathView::~DatapathView() = default;

// The blocks must come from the same drawing as the SVG, as their ids are looked up in it.
// Replacing them invalidates pointers returned earlier by BlockAt.
void DatapathView::Show(const QByteArray& svg, std::vector<DatapathBlock> blocks) {
    svg_ = svg;
    blocks_ = std::move(blocks);
    renderer_->load(svg_);
    update();
}

QSizeF DatapathView::PictureSize() const { return renderer_->viewBoxF().size(); }

// The picture as large as the widget allows, centred.
QRectF DatapathView::PictureRect() const {
    const QSizeF picture = renderer_->viewBoxF().size();
    if (picture.isEmpty()) return {};
    // A picture of 800 by 400 in a widget of 1000 by 600 becomes 1000 by 500, placed 50 pixels
    // down.
    const QSizeF fitted = picture.scaled(size(), Qt::KeepAspectRatio);
    return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

QRectF DatapathView::BoundsOf(const QString& id) const {
    const QRectF picture = PictureRect();
    const QRectF box = renderer_->viewBoxF();
    if (picture.isEmpty() || !renderer_->elementExists(id)) return {};
    // The renderer's bounds leave out the transforms of parent elements, so these are applied
    // first to get drawing coordinates.
    const QRectF bounds = renderer_->transformForElement(id).mapRect(renderer_->boundsOnElement(id));
    // One factor serves both axes because the proportions are kept. At 1.25, an element 100 units
    // from the view box's left edge lies 125 pixels from the picture's.
    const double scale = picture.width() / box.width();
    return {picture.left() + (bounds.left() - box.left()) * scale, picture.top() + (bounds.top() - box.top()) * scale,
            bounds.width() * scale, bounds.height() * scale};
}

const DatapathBlock* DatapathView::BlockAt(QPointF point) const {
    const DatapathBlock* found = nullptr;
    double smallest = 0;
    for (const DatapathBlock& block : blocks_) {
        const QRectF bounds = BoundsOf(QString::fromStdString(block.Id));
        // An id absent from the drawing has empty bounds, which contain no point, so its block is
        // never found.
        if (!bounds.contains(point)) continue;
        const double area = bounds.width() * bounds.height();
        // Blocks may overlap, and the smaller area wins; of two equal areas the earlier in the
        // list stays.
        if (found == nullptr || area < smallest) {
            found = &block;
            smallest = area;
        }
    }
    return found;
}

void DatapathView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, PictureRect());
}

bool DatapathView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const DatapathBlock* block = BlockAt(help->pos());
        if (block != nullptr && !block->Explain.empty()) {
            // The rectangle ties the tip to the block: it disappears once the pointer leaves those
            // bounds.
            QToolTip::showText(help->globalPos(), ToQString(block->Explain), this,
                               BoundsOf(QString::fromStdString(block->Id)).toAlignedRect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void DatapathView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const DatapathBlock* block = BlockAt(event->position())) {
            emit BlockClicked(QString::fromStdString(block->Id));
        }
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace zelmar
