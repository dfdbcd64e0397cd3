// The "Проверка" menu through the real widgets: a test file run on the
// program on screen, the results panel, and a failed case shown in the run.
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/cycle.h"
#include "window/checking/check_panel.h"
#include "tests/window/window_test_support.h"
#include "window/language/language.h"

namespace zelmar::test {
namespace {

// On count-and-call: "count" passes; "wrong end" fails at the end on PC;
// "early" fails at cycle 2, where RON1 is 1, not 2; its start value RON7 4
// must reach the run when the case is shown.
constexpr const char* kLab = R"([[case]]
name = "count"
cycles = 8
expect = { RON1 = 0 }

[[case]]
name = "wrong end"
until_stop = true
expect = { PC = 5 }
message = "Программа должна закончиться в строке 5"

[[case]]
name = "early"
start = { RON7 = 4 }
cycles = 8
  [[case.at]]
  cycle = 2
  expect = { RON1 = 2 }
)";

QString Cell(CheckPanel* panel, int row, int column) { return panel->table()->item(row, column)->text(); }

}  // namespace

class CheckTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString lab_;

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        lab_ = folder_.filePath(QStringLiteral("lab.toml"));
        WriteBytes(lab_, QByteArray(kLab));
    }

    void menuItems() {
        BenchWindow bench;
        QMenu* menu = bench.form().findChild<QMenu*>(QStringLiteral("mnuCheck"));
        QCOMPARE(Plain(menu->title()), QStringLiteral("Проверка"));
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(Plain(bench.action("mnuCheckByTests")->text()), QStringLiteral("Проверить по тестам…"));
        QCOMPARE(bench.action("mnuCheckByTests")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
        QCOMPARE(Plain(bench.action("mnuCheckAgain")->text()), QStringLiteral("Проверить снова"));
        QCOMPARE(bench.action("mnuCheckAgain")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    }

    // Checking leaves the run on screen as it was; the panel tells each case.
    void checksWithoutTouchingTheRun() {
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        for (int press = 0; press < 3; ++press) bench.click("Button5");
        const BenchState before = bench.form().bench();
        bench.dialogs().NamesFor(FileRole::TestFile).push_back(lab_);
        bench.trigger("mnuCheckByTests");
        QVERIFY(bench.errors().Messages.isEmpty());
        QVERIFY(bench.form().bench() == before);
        QCOMPARE(bench.form().run().Cycle(), 3u);
        QCOMPARE(bench.form().run().Furthest(), 3u);

        CheckPanel* panel = bench.form().checkPanel();
        QVERIFY(panel != nullptr && panel->isVisible());
        // Docked beside the bench, not over it.
        auto* dock = qobject_cast<QDockWidget*>(panel->parentWidget());
        QVERIFY(dock != nullptr);
        QCOMPARE(bench.form().dockWidgetArea(dock), Qt::RightDockWidgetArea);
        QCOMPARE(panel->table()->rowCount(), 3);
        QCOMPARE(Cell(panel, 0, 0), QStringLiteral("count"));
        QCOMPARE(Cell(panel, 0, 1), QStringLiteral("пройден"));
        QCOMPARE(Cell(panel, 1, 1), QStringLiteral("НЕ пройден"));
        QCOMPARE(Cell(panel, 1, 2), QStringLiteral("в конце, на цикле 8: PC = 4, ожидалось 5 — "
                                                   "Программа должна закончиться в строке 5"));
        QCOMPARE(Cell(panel, 2, 2), QStringLiteral("на цикле 2: РОН1 = 1, ожидалось 2"));
        QCOMPARE(panel->summary(), QStringLiteral("Пройдено 1 из 3 — ") + lab_);
        QCOMPARE(bench.form().statusBar()->currentMessage(), panel->summary());

        // Again, from the key, with the file remembered.
        bench.dialogs().Shown.clear();
        QTest::keyClick(&bench.form(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(bench.dialogs().Shown, QStringList{});
        QCOMPARE(panel->table()->rowCount(), 3);
    }

    // A check after an edit checks the program as the boxes show it and
    // still leaves the run and its history alone: no reload, no new start.
    void checkingAfterAnEditKeepsTheRun() {
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        for (int press = 0; press < 5; ++press) bench.click("Button5");
        const BenchState before = bench.form().bench();
        const BenchState start = bench.form().run().Start();
        bench.type(bench.programBox(0, 0), QStringLiteral("5"));  // RON1 := 5: the count runs longer
        bench.dialogs().NamesFor(FileRole::TestFile).push_back(lab_);
        bench.trigger("mnuCheckByTests");
        QVERIFY(bench.errors().Messages.isEmpty());
        QCOMPARE(bench.form().run().Cycle(), 5u);
        QCOMPARE(bench.form().run().Furthest(), 5u);
        QVERIFY(bench.form().bench() == before);
        QVERIFY(bench.form().run().Start() == start);
        QCOMPARE(Cell(bench.form().checkPanel(), 0, 1), QStringLiteral("НЕ пройден"));
        QCOMPARE(bench.programBox(0, 0)->text(), QStringLiteral("5"));
    }

    // A failed case chosen: its start values become a new run, taken to the
    // cycle where the check failed.
    void aFailedCaseIsShownInTheRun() {
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        bench.dialogs().NamesFor(FileRole::TestFile).push_back(lab_);
        bench.trigger("mnuCheckByTests");
        CheckPanel* panel = bench.form().checkPanel();
        emit panel->table()->cellActivated(0, 0);  // a passed case: nothing happens
        QTest::qWait(20);
        QCOMPARE(bench.form().run().Cycle(), 0u);
        emit panel->table()->cellActivated(2, 0);
        QTRY_COMPARE(bench.form().run().Cycle(), 2u);
        BenchState expected = CountAndCallBench();
        expected.RON[7] = 4;
        QVERIFY(bench.form().run().Start() == expected);
        StepCycle(expected);
        StepCycle(expected);
        QVERIFY(bench.form().bench() == expected);
        QCOMPARE(bench.edit(140)->text(), QStringLiteral("4"));
        QVERIFY(bench.form().commandsLoaded());
        QCOMPARE(bench.form().statusBar()->currentMessage(),
                 QStringLiteral("Случай «early»: на цикле 2: РОН1 = 1, ожидалось 2"));
        bench.trigger("mnuToStart");
        QCOMPARE(bench.edit(140)->text(), QStringLiteral("4"));
    }

    // A case over a range fails on its smallest failing input, which the
    // verdict names and a double click opens as the run.
    void aFailedRangeIsShownOnItsInput() {
        const QString ranged = folder_.filePath(QStringLiteral("ranged.toml"));
        WriteBytes(ranged, QByteArray("[[case]]\nname = \"ranged\"\nfor_all = { RON7 = [0, 9, 3] }\ncycles = 8\n"
                                      "expect = { RON7 = 0 }\n"));
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        bench.dialogs().NamesFor(FileRole::TestFile).push_back(ranged);
        bench.trigger("mnuCheckByTests");
        CheckPanel* panel = bench.form().checkPanel();
        QCOMPARE(Cell(panel, 0, 2), QStringLiteral("на входе РОН7 = 3: в конце, на цикле 8: РОН7 = 3, ожидалось 0"));
        emit panel->table()->cellActivated(0, 0);
        QTRY_COMPARE(bench.form().run().Cycle(), 8u);
        QCOMPARE(bench.form().run().Start().RON[7], 3);
        QCOMPARE(bench.edit(140)->text(), QStringLiteral("3"));
    }

    void errorsGoToTheErrorBox() {
        BenchWindow bench;
        bench.type(bench.programBox(2, 3), QStringLiteral("x"));
        bench.dialogs().NamesFor(FileRole::TestFile).push_back(lab_);
        bench.trigger("mnuCheckByTests");
        QCOMPARE(bench.errors().Messages, QStringList{QStringLiteral("'x' is not a valid integer value")});
        QVERIFY(bench.form().checkPanel() == nullptr);

        const QString bad = folder_.filePath(QStringLiteral("bad.toml"));
        WriteBytes(bad, "[[case]]\ncycles = 1\nexpect = { PQQ = 1 }\n");
        bench.type(bench.programBox(2, 3), QStringLiteral("4"));
        bench.dialogs().NamesFor(FileRole::TestFile).push_back(bad);
        bench.trigger("mnuCheckByTests");
        QCOMPARE(bench.errors().Messages.size(), 2);
        QVERIFY(bench.errors().Messages.last().startsWith(bad + QStringLiteral(":3: неизвестный регистр 'PQQ'")));
        // The mistake in the interface's language.
        UseLanguage(Language::English);
        bench.trigger("mnuCheckAgain");
        UseLanguage(Language::Russian);
        QCOMPARE(bench.errors().Messages.size(), 3);
        QVERIFY2(bench.errors().Messages.last().startsWith(bad + QStringLiteral(":3: unknown register 'PQQ' (PC, SP")),
                 qPrintable(bench.errors().Messages.last()));
    }
};

ZELMAR_WINDOW_TEST(CheckTest);

}  // namespace zelmar::test

#include "check_test.moc"
