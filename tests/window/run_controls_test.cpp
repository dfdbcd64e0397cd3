// The run buttons and the row markers.
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// Green marks the row the last cycle ran and yellow the row the PC points to next. MarkedRows
// compares the colours exactly, so a changed shade in the window is reported as "other".
const QColor kGreen(192, 220, 192);
const QColor kYellow(255, 255, 0);

// Counts palette and text changes of the program boxes.
class ChangeCounter : public QObject {
public:
    // Counting starts here, so a test builds the counter after the presses that set up its scene.
    // Palette changes are counted on Edit1 to Edit128 only, text changes on every line edit found
    // under the form.
    explicit ChangeCounter(BenchWindow& bench) {
        for (int n = 1; n <= 128; ++n) bench.edit(n)->installEventFilter(this);
        for (QLineEdit* box : bench.form().findChildren<QLineEdit*>()) {
            connect(box, &QLineEdit::textChanged, this, [this] { ++TextChanges; });
        }
    }
    int PaletteChanges = 0;
    int TextChanges = 0;

protected:
    // Passing the event on to QObject returns false, so the box still handles it and the counting
    // doesn't disturb the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) ++PaletteChanges;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Each test builds its own BenchWindow and presses its real buttons: Button5 runs a cycle, and
// loads first if nothing is loaded, Button2 only loads, and Button3 resets.
class RunControlsTest : public QObject {
    Q_OBJECT

    static QColor RowColour(BenchWindow& bench, int row) {
        // Field 0 gives the colour the other seven must share. A half-painted row comes back as
        // magenta, which MarkedRows lists as "other" instead of green or yellow.
        const QColor colour = bench.programBox(row, 0)->palette().color(QPalette::Base);
        for (int field = 1; field < 8; ++field) {
            if (bench.programBox(row, field)->palette().color(QPalette::Base) != colour) return Qt::magenta;
        }
        return colour;
    }

    // The rows that carry a marker, as "row:colour".
    static QStringList MarkedRows(BenchWindow& bench) {
        // The plain colour is read from the window's own palette, so the check doesn't depend on
        // the desktop theme.
        const QColor unmarked = bench.form().centralWidget()->palette().color(QPalette::Base);
        QStringList marked;
        // Rows are listed in ascending order, not green first. After row 15 goes on to row 0 the
        // list is therefore "0:yellow", "15:green".
        for (int row = 0; row < 16; ++row) {
            const QColor colour = RowColour(bench, row);
            if (colour == kGreen)
                marked << QStringLiteral("%1:green").arg(row);
            else if (colour == kYellow)
                marked << QStringLiteral("%1:yellow").arg(row);
            else if (colour != unmarked)
                marked << QStringLiteral("%1:other").arg(row);
        }
        return marked;
    }

private slots:
    void firstPressLoadsAndMarks() {
        BenchWindow bench;
        bench.click("Button5");
        QCOMPARE(MarkedRows(bench), (QStringList{"0:green", "1:yellow"}));
        QCOMPARE(bench.edit(149)->text(), QStringLiteral("Y=F = D{R*S}0  Jnxt"));
        QCOMPARE(bench.box("FlagsEdit")->text(), QStringLiteral("33"));
        QCOMPARE(bench.box("StRegEdit")->text(), QStringLiteral("1"));
        QCOMPARE(bench.form().commandsLoaded(), true);
        // Row 15 goes on to row 0.
        bench.type(bench.box("PCEdit"), QStringLiteral("15"));
        // The bench is already loaded by the first press, so the typed 15 reaches the PC only
        // through this load.
        bench.click("Button2");
        bench.click("Button5");
        QCOMPARE(MarkedRows(bench), (QStringList{"0:yellow", "15:green"}));
    }

    void rowThatJumpsToItselfIsYellowOnly() {
        BenchWindow bench;
        // Command 1 in the seventh field jumps to the row in the eighth, here 4 again. The row
        // just run and the next one coincide, and yellow wins.
        bench.typeRow(4, {0, 0, 0, 4, 7, 1, 1, 4});
        bench.type(bench.box("PCEdit"), QStringLiteral("4"));
        bench.click("Button5");
        QCOMPARE(MarkedRows(bench), QStringList{"4:yellow"});
    }

    void loadChoosesTheNextRowAndLeavesMarkers() {
        BenchWindow bench;
        bench.click("Button5");
        bench.type(bench.box("PCEdit"), QStringLiteral("5"));
        bench.click("Button2");
        // Loading runs no cycle, so the markers still show the last one run. The next press starts
        // at row 5 and moves them to 5 and 6.
        QCOMPARE(MarkedRows(bench), (QStringList{"0:green", "1:yellow"}));
        bench.click("Button5");
        QCOMPARE(MarkedRows(bench), (QStringList{"5:green", "6:yellow"}));
    }

    void loadTwiceRunsNothing() {
        BenchWindow bench;
        // "$F" is read as hexadecimal, 15, and the load leaves the box as typed. A second load
        // must therefore read the same text and give the same state.
        bench.type(bench.edit(133), QStringLiteral("$F"));
        bench.click("Button2");
        const BenchState once = bench.form().bench();
        bench.click("Button2");
        QVERIFY(bench.form().bench() == once);
        QCOMPARE(int{once.PC}, 0);
        QCOMPARE(int{once.RON[0]}, 15);
        QCOMPARE(bench.edit(133)->text(), QStringLiteral("$F"));
        QVERIFY(MarkedRows(bench).isEmpty());
    }

    // Once loaded, a press runs the bench as it is and shows it, over what
    // was typed since.
    void typingAfterTheLoadIsNotTaken() {
        BenchWindow bench;
        bench.click("Button5");
        // Field D of row 1 is 0 in the loaded bench. The press shows that value again and the
        // typed 9 is lost.
        bench.type(bench.programBox(1, 0), QStringLiteral("9"));
        bench.click("Button5");
        QCOMPARE(int{bench.form().bench().Program[1].D}, 0);
        QCOMPARE(bench.programBox(1, 0)->text(), QStringLiteral("0"));
    }

    // The reset clears and shows the registers, flags and stack, drops the
    // markers and keeps the program; the next press loads what is shown.
    void resetShowsTheClearedStack() {
        BenchWindow bench;
        bench.typeRow(0, {0, 0, 0, 4, 7, 1, 5, 3});  // Call AR 3: pushes 1
        bench.type(bench.edit(133), QStringLiteral("7"));
        bench.click("Button5");
        QCOMPARE(bench.edit(129)->text(), QStringLiteral("1"));
        QCOMPARE(bench.box("SPEdit")->text(), QStringLiteral("1"));
        const QString listing = bench.edit(149)->text();

        bench.click("Button3");
        QCOMPARE(bench.edit(129)->text(), QStringLiteral("0"));
        for (const char* name : {"SPEdit", "PCEdit", "RQEdit", "FlagsEdit", "VS1OutEdit", "VU1OutEdit", "StRegEdit",
                                 "ZFlagEdit", "GFlagEdit", "ZStRegEdit"}) {
            QVERIFY2(bench.box(name)->text() == QLatin1String("0"), name);
        }
        QCOMPARE(bench.edit(133)->text(), QStringLiteral("0"));
        QVERIFY(MarkedRows(bench).isEmpty());
        QCOMPARE(bench.form().commandsLoaded(), false);
        QCOMPARE(bench.form().prevPC(), 0);
        QCOMPARE(bench.programBox(0, 6)->text(), QStringLiteral("5"));
        QCOMPARE(bench.edit(149)->text(), listing);
        QCOMPARE(int{bench.form().bench().Program[0].CA}, 5);

        // The press loads again, as the reset cleared commandsLoaded. Had SP stayed at 1, the
        // pushed 1 would land in Stack[1]; it must land in Stack[0], which Edit129 shows.
        bench.click("Button5");
        QCOMPARE(int{bench.form().bench().Stack[1]}, 0);
        QCOMPARE(bench.edit(129)->text(), QStringLiteral("1"));
        QCOMPARE(bench.box("SPEdit")->text(), QStringLiteral("1"));
    }

    // PC and PrevPC may hold any byte; the markers take their rows modulo 16.
    void markersOfAddressesBeyondTheRows() {
        BenchWindow bench;
        bench.typeRow(0, {0, 0, 0, 4, 7, 1, 6, 0});  // Ret
        // With SP at 1, Ret takes 90 from the first stack box. 90 modulo 16 is 10, so row 10 turns
        // yellow while the PC box still shows 90.
        bench.type(bench.edit(129), QStringLiteral("90"));
        bench.type(bench.box("SPEdit"), QStringLiteral("1"));
        bench.click("Button5");
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("90"));
        QCOMPARE(MarkedRows(bench), (QStringList{"0:green", "10:yellow"}));
        bench.click("Button5");
        QCOMPARE(bench.form().prevPC(), 90);
        QCOMPARE(MarkedRows(bench), (QStringList{"10:green", "11:yellow"}));
        bench.click("Button3");
        // The low four bits of -1 are all set, so the cycle runs row 15 and goes on to row 0.
        bench.type(bench.box("PCEdit"), QStringLiteral("-1"));
        bench.click("Button5");
        QCOMPARE(MarkedRows(bench), (QStringList{"0:yellow", "15:green"}));
    }

    // A step restyles only the rows whose marker moves and rewrites only the
    // boxes whose value changed.
    void aStepTouchesOnlyWhatChanged() {
        BenchWindow bench;
        bench.click("Button5");
        bench.click("Button5");
        // Two presses have left row 1 green and row 2 yellow. The next one clears row 1, turns row
        // 2 green and row 3 yellow: three rows of eight boxes, 24 changes.
        ChangeCounter counter(bench);
        bench.click("Button5");  // row 2 -> 3: rows 1, 2 and 3 change colour
        QCOMPARE(counter.PaletteChanges, 3 * 8);
        QCOMPARE(counter.TextChanges, 2);  // PC and VU1Out
        counter.PaletteChanges = 0;
        bench.click("Button3");
        // Only rows 2 and 3 still carry a marker, so the reset restyles 16 boxes and leaves the
        // other rows alone.
        QCOMPARE(counter.PaletteChanges, 2 * 8);
    }
};

ZELMAR_WINDOW_TEST(RunControlsTest);

}  // namespace zelmar::test

#include "run_controls_test.moc"
