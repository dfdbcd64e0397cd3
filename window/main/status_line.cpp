// The status bar: where the student is in the run, and what the last
// command said.
#include "window/main/status_line.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <algorithm>
#include <array>

#include "session/run/run_words.h"
#include "session/bench/typed_row.h"
#include "window/language/language.h"
#include "window/common/qt_text.h"
#include "window/common/settings.h"

namespace zelmar {
namespace {

const QString kHintShownKey = QStringLiteral("window/firstStartHintShown");

QString FirstStartHint() {
    return QCoreApplication::translate("zelmar::TForm1",
                                       "Наберите поля строк, затем F7 — выполнить строку; F1 — справка");
}

}  // namespace

// Widgets added with addWidget sit on the left and are covered while a temporary message shows;
// permanent ones stay visible on the right in the order they were added. So a note or a typed row
// hides the explanation but never the typed note or the cycle number.
StatusLine::StatusLine(QMainWindow& window, const BenchControls& controls,
                       const std::function<void(QStatusBar*)>& addBetween)
    : QObject(&window), window_(window), controls_(controls), bar_(window.statusBar()) {
    bar_->setObjectName(QStringLiteral("StatusBar"));
    bar_->setSizeGripEnabled(false);
    explanationLabel_ = new QLabel(bar_);
    explanationLabel_->setObjectName(QStringLiteral("ExplanationLabel"));
    explanationLabel_->setMinimumWidth(1);
    // The Ignored policy keeps a long explanation from widening the window: the label takes
    // whatever width the bar has left, and its text is cut to fit that width.
    explanationLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar_->addWidget(explanationLabel_, 1);
    explanationLabel_->installEventFilter(this);
    typedNote_ = new QLabel(bar_);
    typedNote_->setObjectName(QStringLiteral("TypedNote"));
    typedNote_->hide();
    bar_->addPermanentWidget(typedNote_);
    // Runs during construction, so the callback must not rely on a finished StatusLine.
    addBetween(bar_);
    cycleLabel_ = new QLabel(bar_);
    cycleLabel_->setObjectName(QStringLiteral("CycleLabel"));
    bar_->addPermanentWidget(cycleLabel_);
    // A menu item hovered on the way shows its own tip and then clears the
    // bar, so the note is shown again.
    window_.installEventFilter(this);
    // The signal covers the whole application, so other windows are filtered out. When the focus
    // leaves the application `now` is null and the message stays as it was.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == &window_) FollowFocus(now);
    });
}

// The application-wide filter is installed only while the hint shows, so it is left to remove only
// if no key or click has ended the hint.
StatusLine::~StatusLine() {
    if (hintShowing_) qApp->removeEventFilter(this);
}

void StatusLine::SetTexts() {
    explanationLabel_->setAccessibleName(QCoreApplication::translate("zelmar::TForm1", "Пояснение цикла"));
    cycleLabel_->setAccessibleName(QCoreApplication::translate("zelmar::TForm1", "Номер цикла"));
    typedNote_->setText(QCoreApplication::translate("zelmar::TForm1", "Поля изменены: F5 загрузит их"));
    typedNote_->setToolTip(QCoreApplication::translate("zelmar::TForm1",
                                                       "Значения, набранные после загрузки (курсивом), попадут в "
                                                       "стенд по F5 («Загрузить комады»)"));
}

void StatusLine::ShowRun(const BenchRun& run) {
    note_.clear();
    bar_->clearMessage();
    cycleLabel_->setText(ToQString(CycleCaption(run, CurrentLanguage())));
    // The tooltip holds the full explanation and is the source ElideExplanation cuts from, so it
    // must be set before that call.
    explanationLabel_->setToolTip(ToQString(Explanation(run, CurrentLanguage())));
    ElideExplanation();
}

void StatusLine::ShowTyped(bool anyTyped) { typedNote_->setVisible(anyTyped); }

void StatusLine::ShowNote(const QString& note) {
    // Kept apart from the bar's message, which typed rows and menu tips overwrite; FollowFocus and
    // eventFilter restore the note from here.
    note_ = note;
    bar_->showMessage(note_);
}

// The row of a program box with the focus is said as typed; away from the
// program the status bar says again what the last command said.
void StatusLine::FollowFocus(QWidget* now) {
    // A focus change, such as the first box getting the focus at start, must not replace the hint.
    if (hintShowing_) return;
    const auto& boxes = controls_.ProgMemEdits;
    const auto found = std::find(boxes.begin(), boxes.end(), now);
    if (found != boxes.end()) {
        // The boxes lie row after row, so integer division gives the row: with 4 fields to a row,
        // box 9 would be in row 2.
        ShowTypedRow(static_cast<int>(found - boxes.begin()) / kFieldsPerRow);
    } else if (note_.isEmpty()) {
        bar_->clearMessage();
    } else {
        bar_->showMessage(note_);
    }
}

void StatusLine::ShowTypedRow(int row) {
    // `fields` only views the UTF-8 bytes that `texts` owns, so `texts` has to live until
    // TypedRowText returns.
    std::array<QByteArray, kFieldsPerRow> texts;
    std::array<std::string_view, kFieldsPerRow> fields;
    for (int field = 0; field < kFieldsPerRow; ++field) {
        const auto i = static_cast<std::size_t>(field);
        texts[i] = controls_.ProgMemEdits[static_cast<std::size_t>(row * kFieldsPerRow + field)]->text().toUtf8();
        fields[i] = View(texts[i]);
    }
    bar_->showMessage(ToQString(TypedRowText(row, fields, CurrentLanguage())));
}

void StatusLine::ShowFirstStartHint() {
    QSettings settings = BenchSettings();
    if (settings.value(kHintShownKey, false).toBool()) return;
    // Stored as soon as the hint is due, so it does not come back at the next start even if the
    // window closes before any key or click.
    settings.setValue(kHintShownKey, true);
    ShowNote(FirstStartHint());
    hintShowing_ = true;
    // Installed on the application because the first key or click may go to any widget, not just
    // the window itself.
    qApp->installEventFilter(this);
}

void StatusLine::EndFirstStartHint() {
    hintShowing_ = false;
    qApp->removeEventFilter(this);
    // A command may have put its own note in place of the hint by now; that note stays.
    if (note_ != FirstStartHint()) return;
    note_.clear();
    bar_->clearMessage();
}

// The line is longer than the window is wide: its start shows, as much as
// the bar holds after a resize or a zoom, and the whole of it on hovering.
void StatusLine::ElideExplanation() {
    // A width of 1 or less, the label's minimum, leaves no room to measure against, so half the
    // window stands in: 450 pixels for a window 900 wide.
    const int room = explanationLabel_->width() > 1 ? explanationLabel_->width() : window_.width() / 2;
    explanationLabel_->setText(
        explanationLabel_->fontMetrics().elidedText(explanationLabel_->toolTip(), Qt::ElideRight, room));
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed, so the key or click that ends the hint still does its usual work.
    if (hintShowing_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        EndFirstStartHint();
    }
    if (watched == explanationLabel_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
        ElideExplanation();
    }
    // An empty tip is the request to clear the bar after hovering. Returning true keeps it from
    // the window, which would otherwise wipe the note just shown again.
    if (watched == &window_ && event->type() == QEvent::StatusTip &&
        static_cast<QStatusTipEvent*>(event)->tip().isEmpty() && !note_.isEmpty()) {
        bar_->showMessage(note_);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zelmar
