/*
 * Hands ReadOpenedProgram a file name, the file's bytes and a language, and checks what comes
 * back: a program, or a problem text with the line and column where a program text went wrong. The
 * ending of the name picks the reading, .rom as a binary record and .zmt as text, in small letters
 * or capitals. ToRecord turns programs back into bytes so that they can be compared. A last test
 * pins the names of the bench's boxes.
 */
#include "session/document/opened_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_text.h"
#include "files/program_file.h"
#include "session/bench/control_names.h"

namespace zelmar {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(OpenedProgram, ARecordFileGivesItsFirst128Bytes) {
    // Two bytes more than a record holds, so bytes after the record must not matter. The pattern
    // wraps at 256 (index 37 gives 259, kept as 3), and as 7 is odd no value repeats within the
    // 130, so a byte out of place shows.
    std::vector<std::uint8_t> bytes(130);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    const OpenedProgram opened = ReadOpenedProgram("lab.ROM", bytes, Language::Russian);
    ASSERT_TRUE(opened.Program) << opened.Problem;
    const ProgramRecord record = ToRecord(*opened.Program);
    EXPECT_TRUE(std::equal(record.begin(), record.end(), bytes.begin()));
}

TEST(OpenedProgram, AFileThatIsNoProgramIsRefusedWithWhy) {
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        Language Words;
        const char* Problem;
        // Line and Column stay 0 when the file is refused as a whole; otherwise they count from 1.
        // In the bad texts two spaces, Jmp and a space fill columns 1 to 6, so the word at fault
        // begins at column 7.
        int Line;
        int Column;
    } cases[] = {
        {"empty.rom", {}, Language::Russian, "Файл empty.rom пуст", 0, 0},
        {"short.rom", std::vector<std::uint8_t>(127), Language::Russian,
         "Файл short.rom короче программы: 127 байт вместо 128", 0, 0},
        {"short.rom", std::vector<std::uint8_t>(5), Language::English,
         "File short.rom is shorter than a program: 5 bytes instead of 128", 0, 0},
        {"huge.zmt", std::vector<std::uint8_t>(kMaxProgramFileBytes + 1, ' '), Language::Russian,
         "Файл huge.zmt слишком велик для программы стенда", 0, 0},
        {"bad.zmt", Bytes("Jmp 3\n  Jmp nowhere\n"), Language::Russian, "Строка 2, позиция 7: ", 2, 7},
        {"bad.ZMT", Bytes("Jmp 3\n  Jmp nowhere\n"), Language::English, "Line 2, column 7: ", 2, 7},
    };
    for (const auto& c : cases) {
        const OpenedProgram opened = ReadOpenedProgram(c.Name, c.Bytes, c.Words);
        EXPECT_FALSE(opened.Program) << c.Name;
        // Only the beginning is compared, which leaves open what is said after the place.
        EXPECT_TRUE(opened.Problem.starts_with(c.Problem)) << opened.Problem;
        EXPECT_EQ(opened.Line, c.Line) << c.Name;
        EXPECT_EQ(opened.Column, c.Column) << c.Name;
    }
}

TEST(OpenedProgram, ATextIsReadByItsNameAndGivesTheProgramItWrites) {
    BenchState state;
    ResetBench(state);
    state.Program[0] = {4, 2, 0, 3, 7, 3, 1, 5};
    const std::string text = WriteProgramText(state.Program);
    const OpenedProgram opened = ReadOpenedProgram("copy.zmt", Bytes(text), Language::Russian);
    ASSERT_TRUE(opened.Program) << opened.Problem;
    EXPECT_EQ(ToRecord(*opened.Program), ToRecord(state.Program));
    // The same bytes under a record's name are a 128-byte record, or too short.
    EXPECT_EQ(ReadOpenedProgram("copy.rom", Bytes(text), Language::Russian).Program.has_value(),
              text.size() >= kProgramBytes);
}

TEST(ControlNames, TheBoxesAreNamedAsTheWindowNamesThemInEitherLanguage) {
    EXPECT_EQ(ProgramBoxName(3, 6, Language::Russian), "Строка 3, поле CA");
    EXPECT_EQ(ProgramBoxName(15, 3, Language::English), "Row 15, field CO");
    EXPECT_EQ(StackBoxName(2, Language::Russian), "Стек, ячейка 2");
    EXPECT_EQ(RegisterBoxName(5, Language::Russian), "РОН 5");
    EXPECT_EQ(StackPointerBoxName(Language::Russian), "SP, указатель стека");
    EXPECT_EQ(NextRowBoxName(Language::Russian), "PC, следующая строка");
    EXPECT_EQ(ListingBoxName(0, Language::Russian), "Строка 0, расшифровка");
    // Any English wording passes here as long as it differs from the Russian.
    EXPECT_NE(RegisterBoxName(5, Language::English), RegisterBoxName(5, Language::Russian));
}

}  // namespace
}  // namespace zelmar
