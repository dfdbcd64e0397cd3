#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <vector>

class QTableWidget;
class QWidget;

namespace zelmar {

// The sizes the window is offered in, for projectors and small screens.
inline constexpr std::array<int, 4> kZoomSteps{100, 125, 150, 200};
inline constexpr int kNormalZoom = 100;

int ZoomedIn(int percent);   // the next step up, or the largest
int ZoomedOut(int percent);  // the next step down, or the smallest
int NearestZoomStep(int percent);

// The window's zoom a panel's widget is drawn at: the zoom reaches a panel
// as its font, larger than the bench's own by as much.
int ZoomShownBy(const QWidget& widget);

// Scales the client area: every control's place and size, every font set
// on a control, the reference tables' rows and columns. Places are taken
// from the area as built, at 100 %; a caption never gets narrower than its
// text needs.
class ClientZoom {
public:
    explicit ClientZoom(QWidget* client);
    void Apply(int percent);
    int Percent() const { return percent_; }

private:
    struct Control {
        QWidget* Widget;
        QRect Place;
    };
    struct Grid {
        QTableWidget* Table;
        std::vector<int> ColumnWidths;
        int RowHeight;
    };

    QWidget* client_;
    QSize size_;
    std::vector<Control> controls_;
    std::vector<Grid> grids_;
    int percent_ = kNormalZoom;
};

}  // namespace zelmar
