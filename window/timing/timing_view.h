#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "session/timing/timing_scene.h"
#include "window/timing/timing_painting.h"

namespace zelmar {

// The timing diagram at its own size: as wide as the panel, as the
// diagram's columns are chosen to fill it, and as tall as its signals.
// Hovering a cell says its value; a click on a cycle says which.
class TimingView : public QWidget {
    Q_OBJECT

public:
    explicit TimingView(QWidget* parent = nullptr);
    ~TimingView() override;

    // The hover text of a point of the drawing, in the drawing's pixels.
    using HoverText = std::function<QString(QPointF)>;
    void SetHoverText(HoverText text) { hoverText_ = std::move(text); }

    // The scene as painted, and the SVG written from it.
    void Show(const QByteArray& svg, TimingScene scene);
    const QByteArray& svg() const { return svg_; }
    const TimingLayout& layout() const { return scene_.Layout; }
    const TimingScene& scene() const { return scene_; }
    QSize sizeHint() const override;
    // The window's zoom: the drawing is painted this many times its own
    // size, and points and widths are told in the drawing's own pixels.
    void SetScale(qreal scale);
    int DrawingWidth() const;

signals:
    void CycleClicked(quint64 cycle);
    void WidthChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Scaled(int length) const;

    QByteArray svg_;
    TimingScene scene_;
    // The scene painted once into the widget's pixels, so that a repaint
    // that changes nothing copies it; painted again after the next Show.
    QPixmap picture_;
    bool stale_ = true;
    qreal scale_ = 1;
    TimingTexts texts_;
    HoverText hoverText_;
};

}  // namespace zelmar
