// The text form of a program: what each way of writing a field gives, labels
// in both directions, every mistake with its place, the canonical writer, and
// the round trip of any 128 bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_text.h"
#include "core/sequencer_commands.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

using test::DefaultProgram;

MicroWord Word(int d, int b, int a, int funcCO, int srcM0, int destM1, int ca, int ar) {
    // Braces refuse to narrow an int to a byte, so each value is cast. This lets the cases pass
    // sums such as 3 + 8 as plain ints.
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {byte(d), byte(b), byte(a), byte(funcCO), byte(srcM0), byte(destM1), byte(ca), byte(ar)};
}

// Text holds one row. A field it does not mention is expected at its default, so "D=9" still
// expects 4, 7, 1 and 2 in FuncCO, SrcM0, DestM1 and CA.
struct RowCase {
    const char* Text;
    MicroWord Expected;  // in file order D B A FuncCO SrcM0 DestM1 CA AR
};

class ReadsRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ReadsRow, AsItsFieldsSay) {
    const ProgramMemory program = ParseProgramText(GetParam().Text);
    EXPECT_EQ(program[0], GetParam().Expected);
    // A one-row text must leave the remaining fifteen rows at the default word.
    for (std::size_t row = 1; row < program.size(); ++row) EXPECT_EQ(program[row], kDefaultWord) << row;
}

// The bits of m0, m1 and ci sit above the three selecting bits. On the default row, m0=1 makes
// SrcM0 7 + 8 = 15, m1=1 makes DestM1 1 + 8 = 9, and ci=31 makes FuncCO 4 + 31 * 8 = 252. Clearing
// works the same way: src=255 with m0=0 loses just bit 3 and leaves 247.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadsRow,
    ::testing::Values(RowCase{"Jnxt", Word(0, 0, 0, 4, 7, 1, 2, 0)}, RowCase{"D=9", Word(9, 0, 0, 4, 7, 1, 2, 0)},
                      RowCase{"D=4 B=2 A=1 src=AB fn=add dest=B", Word(4, 2, 1, 0, 1, 3, 2, 0)},
                      RowCase{"src=AQ fn=subr dest=PQ", Word(0, 0, 0, 1, 0, 0, 2, 0)},
                      RowCase{"src=0Q fn=subs dest=B,YA", Word(0, 0, 0, 2, 2, 2, 2, 0)},
                      RowCase{"src=0B fn=or dest=BQ/2", Word(0, 0, 0, 3, 3, 4, 2, 0)},
                      RowCase{"src=0A fn=notrs dest=B/2", Word(0, 0, 0, 5, 4, 5, 2, 0)},
                      RowCase{"src=DA fn=xor dest=BQ*2", Word(0, 0, 0, 6, 5, 6, 2, 0)},
                      RowCase{"src=DQ fn=xnor dest=B*2", Word(0, 0, 0, 7, 6, 7, 2, 0)},
                      RowCase{"src=D0 fn=and dest=none", Word(0, 0, 0, 4, 7, 1, 2, 0)},
                      // Letters in any case, blanks around "=", codes as the tables number them.
                      RowCase{"SRC = dq  FN=XOR  Dest=b*2  d=1 jNZ 0", Word(1, 0, 0, 6, 6, 7, 0, 0)},
                      RowCase{"src=12 fn=12 dest=12", Word(0, 0, 0, 12, 12, 12, 2, 0)},
                      // m0, m1 and ci replace their bits of whatever src, dest and fn gave.
                      RowCase{"src=0A m0=1 dest=BQ/2 m1=1 fn=add ci=1", Word(0, 0, 0, 8, 12, 12, 2, 0)},
                      RowCase{"m0=1 m1=1 ci=31", Word(0, 0, 0, 252, 15, 9, 2, 0)},
                      RowCase{"src=255 m0=0 fn=255 ci=0 dest=8 m1=0", Word(0, 0, 0, 7, 247, 0, 2, 0)},
                      // Whole bytes, in decimal or hexadecimal.
                      RowCase{"D=255 B=0xff A=$10 ca=200 ar=201", Word(255, 255, 16, 4, 7, 1, 200, 201)},
                      RowCase{"ca=Call ar=3", Word(0, 0, 0, 4, 7, 1, 5, 3)},
                      RowCase{"Jmp 200", Word(0, 0, 0, 4, 7, 1, 1, 200)},
                      RowCase{"ar=7 Jz", Word(0, 0, 0, 4, 7, 1, 12, 7)},
                      RowCase{"Ret ar=9", Word(0, 0, 0, 4, 7, 1, 6, 9)},
                      RowCase{"D=3\t\tPush   ; D=4 after the comment is not read", Word(3, 0, 0, 4, 7, 1, 9, 0)}));

// Every mnemonic of the sequencer's table, in the case it is written there.
TEST(ProgramText, ReadsEachCommandByItsMnemonic) {
    for (std::size_t code = 0; code < kSequencerCommands.size(); ++code) {
        const SequencerCommand& command = kSequencerCommands[code];
        // A command that names AR needs a row after it, as the parser refuses a jump without one;
        // the others stand alone.
        const std::string line = std::string(command.Mnemonic) + (NamesAR(command) ? " 5" : "");
        EXPECT_EQ(ParseProgramText(line)[0].CA, code) << line;
    }
}

// Blank lines and comments take no row, and a label alone on its line names the next row. So
// "ahead" and "next" both mean row 3, and "end", with nothing after it, means row 5. One line ends
// in a carriage return, which must not become part of a field.
TEST(ProgramText, LabelsNameRowsBeforeAndAfterTheirUse) {
    const ProgramMemory program = ParseProgramText(
        "; a program of five rows\n"
        "\n"
        "top:    Jz ahead        ; forward\n"
        "again:  D=1\r\n"
        "        Jnz again       ; backward\n"
        "ahead:\n"
        "\n"
        "next:   Call top\n"
        "        Jmp end\n"
        "end:\n");
    // Rows that the text does not reach are expected to hold the default word.
    ProgramMemory expected = DefaultProgram();
    expected[0] = Word(0, 0, 0, 4, 7, 1, 12, 3);
    expected[1] = Word(1, 0, 0, 4, 7, 1, 2, 0);
    expected[2] = Word(0, 0, 0, 4, 7, 1, 0, 1);
    expected[3] = Word(0, 0, 0, 4, 7, 1, 5, 0);
    expected[4] = Word(0, 0, 0, 4, 7, 1, 1, 5);  // "end" names the default row that follows
    EXPECT_EQ(program, expected);
}

TEST(ProgramText, ReadsSixteenRowsAndANameInAnyScript) {
    std::string text = "\xEF\xBB\xBF";  // as some editors begin UTF-8
    for (int row = 0; row < 15; ++row) text += "D=" + std::to_string(row) + "\n";
    // The sixteenth row carries a Cyrillic label and jumps to itself, so its AR is 15. This also
    // shows that a label on the last possible row is accepted.
    text += "\u043A\u043E\u043D\u0435\u0446: Jmp \u043A\u043E\u043D\u0435\u0446";
    const ProgramMemory program = ParseProgramText(text);
    for (int row = 0; row < 15; ++row) EXPECT_EQ(program[static_cast<std::size_t>(row)].D, row);
    EXPECT_EQ(program[15], Word(0, 0, 0, 4, 7, 1, 1, 15));
}

TEST(ProgramText, EmptyTextIsTheDefaultProgram) {
    EXPECT_EQ(ParseProgramText(""), DefaultProgram());
    EXPECT_EQ(ParseProgramText("; nothing but a comment\n\n   \n"), DefaultProgram());
}

// Line and Column count from 1. Message is the bare text without the place; what() puts
// "line:column: " in front of it.
struct MistakeCase {
    const char* Text;
    int Line;
    int Column;
    const char* Message;
};

class FindsMistake : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(FindsMistake, WithItsPlace) {
    const MistakeCase& mistake = GetParam();
    try {
        ParseProgramText(mistake.Text);
        // Reached only if the parser accepts the text, which would otherwise let the case pass
        // without a single check.
        ADD_FAILURE() << "read without a mistake: " << mistake.Text;
    } catch (const ProgramTextError& error) {
        EXPECT_EQ(error.Message(), mistake.Message);
        EXPECT_EQ(error.Line(), mistake.Line);
        EXPECT_EQ(error.Column(), mistake.Column);
        EXPECT_EQ(error.what(),
                  std::to_string(mistake.Line) + ":" + std::to_string(mistake.Column) + ": " + mistake.Message);
    }
}

const std::string kSeventeenRows = [] {
    std::string text;
    for (int row = 0; row < 17; ++row) text += "  Jnxt\n";
    return text;
}();
// A label after the last row is accepted while a default row follows it, but after sixteen rows
// there is none left to name.
const std::string kSixteenRowsAndALabel = [] {
    std::string text;
    for (int row = 0; row < 16; ++row) text += "Jnxt\n";
    return text + "end:";
}();

INSTANTIATE_TEST_SUITE_P(
    Mistakes, FindsMistake,
    ::testing::Values(MistakeCase{"Jnxt\n  D=1 Jnzz loop", 2, 7, "неизвестная команда 'Jnzz'"},
                      MistakeCase{"loop: Jnxt\n Jnz lop", 2, 6, "метка 'lop' не определена"},
                      MistakeCase{kSeventeenRows.c_str(), 17, 3, "больше 16 строк"},
                      MistakeCase{kSixteenRowsAndALabel.c_str(), 17, 1, "метка 'end' стоит после 16-й строки"},
                      MistakeCase{"D=300", 1, 3, "значение 300 вне 0\u2013255"},
                      MistakeCase{"B = 0x100", 1, 5, "значение 0x100 вне 0\u2013255"},
                      MistakeCase{"A=-1", 1, 3, "значение -1 вне 0\u2013255"},
                      MistakeCase{"Jmp 99999999999999999999", 1, 5, "значение 99999999999999999999 вне 0\u2013255"},
                      MistakeCase{"ci=32", 1, 4, "значение 32 вне 0\u201331"},
                      MistakeCase{"m0=2", 1, 4, "значение 2 вне 0\u20131"},
                      MistakeCase{"m1=1 src=DQ D=x1", 1, 15, "'x1' не число"},
                      MistakeCase{"src=QA", 1, 5, "неизвестный источник 'QA'"},
                      MistakeCase{"fn=sub", 1, 4, "неизвестная функция 'sub'"},
                      MistakeCase{"dest=RON", 1, 6, "неизвестное назначение 'RON'"},
                      MistakeCase{"ca=Jnxtt", 1, 4, "неизвестная команда 'Jnxtt'"},
                      MistakeCase{"shift=3", 1, 1, "неизвестное поле 'shift'"},
                      MistakeCase{"D=1 B=2 d=3", 1, 9, "поле 'D' задано дважды"},
                      MistakeCase{"Jmp 3 ar=4", 1, 7, "поле 'ar' задано дважды"},
                      MistakeCase{"Jnxt Ret", 1, 6, "вторая команда в строке: 'Ret'"},
                      MistakeCase{"  Jnz ; the row is forgotten", 1, 3, "команде 'Jnz' не указана строка перехода"},
                      MistakeCase{"Jmp 4x", 1, 5, "'4x' \u2014 не номер строки и не метка"},
                      MistakeCase{"4x: Jnxt", 1, 1, "неверное имя метки '4x'"},
                      MistakeCase{"jmp: Jnxt", 1, 1, "метка 'jmp' совпадает с командой"},
                      MistakeCase{"a: Jnxt\n\nb: a: Jnxt", 3, 4, "метка 'a' уже определена в строке 1"},
                      MistakeCase{"Jnxt a:", 1, 6, "метка 'a' должна стоять в начале строки"},
                      MistakeCase{"D=1 =2", 1, 5, "перед '=' нет имени поля"},
                      MistakeCase{"D=1 B=", 1, 5, "нет значения поля 'B'"},
                      // Columns count characters, not bytes: each Cyrillic letter is one.
                      MistakeCase{"\u0446\u0438\u043A\u043B: Jmp \u0446\u0438\u043A\u043B D=256", 1, 18,
                                  "значение 256 вне 0\u2013255"},
                      MistakeCase{"\xEF\xBB\xBF"
                                  "D=1 X",
                                  1, 5, "неизвестная команда 'X'"}));

// The words of each line with single blanks between them.
std::vector<std::string> Words(const std::string& text) {
    // Padding between words is dropped, so the expected lines do not depend on how the writer
    // aligns its columns. A blank line would appear as an empty string.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word, joined;
        while (words >> word) joined += (joined.empty() ? "" : " ") + word;
        lines.push_back(joined);
    }
    return lines;
}

TEST(ProgramText, WritesDefaultsAsNothingAndTheRestByName) {
    EXPECT_EQ(WriteProgramText(DefaultProgram()), "; ZELMAR microprogram\n");

    ProgramMemory program = DefaultProgram();
    // 3 + 8 is function "or" with carry in 1, and the 8 added to source 5 and destination 4 is
    // written as m0=1 and m1=1. The target, row 3, is a default row and still gets a label.
    program[1] = Word(4, 2, 1, 3 + 8, 5 + 8, 4 + 8, 12, 3);  // a jump to a default row
    // 255 splits into function 7 and carry in 31, so it can be written by name. 16 and 200 lie
    // beyond what a name with m0 or m1 can reach and are written as numbers. AR stays in the text
    // although Jnxt does not use it, otherwise the byte would be lost.
    program[4] = Word(0, 0, 0, 255, 16, 200, 2, 7);          // bytes no name holds, AR no command reads
    // 20 & 15 is 4, the code of Clnz, but the name would read back as 4, so the number is kept. AR
    // still names a row, and so row 8 gets a label.
    program[5] = Word(0, 0, 0, 4, 7, 1, 20, 8);              // CA beyond the table: Clnz to row 8
    program[6] = Word(0, 0, 0, 4, 7, 1, 6, 33);
    // 40 also leads to row 8, but a label would read back as 8 and change the stored byte.
    program[7] = Word(0, 0, 0, 4, 7, 1, 1, 40);  // a jump to row 8 by an AR above 15
    const std::string text = WriteProgramText(program);
    // The text stops at row 8, the last one that is labelled or differs from the default. Default
    // rows before it are written as Jnxt, because leaving one out would shift the rows after it.
    EXPECT_EQ(Words(text), (std::vector<std::string>{
                               "; ZELMAR microprogram",
                               "Jnxt ; 0",
                               "src=DA m0=1 fn=or ci=1 dest=BQ/2 m1=1 A=1 B=2 D=4 Jz row3 ; 1",
                               "Jnxt ; 2",
                               "row3: Jnxt ; 3",
                               "src=16 fn=xnor ci=31 dest=200 Jnxt ar=7 ; 4",
                               "ca=20 ar=row8 ; 5",
                               "Ret ar=33 ; 6",
                               "Jmp 40 ; 7",
                               "row8: Jnxt ; 8",
                           }));
    EXPECT_EQ(ParseProgramText(text), program);
    // The row numbers in one column wherever the fields fit theirs.
    std::istringstream lines(text);
    std::vector<std::size_t> commentColumns;
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) commentColumns.push_back(line.find(';'));
    // The heading has been read already, so index 0 is row 0 and index 1 is row 1.
    commentColumns.erase(commentColumns.begin() + 1);  // row 1, whose fields are too many
    // Nine rows were written and one was taken out, so all eight remaining comments must start in
    // the column of the first.
    EXPECT_EQ(std::ranges::count(commentColumns, commentColumns[0]), 8);
}

// Any 128 bytes come back from their text: bytes of every value, and bytes
// mostly within the tables in fewer rows, so that names, labels and default
// rows before and after the last row written all occur.
TEST(ProgramText, RoundTripOfAnyProgram) {
    std::mt19937 random(20240612);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> tableByte(0, 15);
    // Both ends are included, so programs with no used row and with all sixteen occur.
    std::uniform_int_distribution<int> rowsUsed(0, kProgramRows);
    std::bernoulli_distribution keepDefault(0.3);
    for (int trial = 0; trial < 3000; ++trial) {
        ProgramMemory program = DefaultProgram();
        // Odd trials draw small values in the first rows only; even trials replace all 128 bytes
        // with arbitrary ones.
        const bool narrow = trial % 2 == 1;
        const int bytesUsed = narrow ? rowsUsed(random) * kFieldsPerRow : kProgramBytes;
        for (int k = 0; k < bytesUsed; ++k) {
            // About three in ten bytes of a narrow trial keep the default. The wide trials skip
            // this draw, since narrow is tested first.
            if (narrow && keepDefault(random)) continue;
            ProgramByte(program, k) = static_cast<std::uint8_t>(narrow ? tableByte(random) : anyByte(random));
        }
        const std::string text = WriteProgramText(program);
        // The text is printed on failure, and it shows the program without needing the seed or the
        // trial number.
        ASSERT_EQ(ParseProgramText(text), program) << text;
    }
}

// Function 9 is 1 + 8, subr with carry in 1, and 16 is 0 + 2 * 8, add with carry in 2. Source 11
// is 3 + 8, so m0=1 is added, while 200 has bits above that and stays a number. A jump command
// appears without its row, because AR is a field of its own.
TEST(FieldInText, WritesEachFieldAsARowOfTheTextWould) {
    const struct {
        int Field;
        int Byte;
        const char* Expected;
    } cases[] = {
        {field::FuncCO, 1, "fn=subr"},
        {field::FuncCO, 9, "fn=subr ci=1"},
        {field::FuncCO, 16, "fn=add ci=2"},
        {field::SrcM0, 3, "src=0B"},
        {field::SrcM0, 11, "src=0B m0=1"},
        {field::SrcM0, 200, "src=200"},
        {field::DestM1, 7, "dest=B*2"},
        {field::DestM1, 15, "dest=B*2 m1=1"},
        {field::CA, 15, "Jc4"},
        {field::CA, 18, "ca=18"},
        {field::D, 3, "D=3"},
        {field::AR, 5, "ar=5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldInText(c.Field, static_cast<std::uint8_t>(c.Byte)), c.Expected) << c.Field << " " << c.Byte;
    }
}

// Whatever byte a field holds, a row of just its text reads it back.
TEST(FieldInText, ReadsBackAsTheSameByte) {
    // CA is absent here: its text can be a bare jump such as Jc4, and the parser refuses a jump
    // without a target row.
    for (const int fieldIndex : {field::D, field::B, field::A, field::FuncCO, field::SrcM0, field::DestM1}) {
        for (int byte = 0; byte < 256; ++byte) {
            const std::string text = FieldInText(fieldIndex, static_cast<std::uint8_t>(byte));
            // The text is parsed as a program of one row, so the field is found in row 0.
            MicroWord word = ParseProgramText(text)[0];
            EXPECT_EQ(FieldAt(word, fieldIndex), byte) << text;
        }
    }
}

}  // namespace
}  // namespace zelmar
