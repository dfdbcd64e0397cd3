// The "Выполнение" menu: steps back and forth through the run's history,
// runs of many cycles, breakpoints and the history panel.
#include "window/running/run_part.h"

#include <QApplication>
#include <QCoreApplication>
#include <QAction>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "files/history_csv.h"
#include "files/posix_file.h"
#include "window/bench/window_layout.h"
#include "window/common/bench_frame.h"
#include "window/common/command_actions.h"
#include "window/common/document_dialogs.h"
#include "window/common/error_report.h"
#include "window/common/qt_text.h"
#include "window/common/side_dock.h"
#include "window/language/language.h"
#include "window/running/history_panel.h"

namespace zelmar {
namespace {

// A slice of a long run lasts about this long before the window answers
// again.
constexpr qint64 kSliceMilliseconds = 30;
// A batch is 65536 cycles, and the clock is read only after a whole batch. A slice therefore runs
// at least one batch and can go past its time by the length of the last one.
constexpr std::uint64_t kCyclesPerCheck = 1 << 16;

}  // namespace

// The window owns this object as its QObject parent. The frame's controls must exist by now,
// because CreateMenu hooks into the row labels and listing fields. The progress bar and stop
// button stay null until CreateProgress, which has to come before the first long run.
RunPart::RunPart(BenchFrame& frame) : QObject(&frame.Window()), frame_(frame), bench_(frame.Bench()) { CreateMenu(); }

void RunPart::CreateMenu() {
    QMainWindow& window = frame_.Window();
    QMenu* menu = window.menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuRun"));
    menu->setToolTipsVisible(true);
    frame_.SetTexts([menu] { menu->setTitle(QCoreApplication::translate("zelmar::TForm1", "&Выполнение")); });
    // The history's own commands after a line; Стоп is the status bar's.
    for (const BenchCommand& command : BenchCommands()) {
        // "stop" gets no menu item: the menu bar is disabled during a long run, the only time the
        // command has work to do.
        if (command.Place != CommandPlace::Run || command.Id == "stop") continue;
        if (command.Id == "history") {
            menu->addSeparator();
            // Checkable, so that the item can show whether the panel is open; HistoryClick and the
            // panel's Hidden signal keep the mark right.
            frame_.AddCommand(menu, command.Id, [this] { HistoryClick(); })->setCheckable(true);
        } else if (command.Id == "toggleBreakpoint") {
            frame_.AddCommand(menu, command.Id, [this] { ToggleBreakpointAtFocus(); });
        } else if (command.Id == "saveHistory") {
            frame_.AddCommand(menu, command.Id, [this] { SaveHistoryClick(); });
        } else {
            // The id is captured by itself, as the reference to command ends with this turn of the
            // loop while the callback lives on.
            frame_.AddCommand(menu, command.Id, [this, id = command.Id] { Give(id); });
        }
    }

    // The key works only during a long run: GoOnRunning enables the shortcut and FinishLongRun
    // disables it again.
    stopKey_ = new QShortcut(KeysOf(CommandOf("stop")).value(0), &window);
    stopKey_->setObjectName(QStringLiteral("StopKey"));
    stopKey_->setEnabled(false);
    connect(stopKey_, &QShortcut::activated, this, &RunPart::StopLongRun);

    const BenchControls& controls = frame_.Controls();
    for (int row = 0; row < kProgramRows; ++row) {
        controls.RowNumberLabels[static_cast<std::size_t>(row)]->installEventFilter(this);
        QLineEdit* listing = controls.ListingEdits[static_cast<std::size_t>(row)];
        listing->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is built anew at each request, so its check mark shows the breakpoint as it is
        // at that moment. The row is captured by value, since the loop is long over when the
        // request comes.
        connect(listing, &QLineEdit::customContextMenuRequested, this, [this, listing, row](const QPoint& at) {
            QMenu* context = listing->createStandardContextMenu();
            context->addSeparator();
            QAction* stop = context->addAction(QCoreApplication::translate("zelmar::TForm1", "&Точка останова"));
            stop->setObjectName(QStringLiteral("mnuBreakpoint"));
            stop->setCheckable(true);
            stop->setChecked(bench_.Session().IsBreakpoint(row));
            connect(stop, &QAction::triggered, this, [this, row] { ToggleBreakpoint(row); });
            // createStandardContextMenu leaves the menu to its caller, and popup returns while the
            // menu is still open. It therefore deletes itself when it closes.
            context->setAttribute(Qt::WA_DeleteOnClose);
            context->popup(listing->mapToGlobal(at));
        });
    }
}

// The position of the clicked label among the row labels is the program row. A left press on one
// is used up here; other buttons and other events go on to the base class.
bool RunPart::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto& labels = frame_.Controls().RowNumberLabels;
        const auto found = std::find(labels.begin(), labels.end(), watched);
        if (found != labels.end() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            ToggleBreakpoint(static_cast<int>(found - labels.begin()));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void RunPart::CreateProgress(QStatusBar* bar) {
    progress_ = new QProgressBar(bar);
    progress_->setObjectName(QStringLiteral("RunProgress"));
    // The bar counts in thousandths: ContinueLongRun multiplies the run's progress by 1000, so
    // 0.25 stands at 250.
    progress_->setRange(0, 1000);
    progress_->setMaximumWidth(120);
    progress_->hide();
    bar->addPermanentWidget(progress_);
    stopButton_ = new QPushButton(bar);
    stopButton_->setObjectName(QStringLiteral("StopButton"));
    stopButton_->hide();
    connect(stopButton_, &QPushButton::clicked, this, &RunPart::StopLongRun);
    bar->addPermanentWidget(stopButton_);
    frame_.SetTexts([this] {
        progress_->setAccessibleName(QCoreApplication::translate("zelmar::TForm1", "Ход выполнения"));
        const BenchCommand& stop = CommandOf("stop");
        stopButton_->setText(ItemText(stop));
        stopButton_->setToolTip(ItemHelp(stop));
    });
}

// Asks for the command's number first, if it needs one, then lets the bench carry the command out.
// If the bench is still running after that, the rest goes on in slices and the window is not
// redrawn yet; otherwise the outcome is shown at once.
void RunPart::Give(std::string_view id) {
    // Between two slices the window answers events, so a command could arrive in the middle of a
    // run; it is dropped.
    if (bench_.Running()) return;
    std::uint64_t argument = 0;
    if (const std::optional<ScreenBench::NumberQuestion> question = bench_.QuestionFor(id)) {
        const std::optional<qint64> number = frame_.Dialogs().AskNumber(
            ToQString(question->Title), ToQString(question->Prompt), static_cast<qint64>(question->Offered),
            static_cast<qint64>(question->Minimum), static_cast<qint64>(question->Maximum));
        // A cancelled question ends the command before the bench has been touched.
        if (!number) return;
        argument = static_cast<std::uint64_t>(*number);
    }
    frame_.RunCommand([&] {
        const std::optional<Outcome> outcome = bench_.Give(id, frame_.CurrentScreen(), argument);
        // No outcome means that the bench does not know the id, so the command table and the bench
        // disagree: an error in the program, not in the user's input.
        if (!outcome) throw std::logic_error("the bench carries out no command " + std::string(id));
        if (bench_.Running()) return GoOnRunning(*outcome);
        frame_.Show(*outcome);
    });
}

// The history panel's choice.
void RunPart::GoToCycle(std::uint64_t cycle) {
    frame_.RunCommand([this, cycle] { frame_.Show(bench_.GoToCycle(cycle)); });
}

// The row of the box the cursor is in: a field of the program or the row's
// decoded text.
void RunPart::ToggleBreakpointAtFocus() {
    const BenchControls& controls = frame_.Controls();
    const QWidget* focus = QApplication::focusWidget();
    const auto field = std::find(controls.ProgMemEdits.begin(), controls.ProgMemEdits.end(), focus);
    const auto listing = std::find(controls.ListingEdits.begin(), controls.ListingEdits.end(), focus);
    if (field != controls.ProgMemEdits.end()) {
        // The program's fields lie row after row in one array, so whole division gives the row:
        // the fields from 0 to kFieldsPerRow - 1 belong to row 0, the next one to row 1.
        ToggleBreakpoint(static_cast<int>(field - controls.ProgMemEdits.begin()) / kFieldsPerRow);
    } else if (listing != controls.ListingEdits.end()) {
        ToggleBreakpoint(static_cast<int>(listing - controls.ListingEdits.begin()));
    } else {
        frame_.ShowStatusNote(
            QCoreApplication::translate("zelmar::TForm1", "Точка останова ставится на строку, где курсор"));
    }
}

// The row number, the menu command and the listing's context menu all end here, so the marks are
// redrawn in one place.
void RunPart::ToggleBreakpoint(int row) {
    bench_.ToggleBreakpoint(row);
    frame_.ShowBreakpoints();
}

// A short run ends at once; a longer one goes on in slices, with its
// progress and a way to stop it, and the window is drawn again only at the
// end.
void RunPart::GoOnRunning(const Outcome& started) {
    // Other commands are shut off while the run is unfinished, since the event loop runs between
    // the slices. FinishLongRun undoes each of these steps; a control added here must be put back
    // there too.
    frame_.Window().menuBar()->setEnabled(false);
    frame_.EnableRunCommands(false);
    progress_->setValue(0);
    progress_->show();
    stopButton_->show();
    stopKey_->setEnabled(true);
    frame_.ShowStatusNote(ToQString(started.Note));
    // A zero timer returns to the event loop first, so the first slice starts after the command
    // that began the run has ended.
    QTimer::singleShot(0, this, &RunPart::ContinueLongRun);
}

void RunPart::ContinueLongRun() {
    // A slice may already be queued when StopLongRun ends the run; without this check it would go
    // on with a run that is over.
    if (!bench_.Running()) return;
    QElapsedTimer clock;
    clock.start();
    do {
        const Outcome outcome = bench_.ContinueRun(kCyclesPerCheck);
        // The outcome of a batch counts only if the run ended in it; the outcomes of earlier
        // batches are dropped.
        if (!bench_.Running()) return FinishLongRun(outcome);
    } while (clock.elapsed() < kSliceMilliseconds);
    progress_->setValue(static_cast<int>(bench_.RunProgress() * 1000));
    // Queuing the next slice instead of looping lets clicks, keys and repaints in between, the
    // stop button's among them.
    QTimer::singleShot(0, this, &RunPart::ContinueLongRun);
}

// Runs between slices, as both work on the window's thread. A press that comes after the run has
// ended does nothing.
void RunPart::StopLongRun() {
    if (bench_.Running()) FinishLongRun(bench_.StopRun());
}

// Both a run that ends by itself and a stopped one come through here, so the commands are enabled
// again in either case.
void RunPart::FinishLongRun(const Outcome& outcome) {
    frame_.Window().menuBar()->setEnabled(true);
    frame_.EnableRunCommands(true);
    progress_->hide();
    stopButton_->hide();
    stopKey_->setEnabled(false);
    frame_.Show(outcome);
}

void RunPart::HistoryClick() {
    QAction* action = frame_.Window().findChild<QAction*>(QStringLiteral("mnuHistory"));
    // The panel is made at its first showing; until then history_ is null and FollowRun has
    // nothing to do.
    if (history_ == nullptr) {
        history_ = new HistoryPanel(bench_.Run(), &frame_.Window());
        // Queued: going to a cycle refills the table whose selection just
        // changed, which must not happen inside its own signal.
        connect(history_, &HistoryPanel::CycleChosen, this, &RunPart::GoToCycle, Qt::QueuedConnection);
        connect(history_, &HistoryPanel::Hidden, this, [action] { action->setChecked(false); });
        DockAtSide(frame_.Window(), history_);
    }
    // The panel is asked, not the action: a checkable action has already flipped its mark when it
    // reports the click.
    const bool show = !history_->isVisible();
    action->setChecked(show);
    if (show) {
        ShowDocked(history_);
        history_->Follow();
    } else {
        // The parent that holds the docked panel is hidden, not the panel alone.
        history_->parentWidget()->hide();
    }
}

void RunPart::FollowRun() {
    if (history_ != nullptr) history_->Follow();
}

void RunPart::SaveHistoryClick() {
    frame_.RunCommand([this] {
        const std::optional<QString> name = frame_.Dialogs().Choose(FileRole::HistoryToSave);
        if (!name) return;
        // The whole text is formed in memory before the file is touched, so an error while forming
        // it leaves an existing file as it was.
        const std::string csv = FormatHistoryCsv(bench_.Run(), {',', CurrentLanguage()});
        OnFile(*name, [&](const std::string& path) { ReplaceFileAtomically(path, csv); });
        // The count is the furthest cycle reached, which can be more than the current one after
        // stepping back.
        frame_.ShowStatusNote(QCoreApplication::translate("zelmar::TForm1", "История (%1 циклов) записана в %2")
                                  .arg(bench_.Run().Furthest())
                                  .arg(*name));
    });
}

}  // namespace zelmar
