// The "Выполнение" menu: steps back and forth through the run's history,
// runs of many cycles, breakpoints and the history panel.
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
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
#include "window/history_panel.h"
#include "window/main_window.h"

namespace zelmar {
namespace {

// A slice of a long run lasts about this long before the window answers
// again.
constexpr qint64 kSliceMilliseconds = 30;
// Cycles between two looks at the clock. A slice runs at least one such block of 65536 cycles, so
// it can pass its 30 ms by up to the time of one block.
constexpr std::uint64_t kCyclesPerCheck = 1 << 16;

// One row of the menu table. Caption and Help are untranslated; AddRunAction keeps the bare
// pointers for tr(), so they must be string literals.
struct RunItem {
    const char* Name;
    const char* Caption;
    QKeyCombination Key;
    const char* Help;
    void (TForm1::*Command)();
};

// In the context of the window's tr().
const RunItem kRunItems[] = {
    {"mnuStepBack", QT_TRANSLATE_NOOP("zelmar::TForm1", "&Шаг назад"), Qt::Key_F6,
     QT_TRANSLATE_NOOP("zelmar::TForm1", "Вернуться на один цикл назад"), &TForm1::StepBackClick},
    {"mnuRunSteps", QT_TRANSLATE_NOOP("zelmar::TForm1", "Выполнить &N шагов…"), Qt::CTRL | Qt::Key_F7,
     QT_TRANSLATE_NOOP("zelmar::TForm1", "Выполнить заданное число циклов подряд"), &TForm1::RunStepsClick},
    {"mnuRunToRow", QT_TRANSLATE_NOOP("zelmar::TForm1", "Выполнить до &строки…"), Qt::Key_F8,
     QT_TRANSLATE_NOOP("zelmar::TForm1", "Выполнять, пока следующей не станет заданная строка (или точка останова)"),
     &TForm1::RunToRowClick},
    {"mnuRunUntilStop", QT_TRANSLATE_NOOP("zelmar::TForm1", "Выполнить до &останова"), Qt::Key_F9,
     QT_TRANSLATE_NOOP("zelmar::TForm1",
                       "Выполнять, пока состояние стенда не повторится (цикл программы) или не встретится точка "
                       "останова"),
     &TForm1::RunUntilStopClick},
    {"mnuToStart", QT_TRANSLATE_NOOP("zelmar::TForm1", "&К началу"), Qt::CTRL | Qt::Key_F6,
     QT_TRANSLATE_NOOP("zelmar::TForm1", "Вернуться к циклу 0: к состоянию, загруженному в стенд"), &TForm1::ToStartClick},
    {"mnuGoToCycle", QT_TRANSLATE_NOOP("zelmar::TForm1", "&Перейти к циклу…"), Qt::CTRL | Qt::Key_G,
     QT_TRANSLATE_NOOP("zelmar::TForm1", "Перейти к любому уже выполненному циклу"), &TForm1::GoToCycleClick},
};

QString Number(std::uint64_t value) { return QString::number(value); }

}  // namespace

void TForm1::CreateRunMenu() {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuRun"));
    menu->setToolTipsVisible(true);
    SetTexts([this, menu] { menu->setTitle(tr("&Выполнение")); });
    for (const RunItem& item : kRunItems) {
        AddRunAction(menu, item.Name, item.Caption, QKeySequence(item.Key), item.Help, item.Command);
    }
    menu->addSeparator();
    QAction* history = AddRunAction(menu, "mnuHistory", QT_TR_NOOP("&История"), QKeySequence(Qt::CTRL | Qt::Key_H),
                                    QT_TR_NOOP("Показать или скрыть таблицу выполненных циклов"),
                                    &TForm1::HistoryClick);
    history->setCheckable(true);
    AddRunAction(menu, "mnuSaveHistory", QT_TR_NOOP("Со&хранить историю…"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
                 QT_TR_NOOP("Записать все выполненные циклы в файл CSV"), &TForm1::SaveHistoryClick);

    // Off except during a long run, so that Esc keeps its usual meaning in the window the rest of
    // the time.
    StopKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    StopKey->setObjectName(QStringLiteral("StopKey"));
    StopKey->setEnabled(false);
    connect(StopKey, &QShortcut::activated, this, &TForm1::StopLongRun);

    for (int row = 0; row < kProgramRows; ++row) {
        Controls.RowNumberLabels[static_cast<std::size_t>(row)]->installEventFilter(this);
        QLineEdit* listing = Controls.ListingEdits[static_cast<std::size_t>(row)];
        listing->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(listing, &QLineEdit::customContextMenuRequested, this, [this, listing, row](const QPoint& at) {
            QMenu* context = listing->createStandardContextMenu();
            context->addSeparator();
            QAction* stop = context->addAction(tr("&Точка останова"));
            stop->setObjectName(QStringLiteral("mnuBreakpoint"));
            stop->setCheckable(true);
            // Bit n of the mask stands for row n: with 0x0024, rows 2 and 5 are stops, as (0x0024
            // >> 5) & 1 is 1.
            stop->setChecked((BreakpointRows >> row) & 1);
            connect(stop, &QAction::triggered, this, [this, row] { ToggleBreakpoint(row); });
            // popup() returns while the menu is still open, and the caller owns a standard context
            // menu, so the menu has to delete itself when it closes.
            context->setAttribute(Qt::WA_DeleteOnClose);
            context->popup(listing->mapToGlobal(at));
        });
    }
}

// A command of the run or check menu: its key in the menu and its tooltip,
// and off while a long run goes on.
QAction* TForm1::AddRunAction(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                              const char* help, void (TForm1::*command)()) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    SetTexts([this, action, caption, help, key] {
        action->setText(tr(caption));
        action->setToolTip(tr(help) + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                           QStringLiteral(")"));
    });
    connect(action, &QAction::triggered, this, command);
    // StartLongRun disables what is in this list and FinishLongRun enables it all again, so an
    // action that must stay usable in a long run does not belong here.
    RunActions << action;
    return action;
}

void TForm1::StepBackClick() {
    RunCommand([this] {
        // There is no cycle before 0, and the subtraction below must not go under it.
        if (Run.Cycle() == 0) {
            statusBar()->showMessage(tr("Это цикл 0: раньше него ничего не выполнялось"));
            return;
        }
        Run.GoTo(Run.Cycle() - 1);
        ShowRunPosition();
    });
}

void TForm1::ToStartClick() { GoToCycle(0); }

void TForm1::GoToCycle(std::uint64_t cycle) {
    RunCommand([this, cycle] {
        // A cycle past the end of the history lands on its last one: with 40 cycles done, a
        // request for 100 goes to 40. Choices from the history panel arrive queued, so the bound
        // is taken here, on arrival.
        Run.GoTo(std::min(cycle, Run.Furthest()));
        ShowRunPosition();
    });
}

void TForm1::GoToCycleClick() {
    const std::optional<qint64> cycle =
        Dialogs->AskNumber(tr("Перейти к циклу"),
                           tr("Цикл (0 — %1):").arg(Run.Furthest()),
                           static_cast<qint64>(Run.Cycle()), 0, static_cast<qint64>(Run.Furthest()));
    if (cycle) GoToCycle(static_cast<std::uint64_t>(*cycle));
}

void TForm1::RunStepsClick() {
    // The test comes before the dialog: StartLongRun replaces ActiveRun, so a run under way must
    // not be met by a second one.
    if (ActiveRun) return;
    const std::optional<qint64> steps = Dialogs->AskNumber(
        tr("Выполнить N шагов"), tr("Число циклов:"), StepsAsked, 1, 2'000'000'000);
    if (!steps) return;
    StepsAsked = *steps;
    RunCommand([this] {
        LoadUnlessLoaded();
        StopRule rule;
        // Only the count is set, and the breakpoint rows are not handed over as they are in the
        // other two runs.
        rule.Cycles = static_cast<std::uint64_t>(StepsAsked);
        StartLongRun(rule);
    });
}

void TForm1::RunToRowClick() {
    if (ActiveRun) return;
    const std::optional<qint64> row = Dialogs->AskNumber(
        tr("Выполнить до строки"), tr("Строка (0 — 15):"), RowAsked, 0, 15);
    if (!row) return;
    RowAsked = *row;
    RunCommand([this] {
        LoadUnlessLoaded();
        StopRule rule;
        rule.Cycles = kRunLimit;
        rule.UntilRow = static_cast<std::uint8_t>(RowAsked);
        rule.BreakpointRows = BreakpointRows;
        StartLongRun(rule);
    });
}

void TForm1::RunUntilStopClick() {
    RunCommand([this] {
        LoadUnlessLoaded();
        StopRule rule;
        rule.Cycles = kRunLimit;
        // Either condition can end this run: a state seen before, which means the program has
        // begun to loop, or a marked row. The limit ends it when neither comes.
        rule.UntilRepeat = true;
        rule.BreakpointRows = BreakpointRows;
        StartLongRun(rule);
    });
}

void TForm1::ToggleBreakpoint(int row) {
    // Exclusive or flips the one bit: for row 3 the mask goes from 0x0000 to 0x0008 and back on
    // the next call. A run under way keeps the mask copied into its rule at the start, so the
    // change counts from the next run.
    BreakpointRows ^= static_cast<std::uint16_t>(1u << (row & 15));
    ShowRowNumbers();
}

// A short run ends at once; a longer one goes on in slices, with its
// progress and a way to stop it, and the window is drawn again only at the
// end.
void TForm1::StartLongRun(const StopRule& rule) {
    ActiveRun = std::make_unique<LongRun>(Run, rule);
    if (const std::optional<StopResult> result = ActiveRun->Advance(kCyclesAtOnce)) {
        FinishLongRun(*result);
        return;
    }
    menuBar()->setEnabled(false);
    for (QPushButton* button : {Controls.Button2, Controls.Button3, Controls.Button5}) button->setEnabled(false);
    // The actions are disabled one by one as well, because a disabled action does not answer its
    // shortcut.
    for (QAction* action : RunActions) action->setEnabled(false);
    RunProgress->setValue(0);
    RunProgress->show();
    StopButton->show();
    StopKey->setEnabled(true);
    statusBar()->showMessage(tr("Выполняется… Esc — остановить"));
    // A zero timer lets the event loop handle pending input and painting first, so the stop key
    // and button work between slices; a plain loop here would block them.
    QTimer::singleShot(0, this, &TForm1::ContinueLongRun);
}

void TForm1::ContinueLongRun() {
    // A stop between two slices clears ActiveRun while a timer shot is still pending, and that
    // shot must then do nothing.
    if (!ActiveRun) return;
    QElapsedTimer clock;
    clock.start();
    do {
        if (const std::optional<StopResult> result = ActiveRun->Advance(kCyclesPerCheck)) {
            FinishLongRun(*result);
            return;
        }
    } while (clock.elapsed() < kSliceMilliseconds);
    // The share is taken of the rule's cycle cap on a scale of 1000: 500000 of 2000000 cycles
    // gives 250. A run to a row or a repeat is measured against kRunLimit, so it may finish with
    // the bar far from full.
    const double done = static_cast<double>(ActiveRun->CyclesDone()) / static_cast<double>(ActiveRun->Rule().Cycles);
    RunProgress->setValue(static_cast<int>(done * 1000));
    QTimer::singleShot(0, this, &TForm1::ContinueLongRun);
}

void TForm1::StopLongRun() {
    if (ActiveRun) FinishLongRun(ActiveRun->Stop());
}

void TForm1::FinishLongRun(const StopResult& result) {
    // The run object goes first, so `result` must not refer to anything inside it. The rest undoes
    // what StartLongRun switched, which changes nothing after a short run.
    ActiveRun.reset();
    menuBar()->setEnabled(true);
    for (QPushButton* button : {Controls.Button2, Controls.Button3, Controls.Button5}) button->setEnabled(true);
    for (QAction* action : RunActions) action->setEnabled(true);
    RunProgress->hide();
    StopButton->hide();
    StopKey->setEnabled(false);
    ShowRunPosition();
    // Set last, because UpdateStatus clears the status bar's message when the position is shown
    // anew.
    statusBar()->showMessage(DescribeOutcome(result));
}

QString TForm1::DescribeOutcome(const StopResult& result) const {
    const QString cycle = Number(result.Cycle);
    // PC is the row to run next, taken modulo 16: PC 18 names row 2. It is read from the bench as
    // it stands, so the run must still be at the result's cycle.
    const QString row = Number(bench().PC & 15);
    switch (result.Reason) {
        case StopReason::CyclesDone:
            return tr("Выполнено циклов: %1; теперь цикл %2").arg(Number(result.CyclesRun), cycle);
        case StopReason::ReachedRow:
            return tr("Строка %1 выполняется следующей: цикл %2").arg(row, cycle);
        case StopReason::Breakpoint:
            return tr("Точка останова в строке %1: цикл %2").arg(row, cycle);
        case StopReason::StateRepeats:
            return tr("Останов: состояние на цикле %1 повторяет цикл %2, период %3")
                .arg(cycle, Number(result.LoopStart), Number(result.Period));
        case StopReason::Limit:
            return tr("Предел %1 циклов исчерпан на цикле %2: условие останова не наступило")
                .arg(Number(kRunLimit), cycle);
        case StopReason::Stopped: return tr("Выполнение остановлено на цикле %1").arg(cycle);
    }
    return {};
}

void TForm1::HistoryClick() {
    if (History == nullptr) {
        History = new HistoryPanel(Run, this);
        // Queued: going to a cycle refills the table whose selection just
        // changed, which must not happen inside its own signal.
        connect(History, &HistoryPanel::CycleChosen, this, &TForm1::GoToCycle, Qt::QueuedConnection);
        // The panel can also be hidden by closing it directly, and the tick in the menu has to
        // follow.
        connect(History, &HistoryPanel::Hidden, this, [this] {
            findChild<QAction*>(QStringLiteral("mnuHistory"))->setChecked(false);
        });
    }
    const bool show = !History->isVisible();
    findChild<QAction*>(QStringLiteral("mnuHistory"))->setChecked(show);
    if (show) {
        History->show();
        History->raise();
        // Only after show(): Follow returns at once on a hidden panel.
        History->Follow();
    } else {
        History->hide();
    }
}

void TForm1::SaveHistoryClick() {
    RunCommand([this] {
        const std::optional<QString> name = Dialogs->ChooseHistoryToSave();
        if (!name) return;
        // The text is complete before the file is touched, and csv must stay alive while the
        // lambda runs, as the span only points into it.
        const std::string csv = FormatHistoryCsv(Run);
        OnFile(*name, [&](const std::string& path) {
            ReplaceFileAtomically(path,
                                  std::span(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()));
        });
        // The name goes in last, so that a percent sign in it is not taken for a place to fill.
        statusBar()->showMessage(tr("История (%1 циклов) записана в %2").arg(Run.Furthest()).arg(*name));
    });
}

}  // namespace zelmar
