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
#include "window/main/main_window.h"
#include "window/main/qt_text.h"
#include "window/running/run_part.h"

namespace zelmar {
namespace {

// A changed box is bold as well as tinted, so that it stands out without
// colour too; its text stays black on the light tint on a dark desktop.
const QColor kChangedTint{204, 229, 255};
const QColor kBreakpointColour{176, 0, 0};

bool Contains(const std::vector<QLineEdit*>& boxes, QLineEdit* box) {
    return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

}  // namespace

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
        ShowRowNumbers();
    });
}

void TForm1::ShowRunStatus() {
    MarkChangedBoxes();
    UpdateStatus();
    Running->FollowRun();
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
    TypedNote->setVisible(!TypedBoxes.empty());
}

// The line is longer than the window is wide: its start shows, as much as
// the bar holds after a resize or a zoom, and the whole of it on hovering.
void TForm1::ElideExplanation() {
    const int room = ExplanationLabel->width() > 1 ? ExplanationLabel->width() : width() / 2;
    ExplanationLabel->setText(
        ExplanationLabel->fontMetrics().elidedText(ExplanationLabel->toolTip(), Qt::ElideRight, room));
}

// The boxes of the registers that the cycle which led here changed. Only
// register boxes change; the program boxes keep their row colours.
void TForm1::MarkChangedBoxes() {
    std::vector<QLineEdit*> changed;
    if (const std::optional<CycleRecord>& last = Session.Run().LastCycle()) {
        for (const RegisterChange& change : last->Changes()) {
            const int index = change.Register;
            switch (index) {
                case 0: changed.push_back(Controls.PCEdit); break;
                case 1: changed.push_back(Controls.SPEdit); break;
                case 2: changed.push_back(Controls.RQEdit); break;
                case 3:
                case 4: {
                    const bool flags = index == 3;
                    changed.push_back(flags ? Controls.FlagsEdit : Controls.StRegEdit);
                    const std::size_t boxes = flags ? Controls.FlagBitEdits.size() : Controls.StRegBitEdits.size();
                    for (std::size_t i = 0; i < boxes; ++i) {
                        if (((change.Before ^ change.After) >> kFlagBitOfBox[i]) & 1) {
                            changed.push_back(flags ? Controls.FlagBitEdits[i] : Controls.StRegBitEdits[i]);
                        }
                    }
                    break;
                }
                case 5: changed.push_back(Controls.VS1OutEdit); break;
                case 6: changed.push_back(Controls.VU1OutEdit); break;
                default:
                    changed.push_back(
                        index < kFirstStackRegister
                            ? Controls.RONEdits[static_cast<std::size_t>(index - kFirstRONRegister)]
                            : Controls.StackMemEdits[static_cast<std::size_t>(index - kFirstStackRegister)]);
                    break;
            }
        }
    }
    std::swap(changed, ChangedBoxes);
    for (QLineEdit* box : changed) RestyleBox(box);
    for (QLineEdit* box : ChangedBoxes) RestyleBox(box);
}

void TForm1::MarkTypedBox(QLineEdit* box, bool typed) {
    const bool known = Contains(TypedBoxes, box);
    if (typed == known) return;
    if (typed) {
        TypedBoxes.push_back(box);
    } else {
        TypedBoxes.erase(std::find(TypedBoxes.begin(), TypedBoxes.end(), box));
    }
    RestyleBox(box);
    TypedNote->setVisible(!TypedBoxes.empty());
}

void TForm1::ClearTypedMarks() {
    std::vector<QLineEdit*> typed;
    std::swap(typed, TypedBoxes);
    for (QLineEdit* box : typed) RestyleBox(box);
    if (TypedNote != nullptr) TypedNote->hide();
}

// Changed: bold on a light tint. Typed since the last load: italic and
// underlined, which shows on the row colours of the program boxes too.
void TForm1::RestyleBox(QLineEdit* box) {
    const bool changed = Contains(ChangedBoxes, box);
    const bool typed = Contains(TypedBoxes, box);
    QFont font = this->font();
    font.setBold(changed);
    font.setItalic(typed);
    font.setUnderline(typed);
    box->setFont(font);
    QStringList state;
    if (changed) state << tr("Изменено последним циклом");
    if (typed) state << tr("Набрано, ещё не загружено");
    box->setAccessibleDescription(state.join(QStringLiteral("; ")));
    if (std::find(Controls.ProgMemEdits.begin(), Controls.ProgMemEdits.end(), box) != Controls.ProgMemEdits.end()) {
        return;  // their palette is the row marker's
    }
    QPalette palette = ClientScroll->widget()->palette();
    if (changed) {
        palette.setColor(QPalette::Base, kChangedTint);
        palette.setColor(QPalette::Text, Qt::black);
    }
    box->setPalette(palette);
}

// A row number tells its row's part by more than colour: a stop is bold
// on red, the next row bold and underlined, the row just run underlined.
void TForm1::ShowRowNumbers() {
    for (int row = 0; row < kProgramRows; ++row) {
        QLabel* label = Controls.RowNumberLabels[static_cast<std::size_t>(row)];
        const bool stop = Session.IsBreakpoint(row);
        const RowMarker marker = Markers[static_cast<std::size_t>(row)];
        QPalette palette = ClientScroll->widget()->palette();
        QFont font = this->font();
        font.setBold(marker == RowMarker::Next);
        font.setUnderline(marker != RowMarker::None);
        if (stop) {
            palette.setColor(QPalette::Window, kBreakpointColour);
            palette.setColor(QPalette::WindowText, Qt::white);
            font.setBold(true);
        }
        label->setAutoFillBackground(stop);
        label->setPalette(palette);
        label->setFont(font);
        label->setToolTip(stop ? tr("Строка %1 — точка останова; щелчок снимает её").arg(row)
                               : tr("Щелчок ставит в строке %1 точку останова").arg(row));
        QStringList parts{ProgramBoxDescription(marker == RowMarker::Executed, marker == RowMarker::Next, false)};
        if (stop) parts << tr("Точка останова");
        parts.removeAll(QString());
        label->setAccessibleDescription(parts.join(QStringLiteral("; ")));
    }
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
