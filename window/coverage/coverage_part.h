#pragma once

#include <QObject>
#include <array>

#include "core/bench_state.h"
#include "session/coverage/run_coverage.h"

class QAction;
class QLabel;

namespace zelmar {

class BenchFrame;

// "Вид → Покрытие": in each row of the listing, at its right end, how many
// cycles of the run up to the current one ran the row and a mark of how it
// was covered (session/coverage/coverage_report.h), its words in the
// tooltip; hidden at start, following every command that moves the run.
class CoveragePart : public QObject {
    Q_OBJECT

public:
    explicit CoveragePart(BenchFrame& frame);

    void CoverageClick();
    void FollowRun();

    bool Shown() const { return shown_; }
    const std::array<QLabel*, kProgramRows>& Marks() const { return marks_; }

private:
    BenchFrame& frame_;
    QAction* showAction_ = nullptr;
    std::array<QLabel*, kProgramRows> marks_{};
    CoverageTracker tracker_;
    bool shown_ = false;
};

}  // namespace zelmar
