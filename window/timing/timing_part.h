#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "session/report/lab_report.h"
#include "session/timing/timing_diagram.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QLabel;
class QListWidget;
class QScrollBar;

namespace zelmar {

class BenchFrame;
class TimingView;

// "Вид → Временная диаграмма": a panel with the chosen signals over the
// cycles of the history (session/timing/timing_diagram.h), hidden at start,
// redrawn after every command that moves the run while it shows, keeping
// the current cycle in view. The scroll bar reaches every cycle the history
// holds, the zoom buttons widen or narrow the cycles, a click on a cycle
// goes to it. The signals, the base and the zoom are remembered; the span
// shown goes into the lab report when the person asks for it.
class TimingPart : public QObject {
    Q_OBJECT

public:
    explicit TimingPart(BenchFrame& frame);

    // Shows or hides the panel.
    void TimingClick();
    void FollowRun();
    // Draws the stops again after a breakpoint changed, the span left where
    // it is.
    void ShowBreakpoints();

    QDockWidget* dock() const { return dock_; }
    TimingView* view() const { return view_; }
    // The SVG as the panel draws it now.
    std::string CurrentSvg() const;
    // The diagram the lab report includes, if the person chose it.
    std::optional<ReportTiming> ForReport() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TimingOptions Options() const;
    void Redraw();
    void ChooseSignals();
    void Zoom(int cellWidth);
    void Remember() const;
    QString HoverText(QPointF point) const;

    BenchFrame& frame_;
    QAction* showAction_ = nullptr;
    QDockWidget* dock_ = nullptr;
    TimingView* view_ = nullptr;
    QListWidget* signals_ = nullptr;
    QComboBox* base_ = nullptr;
    QCheckBox* inReport_ = nullptr;
    QLabel* span_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    std::vector<int> chosen_;
    std::uint64_t first_ = 0;
    int cellWidth_ = kTimingDefaultCellWidth;
    bool shownBefore_ = false;
    std::string buffer_;
};

}  // namespace zelmar
