// What the boxes tell on hover: each program field explains the value its
// text holds now, each register box names its register.
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "tests/window/window_test_support.h"
#include "session/bench/field_help.h"
#include "window/language/language.h"

namespace zelmar::test {
namespace {

// Types text into the window's boxes and compares the tool tips with the expected wording. Tests
// that work from a table pair a _data slot with a slot of the same name, which Qt Test calls once
// for each row and which builds a new window each time; the other tests follow one window through
// several changes. The rules behind the tips are that a number is first cut to a byte and that
// many boxes then use only its low four bits, so the help tells the typed, the stored and the
// acting value apart where they differ. Tests without a language of their own rely on cleanup
// having put Russian back.
const QString kLoadStops = QStringLiteral(" — loading stops at this box");

}  // namespace

// One object serves all the tests, so the temporary folder lasts until the last of them and is
// removed together with the object.
class ToolTipsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    // Runs once before the other slots. If it fails, Qt Test runs none of them, so no test tries
    // to write into a folder that was not made.
    void initTestCase() { QVERIFY(folder_.isValid()); }
    // Runs after each test and after each row of a table, also after a failed one, so an English
    // test cannot leave its language to the next.
    void cleanup() { UseLanguage(Language::Russian); }

    // The help of a field of row 3 after typing `text` into it, with `srcM0`
    // typed into the row's M0 I (0-2) box first; in English, where the
    // bench's "РОН" is written "RON".
    void fieldHelp_data() {
        // Each row below must give its values in the order and of the types of these columns; the
        // test fetches them by these names.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("srcM0");
        QTest::addColumn<QString>("help");
        // As M0 text, 7 is source 7 with bit 3 clear, so the shift bit M0 is 0. Rows that need
        // ShiftMode 1 or 3 give 8 or 15 instead, where bit 3 is set.
        const QString seven = QStringLiteral("7");
        const QString dOperand = QStringLiteral("the constant 5, operand R of sources 5, 6 and 7");
        const QString aRegister = QStringLiteral(
            "register RON 4, operand R of sources 0 and 1, operand S of sources 4 and 5, and Y of "
            "destination 2");
        // Shared by the rows for 12 and 28, which act alike. ShiftMode is twice the M1 bit plus
        // the M0 bit: M1 = 1 and M0 = 0 give 2.
        const QString pairRight = QStringLiteral(
            "RON(B)=F/2,PQ=PQ/2 — F into RON(B), then RON(B) and PQ shift right together; Y = F\n"
            "destination 4 (bits 0 to 2), shift bit M1 = 1 (bit 3)\n"
            "with M0 = 0 in this row, ShiftMode 2: the 8-bit pair RON(B):PQ rotates");
        const QString logicCarry = QStringLiteral(", which a logic function uses only for the flags");

        QTest::newRow("D") << field::D << "5" << seven << "D 5: " + dOperand;
        // 21 is 16 + 5; bit 4 has no effect, so the help names both the 21 in the box and the 5
        // that acts.
        QTest::newRow("D above 15") << field::D << "21" << seven << "D 21 (only bits 0 to 3 act: 5): " + dOperand;
        // A dollar sign marks hexadecimal: $F is 15, and the help shows it in decimal.
        QTest::newRow("D in hexadecimal")
            << field::D << "$F" << seven << "D 15: the constant 15, operand R of sources 5, 6 and 7";
        // Blanks before a number are accepted; the row with a blank after it, further down, is not
        // a number.
        QTest::newRow("B after blanks") << field::B << "  3" << seven
                                        << "B 3: register RON 3, operand S of sources 1 and 3 and the register that "
                                           "destinations 2 to 7 write";
        QTest::newRow("A above 15") << field::A << "20" << seven << "A 20 (only bits 0 to 3 act: 4): " + aRegister;

        // 4 has bits 3 to 7 clear, so the carry-in is 0. For a logic function the help adds that
        // the carry matters only for the flags.
        QTest::newRow("CO logic function") << field::FuncCO << "4" << seven
                                           << "CO I (3-5) 4 (fn=and): R*S — F = R AND S\n"
                                              "function 4 (bits 0 to 2), carry-in CO = 0 (bit 3)" +
                                                  logicCarry;
        // 9 is 8 + 1: function 1 with carry-in 1. The carry cancels the -1 in S-R-1+CO, which
        // leaves S - R.
        QTest::newRow("CO subtraction with carry") << field::FuncCO << "9" << seven
                                                   << "CO I (3-5) 9 (fn=subr ci=1): S-R-1+CO — F = S - R\n"
                                                      "function 1 (bits 0 to 2), carry-in CO = 1 (bit 3)";
        // With carry-in 0 the -1 stays, so the help has to say R - S - 1 and not a plain
        // difference.
        QTest::newRow("CO subtraction without carry") << field::FuncCO << "2" << seven
                                                      << "CO I (3-5) 2 (fn=subs): R-S-1+CO — F = R - S - 1\n"
                                                         "function 2 (bits 0 to 2), carry-in CO = 0 (bit 3)";
        // The carry-in takes all the bits from 3 up, not bit 3 alone: 16 is 2 * 8 + 0, so 2 is
        // added.
        QTest::newRow("CO 16 adds 2") << field::FuncCO << "16" << seven
                                      << "CO I (3-5) 16 (fn=add ci=2): R+S+CO — F = R + S + 2\n"
                                         "function 0 (bits 0 to 2), carry-in CO = 2 (bits 3 to 7)";
        // -1 becomes 255, which is 31 * 8 + 7. This field uses the whole byte, so there is no
        // remark about bits that do not act.
        QTest::newRow("CO -1") << field::FuncCO << "-1" << seven
                               << "-1 is stored as 255\nCO I (3-5) 255 (fn=xnor ci=31): /R/(+)/S — F = NOT (R XOR S)\n"
                                  "function 7 (bits 0 to 2), carry-in CO = 31 (bits 3 to 7)" +
                                      logicCarry;

        // 9 is 8 + 1: source 1 with the shift bit set.
        QTest::newRow("M0 with the shift bit")
            << field::SrcM0 << "9" << seven
            << "M0 I (0-2) 9 (src=AB m0=1): R = RON(A), S = RON(B)\n"
               "source 1 (bits 0 to 2), shift bit M0 = 1 (bit 3), the low bit of ShiftMode";
        // 23 is 16 + 7. Bit 4 is dropped and bit 3 is clear, so this acts as source 7 with M0 = 0.
        QTest::newRow("M0 above 15") << field::SrcM0 << "23" << seven
                                     << "M0 I (0-2) 23 (only bits 0 to 3 act: 7): R = D, S = 0\n"
                                        "source 7 (bits 0 to 2), shift bit M0 = 0 (bit 3), the low bit of ShiftMode";

        // 9 is 8 + 1, and destination 1 shifts nothing. The bit is still named, but no ShiftMode
        // line follows, although M0 is a number here.
        QTest::newRow("M1 that does not shift")
            << field::DestM1 << "9"
            << "15"
            << "M1 I (6-8) 9 (dest=none m1=1): Y=F — no register written; Y = F\n"
               "destination 1 (bits 0 to 2), shift bit M1 = 1 (bit 3), which this destination does not use";
        QTest::newRow("M1 pair right, ShiftMode 2")
            << field::DestM1 << "12" << seven << "M1 I (6-8) 12 (dest=BQ/2 m1=1): " + pairRight;
        // 28 is 16 + 12, so everything after the remark on the bits must equal the help of 12.
        QTest::newRow("M1 above 15") << field::DestM1 << "28" << seven
                                     << "M1 I (6-8) 28 (only bits 0 to 3 act: 12): " + pairRight;
        // 13 is 8 + 5, and 15 in the M0 box has bit 3 set, so ShiftMode is 2 + 1 = 3.
        QTest::newRow("M1 right alone, ShiftMode 3")
            << field::DestM1 << "13"
            << "15"
            << "M1 I (6-8) 13 (dest=B/2 m1=1): RON(B)=F/2 — F into RON(B), then RON(B) shifts right; Y = F\n"
               "destination 5 (bits 0 to 2), shift bit M1 = 1 (bit 3)\n"
               "with M0 = 1 in this row, ShiftMode 3: the sign bit stays (arithmetic shift)";
        // The same ShiftMode 3 as for the right shift, but to the left there is no sign bit to
        // keep, so the wording has to differ.
        QTest::newRow("M1 left alone, ShiftMode 3")
            << field::DestM1 << "15"
            << "8"
            << "M1 I (6-8) 15 (dest=B*2 m1=1): RON(B)=F*2 — F into RON(B), then RON(B) shifts left; Y = F\n"
               "destination 7 (bits 0 to 2), shift bit M1 = 1 (bit 3)\n"
               "with M0 = 1 in this row, ShiftMode 3: a zero enters bit 0, as with ShiftMode 0";
        // 6 has bit 3 clear and the 8 in the M0 box has it set: 0 + 1 gives ShiftMode 1.
        QTest::newRow("M1 pair left, ShiftMode 1")
            << field::DestM1 << "6"
            << "8"
            << "M1 I (6-8) 6 (dest=BQ*2): RON(B)=F*2,PQ=PQ*2 — F into RON(B), then RON(B) and PQ shift left together; "
               "Y = F\n"
               "destination 6 (bits 0 to 2), shift bit M1 = 0 (bit 3)\n"
               "with M0 = 1 in this row, ShiftMode 1: RON(B) and PQ each rotate by themselves";
        // Without a number in M0 the ShiftMode cannot be worked out. The destination and the M1
        // bit are still explained, and only the last line tells what is lacking.
        QTest::newRow("M1 beside an M0 that is not a number")
            << field::DestM1 << "7"
            << "x"
            << "M1 I (6-8) 7 (dest=B*2): RON(B)=F*2 — F into RON(B), then RON(B) shifts left; Y = F\n"
               "destination 7 (bits 0 to 2), shift bit M1 = 0 (bit 3)\n"
               "ShiftMode also needs M0 of this row, which is not a number";

        QTest::newRow("CA conditional call")
            << field::CA << "4" << seven << "CA 4: Clnz AR — call AR if Z = 0 in StReg";
        QTest::newRow("CA stack loop")
            << field::CA << "8" << seven
            << "CA 8: Jsnz — jump to the row on top of the stack if Z = 0 in StReg, else pop it and go on";
        QTest::newRow("CA above 15") << field::CA << "18" << seven
                                     << "CA 18 (only bits 0 to 3 act: 2): Jnxt — go on to the next row";
        // Both remarks apply at once: -1 is stored as 255, and of 255 only the low four bits act,
        // which gives 15.
        QTest::newRow("CA -1")
            << field::CA << "-1" << seven
            << "-1 is stored as 255\nCA 255 (only bits 0 to 3 act: 15): Jc4 AR — jump to AR if C4 = 1 in StReg";
        QTest::newRow("AR") << field::AR << "9" << seven << "AR 9: jump address, row 9 (for the commands that name AR)";
        // The 0x form is accepted as well: 0x1A is 26, or 16 + 10, so the jump goes to row 10.
        QTest::newRow("AR above 15")
            << field::AR << "0x1A" << seven
            << "AR 26 (only bits 0 to 3 act: 10): jump address, row 10 (for the commands that name AR)";

        // A command's name is not accepted in place of its number. The help quotes the text as
        // typed, so stray characters can be seen.
        QTest::newRow("not a number") << field::CA << "Jz" << seven << "CA: not a number: 'Jz'" + kLoadStops;
        // An empty box does not count as 0; it stops the loading like any other text that is not a
        // number.
        QTest::newRow("empty") << field::AR << "" << seven << "AR: not a number: ''" + kLoadStops;
        QTest::newRow("trailing blank") << field::D << "7 " << seven << "D: not a number: '7 '" + kLoadStops;
        // -1 and $F are each accepted, but a sign before the dollar sign is not.
        QTest::newRow("signed hexadecimal")
            << field::FuncCO << "-$1" << seven << "CO I (3-5): not a number: '-$1'" + kLoadStops;
    }
    void fieldHelp() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, srcM0);
        QFETCH(QString, help);
        UseLanguage(Language::English);
        BenchWindow bench;
        // M0 goes in first because some rows test the M0 box itself: there the text typed second
        // replaces this one, and the other order would test the wrong text.
        bench.type(bench.programBox(3, field::SrcM0), srcM0);
        bench.type(bench.programBox(3, field), text);
        // The box keeps what was typed: $F stays $F and is not rewritten as 15, though the help
        // speaks of 15.
        QCOMPARE(bench.programBox(3, field)->text(), text);
        QCOMPARE(bench.programBox(3, field)->toolTip(), help);
    }

    // The help follows the box: typing, the M0 box beside M1, a step that
    // shows the bench over what was typed, and a program opened from a file.
    void helpFollowsTheText() {
        UseLanguage(Language::English);
        BenchWindow bench;
        QLineEdit* ca = bench.programBox(0, field::CA);
        // The help is there before anything is typed, and explains the value the window starts
        // with.
        QCOMPARE(ca->toolTip(), QStringLiteral("CA 2: Jnxt — go on to the next row"));
        bench.type(ca, QStringLiteral("4"));
        QCOMPARE(ca->toolTip(), QStringLiteral("CA 4: Clnz AR — call AR if Z = 0 in StReg"));
        // Going to a text that is not a number and back shows that neither kind of help remains
        // once the text has changed.
        bench.type(ca, QStringLiteral("4?"));
        QCOMPARE(ca->toolTip(), "CA: not a number: '4?'" + kLoadStops);
        bench.type(ca, QStringLiteral("9"));
        QVERIFY(ca->toolTip().startsWith(QStringLiteral("CA 9: Push")));

        QLineEdit* m1 = bench.programBox(0, field::DestM1);
        bench.type(m1, QStringLiteral("12"));
        QVERIFY(m1->toolTip().endsWith(QStringLiteral("ShiftMode 2: the 8-bit pair RON(B):PQ rotates")));
        // Only the M0 box is touched, yet the help of M1 has to change: 15 has bit 3 set, so
        // ShiftMode goes from 2 to 2 + 1 = 3.
        bench.type(bench.programBox(0, field::SrcM0), QStringLiteral("15"));
        QVERIFY(m1->toolTip().endsWith(
            QStringLiteral("ShiftMode 3: the 8-bit pair shifts arithmetically, the sign bit of RON(B) stays")));
        bench.type(bench.programBox(0, field::SrcM0), QStringLiteral("?"));
        QVERIFY(m1->toolTip().endsWith(QStringLiteral("which is not a number")));
        // Another row's M0 leaves this row's M1 alone.
        bench.type(bench.programBox(1, field::SrcM0), QStringLiteral("7"));
        QVERIFY(m1->toolTip().endsWith(QStringLiteral("which is not a number")));

        // Once loaded, a press shows the bench's value over the typed one.
        bench.type(bench.programBox(0, field::SrcM0), QStringLiteral("7"));
        // Loading stops at a box that is not a number, so the question mark in M0 had to be
        // replaced first. CA is loaded as 9.
        bench.click("Button2");
        // Typed after the loading and not loaded, so the step puts 9 back in the box. The help
        // must return to Push as well and not stay with 18.
        bench.type(ca, QStringLiteral("18"));
        bench.click("Button5");
        QCOMPARE(ca->text(), QStringLiteral("9"));
        QVERIFY(ca->toolTip().startsWith(QStringLiteral("CA 9: Push")));

        // Opening a program shows its fields and their help.
        ProgramMemory program = DefaultProgram();
        // 12 fits into four bits; the 200 below does not. It is 12 * 16 + 8, so the help names 200
        // but leads to row 8.
        program[0].CA = 12;
        program[0].AR = 200;
        const QString file = folder_.filePath(QStringLiteral("jz.rom"));
        WriteBytes(file, ProgramBytes(program));
        // The answer and the file name are queued before the trigger, because the action takes
        // them while it runs.
        bench.dialogs().Answers.push_back(Answer::No);
        bench.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(file);
        bench.trigger("mnuOpen");
        QCOMPARE(ca->text(), QStringLiteral("12"));
        QCOMPARE(ca->toolTip(), QStringLiteral("CA 12: Jz AR — jump to AR if Z = 1 in StReg"));
        QCOMPARE(bench.programBox(0, field::AR)->toolTip(),
                 QStringLiteral("AR 200 (only bits 0 to 3 act: 8): jump address, row 8 "
                                "(for the commands that name AR)"));
    }

    // The same help in the Russian interface.
    void fieldHelpInRussian_data() {
        // There is no column for M0 here: the test types 7 into it for every row, so the shift bit
        // M0 is 0 throughout.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("help");
        QTest::newRow("D above 15")
            << field::D << "21"
            << "D 21 (действуют только биты 0–3: 5): константа 5, операнд R источников 5, 6 и 7";
        QTest::newRow("CO logic function")
            << field::FuncCO << "4"
            << "CO I (3-5) 4 (fn=and): R*S — F = R И S\n"
               "функция 4 (биты 0–2), входной перенос CO = 0 (бит 3), который логическая функция использует "
               "только для флагов";
        // M1 is 1 because 12 has bit 3 set, and the fixed 7 gives M0 = 0, hence ShiftMode 2 as in
        // the English row.
        QTest::newRow("M1 pair right, ShiftMode 2")
            << field::DestM1 << "12"
            << "M1 I (6-8) 12 (dest=BQ/2 m1=1): РОН(B)=F/2,PQ=PQ/2 — F в РОН(B), затем РОН(B) и PQ вместе сдвигаются "
               "вправо; Y = F\n"
               "назначение 4 (биты 0–2), бит сдвига M1 = 1 (бит 3)\n"
               "при M0 = 0 в этой строке ShiftMode 2: вращается 8-битная пара РОН(B):PQ";
        QTest::newRow("CA stack loop")
            << field::CA << "8"
            << "CA 8: Jsnz — переход к строке с вершины стека, если Z = 0 в StReg, иначе снять ее со стека и "
               "идти дальше";
        QTest::newRow("not a number") << field::AR << "x"
                                      << "AR: не число: 'x' — загрузка остановится на этом поле";
    }
    void fieldHelpInRussian() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, help);
        // The language is not set here. The window is built in Russian because cleanup restores it
        // after the English tests.
        BenchWindow bench;
        bench.type(bench.programBox(3, field::SrcM0), QStringLiteral("7"));
        bench.type(bench.programBox(3, field), text);
        QCOMPARE(bench.programBox(3, field)->toolTip(), help);
    }

    // Every register box names its register; every box of the window has
    // help, and no two register boxes share one.
    void registerBoxesNameTheirRegister_data() {
        // The first column is the object name of a box, the second how its help must begin. The
        // rows take both ends of each numbered group: 129 to 132 for the stack, 133 to 148 for
        // RON, 149 to 164 for the listing.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");
        QTest::newRow("stack entry 0") << "Edit129"
                                       << "Стек 0: ";
        QTest::newRow("stack entry 3") << "Edit132"
                                       << "Стек 3: ";
        QTest::newRow("RON 0") << "Edit133"
                               << "РОН 0: ";
        QTest::newRow("RON 15") << "Edit148"
                                << "РОН 15: ";
        QTest::newRow("SP") << "SPEdit"
                            << "SP: ";
        QTest::newRow("PC") << "PCEdit"
                            << "PC: ";
        // Here the object name and the register name differ: the box RQEdit holds PQ, and the help
        // has to use the register's name.
        QTest::newRow("PQ") << "RQEdit"
                            << "PQ: ";
        QTest::newRow("Flags") << "FlagsEdit"
                               << "Flags: ";
        QTest::newRow("VS1Out") << "VS1OutEdit"
                                << "VS1Out: ";
        QTest::newRow("VU1Out") << "VU1OutEdit"
                                << "VU1Out: ";
        QTest::newRow("StReg") << "StRegEdit"
                               << "StReg: ";
        QTest::newRow("C4 of Flags") << "C4FlagEdit"
                                     << "C4 в Flags: ";
        QTest::newRow("OVR of Flags") << "OVRFlagEdit"
                                      << "OVR в Flags: ";
        QTest::newRow("F3 of Flags") << "F3FlagEdit"
                                     << "F3 в Flags: ";
        QTest::newRow("Z of Flags") << "ZFlagEdit"
                                    << "Z в Flags: ";
        QTest::newRow("P of Flags") << "PFlagEdit"
                                    << "P в Flags: ";
        QTest::newRow("G of Flags") << "GFlagEdit"
                                    << "G в Flags: ";
        QTest::newRow("C4 of StReg") << "C4StRegEdit"
                                     << "C4 в StReg: ";
        QTest::newRow("OVR of StReg") << "OVRStRegEdit"
                                      << "OVR в StReg: ";
        QTest::newRow("F3 of StReg") << "F3StRegEdit"
                                     << "F3 в StReg: ";
        QTest::newRow("Z of StReg") << "ZStRegEdit"
                                    << "Z в StReg: ";
        QTest::newRow("listing row 0") << "Edit149"
                                       << "Расшифровка команды, строка 0: ";
        QTest::newRow("listing row 15") << "Edit164"
                                        << "Расшифровка команды, строка 15: ";
        // In the help of a program field the number is the value in the box, 0 at the start, and
        // not the row. That is why the box of row 15 below also begins with 0.
        QTest::newRow("D of row 0") << "Edit1"
                                    << "D 0: ";
        QTest::newRow("AR of row 15") << "Edit128"
                                      << "AR 0: ";
    }
    void registerBoxesNameTheirRegister() {
        QFETCH(QString, box);
        QFETCH(QString, start);
        BenchWindow bench;
        // The temporary byte array lives to the end of this statement, so the pointer into it
        // stays valid during the call.
        const QString help = bench.box(box.toLatin1().constData())->toolTip();
        QVERIFY2(help.startsWith(start), qPrintable(help));
        // Asks for at least six characters after the name, so help that holds the name alone does
        // not pass.
        QVERIFY2(help.size() > start.size() + 5, qPrintable(help));
    }

    // A value beyond its box is marked by a corner mark as well as a tint,
    // on a marked row too, and its help says what the box will keep.
    void valuesBeyondTheirBoxAreMarked() {
        BenchWindow bench;
        // The mark may not exist yet or may be hidden, and both count as unmarked. isHidden looks
        // at the mark's own state, so the answer does not depend on whether the window is on the
        // screen.
        const auto mark = [](const QLineEdit* box) {
            const auto* found = box->findChild<QWidget*>(QStringLiteral("BeyondMark"));
            return found != nullptr && !found->isHidden();
        };
        QLineEdit* ron = bench.edit(133);
        // 300 is 256 + 44, so the byte keeps 44; 44 is 2 * 16 + 12, so 12 acts. The help gives
        // both numbers in a line after the register's own.
        bench.type(ron, QStringLiteral("300"));
        QVERIFY(mark(ron));
        QVERIFY2(ron->toolTip().startsWith(QStringLiteral("РОН 0: ")), qPrintable(ron->toolTip()));
        QVERIFY2(ron->toolTip().endsWith(QStringLiteral("\n300 хранится как 44; действуют только биты 0–3: 12")),
                 qPrintable(ron->toolTip()));
        // The warning is also in the accessible description, so a screen reader gets what the mark
        // and the tint show to the eye.
        QVERIFY(ron->accessibleDescription().contains(QStringLiteral("Значение шире регистра")));
        bench.type(ron, QStringLiteral("12"));
        QVERIFY(!mark(ron));
        QVERIFY(!ron->toolTip().contains(QStringLiteral("хранится")));
        // The limit depends on the box: 12 was within range for RON, while 4 is already too much
        // for SP.
        bench.type(bench.box("SPEdit"), QStringLiteral("4"));
        QVERIFY(mark(bench.box("SPEdit")));

        bench.click("Button2");  // row 0 is the next row now
        QLineEdit* command = bench.programBox(0, 6);
        // 258 is 256 + 2, so 2 is kept. In a program field the line on the stored value comes
        // before the explanation, while a register box has it at the end.
        bench.type(command, QStringLiteral("258"));
        QVERIFY(mark(command));
        QVERIFY2(command->toolTip().startsWith(QStringLiteral("258 хранится как 2\n")), qPrintable(command->toolTip()));
        bench.type(command, QStringLiteral("2"));
        QVERIFY(!mark(command));
    }

    void everyBoxHasItsOwnHelp() {
        BenchWindow bench;
        const QList<QLineEdit*> boxes = bench.form().findChildren<QLineEdit*>();
        // 128 program fields, 36 numbered boxes for stack, RON and listing, and 17 boxes with
        // names such as SPEdit make 181. A line edit added anywhere in the form changes this
        // number and the one below.
        QCOMPARE(boxes.size(), 181);
        QSet<QString> registerHelp;
        int registerBoxes = 0;
        for (const QLineEdit* box : boxes) {
            QVERIFY2(!box->toolTip().isEmpty(), qPrintable(box->objectName()));
            // Edit149 gives 149. A name like SPEdit does not begin with Edit and gives 0, which
            // the next condition counts among the registers.
            const int number =
                box->objectName().startsWith(QStringLiteral("Edit")) ? box->objectName().mid(4).toInt() : 0;
            // The program fields, 1 to 128, are left out of the comparison because equal values in
            // the same column share their help.
            if (number == 0 || number > 128) {
                registerHelp.insert(box->toolTip());
                ++registerBoxes;
            }
        }
        QCOMPARE(registerBoxes, 181 - 128);
        // The set drops repeated texts, so it is as large as the number of boxes only if no two of
        // them have the same help.
        QCOMPARE(registerHelp.size(), registerBoxes);
    }

    // The listing box keeps its whole decoded text in its help, under its
    // name, also when the text is wider than the box.
    void listingHelpHoldsTheDecodedText() {
        BenchWindow bench;
        // Of these eight fields the last two are the command 4 and the address 9; they appear in
        // the listing as Clnz AR.
        bench.typeRow(2, {5, 6, 7, 0, 0, 4, 4, 9});
        bench.click("Button2");
        // Row 0 was not typed into and shows the decoding of the starting program. The listing box
        // of row n is Edit149 + n, so row 2 is Edit151.
        QCOMPARE(bench.edit(149)->toolTip(), QStringLiteral("Расшифровка команды, строка 0:\nY=F = D{R*S}0  Jnxt"));
        // The whole decoding has to be there after the line break, without being shortened to the
        // width of the box.
        QCOMPARE(bench.edit(151)->toolTip(), QStringLiteral("Расшифровка команды, строка 2:\n"
                                                            "РОН(B)=F/2,PQ=PQ/2 = РОН(А){R+S+CO}РQ  Clnz AR"));
    }
};

ZELMAR_WINDOW_TEST(ToolTipsTest);

}  // namespace zelmar::test

#include "tool_tips_test.moc"
