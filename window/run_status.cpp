// Where the student is in the run: the status bar, the boxes the last cycle
// changed, the boxes typed since the last load, and the rows marked as stops.
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <iterator>

#include "core/explain.h"
#include "core/registers.h"
#include "window/accessibility.h"
#include "window/history_panel.h"
#include "window/language.h"
#include "window/main_window.h"
#include "window/qt_text.h"

namespace zelmar {
namespace {

// A changed box is bold as well as tinted, so that it stands out without
// colour too; its text stays black on the light tint on a dark desktop.
const QColor kChangedTint{204, 229, 255};
const QColor kBreakpointColour{176, 0, 0};

// The line of what a cycle did, its words in the interface's language.
QString Explanation(const BenchState& before, const BenchState& after) {
    static constexpr const char* kWords[] = {
        QT_TRANSLATE_NOOP("Explanation", "строка"),        QT_TRANSLATE_NOOP("Explanation", "в StReg"),
        QT_TRANSLATE_NOOP("Explanation", "выполнено"),     QT_TRANSLATE_NOOP("Explanation", "не выполнено"),
        QT_TRANSLATE_NOOP("Explanation", "в стек"),        QT_TRANSLATE_NOOP("Explanation", "из стека"),
        QT_TRANSLATE_NOOP("Explanation", "вершина стека"), QT_TRANSLATE_NOOP("Explanation", "отброшено"),
        QT_TRANSLATE_NOOP("Explanation", "далее"),         QT_TRANSLATE_NOOP("Explanation", "АЛУ"),
        QT_TRANSLATE_NOOP("Explanation", "регистр не записан"),
        QT_TRANSLATE_NOOP("Explanation", "StReg защелкнут"), QT_TRANSLATE_NOOP("Explanation", "StReg сохранен"),
    };
    std::array<QByteArray, std::size(kWords)> utf8;
    for (std::size_t i = 0; i < utf8.size(); ++i) utf8[i] = QCoreApplication::translate("Explanation", kWords[i]).toUtf8();
    const ExplainWords words{View(utf8[0]), View(utf8[1]), View(utf8[2]),  View(utf8[3]),  View(utf8[4]),
                             View(utf8[5]), View(utf8[6]), View(utf8[7]),  View(utf8[8]),  View(utf8[9]),
                             View(utf8[10]), View(utf8[11]), View(utf8[12])};
    return InInterfaceLetters(ToQString(ExplainCycle(before, after, words)));
}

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
    RunProgress = new QProgressBar(bar);
    RunProgress->setObjectName(QStringLiteral("RunProgress"));
    RunProgress->setRange(0, 1000);
    RunProgress->setMaximumWidth(120);
    RunProgress->hide();
    bar->addPermanentWidget(RunProgress);
    StopButton = new QPushButton(bar);
    StopButton->setObjectName(QStringLiteral("StopButton"));
    StopButton->hide();
    connect(StopButton, &QPushButton::clicked, this, &TForm1::StopLongRun);
    bar->addPermanentWidget(StopButton);
    CycleLabel = new QLabel(bar);
    CycleLabel->setObjectName(QStringLiteral("CycleLabel"));
    bar->addPermanentWidget(CycleLabel);
    SetTexts([this] {
        ExplanationLabel->setAccessibleName(tr("Пояснение цикла"));
        RunProgress->setAccessibleName(tr("Ход выполнения"));
        CycleLabel->setAccessibleName(tr("Номер цикла"));
        TypedNote->setText(tr("Поля изменены: F5 загрузит их"));
        TypedNote->setToolTip(tr("Значения, набранные после загрузки (курсивом), попадут в стенд по F5 "
                                 "(«Загрузить комады»)"));
        StopButton->setText(tr("Стоп"));
        StopButton->setToolTip(tr("Остановить выполнение (Esc); история сохранится"));
        if (!CycleLabel->text().isEmpty()) UpdateStatus();
        ShowRowNumbers();
    });
}

void TForm1::ShowRunStatus() {
    MarkChangedBoxes();
    UpdateStatus();
    if (History != nullptr) History->Follow();
}

void TForm1::UpdateStatus() {
    statusBar()->clearMessage();
    CycleLabel->setText(tr("Цикл %1").arg(Run.Cycle()));
    QString explanation;
    if (Run.LastCycle()) {
        explanation = Explanation(Run.StateAt(Run.Cycle() - 1), Run.Current());
    }
    ExplanationLabel->setToolTip(explanation);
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
    if (const std::optional<CycleRecord>& last = Run.LastCycle()) {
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
                    changed.push_back(index < kFirstStackRegister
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
    if (std::find(Controls.ProgMemEdits.begin(), Controls.ProgMemEdits.end(), box) !=
        Controls.ProgMemEdits.end()) {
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
        const bool stop = (BreakpointRows >> row) & 1;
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
            ToggleBreakpoint(static_cast<int>(found - labels.begin()));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zelmar
