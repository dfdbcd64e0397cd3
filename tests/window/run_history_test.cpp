// The "Выполнение" menu through the real widgets: stepping back, running to
// a row, until the program stops and for many cycles, going to any cycle,
// breakpoints, the marks of changed and typed boxes, the status bar, the
// history panel and its CSV file.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "core/cycle.h"
#include "core/explain.h"
#include "window/running/history_panel.h"
#include "session/words/words.h"
#include "tests/window/window_test_support.h"
#include "window/running/run_part.h"

namespace zelmar::test {
namespace {

// The words of the status bar's explanation in the Russian interface.
const ExplainWords kRussianWords{
    "строка",    "в StReg", "выполнено", "не выполнено",       "в стек",          "из стека",      "вершина стека",
    "отброшено", "далее",   "АЛУ",       "регистр не записан", "StReg защелкнут", "StReg сохранен"};

// The reference the window is measured against: it steps a copy of the state from the start and
// uses none of the window's history. Zero cycles give the state back unchanged, and the time taken
// grows with the count.
BenchState FreshRun(BenchState state, std::uint64_t cycles) {
    for (std::uint64_t i = 0; i < cycles; ++i) StepCycle(state);
    return state;
}

// The count-and-call program typed and loaded by its first step, with RON5
// typed as a start value the program never touches.
void TypeProgram(BenchWindow& bench) {
    // Only the rows listed in kCountAndCallRows are typed; the others keep what the window shows
    // at start. Nothing is loaded yet, so a test must press Button5 or run a command before the
    // bench holds the program.
    for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
    bench.type(bench.edit(138), QStringLiteral("9"));
}

// Must describe the same start as TypeProgram types. Edit133 to Edit148 show RON0 to RON15, so the
// 9 typed into Edit138 is RON5 here; change one and the other has to follow.
BenchState ProgramStart() {
    BenchState start = CountAndCallBench();
    start.RON[5] = 9;
    return start;
}

// The label is looked up by object name and used at once, so the name must exist in the window.
QString StatusText(BenchWindow& bench, const char* label) {
    return bench.form().findChild<QLabel*>(QString::fromLatin1(label))->text();
}

// The colour of each program row, as in the run controls' tests.
QColor RowColour(BenchWindow& bench, int row) { return bench.programBox(row, 0)->palette().color(QPalette::Base); }

}  // namespace

// The tests drive the window by keys, menu actions and clicks, then hold it against states
// computed separately by FreshRun. Each builds its own BenchWindow, but folder_ is shared, and one
// test depends on what the folder holds when it runs.
class RunHistoryTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // The window shows exactly the bench after `cycle` cycles of the
    // program, as if F7 had been pressed that often.
    static void ExpectCycle(BenchWindow& bench, std::uint64_t cycle) {
        // Works out the state from the start each time, so a cycle reached by stepping back or
        // jumping has to match one reached by stepping forward. By default a failed QCOMPARE
        // returns only from this helper: the test is marked as failed, but its next lines still
        // run.
        const BenchState expected = FreshRun(ProgramStart(), cycle);
        QCOMPARE(bench.form().run().Cycle(), cycle);
        QVERIFY(bench.form().bench() == expected);
        QCOMPARE(StatusText(bench, "CycleLabel"), QStringLiteral("Цикл %1").arg(cycle));
        QCOMPARE(bench.box("PCEdit")->text(), QString::number(expected.PC));
        QCOMPARE(bench.edit(134)->text(), QString::number(expected.RON[1]));
        QCOMPARE(bench.box("FlagsEdit")->text(), QString::number(expected.Flags));
        QCOMPARE(bench.edit(129)->text(), QString::number(expected.Stack[0]));
        const QColor unmarked = bench.form().centralWidget()->palette().color(QPalette::Base);
        // At cycle 0 nothing has run, so there is no marker and nothing to explain. Returning here
        // also keeps cycle - 1 below from wrapping round to a huge unsigned number.
        if (cycle == 0) {
            for (int row = 0; row < 16; ++row) QCOMPARE(RowColour(bench, row), unmarked);
            QCOMPARE(bench.form().findChild<QLabel*>(QStringLiteral("ExplanationLabel"))->toolTip(), QString());
            return;
        }
        const BenchState before = FreshRun(ProgramStart(), cycle - 1);
        // The PC is cut to its low four bits because it can exceed the sixteen rows.
        QCOMPARE(RowColour(bench, expected.PC & 15), QColor(255, 255, 0));
        // When a row leads to itself there is no green row to look for, as yellow covers it. That
        // is the case at cycle 8 of this program, whose state equals that of cycle 7.
        if ((before.PC & 15) != (expected.PC & 15)) {
            QCOMPARE(RowColour(bench, before.PC & 15), QColor(192, 220, 192));
        }
        // The expected text is built from the states before and after the cycle, so the label must
        // explain the cycle that led here, not the one to come.
        QCOMPARE(bench.form().findChild<QLabel*>(QStringLiteral("ExplanationLabel"))->toolTip(),
                 QString::fromStdString(InLettersOf(Language::Russian, ExplainCycle(before, expected, kRussianWords))));
    }

private slots:
    // If the folder can't be made, Qt Test runs none of the tests, which is clearer than a row of
    // failed file writes.
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void menuItemsWithKeysAndHelp() {
        BenchWindow bench;
        QMenu* menu = bench.form().findChild<QMenu*>(QStringLiteral("mnuRun"));
        QCOMPARE(Plain(menu->title()), QStringLiteral("Выполнение"));
        // The table is in menu order, because the names are compared as a whole list at the end. A
        // new menu item needs an entry here at its own position.
        const struct {
            const char* name;
            const char* text;
            QKeySequence key;
        } items[] = {
            {"mnuStepBack", "Шаг назад", QKeySequence(Qt::Key_F6)},
            {"mnuRunSteps", "Выполнить N шагов…", QKeySequence(Qt::CTRL | Qt::Key_F7)},
            {"mnuRunToRow", "Выполнить до строки…", QKeySequence(Qt::Key_F8)},
            {"mnuRunUntilStop", "Выполнить до останова", QKeySequence(Qt::Key_F9)},
            {"mnuToStart", "К началу", QKeySequence(Qt::CTRL | Qt::Key_F6)},
            {"mnuGoToCycle", "Перейти к циклу…", QKeySequence(Qt::CTRL | Qt::Key_G)},
            {"mnuRestart", "Начать заново", QKeySequence(Qt::SHIFT | Qt::Key_F5)},
            {"mnuToggleBreakpoint", "Точка останова на строке", QKeySequence(Qt::CTRL | Qt::Key_B)},
            {"mnuHistory", "История", QKeySequence(Qt::CTRL | Qt::Key_H)},
            {"mnuSaveHistory", "Сохранить историю…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)},
        };
        QStringList inMenu;
        for (QAction* action : menu->actions()) {
            // Separators are left out, so regrouping the items doesn't disturb the test, while
            // adding, removing or moving one does.
            if (!action->isSeparator()) inMenu << action->objectName();
        }
        QStringList expected;
        for (const auto& item : items) {
            expected << QString::fromLatin1(item.name);
            QAction* action = bench.action(item.name);
            QCOMPARE(Plain(action->text()), QString::fromUtf8(item.text));
            QCOMPARE(action->shortcut(), item.key);
            // The tooltip has to name the key in the platform's own spelling, so a changed
            // shortcut must show up there too.
            QVERIFY2(action->toolTip().contains(item.key.toString(QKeySequence::NativeText)), item.name);
        }
        QCOMPARE(inMenu, expected);
    }

    // F7 forward, F6 back and forward again: every cycle as a fresh run.
    void stepBackAndForth() {
        BenchWindow bench;
        TypeProgram(bench);
        // The first press loads the typed boxes and runs a cycle; the other two only run.
        for (int press = 1; press <= 3; ++press) bench.click("Button5");
        ExpectCycle(bench, 3);
        QTest::keyClick(&bench.form(), Qt::Key_F6);
        ExpectCycle(bench, 2);
        bench.trigger("mnuStepBack");
        bench.trigger("mnuStepBack");
        ExpectCycle(bench, 0);
        bench.trigger("mnuStepBack");  // nothing before cycle 0
        ExpectCycle(bench, 0);
        bench.click("Button5");
        ExpectCycle(bench, 1);
        // Going back doesn't shorten the history. The run stands at cycle 1 after 3, 2 and 0, yet
        // cycle 3 is still the furthest one reached.
        QCOMPARE(bench.form().run().Furthest(), 3u);
        QVERIFY(bench.errors().Messages.isEmpty());
    }

    void runUntilItStopsGoToAndBackToTheStart() {
        BenchWindow bench;
        TypeProgram(bench);
        // The result is checked without waiting, so a run this short has to be over when the key
        // press returns.
        QTest::keyClick(&bench.form(), Qt::Key_F9);
        ExpectCycle(bench, 8);
        // The run ends at the first state seen before. The state after cycle 8 equals the one
        // after cycle 7, so the period is 8 - 7 = 1.
        QCOMPARE(bench.form().statusBar()->currentMessage(),
                 QStringLiteral("Останов: состояние на цикле 8 повторяет цикл 7, период 1"));

        // The answer is queued before the command, since the dialog asks for it while trigger is
        // still running.
        bench.dialogs().Numbers.push_back(3);
        bench.trigger("mnuGoToCycle");
        // The three numbers are the value offered, the lowest and the highest allowed. The run
        // stands at cycle 8, which is also the furthest reached, so 8 appears twice.
        QCOMPARE(bench.dialogs().LastOffered, (std::array<qint64, 3>{8, 0, 8}));
        ExpectCycle(bench, 3);

        bench.trigger("mnuToStart");
        ExpectCycle(bench, 0);
        QCOMPARE(bench.edit(138)->text(), QStringLiteral("9"));  // the typed start value stays
        QVERIFY(bench.dialogs().Unexpected.isEmpty());
    }

    void runToARowAndBreakpoints() {
        BenchWindow bench;
        TypeProgram(bench);
        // Running to a row stops before that row is run. The PC goes 0, 1, 2, 1, 2, 3, 6, so row 6
        // is next after six cycles.
        bench.dialogs().Numbers.push_back(6);
        QTest::keyClick(&bench.form(), Qt::Key_F8);
        ExpectCycle(bench, 6);
        QCOMPARE(bench.form().statusBar()->currentMessage(), QStringLiteral("Строка 6 выполняется следующей: цикл 6"));

        // Row 9 is never reached: the limit says so.
        bench.dialogs().Numbers.push_back(9);
        // The state repeats from cycle 7 on, but this command doesn't stop for that. It goes on
        // looking for row 9 until the limit ends it.
        bench.trigger("mnuRunToRow");
        QTRY_VERIFY_WITH_TIMEOUT(!bench.form().longRunActive(), 30'000);
        // The limit counts from where the command started and not from cycle 0: 6 + 100000 gives
        // cycle 100006.
        QCOMPARE(bench.form().run().Cycle(), 6 + TForm1::kRunLimit);
        QVERIFY(bench.form().statusBar()->currentMessage().startsWith(QStringLiteral("Предел 100000 циклов")));
        // The earlier answer, 6, is offered again, within the row numbers 0 to 15.
        QCOMPARE(bench.dialogs().LastOffered, (std::array<qint64, 3>{6, 0, 15}));  // remembered

        // A click on a row number marks the row as a stop, another unmarks it.
        QLabel* three = bench.form().findChild<QLabel*>(QStringLiteral("RowNumber3"));
        QTest::mouseClick(three, Qt::LeftButton);
        // The breakpoints are a bit mask with one bit for each row, so row 3 alone gives 8.
        QCOMPARE(bench.form().breakpointRows(), std::uint16_t{1 << 3});
        QVERIFY(three->autoFillBackground());
        QVERIFY(three->font().bold());
        // Going to the start keeps the breakpoint. The run then halts at cycle 5, with row 3 next
        // and not yet run.
        bench.trigger("mnuToStart");
        bench.trigger("mnuRunUntilStop");
        ExpectCycle(bench, 5);
        QCOMPARE(bench.form().statusBar()->currentMessage(), QStringLiteral("Точка останова в строке 3: цикл 5"));
        QTest::mouseClick(three, Qt::LeftButton);
        QCOMPARE(bench.form().breakpointRows(), std::uint16_t{0});
        QVERIFY(!three->autoFillBackground());
        // With the mark gone the run goes on from cycle 5, where it was halted, and ends at the
        // repeated state.
        bench.trigger("mnuRunUntilStop");
        ExpectCycle(bench, 8);
    }

    // Bold and tinted: the boxes the last cycle changed, in either direction.
    void changedBoxesAreMarked() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.click("Button5");  // RON1 := 2; Flags, StReg, PC, VS1Out, VU1Out move
        const auto bold = [&](QLineEdit* box) { return box->font().bold(); };
        QVERIFY(bold(bench.edit(134)));
        // The tint is a fixed light colour, so the text colour is fixed to black with it and
        // doesn't depend on the theme.
        QCOMPARE(bench.edit(134)->palette().color(QPalette::Base), QColor(204, 229, 255));
        QCOMPARE(bench.edit(134)->palette().color(QPalette::Text), QColor(Qt::black));
        // The single flag boxes are marked by their own bit. Flags goes from 0 to 12, which sets
        // two bits, so C4 and OVR are marked along with the Flags box, while Z and F3 below stay
        // plain.
        for (const char* name : {"FlagsEdit", "StRegEdit", "PCEdit", "VS1OutEdit", "VU1OutEdit", "C4FlagEdit",
                                 "OVRFlagEdit", "C4StRegEdit"}) {
            QVERIFY2(bold(bench.box(name)), name);
        }
        for (const char* name : {"SPEdit", "RQEdit", "ZFlagEdit", "F3FlagEdit", "ZStRegEdit"}) {
            QVERIFY2(!bold(bench.box(name)), name);
        }
        QVERIFY(!bold(bench.edit(133)));
        bench.click("Button5");  // RON1 2 → 1
        bench.click("Button5");  // a jump: RON1 stays
        QVERIFY(!bold(bench.edit(134)));
        // Back at cycle 2 the marks are those of cycle 2, in which RON1 went from 2 to 1. They
        // belong to the cycle shown and not to the last key pressed.
        bench.trigger("mnuStepBack");
        QVERIFY(bold(bench.edit(134)));
        // Cycle 0 has no cycle before it to differ from, so the marks go and the box takes the
        // plain background again.
        bench.trigger("mnuToStart");
        QVERIFY(!bold(bench.edit(134)));
        QVERIFY(!bold(bench.box("PCEdit")));
        QCOMPARE(bench.edit(134)->palette().color(QPalette::Base),
                 bench.form().centralWidget()->palette().color(QPalette::Base));
    }

    void typedBoxesWaitForALoad() {
        BenchWindow bench;
        TypeProgram(bench);
        QLabel* note = bench.form().findChild<QLabel*>(QStringLiteral("TypedNote"));
        // Typing alone raises the note and sets the box in italics, because the bench doesn't hold
        // these values yet.
        QVERIFY(note->isVisible());
        QVERIFY(bench.edit(138)->font().italic());
        // The load takes the typed values without running a cycle, so box and bench agree again.
        bench.click("Button2");
        QVERIFY(!note->isVisible());
        QVERIFY(!bench.edit(138)->font().italic());
        bench.click("Button5");
        // Edit140 is RON7. Its neighbour Edit139 must stay upright, as the mark belongs to the box
        // typed in and not to the whole group.
        bench.type(bench.edit(140), QStringLiteral("4"));
        QVERIFY(note->isVisible());
        QVERIFY(bench.edit(140)->font().italic());
        QVERIFY(!bench.edit(139)->font().italic());
        QTest::keyClick(&bench.form(), Qt::Key_F5);  // a load starts a new history at cycle 0
        QVERIFY(!note->isVisible());
        QCOMPARE(bench.form().run().Cycle(), 0u);
        QCOMPARE(bench.form().run().Furthest(), 0u);
        // The typed 4 is in the state the new history starts from, so going back to cycle 0 later
        // will show it too.
        QCOMPARE(int{bench.form().run().Start().RON[7]}, 4);
    }

    // The panel follows the run; choosing a line goes to its cycle.
    void historyPanel() {
        BenchWindow bench;
        TypeProgram(bench);
        // The panel may not have been created before it is first asked for, so both no panel and a
        // hidden one are accepted.
        QVERIFY(bench.form().historyPanel() == nullptr || !bench.form().historyPanel()->isVisible());
        bench.trigger("mnuRunUntilStop");
        QTest::keyClick(&bench.form(), Qt::Key_H, Qt::ControlModifier);
        HistoryPanel* panel = bench.form().historyPanel();
        QVERIFY(panel != nullptr && panel->isVisible());
        QVERIFY(bench.action("mnuHistory")->isChecked());
        QAbstractItemModel* model = panel->table()->model();
        // There is one line for each cycle run and none for cycle 0, so line n - 1 holds cycle n.
        // After eight cycles the last line, index 7, is the current one.
        QCOMPARE(model->rowCount(), 8);
        QCOMPARE(panel->table()->currentIndex().row(), 7);
        const QStringList first{"1", "0", "РОН(B)=F = D{RvS}0  Jnxt", "Jnxt → 1",
                                "PC 0→1, Flags 0→12, StReg 0→12, VS1Out 0→2, VU1Out 0→1, РОН1 0→2"};
        for (int column = 0; column < 5; ++column) QCOMPARE(model->index(0, column).data().toString(), first[column]);
        QCOMPARE(model->index(2, 3).data().toString(), QStringLiteral("Jnz AR → 1 (условие выполнено)"));
        QCOMPARE(model->index(4, 3).data().toString(), QStringLiteral("Jnz AR → 3 (условие не выполнено)"));

        panel->table()->setCurrentIndex(model->index(2, 0));
        QTRY_COMPARE(bench.form().run().Cycle(), 3u);
        ExpectCycle(bench, 3);
        bench.click("Button5");
        QCOMPARE(panel->table()->currentIndex().row(), 3);
        bench.trigger("mnuHistory");
        QVERIFY(!panel->isVisible());
        QVERIFY(!bench.action("mnuHistory")->isChecked());
    }

    void historyAsCsv() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.click("Button5");
        bench.click("Button5");
        // The name is in Cyrillic, so the save must also cope with a path outside ASCII.
        const QString file = folder_.filePath(QStringLiteral("история.csv"));
        bench.dialogs().NamesFor(FileRole::HistoryToSave).push_back(file);
        bench.trigger("mnuSaveHistory");
        QVERIFY(bench.errors().Messages.isEmpty());
        // The bytes are compared exactly: a byte order mark first, UTF-8 text and CRLF line ends.
        // The line for cycle 0 leaves the five columns from row to changes empty, as nothing has
        // run, but gives the start values, including the 9 in RON5. The list of changes contains
        // commas and is therefore quoted.
        const QByteArray expected =
            QStringLiteral(
                "\uFEFFцикл,строка,листинг,команда,условие,изменения,PC,SP,PQ,Flags,StReg,VS1Out,VU1Out,"
                "РОН0,РОН1,РОН2,РОН3,РОН4,РОН5,РОН6,РОН7,РОН8,РОН9,РОН10,РОН11,РОН12,РОН13,РОН14,РОН15,"
                "Stack0,Stack1,Stack2,Stack3\r\n"
                "0,,,,,,0,0,0,0,0,0,0,0,0,0,0,0,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
                "1,0,РОН(B)=F = D{RvS}0  Jnxt,Jnxt,,\"PC 0→1, Flags 0→12, StReg 0→12, VS1Out 0→2, VU1Out 0→1, "
                "RON1 0→2\",1,0,0,12,12,2,1,0,2,0,0,0,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
                "2,1,РОН(B)=F = 0{S-R-1+CO}РОН(B)  Jnxt,Jnxt,,\"PC 1→2, Flags 12→8, StReg 12→8, VS1Out 2→1, "
                "VU1Out 1→2, RON1 2→1\",2,0,0,8,8,1,2,0,1,0,0,0,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n")
                .toUtf8();
        QCOMPARE(ReadBytes(file), expected);
        QDir leftovers(folder_.path());
        // Nothing but the CSV may remain, not even a hidden temporary file. Qt Test runs the slots
        // in the order they are declared, so tests that write other files into folder_ have to
        // stay below this one.
        QCOMPARE(leftovers.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("история.csv")});
    }

    // Open puts another program on screen as at a start: cycle 0, nothing
    // marked, and the next F7 loads the start values typed after Open.
    void anotherProgramStartsAfresh() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.click("Button5");
        bench.click("Button5");
        // Makes sure there are marks on screen before Open, or the check that they are gone would
        // prove nothing.
        QVERIFY(bench.box("PCEdit")->font().bold());
        const QString file = folder_.filePath(QStringLiteral("count.rom"));
        WriteBytes(file, ProgramBytes(CountAndCallProgram()));
        // The answer and the file name are queued first, because the dialogs take them while
        // mnuOpen is running.
        bench.dialogs().Answers.push_back(Answer::No);
        bench.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(file);
        bench.trigger("mnuOpen");
        QCOMPARE(StatusText(bench, "CycleLabel"), QStringLiteral("Цикл 0"));
        QCOMPARE(bench.form().run().Furthest(), 0u);
        for (const char* name : {"PCEdit", "FlagsEdit", "StRegEdit", "VU1OutEdit"})
            QVERIFY2(!bench.box(name)->font().bold(), name);
        QVERIFY(!bench.form().commandsLoaded());
        bench.type(bench.edit(138), QStringLiteral("7"));
        bench.click("Button5");
        // Had the old start values survived Open, RON5 would still be 9 here. The 7 shows that the
        // press loaded the boxes afresh before it ran cycle 1.
        QCOMPARE(int{bench.form().run().Start().RON[5]}, 7);
        QCOMPARE(bench.form().run().Cycle(), 1u);
    }

    // "Начать заново" runs the program as the boxes show it now from the
    // start values of the last load, not from where the run ended.
    void restartTakesTheMendedProgramAndTheLoadedStart() {
        BenchWindow bench;
        TypeProgram(bench);
        // Four cycles move the PC and RON1 away from their start, so a restart that kept the
        // current state would be noticed.
        for (int press = 0; press < 4; ++press) bench.click("Button5");
        bench.type(bench.programBox(0, 0), QStringLiteral("5"));  // row 0 now loads RON1 := 5
        QTest::keyClick(&bench.form(), Qt::Key_F5, Qt::ShiftModifier);
        QVERIFY(bench.errors().Messages.isEmpty());
        // Two sources meet in the expected state: the registers come from the last load, and only
        // field D of row 0 comes from the box.
        BenchState mended = ProgramStart();
        mended.Program[0].D = 5;
        QCOMPARE(bench.form().run().Cycle(), 0u);
        QCOMPARE(bench.form().run().Furthest(), 0u);
        QVERIFY(bench.form().run().Start() == mended);
        QCOMPARE(bench.edit(138)->text(), QStringLiteral("9"));  // RON5 as loaded, not as the run left it
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("0"));
        QVERIFY(bench.form().commandsLoaded());
        bench.click("Button5");
        // The expected state is stepped only after it has been compared with the new start. From
        // here on it stands for cycle 1.
        StepCycle(mended);
        QVERIFY(bench.form().bench() == mended);
        QCOMPARE(bench.edit(134)->text(), QStringLiteral("5"));
    }

    // While a program box has the focus, the status bar says what its row
    // will do as typed; leaving the boxes brings back what the last command
    // said.
    void aFocusedRowIsDecodedAsTyped() {
        BenchWindow bench;
        TypeProgram(bench);
        // The run leaves a message in the status bar, which the focus has to cover and later give
        // back.
        bench.trigger("mnuRunUntilStop");
        QTRY_VERIFY_WITH_TIMEOUT(!bench.form().longRunActive(), 30'000);
        const QString reason = bench.form().statusBar()->currentMessage();
        // Field 6 is the CA box, but the text describes the whole row, so any field of row 2 would
        // do to ask for it.
        bench.programBox(2, 6)->setFocus();
        QTRY_COMPARE(bench.form().statusBar()->currentMessage(),
                     QStringLiteral("Строка 2 после загрузки: Y=F = D{R*S}0  Jnz AR"));
        // With x typed, the row can't be decoded. The message then names the row and the field at
        // fault, and it changes without the focus moving.
        bench.type(bench.programBox(2, 6), QStringLiteral("x"));
        QCOMPARE(bench.form().statusBar()->currentMessage(), QStringLiteral("Строка 2: поле CA не число"));
        // PCEdit is not a program box, so moving there ends the decoding and brings the stop
        // message back.
        bench.box("PCEdit")->setFocus();
        QTRY_COMPARE(bench.form().statusBar()->currentMessage(), reason);
    }

    // Breakpoints belong to the program: a program put on screen by New,
    // Open, Импорт текста or a recent file has none, and its row numbers
    // show none.
    void breakpointsGoWithTheirProgram_data() {
        // Each data row is the object name of a menu action, which the test triggers as it stands.
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << QStringLiteral("mnuNew");
        QTest::newRow("Open") << QStringLiteral("mnuOpen");
        QTest::newRow("Import text") << QStringLiteral("mnuImportText");
        QTest::newRow("recent file") << QStringLiteral("mnuRecent1");
    }
    void breakpointsGoWithTheirProgram() {
        QFETCH(QString, command);
        // Both files are written and both names queued whichever command is tested, so the four
        // cases can share one path through the test.
        const QString rom = folder_.filePath(QStringLiteral("other.rom"));
        WriteBytes(rom, ProgramBytes(CountAndCallProgram()));
        const QString text = folder_.filePath(QStringLiteral("other.zmt"));
        WriteBytes(text, "Jmp 0\n");
        BenchWindow bench;
        // The first recent entry exists only after a file has been opened, so this case opens the
        // program once beforehand.
        if (command == QStringLiteral("mnuRecent1")) {
            bench.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(rom);
            bench.trigger("mnuOpen");
        }
        TypeProgram(bench);
        // The breakpoint is set after typing, so it belongs to the program that the command is
        // about to replace.
        bench.form().running().ToggleBreakpoint(4);
        QCOMPARE(bench.form().breakpointRows(), std::uint16_t{1 << 4});
        bench.dialogs().Answers.push_back(Answer::No);
        bench.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(rom);
        bench.dialogs().NamesFor(FileRole::TextToOpen).push_back(text);
        bench.trigger(command.toLatin1().constData());
        QVERIFY(bench.errors().Messages.isEmpty());
        QCOMPARE(bench.form().breakpointRows(), std::uint16_t{0});
        QVERIFY(!bench.form().findChild<QLabel*>(QStringLiteral("RowNumber4"))->autoFillBackground());
        // An empty mask alone could hide a stop kept elsewhere, so the new program is also run and
        // must not end at a breakpoint.
        bench.trigger("mnuRunUntilStop");
        QTRY_VERIFY_WITH_TIMEOUT(!bench.form().longRunActive(), 30'000);
        QVERIFY(!bench.form().statusBar()->currentMessage().startsWith(QStringLiteral("Точка останова")));
    }

    // The reason a run stopped stays until the next command, also when a
    // menu item hovered on the way clears the status bar with its empty tip.
    void aStopsReasonStaysUntilTheNextCommand() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.trigger("mnuRunUntilStop");
        QTRY_VERIFY_WITH_TIMEOUT(!bench.form().longRunActive(), 30'000);
        const QString reason = bench.form().statusBar()->currentMessage();
        QVERIFY(reason.startsWith(QStringLiteral("Останов: состояние на цикле")));
        // An empty tip is what Qt sends when a menu item without one is hovered, and a main window
        // would normally clear its status bar on it.
        QStatusTipEvent hovered{QString()};
        QCoreApplication::sendEvent(&bench.form(), &hovered);
        QCOMPARE(bench.form().statusBar()->currentMessage(), reason);
        bench.click("Button5");
        QVERIFY(bench.form().statusBar()->currentMessage().isEmpty());
        // After the step there is no reason left to restore, so the same event must leave the bar
        // empty and not bring the old text back.
        QCoreApplication::sendEvent(&bench.form(), &hovered);
        QVERIFY(bench.form().statusBar()->currentMessage().isEmpty());
    }

    // On a dark desktop the marked rows keep black text on their light colours.
    void markedRowsReadableOnADarkPalette() {
        // The palette belongs to the whole application, which the tests share, so it is kept here
        // and put back at the end.
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Window, QColor(45, 45, 45));
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        {
            // The inner block destroys the window before the old palette returns, so the window
            // lives under the dark one from start to end.
            BenchWindow bench;
            TypeProgram(bench);
            bench.click("Button5");
            QCOMPARE(RowColour(bench, 1), QColor(255, 255, 0));
            QCOMPARE(bench.programBox(1, 0)->palette().color(QPalette::Text), QColor(Qt::black));
            QCOMPARE(bench.programBox(0, 0)->palette().color(QPalette::Text), QColor(Qt::black));
            // Row 5 carries no marker and must keep the theme's white text. Black there would be
            // hard to read on the dark background.
            QCOMPARE(bench.programBox(5, 0)->palette().color(QPalette::Text), QColor(Qt::white));
        }
        QApplication::setPalette(before);
    }

    // Fifty million cycles go on in slices: the window answers, Esc stops
    // the run, and the cycles run so far stay in the history.
    void longRunCanBeStopped() {
        BenchWindow bench;
        TypeProgram(bench);
        // This program repeats its state from cycle 7 on, yet running a given number of cycles
        // doesn't stop for that, so the count keeps the run busy long enough to interrupt.
        bench.dialogs().Numbers.push_back(50'000'000);
        QTest::keyClick(&bench.form(), Qt::Key_F7, Qt::ControlModifier);
        // The key press returns while the run is still going, which is what leaves the window free
        // to take Esc later.
        QVERIFY(bench.form().longRunActive());
        QVERIFY(bench.form().findChild<QProgressBar*>(QStringLiteral("RunProgress"))->isVisible());
        QVERIFY(!bench.button("Button5")->isEnabled());
        bench.click("Button5");  // ignored while the run goes on
        // qWait handles events while it waits, and the slices of the run need that to go on.
        QTest::qWait(300);
        QVERIFY(bench.form().longRunActive());
        const std::uint64_t during = bench.form().run().Cycle();
        // More cycles than fit into a single slice show that the run really continued after the
        // key press returned.
        QVERIFY(during > RunPart::kCyclesAtOnce);
        QTest::keyClick(&bench.form(), Qt::Key_Escape);
        QVERIFY(!bench.form().longRunActive());
        QVERIFY(bench.button("Button5")->isEnabled());
        QVERIFY(!bench.form().findChild<QProgressBar*>(QStringLiteral("RunProgress"))->isVisible());
        const std::uint64_t stopped = bench.form().run().Cycle();
        // Cycles may be added between the reading and Esc, so only a range can be checked. Staying
        // below the full count shows that Esc ended the run.
        QVERIFY(stopped >= during && stopped < 50'000'000);
        QCOMPARE(bench.form().run().Furthest(), stopped);
        QCOMPARE(bench.form().statusBar()->currentMessage(),
                 QStringLiteral("Выполнение остановлено на цикле %1").arg(stopped));
        // Recomputes the state from the start, so a slice that lost or repeated a cycle would show
        // here as a different cycle count or state.
        ExpectCycle(bench, stopped);
        bench.dialogs().Numbers.push_back(12);
        bench.trigger("mnuGoToCycle");
        // A jump from far on back to cycle 12 must give the same state as twelve fresh steps.
        ExpectCycle(bench, 12);
        QVERIFY(bench.errors().Messages.isEmpty());
    }
};

ZELMAR_WINDOW_TEST(RunHistoryTest);

}  // namespace zelmar::test

#include "run_history_test.moc"
