/*
 * Lays a label over the right end of each listing row and fills it with a count and a symbol for
 * how the run covered that row. The menu command flips the marks on or off, and FollowRun refills
 * them from the tracker's answer for the bench's current run. Both paths agree on one flag: while
 * it is false, FollowRun returns before the tracker is asked, so showing the marks has to end with
 * a refill.
 */
#include "window/coverage/coverage_part.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

#include "session/bench/screen_bench.h"
#include "session/coverage/coverage_report.h"
#include "window/bench/window_layout.h"
#include "window/common/bench_frame.h"
#include "window/common/qt_text.h"
#include "window/language/language.h"

namespace zelmar {
namespace {

// The colours of the marks, as the page has them, lighter on a dark
// palette's base.
QString MarkStyle(RowCover cover, bool dark) {
    switch (cover) {
        case RowCover::NotRun: return dark ? QStringLiteral("color: #ff8a7a;") : QStringLiteral("color: #c0392b;");
        case RowCover::OneWay: return dark ? QStringLiteral("color: #f5b041;") : QStringLiteral("color: #9a6400;");
        default: return dark ? QStringLiteral("color: #58d68d;") : QStringLiteral("color: #1e8449;");
    }
}

}  // namespace

CoveragePart::CoveragePart(BenchFrame& frame) : QObject(&frame.Window()), frame_(frame) {
    const BenchControls& controls = frame_.Controls();
    for (int row = 0; row < kProgramRows; ++row) {
        QLineEdit* listing = controls.ListingEdits[static_cast<std::size_t>(row)];
        // As a child of its edit box, the label is placed in that box's coordinates and is deleted
        // with it; marks_ only borrows the pointer.
        auto* mark = new QLabel(listing);
        mark->setObjectName(QStringLiteral("CoverageMark%1").arg(row));
        mark->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mark->hide();
        marks_[static_cast<std::size_t>(row)] = mark;
    }
    QMenu* menu = frame_.Window().findChild<QMenu*>(QStringLiteral("mnuView"));
    showAction_ = frame_.AddCommand(menu, "coverage", [this] { CoverageClick(); });
    showAction_->setCheckable(true);
    // Hints are worded in the current language, so the text callback refills the marks instead of
    // setting captions.
    frame_.SetTexts([this] { FollowRun(); });
}

void CoveragePart::CoverageClick() {
    shown_ = !shown_;
    showAction_->setChecked(shown_);
    const BenchControls& controls = frame_.Controls();
    for (int row = 0; row < kProgramRows; ++row) {
        QLabel* mark = marks_[static_cast<std::size_t>(row)];
        QLineEdit* listing = controls.ListingEdits[static_cast<std::size_t>(row)];
        mark->setVisible(shown_);
        // FollowRun does nothing once the marks are hidden, so the margin it reserved has to be
        // removed here.
        if (!shown_) listing->setTextMargins(0, 0, 0, 0);
    }
    FollowRun();
}

void CoveragePart::FollowRun() {
    if (!shown_) return;
    const ScreenBench& bench = frame_.Bench();
    const auto marks = CoverageMarks(tracker_.Follow(bench.Run()), bench.Run().Start().Program, CurrentLanguage());
    const BenchControls& controls = frame_.Controls();
    for (int row = 0; row < kProgramRows; ++row) {
        const CoverageMark& shown = marks[static_cast<std::size_t>(row)];
        QLabel* mark = marks_[static_cast<std::size_t>(row)];
        QLineEdit* listing = controls.ListingEdits[static_cast<std::size_t>(row)];
        mark->setText(ToQString(shown.Count + " " + shown.Symbol));
        mark->setToolTip(ToQString(shown.Hint));
        mark->setAccessibleName(ToQString(shown.Hint));
        // Darkness is judged by the row's own base colour: white has lightness 255 and gets the
        // darker inks, black has 0 and gets the lighter ones.
        mark->setStyleSheet(MarkStyle(shown.Cover, listing->palette().color(QPalette::Base).lightness() < 128));
        mark->adjustSize();
        const int width = mark->sizeHint().width() + 4;
        // With a size hint of 40 the width is 44; in a row 200 wide the label starts at 154 and
        // ends 2 pixels short of the edge.
        mark->setGeometry(listing->width() - width - 2, 0, width, listing->height());
        listing->setTextMargins(0, 0, width, 0);
    }
}

}  // namespace zelmar
