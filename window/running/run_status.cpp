// Where the student is in the run: the status bar, the boxes the last cycle
// changed, the boxes typed since the last load, and the rows marked as stops.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <algorithm>
#include <array>
#include <iterator>

#include "core/registers.h"
#include "session/run_words.h"
#include "window/bench/accessibility.h"
#include "window/language/language.h"
#include "window/bench/box_marks.h"
#include "window/datapath/datapath_part.h"
#include "window/main/main_window.h"
#include "window/main/qt_text.h"
#include "window/main/settings.h"
#include "window/running/run_part.h"

namespace zelmar {
namespace {

// Changing this key would show the hint once more to everyone who has already seen it.
const QString kHintShownKey = QStringLiteral("window/firstStartHintShown");

// A function and not a constant, so that the text is translated when it is asked for.
// EndFirstStartHint compares the shown note with it.
QString FirstStartHint() { return TForm1::tr("Наберите поля строк, затем F7 — выполнить строку; F1 — справка"); }

}  // namespace

// Permanent widgets stand in the order they are added: the typed note, the progress with its stop
// button, then the cycle. running_ must exist before this is called.
void TForm1::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    explanationLabel_ = new QLabel(bar);
    explanationLabel_->setObjectName(QStringLiteral("ExplanationLabel"));
    explanationLabel_->setMinimumWidth(1);
    // The label's text does not count towards its width, so a long explanation cannot widen the
    // window; ElideExplanation cuts it to the room it gets.
    explanationLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(explanationLabel_, 1);
    explanationLabel_->installEventFilter(this);
    typedNote_ = new QLabel(bar);
    typedNote_->setObjectName(QStringLiteral("TypedNote"));
    typedNote_->hide();
    bar->addPermanentWidget(typedNote_);
    running_->CreateProgress(bar);
    cycleLabel_ = new QLabel(bar);
    cycleLabel_->setObjectName(QStringLiteral("CycleLabel"));
    bar->addPermanentWidget(cycleLabel_);
    SetTexts([this] {
        explanationLabel_->setAccessibleName(tr("Пояснение цикла"));
        cycleLabel_->setAccessibleName(tr("Номер цикла"));
        typedNote_->setText(tr("Поля изменены: F5 загрузит их"));
        typedNote_->setToolTip(
            tr("Значения, набранные после загрузки (курсивом), попадут в стенд по F5 "
               "(«Загрузить комады»)"));
        // An empty cycle label means that no status has been shown yet. Otherwise the caption and
        // the explanation are formed again, as both depend on the language.
        if (!cycleLabel_->text().isEmpty()) UpdateStatus();
        marks_->ShowRowNumbers();
    });
}

// Brings everything that shows the run's position up to date after a command. The history panel
// and the datapath may not exist yet; FollowRun and the check here allow for that.
void TForm1::ShowRunStatus() {
    marks_->MarkChanged(session_.Run().LastCycle());
    UpdateStatus();
    running_->FollowRun();
    if (datapath_) datapath_->FollowRun();
}

void TForm1::MarkTypedBox(QLineEdit* box, bool typed) {
    marks_->MarkTyped(box, typed);
    // The note depends on all boxes, not on this one: with two typed boxes, unmarking one leaves
    // it showing.
    typedNote_->setVisible(marks_->AnyTyped());
}

void TForm1::ClearTypedMarks() {
    marks_->ClearTyped();
    // The marks may be cleared before CreateStatusBar has made the note.
    if (typedNote_ != nullptr) typedNote_->hide();
}

// A note stays until the next command: a menu item hovered on the way shows
// its own tip and then clears the bar, so the note is shown again.
void TForm1::ShowStatusNote(const QString& note) {
    statusNote_ = note;
    statusBar()->showMessage(statusNote_);
}

void TForm1::ShowStatusNote(const std::string& note) { ShowStatusNote(ToQString(note)); }

void TForm1::ShowFirstStartHint() {
    QSettings settings = BenchSettings();
    // The hint is shown once for the stored settings; the key is written as soon as it is due, not
    // when the hint is dismissed.
    if (settings.value(kHintShownKey, false).toBool()) return;
    settings.setValue(kHintShownKey, true);
    ShowStatusNote(FirstStartHint());
    hintShowing_ = true;
    // The filter is on the application, so that the first key or click ends the hint whichever
    // widget gets it.
    qApp->installEventFilter(this);
}

void TForm1::EndFirstStartHint() {
    hintShowing_ = false;
    qApp->removeEventFilter(this);
    // A command may have cleared or replaced the note since; a newer one must not be wiped with
    // the hint.
    if (statusNote_ != FirstStartHint()) return;
    statusNote_.clear();
    statusBar()->clearMessage();
}

bool TForm1::event(QEvent* event) {
    // An empty tip is how Qt reports that the pointer has left a menu item. Returning true keeps
    // QMainWindow from clearing the bar; with no note to keep, the event takes its usual way.
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty() &&
        !statusNote_.isEmpty()) {
        statusBar()->showMessage(statusNote_);
        return true;
    }
    return QMainWindow::event(event);
}

QAction* TForm1::AddRunAction(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                              const char* help, std::function<void()> command) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    // caption and help are captured as pointers and translated at each call, so they must outlive
    // the action, as string literals do. The key is added to the tip: a help text "X" with F7
    // gives "X (F7)".
    SetTexts([this, action, caption, help, key] {
        action->setText(tr(caption));
        action->setToolTip(tr(help) + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                           QStringLiteral(")"));
    });
    connect(action, &QAction::triggered, this, std::move(command));
    // Being in this list is what lets EnableRunCommands switch the action off during a long run.
    runActions_ << action;
    return action;
}

void TForm1::EnableRunCommands(bool enabled) {
    for (QPushButton* button : {controls_.Button2, controls_.Button3, controls_.Button5}) button->setEnabled(enabled);
    for (QAction* action : runActions_) action->setEnabled(enabled);
}

void TForm1::UpdateStatus() {
    statusNote_.clear();
    statusBar()->clearMessage();
    cycleLabel_->setText(ToQString(CycleCaption(session_.Run(), CurrentLanguage())));
    // The tooltip holds the whole text and ElideExplanation cuts its line from it, so it has to be
    // set first.
    explanationLabel_->setToolTip(ToQString(Explanation(session_.Run(), CurrentLanguage())));
    ElideExplanation();
    typedNote_->setVisible(marks_->AnyTyped());
}

// The line is longer than the window is wide: its start shows, as much as
// the bar holds after a resize or a zoom, and the whole of it on hovering.
void TForm1::ElideExplanation() {
    // Before the bar is laid out the label has no useful width, so half the window stands in: 500
    // pixels in a window of 1000. The resize that follows cuts the text again.
    const int room = explanationLabel_->width() > 1 ? explanationLabel_->width() : width() / 2;
    explanationLabel_->setText(
        explanationLabel_->fontMetrics().elidedText(explanationLabel_->toolTip(), Qt::ElideRight, room));
}

// A click on a row number marks or unmarks the row as a stop.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The event is not used up: the click or key that ends the hint still does its own work.
    if (hintShowing_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        EndFirstStartHint();
    }
    if (watched == explanationLabel_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
        ElideExplanation();
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto& labels = controls_.RowNumberLabels;
        const auto found = std::find(labels.begin(), labels.end(), watched);
        if (found != labels.end() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            running_->ToggleBreakpoint(static_cast<int>(found - labels.begin()));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zelmar
