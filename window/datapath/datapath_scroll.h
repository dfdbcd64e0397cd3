#pragma once

#include <QScrollArea>

namespace zelmar {

class DatapathView;

// The picture at its own size times the window's zoom, scrolled where the
// panel is smaller; Ctrl with the wheel makes it larger or smaller, and
// "fit to width" makes it as wide as the panel instead.
class DatapathScroll : public QScrollArea {
    Q_OBJECT

public:
    explicit DatapathScroll(QWidget* parent = nullptr);

    DatapathView* view() const { return view_; }
    // The window's zoom in percent, which the picture's own size follows.
    void SetWindowZoom(int percent);
    void SetFitToWidth(bool fit);
    bool fitToWidth() const { return fitToWidth_; }
    // One step of the wheel with Ctrl: up makes the picture larger.
    void ZoomBy(int steps);
    // Pixels of the panel per unit of the drawing.
    double Scale() const;
    // The picture's size again, after a new drawing or a change of scale.
    void Relayout();

signals:
    // Ctrl with the wheel left "fit to width".
    void FitToWidthLeft();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DatapathView* view_;
    int windowZoom_ = 100;
    double ownZoom_ = 1.0;  // the wheel's, on top of the window's
    bool fitToWidth_ = false;
};

}  // namespace zelmar
