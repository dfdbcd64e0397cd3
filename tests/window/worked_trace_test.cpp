// The count-and-call program typed into the boxes and run press by press: a count, a
// conditional jump and a subroutine call.
#include <QLineEdit>
#include <QTest>

#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// The escapes spell Cyrillic letters that look like Latin P, O and H; the Latin ones would not
// compare equal.
const QString kRon = QStringLiteral("\u0420\u041E\u041D");

// For value 13, binary 1101, bit 2 gives "1" and bit 1 gives "0".
QString Bit(int value, int bit) { return QString::number((value >> bit) & 1); }

}  // namespace

class WorkedTraceTest : public QObject {
    Q_OBJECT

private slots:
    void pressByPress() {
        BenchWindow bench;
        // Only the listed rows are typed; the others keep what a fresh window holds, and the
        // comparison at the end covers them too.
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);

        // The ordinary background comes from the window's own palette, so the colour check does
        // not depend on the desktop's theme.
        const QColor unmarked = bench.form().centralWidget()->palette().color(QPalette::Base);
        int press = 0;
        for (const CountAndCallStep& expected : kCountAndCallTrace) {
            ++press;
            bench.click("Button5");
            const QString at = QStringLiteral("after press %1").arg(press);
            // Checked first, so that a reported error is what fails the test rather than a wrong
            // value it caused.
            QVERIFY2(bench.errors().Messages.isEmpty(), qPrintable(at));
            QCOMPARE(bench.edit(134)->text(), QString::number(expected.RON1));
            QCOMPARE(bench.box("FlagsEdit")->text(), QString::number(expected.Flags));
            QCOMPARE(bench.box("StRegEdit")->text(), QString::number(expected.StReg));
            QCOMPARE(bench.box("VS1OutEdit")->text(), QString::number(expected.VS1Out));
            QCOMPARE(bench.box("SPEdit")->text(), QString::number(expected.SP));
            // The 128 program boxes come first, so Edit129 is the box that follows them.
            QCOMPARE(bench.edit(129)->text(), QString::number(expected.Stack0));
            QCOMPARE(bench.box("PCEdit")->text(), QString::number(expected.PC));
            QCOMPARE(bench.box("VU1OutEdit")->text(), QString::number(expected.PC));
            QCOMPARE(bench.box("RQEdit")->text(), QStringLiteral("0"));
            // 1 is left out because Edit134 was compared with RON1 above; the other fifteen
            // registers must stay at zero throughout.
            for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
                QCOMPARE(bench.edit(133 + i)->text(), QStringLiteral("0"));
            }
            // Each bit box shows the register of its row.
            QCOMPARE(bench.box("C4FlagEdit")->text(), Bit(expected.Flags, 3));
            QCOMPARE(bench.box("OVRFlagEdit")->text(), Bit(expected.Flags, 2));
            QCOMPARE(bench.box("F3FlagEdit")->text(), Bit(expected.Flags, 1));
            QCOMPARE(bench.box("ZFlagEdit")->text(), Bit(expected.Flags, 0));
            // P and G are compared for Flags alone; StReg is checked in four bits. With Flags at
            // 41, binary 101001, G, C4 and Z show 1 while P, OVR and F3 show 0.
            QCOMPARE(bench.box("PFlagEdit")->text(), Bit(expected.Flags, 4));
            QCOMPARE(bench.box("GFlagEdit")->text(), Bit(expected.Flags, 5));
            QCOMPARE(bench.box("C4StRegEdit")->text(), Bit(expected.StReg, 3));
            QCOMPARE(bench.box("OVRStRegEdit")->text(), Bit(expected.StReg, 2));
            QCOMPARE(bench.box("F3StRegEdit")->text(), Bit(expected.StReg, 1));
            QCOMPARE(bench.box("ZStRegEdit")->text(), Bit(expected.StReg, 0));

            for (int row = 0; row < 16; ++row) {
                // The order decides a tie: when the row just executed is also the next one, the
                // later assignment wins and yellow is expected.
                QColor wanted = unmarked;
                if (row == expected.ExecutedRow) wanted = QColor(192, 220, 192);
                if (row == expected.PC) wanted = QColor(255, 255, 0);
                for (int field = 0; field < 8; ++field) {
                    QVERIFY2(bench.programBox(row, field)->palette().color(QPalette::Base) == wanted,
                             qPrintable(QStringLiteral("%1, row %2").arg(at).arg(row)));
                }
            }
            QCOMPARE(bench.form().prevPC(), expected.ExecutedRow);
        }
        // Running must leave the typed program alone: all 128 texts still equal the program's
        // fields, built here in the same row and field order.
        QCOMPARE(bench.programTexts(), [] {
            QStringList texts;
            for (const MicroWord& word : CountAndCallProgram()) {
                for (int field = 0; field < 8; ++field) texts << QString::number(FieldAt(word, field));
            }
            return texts;
        }());
    }

    void listingFillsAtTheFirstLoad() {
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        // The listing boxes start at Edit149 and are empty until the first press, so typing alone
        // must not fill them.
        QVERIFY(bench.edit(149)->text().isEmpty());
        bench.click("Button5");
        // The two spaces at the end are part of the text, since the comparison below is exact.
        const QString plain = QStringLiteral("Y=F = D{R*S}0  ");
        const QStringList expected{
            kRon + QStringLiteral("(B)=F = D{RvS}0  Jnxt"),
            kRon + QStringLiteral("(B)=F = 0{S-R-1+CO}") + kRon + QStringLiteral("(B)  Jnxt"),
            plain + QStringLiteral("Jnz AR"),
            plain + QStringLiteral("Call AR"),
            plain + QStringLiteral("Jmp AR"),
            plain + QStringLiteral("Jnxt"),
            plain + QStringLiteral("Ret"),
        };
        for (int row = 0; row < 16; ++row) {
            // Seven texts cover rows 0 to 6; rows 7 to 15 are expected to read as the plain
            // operation followed by "Jnxt".
            const QString wanted = row < expected.size() ? expected[row] : plain + QStringLiteral("Jnxt");
            QLineEdit* listing = bench.edit(149 + row);
            QCOMPARE(listing->text(), wanted);
            // A text wider than its box shows from its start.
            QCOMPARE(listing->cursorPosition(), 0);
        }
    }
};

ZELMAR_WINDOW_TEST(WorkedTraceTest);

}  // namespace zelmar::test

#include "worked_trace_test.moc"
