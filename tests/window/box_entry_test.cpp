// Entering a program by keyboard and mouse: the arrow keys between boxes, a
// box's text selected on entry, and the tint of values wider than a field.
#include <QApplication>
#include <QTest>

#include "window/bench/marker_colours.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {

// Drives a BenchWindow with simulated keys and clicks and checks where the focus lands, what the
// boxes hold and how they are coloured. Each test builds its own window, so typed text and focus
// do not carry over to the next. Press sends its key to whichever widget has the focus, so a test
// focuses one box and then follows the window's own moves. Slots ending in _data fill the table
// from which Qt Test runs the slot of the same name once per row.
class BoxEntryTest : public QObject {
    Q_OBJECT

    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

private slots:
    // A student types row after row left to right, arrows only.
    void arrowsTypeAProgramLeftToRight() {
        BenchWindow bench;
        // The Tab reason makes QLineEdit select its text on entry, so the first number replaces
        // what the box holds instead of joining it.
        bench.programBox(0, field::AR)->setFocus(Qt::TabFocusReason);
        const QString typed[2][8] = {{"1", "2", "3", "4", "5", "6", "7", "8"},
                                     {"9", "10", "11", "12", "13", "14", "15", "0"}};
        // Nothing in the loop sets the focus, so one wrong step of Right would put the numbers
        // after it in the wrong boxes and fail the comparison below.
        for (const auto& row : typed) {
            for (const QString& text : row) {
                QTest::keyClicks(QApplication::focusWidget(), text);
                Press(Qt::Key_Right);
            }
        }
        // Screen order is AR … D; the program bytes go D … AR.
        for (int row = 0; row < 2; ++row) {
            for (int onScreen = 0; onScreen < 8; ++onScreen) {
                // Field numbers fall from left to right: onScreen 0 is AR, field 7, and must hold
                // "1" in row 0, while onScreen 7 is D, field 0, and must hold "8".
                QCOMPARE(bench.programBox(row, field::AR - onScreen)->text(), typed[row][onScreen]);
            }
        }
        QCOMPARE(QApplication::focusWidget(), bench.programBox(2, field::AR));
        Press(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), bench.programBox(1, field::D));
    }

    void arrowsMoveWithinEachBlock_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // Edit<8 * row + field + 1>; AR is field 7, D field 0.
        QTest::newRow("down keeps the column") << "Edit7" << int(Qt::Key_Down) << "Edit15";
        QTest::newRow("up keeps the column") << "Edit15" << int(Qt::Key_Up) << "Edit7";
        QTest::newRow("no row above row 0") << "Edit7" << int(Qt::Key_Up) << "Edit7";
        // Edit121 is 8 * 15 + 0 + 1, D of the last row. At an edge the focus stays put rather than
        // wrapping round.
        QTest::newRow("no row below row 15") << "Edit121" << int(Qt::Key_Down) << "Edit121";
        QTest::newRow("first box has no left") << "Edit8" << int(Qt::Key_Left) << "Edit8";
        // The sixteen program rows take Edit1 to Edit128, so Edit129 and Edit130 below lie in the
        // stack, and Edit133 is register 0.
        QTest::newRow("PQ then the registers") << "RQEdit" << int(Qt::Key_Right) << "Edit133";
        QTest::newRow("register to register") << "Edit134" << int(Qt::Key_Left) << "Edit133";
        QTest::newRow("stack down") << "Edit129" << int(Qt::Key_Down) << "Edit130";
        QTest::newRow("flag bit up to the other row") << "ZStRegEdit" << int(Qt::Key_Up) << "ZFlagEdit";
        QTest::newRow("G bit on to Flags") << "GFlagEdit" << int(Qt::Key_Right) << "FlagsEdit";
        QTest::newRow("PC to SP") << "PCEdit" << int(Qt::Key_Right) << "SPEdit";
    }
    void arrowsMoveWithinEachBlock() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        BenchWindow bench;
        bench.form().findChild<QLineEdit*>(from)->setFocus(Qt::TabFocusReason);
        Press(static_cast<Qt::Key>(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
    }

    // Inside a text the arrows move the cursor; only at its end they leave.
    void arrowsEditInsideATextFirst() {
        BenchWindow bench;
        QLineEdit* ca = bench.programBox(0, field::CA);
        bench.type(ca, QStringLiteral("12"));
        // The cursor stands after "12", so Left only steps between the digits and the 3 lands
        // there, giving 132. The first Right then passes the 2, and the second, at the end of the
        // text, leaves for DestM1, the box right of CA.
        Press(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), ca);
        QTest::keyClicks(ca, QStringLiteral("3"));
        QCOMPARE(ca->text(), QStringLiteral("132"));
        Press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), ca);
        Press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), bench.programBox(0, field::DestM1));
    }

    // "3" typed into a clicked "2" is 3, not 23.
    void aClickedOrTabbedBoxIsReplacedByTyping() {
        BenchWindow bench;
        QLineEdit* box = bench.edit(133);
        box->setText(QStringLiteral("2"));
        // The click lands three pixels from the right edge, where the cursor would follow the 2
        // and typing would give 23 were the text not selected.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
        // Retries until the selection appears, since it may be made only after the click itself
        // has been handled.
        QTRY_COMPARE(box->selectedText(), QStringLiteral("2"));
        QTest::keyClicks(box, QStringLiteral("3"));
        QCOMPARE(box->text(), QStringLiteral("3"));

        QLineEdit* next = bench.edit(134);
        next->setText(QStringLiteral("7"));
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QTest::keyClicks(next, QStringLiteral("5"));
        QCOMPARE(next->text(), QStringLiteral("5"));
    }

    void valuesBeyondAFieldAreTinted_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("destM1");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("CA 15") << field::CA << "15"
                               << "1" << false;
        QTest::newRow("CA 16") << field::CA << "16"
                               << "1" << true;
        QTest::newRow("hex AR $1F") << field::AR << "$1F"
                                    << "1" << true;
        // With destination 1 the value 9 is too wide for M0, while the next row types the same 9
        // beside destination 5, a shifting one, and expects no tint.
        QTest::newRow("M0 9, no shift") << field::SrcM0 << "9"
                                        << "1" << true;
        QTest::newRow("M0 9, shifting row") << field::SrcM0 << "9"
                                            << "5" << false;
        QTest::newRow("not a number") << field::D << "x"
                                      << "1" << false;
    }
    void valuesBeyondAFieldAreTinted() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, destM1);
        QFETCH(bool, tinted);
        BenchWindow bench;
        bench.type(bench.programBox(3, field::DestM1), destM1);
        QLineEdit* box = bench.programBox(3, field);
        bench.type(box, text);
        QCOMPARE(box->palette().color(QPalette::Base) == kBeyondRangeTint, tinted);
        // Still accepted: the bench stores any byte.
        bench.click("Button2");
        QVERIFY(bench.errors().Messages.isEmpty() || text == QStringLiteral("x"));
    }

    // The tint follows the row: a shifting destination makes M0 meaningful,
    // and the tint stays over the row's marker colours.
    void tintFollowsTheRowAndTheMarkers() {
        BenchWindow bench;
        QLineEdit* m0 = bench.programBox(0, field::SrcM0);
        bench.type(m0, QStringLiteral("8"));
        QCOMPARE(m0->palette().color(QPalette::Base), kBeyondRangeTint);
        // Only DestM1 is edited here, yet the colour of M0 must change, so an edit has to recolour
        // other boxes of its row.
        bench.type(bench.programBox(0, field::DestM1), QStringLiteral("4"));
        QVERIFY(m0->palette().color(QPalette::Base) != kBeyondRangeTint);

        QLineEdit* ca = bench.programBox(0, field::CA);
        bench.type(ca, QStringLiteral("30"));
        bench.click("Button5");  // row 0 runs and is marked
        // The run displays the stored byte again, and 30 comes back whole, not cut to the 0 to 15
        // that CA can use.
        QCOMPARE(ca->text(), QStringLiteral("30"));
        QCOMPARE(ca->palette().color(QPalette::Base), kBeyondRangeTint);
        QCOMPARE(ca->palette().color(QPalette::Text), QColor(Qt::black));
        // D of the same row holds no tinted value, so its colour shows that the run did mark row 0
        // and that the tint on CA lies over a marker.
        const QColor rowColour = bench.programBox(0, field::D)->palette().color(QPalette::Base);
        QVERIFY(rowColour == kExecutedRowColour || rowColour == kNextRowColour);
    }
};

ZELMAR_WINDOW_TEST(BoxEntryTest);

}  // namespace zelmar::test

#include "box_entry_test.moc"
