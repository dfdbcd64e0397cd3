// Typing numbers into the boxes: the accepted forms, the exact error, the bad
// box focused, and a load that is all or nothing.
#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include "tests/window/window_test_support.h"
#include "window/bench/marker_colours.h"

namespace zelmar::test {
namespace {

const QString kRon = QStringLiteral("\u0420\u041E\u041D");

}  // namespace

class CellEntryTest : public QObject {
    Q_OBJECT

private slots:
    // The syntax itself is the core's and tested there; these rows show that
    // the boxes go through it, bytes wrap, and a text error reaches the box.
    void acceptedNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("decimal") << "12" << 12;
        QTest::newRow("above a byte") << "300" << 44;
        QTest::newRow("minus one") << "-1" << 255;
        QTest::newRow("dollar hex") << "$1FF" << 255;
        QTest::newRow("0x hex") << "0x10" << 16;
    }

    // A register box keeps its text as typed until the next display.
    void acceptedNumbers() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        BenchWindow bench;
        bench.type(bench.edit(133), typed);
        bench.click("Button2");
        QVERIFY(bench.errors().Messages.isEmpty());
        QCOMPARE(int{bench.form().bench().RON[0]}, stored);
        QCOMPARE(bench.edit(133)->text(), typed);
        bench.click("Button5");
        QCOMPARE(bench.edit(133)->text(), QString::number(stored));
    }

    void rejectedTexts_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("trailing blank") << "7 ";
        QTest::newRow("empty") << "";
        QTest::newRow("tab before") << "\t7";
        QTest::newRow("letter after digits") << "1a";
    }

    // The message quotes the whole text; the bad box gets the focus with its
    // text selected, and nothing is loaded.
    void rejectedTexts() {
        QFETCH(QString, typed);
        BenchWindow bench;
        QLineEdit* bad = bench.programBox(1, 4);  // Edit12
        bench.type(bench.programBox(0, 0), QStringLiteral("5"));
        bench.paste(bad, typed);  // a tab cannot be typed into a box, only pasted
        bench.edit(1)->setFocus();
        const BenchState before = bench.form().bench();
        bench.click("Button2");
        QCOMPARE(bench.errors().Messages, QStringList{"'" + typed + "' is not a valid integer value"});
        QCOMPARE(ErrorBoxText(bench.errors().Messages.first()), "'" + typed + "' is not a valid integer value.");
        QCOMPARE(QApplication::focusWidget(), bad);
        QCOMPARE(bad->selectedText(), typed);
        QCOMPARE(bad->text(), typed);
        QVERIFY(bench.form().bench() == before);
        QCOMPARE(bench.form().commandsLoaded(), false);
    }

    // A box a load would refuse is marked as it is typed, and the load then
    // names the box on the status line beside the error box's own words.
    void aBoxThatIsNoNumberIsMarkedAsTypedAndNamedByTheLoad() {
        BenchWindow bench;
        QLineEdit* field = bench.programBox(3, field::CA);
        QLineEdit* ron5 = bench.edit(138);
        const auto marked = [](QLineEdit* box) {
            return box->palette().color(QPalette::Base) == kNotANumberTint &&
                   box->accessibleDescription().contains(QStringLiteral("Не число"));
        };
        bench.type(field, QStringLiteral("abc"));
        bench.type(ron5, QStringLiteral("999999999999"));
        QVERIFY(marked(field));
        QVERIFY(marked(ron5));
        QVERIFY(!marked(bench.programBox(3, field::AR)));

        bench.click("Button2");
        QCOMPARE(bench.errors().Messages.last(), QStringLiteral("'abc' is not a valid integer value"));
        QCOMPARE(bench.form().statusBar()->currentMessage(), QStringLiteral("Строка 3, поле CA: не число"));
        bench.type(field, QStringLiteral("2"));
        QVERIFY(!marked(field));
        bench.click("Button5");
        QCOMPARE(bench.errors().Messages.last(), QStringLiteral("'999999999999' is not a valid integer value"));
        QCOMPARE(bench.form().statusBar()->currentMessage(), QStringLiteral("РОН 5: не число"));
        QCOMPARE(QApplication::focusWidget(), ron5);
        bench.type(ron5, QStringLiteral("$F"));
        QVERIFY(!marked(ron5));
        QCOMPARE(ron5->palette().color(QPalette::Base), bench.edit(137)->palette().color(QPalette::Base));
    }

    // A load stops at the first bad box in bench order: program, stack,
    // registers, then SP, PC, PQ, Flags, VS1Out, VU1Out, StReg.
    void firstBadBoxInLoadOrderIsReported() {
        BenchWindow bench;
        bench.type(bench.box("StRegEdit"), QStringLiteral("s"));
        bench.type(bench.box("SPEdit"), QStringLiteral("p"));
        bench.type(bench.edit(140), QStringLiteral("r"));
        bench.click("Button2");
        QCOMPARE(bench.errors().Messages.last(), QStringLiteral("'r' is not a valid integer value"));
        QCOMPARE(QApplication::focusWidget(), bench.edit(140));
        bench.type(bench.edit(140), QStringLiteral("1"));
        bench.click("Button2");
        QCOMPARE(bench.errors().Messages.last(), QStringLiteral("'p' is not a valid integer value"));
        QCOMPARE(QApplication::focusWidget(), bench.box("SPEdit"));
    }

    // Loading is all or nothing: a bad box leaves the bench, the listing,
    // CommandsLoaded and DocState as they were.
    void failedLoadChangesNothing() {
        BenchWindow bench;
        bench.click("Button2");  // loaded once: listing filled, DocState 1
        QCOMPARE(bench.form().docState(), DocumentState::Loaded);
        bench.click("Button3");  // CommandsLoaded false again
        QCOMPARE(bench.form().commandsLoaded(), false);
        const QString listing = bench.edit(149)->text();

        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        bench.type(bench.programBox(1, 4), QStringLiteral("oops"));
        bench.type(bench.box("PCEdit"), QStringLiteral("3"));
        const BenchState before = bench.form().bench();

        bench.click("Button5");
        QCOMPARE(bench.errors().Messages.size(), 1);
        QVERIFY(bench.form().bench() == before);
        QCOMPARE(bench.edit(149)->text(), listing);
        QCOMPARE(bench.form().commandsLoaded(), false);
        QCOMPARE(bench.form().prevPC(), 0);
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("3"));

        // Corrected, the next press loads again and runs row 3.
        bench.type(bench.programBox(1, 4), QStringLiteral("3"));
        bench.click("Button5");
        QCOMPARE(bench.errors().Messages.size(), 1);
        QCOMPARE(bench.form().commandsLoaded(), true);
        QCOMPARE(bench.form().prevPC(), 3);
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("6"));
        QCOMPARE(int{bench.form().bench().Program[1].SrcM0}, 3);
    }

    void failedLoadKeepsDocState() {
        BenchWindow bench;
        bench.type(bench.box("FlagsEdit"), QStringLiteral("?"));
        bench.click("Button2");
        QCOMPARE(bench.form().docState(), DocumentState::New);
        QCOMPARE(bench.form().commandsLoaded(), false);
    }

    void listingShowsTheStoredByte() {
        BenchWindow bench;
        bench.type(bench.programBox(0, 5), QStringLiteral("300"));  // DestM1 300 is 44: destination 4
        bench.click("Button2");
        QCOMPARE(bench.edit(149)->text(), kRon + QStringLiteral("(B)=F/2,PQ=PQ/2 = D{R*S}0  Jnxt"));
        QCOMPARE(bench.programBox(0, 5)->text(), QStringLiteral("300"));
        bench.click("Button5");
        QCOMPARE(bench.programBox(0, 5)->text(), QStringLiteral("44"));
    }

    void boxesThatAreNeverRead() {
        BenchWindow bench;
        bench.type(bench.edit(150), QStringLiteral("anything"));
        bench.type(bench.box("ZFlagEdit"), QStringLiteral("x"));
        bench.type(bench.box("C4StRegEdit"), QStringLiteral("y"));
        bench.click("Button5");
        QVERIFY(bench.errors().Messages.isEmpty());
        QCOMPARE(bench.edit(150)->text(), QStringLiteral("Y=F = D{R*S}0  Jnxt"));
        QCOMPARE(bench.box("ZFlagEdit")->text(), QStringLiteral("1"));
        QCOMPARE(bench.box("C4StRegEdit")->text(), QStringLiteral("0"));
    }

    // The Flags row shows the bits of Flags as "0" or "1", P and G included,
    // whatever bits 6 and 7 hold; the StReg row the bits of StReg.
    void bitBoxesShowTheRegisterOfTheirRow() {
        BenchWindow bench;
        // Row 0: R + S + CO of D = 0 and 0 (zero with P and G), "Jnz AR":
        // a conditional command, so StReg keeps the value typed.
        bench.typeRow(0, {0, 0, 0, 0, 7, 1, 0, 1});
        bench.type(bench.box("FlagsEdit"), QStringLiteral("192"));
        bench.type(bench.box("StRegEdit"), QStringLiteral("10"));
        bench.click("Button5");
        QCOMPARE(bench.box("FlagsEdit")->text(), QStringLiteral("241"));
        QCOMPARE(bench.box("StRegEdit")->text(), QStringLiteral("10"));
        const std::pair<const char*, const char*> shown[] = {
            {"C4FlagEdit", "0"}, {"OVRFlagEdit", "0"}, {"F3FlagEdit", "0"},   {"ZFlagEdit", "1"},   {"PFlagEdit", "1"},
            {"GFlagEdit", "1"},  {"C4StRegEdit", "1"}, {"OVRStRegEdit", "0"}, {"F3StRegEdit", "1"}, {"ZStRegEdit", "0"},
        };
        for (const auto& [name, text] : shown) {
            QVERIFY2(bench.box(name)->text() == QLatin1String(text), name);
        }
    }

    void typingAProgramBoxMakesTheDocumentWorthAQuestion() {
        BenchWindow bench;
        bench.type(bench.edit(133), QStringLiteral("3"));  // a register is not the program
        QCOMPARE(bench.form().docState(), DocumentState::New);
        bench.type(bench.programBox(7, 6), QStringLiteral("3"));
        QCOMPARE(bench.form().docState(), DocumentState::Loaded);
    }
};

ZELMAR_WINDOW_TEST(CellEntryTest);

}  // namespace zelmar::test

#include "cell_entry_test.moc"
