#pragma once

#include <QObject>
#include <string>

#include "session/picture/datapath_svg.h"

class QAction;
class QCheckBox;
class QDockWidget;
class QLineEdit;

namespace zelmar {

class DatapathScroll;
class DatapathView;
class BenchFrame;

// "Вид → Схема": a panel with the picture of the bench at the current cycle
// (session/picture/datapath_svg.h), hidden at start, redrawn after every command
// that moves the run while it shows; simple or detailed, light or dark with
// the window's palette, in the interface's language; at its own size times
// the window's zoom, or as wide as the panel. A click on a register
// or a field puts the cursor in its box; "Сохранить схему…" writes the SVG.
class DatapathPart : public QObject {
    Q_OBJECT

public:
    explicit DatapathPart(BenchFrame& frame);

    // Shows or hides the panel.
    void DatapathClick();
    void SaveDatapathClick();
    // The picture of the run as it is now, if the panel shows.
    void FollowRun();

    QDockWidget* dock() const { return dock_; }
    DatapathView* view() const { return view_; }
    DatapathScroll* scroll() const { return scroll_; }
    // The SVG of the run as it is now, as the panel draws it.
    std::string CurrentSvg() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Redraw();
    void FocusBox(const QString& id);
    // The look the panel draws in: its level, the palette's, the language.
    DatapathOptions Options() const;

    BenchFrame& frame_;
    QAction* showAction_ = nullptr;
    QDockWidget* dock_ = nullptr;
    DatapathScroll* scroll_ = nullptr;
    DatapathView* view_ = nullptr;
    QCheckBox* detailed_ = nullptr;
    QCheckBox* fitToWidth_ = nullptr;
    bool shownBefore_ = false;
};

}  // namespace zelmar
