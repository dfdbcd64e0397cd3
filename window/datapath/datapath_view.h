#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <vector>

#include "session/picture/datapath_svg.h"

class QSvgRenderer;

namespace zelmar {

// The picture of the bench, scaled to the widget with its proportions kept
// (window/datapath/datapath_scroll.h sizes the widget). Hovering a block shows the block's part of the cycle's
// explanation; a click on a block says which.
class DatapathView : public QWidget {
    Q_OBJECT

public:
    explicit DatapathView(QWidget* parent = nullptr);
    ~DatapathView() override;

    void Show(const QByteArray& svg, std::vector<DatapathBlock> blocks);
    const QByteArray& svg() const { return svg_; }
    // The block drawn at `point` (widget coordinates): the smallest one that
    // holds it, or none.
    const DatapathBlock* BlockAt(QPointF point) const;
    // Where the block's element lies in widget coordinates.
    QRectF BoundsOf(const QString& id) const;
    // The drawing's own size, in its units.
    QSizeF PictureSize() const;

signals:
    void BlockClicked(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF PictureRect() const;

    QSvgRenderer* renderer_;
    QByteArray svg_;
    std::vector<DatapathBlock> blocks_;
};

}  // namespace zelmar
