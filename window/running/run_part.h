#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <string_view>

#include "session/bench/screen_bench.h"

class QMenu;
class QProgressBar;
class QPushButton;
class QShortcut;
class QStatusBar;

namespace zelmar {

class BenchFrame;
class HistoryPanel;

// The "Выполнение" menu: steps back and forth through the run's history,
// runs of many cycles with their progress and a way to stop them,
// breakpoints on the row numbers, and the history panel. It works on the
// window's one run; the window shows where the run is after each command.
class RunPart : public QObject {
    Q_OBJECT

public:
    // Runs longer than this go in slices between which the window answers.
    static constexpr std::uint64_t kCyclesAtOnce = ScreenBench::kCyclesAtOnce;

    explicit RunPart(BenchFrame& frame);

    // A run command of the command table, which the bench carries out with
    // the screen and the number it asks for first, if any.
    void Give(std::string_view id);
    void GoToCycle(std::uint64_t cycle);
    void HistoryClick();  // shows or hides the history panel
    void SaveHistoryClick();
    void ToggleBreakpoint(int row);
    // On the program row the cursor is in.
    void ToggleBreakpointAtFocus();
    // Ends a long run where it is; its cycles stay in the history.
    void StopLongRun();

    HistoryPanel* historyPanel() const { return history_; }
    // The history panel shows the run as it is now.
    void FollowRun();

    // The progress of a long run and its stop button, in the status bar.
    void CreateProgress(QStatusBar* bar);

protected:
    // A click on a row number marks or unmarks the row as a stop.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenu();
    // A run that did not end at once goes on in slices, with its progress.
    void GoOnRunning(const Outcome& started);
    void ContinueLongRun();
    void FinishLongRun(const Outcome& outcome);

    BenchFrame& frame_;
    ScreenBench& bench_;
    QProgressBar* progress_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QShortcut* stopKey_ = nullptr;
    HistoryPanel* history_ = nullptr;
};

}  // namespace zelmar
