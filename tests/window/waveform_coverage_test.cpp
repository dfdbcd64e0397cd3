// "Вид → Покрытие" and "Файл → Сохранить диаграмму (VCD)…" through the real
// widgets: the counts and marks in the listing following steps, a step back
// and a go-to; the dump of the run with GTKWave's files beside it.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/vcd_reader.h"
#include "tests/window/window_test_support.h"
#include "window/bench/window_layout.h"
#include "window/coverage/coverage_part.h"
#include "window/language/language.h"

namespace zelmar::test {
namespace {

// Both the stepping tests and the check by tests run this one program, so the counts they expect
// can be compared with each other. It enters the rows through the window's own edit boxes.
void TypeProgram(BenchWindow& bench) {
    for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
}

// The row number, counted from 0, is the end of the label's object name. The label is used without
// a null test, so ask only for rows that have a mark. The text is the count, a space and the sign,
// as in "1 ◐".
QString MarkText(BenchWindow& bench, int row) {
    return bench.form().findChild<QLabel*>(QStringLiteral("CoverageMark%1").arg(row))->text();
}

}  // namespace

// Each test builds its own BenchWindow. What they share is the temporary folder, where their file
// names differ, and the language of the interface, which a test that changes it has to put back.
class WaveformCoverageTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    // A failure here makes Qt Test skip the other slots, so none of them goes on to write into a
    // folder that was not created.
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void coverageShowsACountAndAMarkInEachRowOfTheListing() {
        BenchWindow bench;
        QMenu* view = bench.form().findChild<QMenu*>(QStringLiteral("mnuView"));
        QVERIFY(view->actions().contains(bench.action("mnuCoverage")));
        QCOMPARE(bench.action("mnuCoverage")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
        QLabel* mark2 = bench.form().findChild<QLabel*>(QStringLiteral("CoverageMark2"));
        // isHidden() looks at the label's own flag, while isVisible() below also needs every
        // parent up to the window to be shown.
        QVERIFY(mark2->isHidden());
        TypeProgram(bench);
        bench.trigger("mnuCoverage");
        QVERIFY(bench.action("mnuCoverage")->isChecked());
        QVERIFY(mark2->isVisible());
        QCOMPARE(MarkText(bench, 2), QStringLiteral("0 ○"));
        // Three presses run rows 0, 1 and 2 once each. The jump on row 2 is taken, so its sign is
        // half full, while row 0 is full after one run.
        for (int press = 0; press < 3; ++press) bench.click("Button5");
        QCOMPARE(MarkText(bench, 0), QStringLiteral("1 ●"));
        QCOMPARE(MarkText(bench, 2), QStringLiteral("1 ◐"));
        QCOMPARE(mark2->toolTip(), QStringLiteral("Циклов на строке: 1; переход выполнен: 1, не выполнен: 0"));
        // Eight presses in all. Rows 1 and 2 have now run twice, and the second pass over row 2
        // does not jump, so both ways are covered and its sign fills up.
        for (int press = 0; press < 5; ++press) bench.click("Button5");
        QCOMPARE(MarkText(bench, 2), QStringLiteral("2 ●"));
        QCOMPARE(MarkText(bench, 1), QStringLiteral("2 ●"));
        QCOMPARE(MarkText(bench, 5), QStringLiteral("0 ○"));
        // One step back leaves seven cycles, and the count must follow the position in the run:
        // row 4 reads 0 there.
        QTest::keyClick(&bench.form(), Qt::Key_F6);
        QCOMPARE(MarkText(bench, 4), QStringLiteral("0 ○"));
        // The answer is queued before the command that asks for it. At cycle 3 row 2 must read
        // exactly as it did after the first three presses.
        bench.dialogs().Numbers.push_back(3);
        bench.trigger("mnuGoToCycle");
        QCOMPARE(MarkText(bench, 2), QStringLiteral("1 ◐"));
        // The mark sits at the right end of the listing, the text kept clear of it.
        QLineEdit* listing = bench.edit(kFirstListingEditNumber + 2);
        QCOMPARE(mark2->parentWidget(), listing);
        QVERIFY(listing->textMargins().right() >= mark2->width());
        QVERIFY(mark2->geometry().right() <= listing->width());

        UseLanguage(Language::English);
        // Lets events posted by the change of language arrive before the tooltip is read. The
        // counts must stay 1, 1 and 0, with only the words changed.
        QApplication::processEvents();
        QCOMPARE(mark2->toolTip(), QStringLiteral("Cycles on the row: 1; jump taken: 1, not taken: 0"));
        // Back to Russian, since the tests after this one compare Russian text.
        UseLanguage(Language::Russian);
        QApplication::processEvents();
        bench.trigger("mnuCoverage");
        QVERIFY(mark2->isHidden());
        // Hiding the marks must also give the text its full width back.
        QCOMPARE(listing->textMargins().right(), 0);
        QVERIFY(bench.errors().Messages.isEmpty());
    }

    void savingTheDiagramWritesTheRunAndGtkwavesFilesBesideIt() {
        BenchWindow bench;
        QMenu* file = bench.form().findChild<QMenu*>(QStringLiteral("N1"));
        QVERIFY(file->actions().contains(bench.action("mnuSaveVcd")));
        QCOMPARE(Plain(bench.action("mnuSaveVcd")->text()), QStringLiteral("Сохранить диаграмму (VCD)…"));
        TypeProgram(bench);
        for (int press = 0; press < 8; ++press) bench.click("Button5");
        QTest::keyClick(&bench.form(), Qt::Key_F6);  // the whole history is saved, not only up to here
        const QString name = folder_.filePath(QStringLiteral("run.vcd"));
        bench.dialogs().NamesFor(FileRole::VcdToSave).push_back(name);
        bench.trigger("mnuSaveVcd");
        QCOMPARE(bench.dialogs().Shown, QStringList{QStringLiteral("VcdDialog")});
        QVERIFY2(bench.errors().Messages.isEmpty(), qPrintable(bench.errors().Messages.join("\n")));
        const testing::VcdDump dump = testing::ReadVcd(ReadBytes(name).toStdString());
        // The step back above must not shorten the dump: eight cycles still end at time 9.
        QCOMPARE(dump.LastTime, std::uint64_t{9});
        // Entry i of the trace is read at time i + 1, so the first one is at time 1. The expected
        // values are wrapped in optional, so a missing signal fails the comparison instead of
        // passing as a number.
        for (std::size_t i = 0; i < kCountAndCallTrace.size(); ++i) {
            QCOMPARE(dump.ValueAt("zelmar.PC", i + 1), std::optional<std::uint64_t>(kCountAndCallTrace[i].PC));
            QCOMPARE(dump.ValueAt("zelmar.RON1", i + 1), std::optional<std::uint64_t>(kCountAndCallTrace[i].RON1));
        }
        // The companion files take the base name of the dump, run.vcd giving run.gtkw and
        // run.CA.txt, and the first of them names the dump by its full path.
        const QByteArray save = ReadBytes(folder_.filePath(QStringLiteral("run.gtkw")));
        QVERIFY(save.contains("[dumpfile] \"" + name.toUtf8() + "\""));
        QVERIFY(QFile::exists(folder_.filePath(QStringLiteral("run.CA.txt"))));
        QVERIFY(bench.form().statusBar()->currentMessage().contains(name));

        // A cancelled dialog writes nothing and says nothing.
        QFile::remove(name);
        // An empty optional stands for the cancelled dialog. The earlier dump is removed first, so
        // a file found afterwards could only be a new one.
        bench.dialogs().NamesFor(FileRole::VcdToSave).push_back(std::nullopt);
        bench.trigger("mnuSaveVcd");
        QVERIFY(!QFile::exists(name));
        QVERIFY(bench.errors().Messages.isEmpty());
    }

    // The panel of a check says what its cases reach together: the rows of
    // the program they never run and the jumps that go one way only.
    void aCheckTellsTheRowsAndJumpsItsCasesNeverReach() {
        BenchWindow bench;
        TypeProgram(bench);
        const QString whole = folder_.filePath(QStringLiteral("whole.toml"));
        WriteBytes(whole,
                   "[[case]]\nname = \"eight\"\ncycles = 8\nexpect = { PC = 4 }\n"
                   "[[case]]\nname = \"rest\"\nuntil_stop = true\nlimit = 100\nexpect = { PC = 4 }\n");
        bench.dialogs().NamesFor(FileRole::TestFile).push_back(whole);
        bench.trigger("mnuCheckByTests");
        // The label is looked up once and read again after the second check, which therefore has
        // to update this same label.
        QLabel* coverage = bench.form().findChild<QLabel*>(QStringLiteral("CheckCoverage"));
        QCOMPARE(coverage->text(),
                 QStringLiteral("Случаи проходят все строки программы и обе стороны каждого перехода"));
        const QString shortCase = folder_.filePath(QStringLiteral("short.toml"));
        // Three cycles run rows 0, 1 and 2 and jump back to row 1, hence PC = 1. Rows 3, 4 and 6
        // stay unreached and the jump on row 2 has gone one way only. Row 5 is not reported,
        // though it never runs either.
        WriteBytes(shortCase, "[[case]]\nname = \"three\"\ncycles = 3\nexpect = { PC = 1 }\n");
        bench.dialogs().NamesFor(FileRole::TestFile).push_back(shortCase);
        bench.trigger("mnuCheckByTests");
        QCOMPARE(coverage->text(),
                 QStringLiteral("Случаи не доходят до строк: 3, 4, 6. Переход только в одну сторону в строках: 2"));
        QVERIFY2(bench.errors().Messages.isEmpty(), qPrintable(bench.errors().Messages.join("\n")));
    }
};

ZELMAR_WINDOW_TEST(WaveformCoverageTest);

}  // namespace zelmar::test

#include "waveform_coverage_test.moc"
