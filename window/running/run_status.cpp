// Where the student is in the run: the status bar, the boxes the last cycle
// changed, the boxes typed since the last load, and the rows marked as stops.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <iterator>

#include "core/registers.h"
#include "session/run_words.h"
#include "window/bench/accessibility.h"
#include "window/language/language.h"
#include "window/bench/box_marks.h"
#include "window/main/main_window.h"
#include "window/main/qt_text.h"
#include "window/running/run_part.h"

namespace zelmar {
void TForm1::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    ExplanationLabel = new QLabel(bar);
    ExplanationLabel->setObjectName(QStringLiteral("ExplanationLabel"));
    ExplanationLabel->setMinimumWidth(1);
    ExplanationLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(ExplanationLabel, 1);
    ExplanationLabel->installEventFilter(this);
    TypedNote = new QLabel(bar);
    TypedNote->setObjectName(QStringLiteral("TypedNote"));
    TypedNote->hide();
    bar->addPermanentWidget(TypedNote);
    Running->CreateProgress(bar);
    CycleLabel = new QLabel(bar);
    CycleLabel->setObjectName(QStringLiteral("CycleLabel"));
    bar->addPermanentWidget(CycleLabel);
    SetTexts([this] {
        ExplanationLabel->setAccessibleName(tr("Пояснение цикла"));
        CycleLabel->setAccessibleName(tr("Номер цикла"));
        TypedNote->setText(tr("Поля изменены: F5 загрузит их"));
        TypedNote->setToolTip(
            tr("Значения, набранные после загрузки (курсивом), попадут в стенд по F5 "
               "(«Загрузить комады»)"));
        if (!CycleLabel->text().isEmpty()) UpdateStatus();
        Marks->ShowRowNumbers();
    });
}

void TForm1::ShowRunStatus() {
    Marks->MarkChanged(Session.Run().LastCycle());
    UpdateStatus();
    Running->FollowRun();
}

void TForm1::MarkTypedBox(QLineEdit* box, bool typed) {
    Marks->MarkTyped(box, typed);
    TypedNote->setVisible(Marks->AnyTyped());
}

void TForm1::ClearTypedMarks() {
    Marks->ClearTyped();
    if (TypedNote != nullptr) TypedNote->hide();
}

void TForm1::ShowStatusNote(const std::string& note) { statusBar()->showMessage(ToQString(note)); }

QAction* TForm1::AddRunAction(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                              const char* help, std::function<void()> command) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    SetTexts([this, action, caption, help, key] {
        action->setText(tr(caption));
        action->setToolTip(tr(help) + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                           QStringLiteral(")"));
    });
    connect(action, &QAction::triggered, this, std::move(command));
    RunActions << action;
    return action;
}

void TForm1::EnableRunCommands(bool enabled) {
    for (QPushButton* button : {Controls.Button2, Controls.Button3, Controls.Button5}) button->setEnabled(enabled);
    for (QAction* action : RunActions) action->setEnabled(enabled);
}

void TForm1::UpdateStatus() {
    statusBar()->clearMessage();
    CycleLabel->setText(ToQString(CycleCaption(Session.Run(), CurrentLanguage())));
    ExplanationLabel->setToolTip(ToQString(Explanation(Session.Run(), CurrentLanguage())));
    ElideExplanation();
    TypedNote->setVisible(Marks->AnyTyped());
}

// The line is longer than the window is wide: its start shows, as much as
// the bar holds after a resize or a zoom, and the whole of it on hovering.
void TForm1::ElideExplanation() {
    const int room = ExplanationLabel->width() > 1 ? ExplanationLabel->width() : width() / 2;
    ExplanationLabel->setText(
        ExplanationLabel->fontMetrics().elidedText(ExplanationLabel->toolTip(), Qt::ElideRight, room));
}

// A click on a row number marks or unmarks the row as a stop.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ExplanationLabel && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
        ElideExplanation();
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto& labels = Controls.RowNumberLabels;
        const auto found = std::find(labels.begin(), labels.end(), watched);
        if (found != labels.end() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Running->ToggleBreakpoint(static_cast<int>(found - labels.begin()));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zelmar
