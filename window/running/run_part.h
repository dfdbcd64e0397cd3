#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

#include "core/long_run.h"

class QMenu;
class QProgressBar;
class QPushButton;
class QShortcut;
class QStatusBar;

namespace zelmar {

class HistoryPanel;
class RunSession;
class TForm1;

// The "Выполнение" menu: steps back and forth through the run's history,
// runs of many cycles with their progress and a way to stop them,
// breakpoints on the row numbers, and the history panel. It works on the
// window's one run; the window shows where the run is after each command.
class RunPart : public QObject {
    Q_OBJECT

public:
    // Runs longer than this go in slices between which the window answers.
    static constexpr std::uint64_t kCyclesAtOnce = 5'000;

    RunPart(TForm1& form, RunSession& session);

    void StepBackClick();
    void RunStepsClick();
    void RunToRowClick();
    void RunUntilStopClick();
    void ToStartClick();
    void GoToCycleClick();
    void RestartClick();  // "Начать заново"
    void GoToCycle(std::uint64_t cycle);
    void HistoryClick();  // shows or hides the history panel
    void SaveHistoryClick();
    void ToggleBreakpoint(int row);
    // Ends a long run where it is; its cycles stay in the history.
    void StopLongRun();

    HistoryPanel* historyPanel() const { return history_; }
    // The history panel shows the run as it is now.
    void FollowRun();

    // The progress of a long run and its stop button, in the status bar.
    void CreateProgress(QStatusBar* bar);

private:
    void CreateMenu();
    void StartLongRun(const StopRule& rule);
    void ContinueLongRun();
    void FinishLongRun(const StopResult& result);

    TForm1& form_;
    RunSession& session_;
    qint64 stepsAsked_ = 100;
    qint64 rowAsked_ = 0;
    QProgressBar* progress_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QShortcut* stopKey_ = nullptr;
    HistoryPanel* history_ = nullptr;
};

}  // namespace zelmar
