// The "Выполнение" menu: steps back and forth through the run's history,
// runs of many cycles, breakpoints and the history panel.
#include "window/running/run_part.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <span>

#include "files/history_csv.h"
#include "files/posix_file.h"
#include "session/run_session.h"
#include "session/run_words.h"
#include "window/language/language.h"
#include "window/bench/box_marks.h"
#include "window/main/main_window.h"
#include "window/main/side_dock.h"
#include "window/main/qt_text.h"
#include "window/running/history_panel.h"

namespace zelmar {
namespace {

// A slice of a long run lasts about this long before the window answers
// again.
constexpr qint64 kSliceMilliseconds = 30;
constexpr std::uint64_t kCyclesPerCheck = 1 << 16;

struct RunItem {
    const char* Name;
    const char* Caption;
    QKeyCombination Key;
    const char* Help;
    void (RunPart::*Command)();
};

// In the context of the window's tr().
const RunItem kRunItems[] = {
    {"mnuStepBack", QT_TRANSLATE_NOOP("zelmar::TForm1", "&Шаг назад"), Qt::Key_F6,
     QT_TRANSLATE_NOOP("zelmar::TForm1", "Вернуться на один цикл назад"), &RunPart::StepBackClick},
    {"mnuRunSteps", QT_TRANSLATE_NOOP("zelmar::TForm1", "Выполнить &N шагов…"), Qt::CTRL | Qt::Key_F7,
     QT_TRANSLATE_NOOP("zelmar::TForm1", "Выполнить заданное число циклов подряд"), &RunPart::RunStepsClick},
    {"mnuRunToRow", QT_TRANSLATE_NOOP("zelmar::TForm1", "Выполнить до &строки…"), Qt::Key_F8,
     QT_TRANSLATE_NOOP("zelmar::TForm1", "Выполнять, пока следующей не станет заданная строка (или точка останова)"),
     &RunPart::RunToRowClick},
    {"mnuRunUntilStop", QT_TRANSLATE_NOOP("zelmar::TForm1", "Выполнить до &останова"), Qt::Key_F9,
     QT_TRANSLATE_NOOP("zelmar::TForm1",
                       "Выполнять, пока состояние стенда не повторится (цикл программы) или не встретится точка "
                       "останова"),
     &RunPart::RunUntilStopClick},
    {"mnuToStart", QT_TRANSLATE_NOOP("zelmar::TForm1", "&К началу"), Qt::CTRL | Qt::Key_F6,
     QT_TRANSLATE_NOOP("zelmar::TForm1", "Вернуться к циклу 0: к состоянию, загруженному в стенд"),
     &RunPart::ToStartClick},
    {"mnuGoToCycle", QT_TRANSLATE_NOOP("zelmar::TForm1", "&Перейти к циклу…"), Qt::CTRL | Qt::Key_G,
     QT_TRANSLATE_NOOP("zelmar::TForm1", "Перейти к любому уже выполненному циклу"), &RunPart::GoToCycleClick},
    {"mnuRestart", QT_TRANSLATE_NOOP("zelmar::TForm1", "Начать &заново"), Qt::SHIFT | Qt::Key_F5,
     QT_TRANSLATE_NOOP("zelmar::TForm1",
                       "Загрузить программу с экрана с начальными значениями последней загрузки и начать с цикла 0"),
     &RunPart::RestartClick},
};

}  // namespace

RunPart::RunPart(TForm1& form, RunSession& session) : QObject(&form), form_(form), session_(session) { CreateMenu(); }

void RunPart::CreateMenu() {
    QMenu* menu = form_.menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuRun"));
    menu->setToolTipsVisible(true);
    form_.SetTexts([menu] { menu->setTitle(TForm1::tr("&Выполнение")); });
    for (const RunItem& item : kRunItems) {
        form_.AddRunAction(menu, item.Name, item.Caption, QKeySequence(item.Key), item.Help,
                           [this, command = item.Command] { (this->*command)(); });
    }
    menu->addSeparator();
    QAction* history = form_.AddRunAction(
        menu, "mnuHistory", QT_TRANSLATE_NOOP("zelmar::TForm1", "&История"), QKeySequence(Qt::CTRL | Qt::Key_H),
        QT_TRANSLATE_NOOP("zelmar::TForm1", "Показать или скрыть таблицу выполненных циклов"),
        [this] { HistoryClick(); });
    history->setCheckable(true);
    form_.AddRunAction(menu, "mnuSaveHistory", QT_TRANSLATE_NOOP("zelmar::TForm1", "Со&хранить историю…"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
                       QT_TRANSLATE_NOOP("zelmar::TForm1", "Записать все выполненные циклы в файл CSV"),
                       [this] { SaveHistoryClick(); });

    stopKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), &form_);
    stopKey_->setObjectName(QStringLiteral("StopKey"));
    stopKey_->setEnabled(false);
    connect(stopKey_, &QShortcut::activated, this, &RunPart::StopLongRun);

    for (int row = 0; row < kProgramRows; ++row) {
        form_.controls_.RowNumberLabels[static_cast<std::size_t>(row)]->installEventFilter(&form_);
        QLineEdit* listing = form_.controls_.ListingEdits[static_cast<std::size_t>(row)];
        listing->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(listing, &QLineEdit::customContextMenuRequested, this, [this, listing, row](const QPoint& at) {
            QMenu* context = listing->createStandardContextMenu();
            context->addSeparator();
            QAction* stop = context->addAction(TForm1::tr("&Точка останова"));
            stop->setObjectName(QStringLiteral("mnuBreakpoint"));
            stop->setCheckable(true);
            stop->setChecked(session_.IsBreakpoint(row));
            connect(stop, &QAction::triggered, this, [this, row] { ToggleBreakpoint(row); });
            context->setAttribute(Qt::WA_DeleteOnClose);
            context->popup(listing->mapToGlobal(at));
        });
    }
}

void RunPart::CreateProgress(QStatusBar* bar) {
    progress_ = new QProgressBar(bar);
    progress_->setObjectName(QStringLiteral("RunProgress"));
    progress_->setRange(0, 1000);
    progress_->setMaximumWidth(120);
    progress_->hide();
    bar->addPermanentWidget(progress_);
    stopButton_ = new QPushButton(bar);
    stopButton_->setObjectName(QStringLiteral("StopButton"));
    stopButton_->hide();
    connect(stopButton_, &QPushButton::clicked, this, &RunPart::StopLongRun);
    bar->addPermanentWidget(stopButton_);
    form_.SetTexts([this] {
        progress_->setAccessibleName(TForm1::tr("Ход выполнения"));
        stopButton_->setText(TForm1::tr("Стоп"));
        stopButton_->setToolTip(TForm1::tr("Остановить выполнение (Esc); история сохранится"));
    });
}

void RunPart::StepBackClick() {
    form_.RunCommand([this] {
        if (!session_.StepBack()) {
            form_.ShowStatusNote(AtFirstCycle(CurrentLanguage()));
            return;
        }
        form_.ShowRunPosition();
    });
}

void RunPart::ToStartClick() { GoToCycle(0); }

void RunPart::GoToCycle(std::uint64_t cycle) {
    form_.RunCommand([this, cycle] {
        session_.GoTo(std::min(cycle, session_.Run().Furthest()));
        form_.ShowRunPosition();
    });
}

void RunPart::GoToCycleClick() {
    const BenchRun& run = session_.Run();
    const std::optional<qint64> cycle =
        form_.dialogs_->AskNumber(TForm1::tr("Перейти к циклу"), TForm1::tr("Цикл (0 — %1):").arg(run.Furthest()),
                                  static_cast<qint64>(run.Cycle()), 0, static_cast<qint64>(run.Furthest()));
    if (cycle) GoToCycle(static_cast<std::uint64_t>(*cycle));
}

// The program as the boxes show it now, from the start values of the last
// load rather than the registers the run ended with: what a student who
// just mended a row wants to run again.
void RunPart::RestartClick() {
    form_.RunCommand([this] {
        BenchState start = session_.Run().Start();
        form_.LoadProgMem(start);
        session_.Load(start);
        session_.SetCommandsLoaded(true);
        form_.MarkProgramTouched();
        form_.ShowCommands();
        form_.ShowRunPosition();
    });
}

void RunPart::RunStepsClick() {
    if (session_.LongRunActive()) return;
    const std::optional<qint64> steps = form_.dialogs_->AskNumber(
        TForm1::tr("Выполнить N шагов"), TForm1::tr("Число циклов:"), stepsAsked_, 1, 2'000'000'000);
    if (!steps) return;
    stepsAsked_ = *steps;
    form_.RunCommand([this] {
        form_.LoadUnlessLoaded();
        StartLongRun(session_.StepsRule(static_cast<std::uint64_t>(stepsAsked_)));
    });
}

void RunPart::RunToRowClick() {
    if (session_.LongRunActive()) return;
    const std::optional<qint64> row =
        form_.dialogs_->AskNumber(TForm1::tr("Выполнить до строки"), TForm1::tr("Строка (0 — 15):"), rowAsked_, 0, 15);
    if (!row) return;
    rowAsked_ = *row;
    form_.RunCommand([this] {
        form_.LoadUnlessLoaded();
        StartLongRun(session_.ToRowRule(static_cast<int>(rowAsked_)));
    });
}

void RunPart::RunUntilStopClick() {
    form_.RunCommand([this] {
        form_.LoadUnlessLoaded();
        StartLongRun(session_.UntilStopRule());
    });
}

void RunPart::ToggleBreakpoint(int row) {
    session_.ToggleBreakpoint(row);
    form_.marks_->ShowRowNumbers();
}

// A short run ends at once; a longer one goes on in slices, with its
// progress and a way to stop it, and the window is drawn again only at the
// end.
void RunPart::StartLongRun(const StopRule& rule) {
    session_.StartLongRun(rule);
    if (const std::optional<StopResult> result = session_.AdvanceLongRun(kCyclesAtOnce)) {
        FinishLongRun(*result);
        return;
    }
    form_.menuBar()->setEnabled(false);
    form_.EnableRunCommands(false);
    progress_->setValue(0);
    progress_->show();
    stopButton_->show();
    stopKey_->setEnabled(true);
    form_.ShowStatusNote(LongRunGoesOn(CurrentLanguage()));
    QTimer::singleShot(0, this, &RunPart::ContinueLongRun);
}

void RunPart::ContinueLongRun() {
    if (!session_.LongRunActive()) return;
    QElapsedTimer clock;
    clock.start();
    do {
        if (const std::optional<StopResult> result = session_.AdvanceLongRun(kCyclesPerCheck)) {
            FinishLongRun(*result);
            return;
        }
    } while (clock.elapsed() < kSliceMilliseconds);
    progress_->setValue(static_cast<int>(session_.LongRunProgress() * 1000));
    QTimer::singleShot(0, this, &RunPart::ContinueLongRun);
}

void RunPart::StopLongRun() {
    if (session_.LongRunActive()) FinishLongRun(session_.StopLongRun());
}

void RunPart::FinishLongRun(const StopResult& result) {
    form_.menuBar()->setEnabled(true);
    form_.EnableRunCommands(true);
    progress_->hide();
    stopButton_->hide();
    stopKey_->setEnabled(false);
    form_.ShowRunPosition();
    form_.ShowStatusNote(DescribeOutcome(result, session_.Current(), RunSession::kRunLimit, CurrentLanguage()));
}

void RunPart::HistoryClick() {
    QAction* action = form_.findChild<QAction*>(QStringLiteral("mnuHistory"));
    if (history_ == nullptr) {
        history_ = new HistoryPanel(session_.Run(), &form_);
        // Queued: going to a cycle refills the table whose selection just
        // changed, which must not happen inside its own signal.
        connect(history_, &HistoryPanel::CycleChosen, this, &RunPart::GoToCycle, Qt::QueuedConnection);
        connect(history_, &HistoryPanel::Hidden, this, [action] { action->setChecked(false); });
        DockAtSide(form_, history_);
    }
    const bool show = !history_->isVisible();
    action->setChecked(show);
    if (show) {
        ShowDocked(history_);
        history_->Follow();
    } else {
        history_->parentWidget()->hide();
    }
}

void RunPart::FollowRun() {
    if (history_ != nullptr) history_->Follow();
}

void RunPart::SaveHistoryClick() {
    form_.RunCommand([this] {
        const std::optional<QString> name = form_.dialogs_->Choose(FileRole::HistoryToSave);
        if (!name) return;
        const std::string csv = FormatHistoryCsv(session_.Run(), {',', CurrentLanguage()});
        OnFile(*name, [&](const std::string& path) { ReplaceFileAtomically(path, csv); });
        form_.ShowStatusNote(TForm1::tr("История (%1 циклов) записана в %2").arg(session_.Run().Furthest()).arg(*name));
    });
}

}  // namespace zelmar
