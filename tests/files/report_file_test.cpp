/*
 * Builds the 1581-byte report from 128 cell texts and compares it with elements put together by
 * hand. The file is 31 elements of 51 bytes, each a length byte, up to 50 characters and zero
 * filler: the header first, then sixteen program rows, then empty elements. Most tests change a
 * few start-up cells and check single elements of the composed record; the others write the file
 * and read it back.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "file_test_support.h"
#include "files/report_file.h"

namespace zelmar {
namespace {

using testing_support::Bytes;
using testing_support::LeftoverTemporaries;
using testing_support::ReadBytes;
using testing_support::TempFolder;

using CellTexts = std::array<std::string, 128>;

// "Редактор отчета еще не готов \r\n" in Windows-1251.
const Bytes kHeaderBytes = {0xD0, 0xE5, 0xE4, 0xE0, 0xEA, 0xF2, 0xEE, 0xF0, 0x20, 0xEE, 0xF2,
                            0xF7, 0xE5, 0xF2, 0xE0, 0x20, 0xE5, 0xF9, 0xE5, 0x20, 0xED, 0xE5,
                            0x20, 0xE3, 0xEE, 0xF2, 0xEE, 0xE2, 0x20, 0x0D, 0x0A};

// The boxes of a freshly started bench: sixteen default words.
CellTexts StartUpCells() {
    CellTexts cells;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // One word's eight fields; k % 8 repeats them for each of the sixteen rows.
        static const char* const kDefaultFields[] = {"0", "0", "0", "4", "7", "1", "2", "0"};
        cells[k] = kDefaultFields[k % 8];
    }
    return cells;
}

Bytes Element(const ReportRecord& record, std::size_t element) {
    // Element 0 is the header, so program row r is element r + 1.
    const auto start = record.begin() + static_cast<std::ptrdiff_t>(element * 51);
    return Bytes(start, start + 51);
}

// An element as it must be: length byte, text, zero filler.
Bytes ExpectedElement(const std::string& text) {
    Bytes element(51, 0);
    // The text must be at most 50 bytes long, or the copy below would run past the element.
    element[0] = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), element.begin() + 1);
    return element;
}

TEST(WriteReportFile, RightAfterStartUpWritesTheHeaderAndSixteenDefaultRows) {
    TempFolder folder;
    WriteReportFile(folder / "report.txt", StartUpCells());
    const Bytes file = ReadBytes(folder / "report.txt");
    ASSERT_EQ(file.size(), 1581u);

    Bytes expected(1581, 0);
    // The header's length byte: 31 characters, its blank and line break included.
    expected[0] = 31;
    std::copy(kHeaderBytes.begin(), kHeaderBytes.end(), expected.begin() + 1);
    // The length byte 0x0D is 13: two digits, a blank, eight cells and the line break. Row 0 is
    // spelled out in bytes so that it does not depend on ExpectedElement.
    const Bytes row0 = {0x0D, 0x30, 0x30, 0x20, 0x30, 0x30, 0x30, 0x34, 0x37, 0x31, 0x32, 0x30, 0x0D, 0x0A};
    std::copy(row0.begin(), row0.end(), expected.begin() + 51);
    for (int row = 1; row < 16; ++row) {
        char line[16];
        std::snprintf(line, sizeof line, "%02d 00047120\r\n", row);
        const Bytes element = ExpectedElement(line);
        std::copy(element.begin(), element.end(), expected.begin() + 51 * (row + 1));
    }
    EXPECT_EQ(file, expected);
    // Row 10 is element 11 and starts at 51 * 11 = 561; the 14 bytes taken are its length byte and
    // 13 characters. The leading '\r' in the expected text is that length byte, 13, not a line
    // break.
    const Bytes row10(file.begin() + 561, file.begin() + 575);
    EXPECT_EQ(std::string(row10.begin(), row10.end()), "\r10 00047120\r\n");
    EXPECT_TRUE(LeftoverTemporaries(folder.path()).empty());
}

TEST(ComposeReport, TakesTheCellsRowByRowInFileByteOrder) {
    CellTexts cells;
    // Each cell holds its own index, so row 1 must read '01 89101112131415', and a swapped cell or
    // row would show.
    for (std::size_t k = 0; k < cells.size(); ++k) cells[k] = std::to_string(k);
    const ReportRecord record = ComposeReport(cells);
    for (int row = 0; row < 16; ++row) {
        char number[4];
        std::snprintf(number, sizeof number, "%02d ", row);
        std::string line = number;
        for (int field = 0; field < 8; ++field) line += std::to_string(8 * row + field);
        line += "\r\n";
        EXPECT_EQ(Element(record, static_cast<std::size_t>(row) + 1), ExpectedElement(line)) << "row " << row;
    }
    // The 14 elements after the last row stay zero throughout, length byte included.
    for (std::size_t element = 17; element < 31; ++element) EXPECT_EQ(Element(record, element), Bytes(51, 0));
}

// Row 0 with `count` characters spread unevenly over its eight cells, so that
// the cut may fall inside a cell.
CellTexts RowZeroWithCharacters(std::size_t count) {
    // The first seven shares add up to 43 and the last cell takes the rest: 1 character for a
    // count of 44, 17 for a count of 60.
    static const std::size_t kShares[8] = {1, 12, 3, 9, 2, 11, 5, 7};  // 50 in all
    // Has 62 different characters, which is the largest count that can be served.
    const std::string text = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    CellTexts cells = StartUpCells();
    std::size_t used = 0;
    for (std::size_t field = 0; field < 8; ++field) {
        const std::size_t share = field == 7 ? count - used : std::min(kShares[field], count - used);
        cells[field] = text.substr(used, share);
        used += share;
    }
    return cells;
}

struct LineCase {
    const char* name;
    std::size_t cellCharacters;
    const char* ending;  // what follows the row number, blank and cells
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const LineCase& lineCase, std::ostream* out) { *out << lineCase.name; }

class ReportLineLimit : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReportLineLimit, KeepsFiftyCharactersAndAsMuchOfTheLineBreakAsFits) {
    const LineCase& c = GetParam();
    const CellTexts cells = RowZeroWithCharacters(c.cellCharacters);
    std::string text = "00 ";
    for (std::size_t field = 0; field < 8; ++field) text += cells[field];
    // Three characters go to the row number and its blank, so 45 in the cells leave room for
    // exactly '\r\n' (3 + 45 + 2 = 50), 46 for '\r' alone, and 47 for neither.
    const std::string line = (text + "\r\n").substr(0, 50);
    // Checks the table entry itself before the report is compared. The min keeps the position
    // inside the line: 60 cell characters make a text of 63, and substr(63) on a line of 50 would
    // throw.
    ASSERT_EQ(line.substr(std::min<std::size_t>(text.size(), 50)), c.ending);
    EXPECT_EQ(Element(ComposeReport(cells), 1), ExpectedElement(line));
}

// The generated names become part of the test names, so they may hold only letters and digits and
// must differ from each other.
INSTANTIATE_TEST_SUITE_P(Cases, ReportLineLimit,
                         ::testing::Values(LineCase{"Cells44GiveA49CharacterLine", 44, "\r\n"},
                                           LineCase{"Cells45GiveA50CharacterLineWithBothBreaks", 45, "\r\n"},
                                           LineCase{"Cells46EndInACarriageReturnOnly", 46, "\r"},
                                           LineCase{"Cells47FillTheLineWithoutABreak", 47, ""},
                                           LineCase{"Cells49AreCutWithoutABreak", 49, ""},
                                           LineCase{"Cells60AreCutAtFiftyCharacters", 60, ""}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ComposeReport, KeepsCellTextsAsTheyReadOnScreen) {
    CellTexts cells = StartUpCells();
    cells[0] = "007";
    cells[1] = " 7";
    cells[2] = "$F";
    const Bytes element = Element(ComposeReport(cells), 1);
    // Leading zeros, blanks and the '$' are copied as typed. The closing 47120 comes from the five
    // untouched cells.
    EXPECT_EQ(element, ExpectedElement("00 007 7$F47120\r\n"));
}

TEST(ComposeReport, EncodesCyrillicCellsInWindows1251OneByteACharacter) {
    CellTexts cells = StartUpCells();
    cells[8] = "Жё№";                                                               // row 1
    cells[9] = "→x";                                                                // no Windows-1251 form
    for (std::size_t field = 0; field < 8; ++field) cells[16 + field] = "ЯяЯяЯяЯ";  // row 2: 56 letters
    const ReportRecord record = ComposeReport(cells);

    // Each Cyrillic letter takes one byte, and the arrow, which has no code there, becomes '?'.
    EXPECT_EQ(Element(record, 2), ExpectedElement("01 \xC6\xB8\xB9?x047120\r\n"));
    std::string row2 = "02 ";
    for (int field = 0; field < 8; ++field) row2 += "\xDF\xFF\xDF\xFF\xDF\xFF\xDF";
    // The limit counts encoded bytes: 3 + 56 = 59 are cut to 50, which leaves 47 letters. Counting
    // the UTF-8 bytes, two to a letter, would cut much earlier.
    EXPECT_EQ(Element(record, 3), ExpectedElement(row2.substr(0, 50)));
}

TEST(WriteReportFile, LeavesZeroFillerAfterALongerEarlierLine) {
    TempFolder folder;
    const std::string name = folder / "report.txt";
    CellTexts longRow = StartUpCells();
    // Eight characters more than the default '0', so 13 grows to 21.
    longRow[0] = "123456789";  // 21-character line
    WriteReportFile(name, longRow);
    WriteReportFile(name, StartUpCells());

    const Bytes file = ReadBytes(name);
    ASSERT_EQ(file.size(), 1581u);
    // Bytes 51 to 101 are the element of row 0. The eight characters by which the earlier line was
    // longer must be zero again.
    EXPECT_EQ(Bytes(file.begin() + 51, file.begin() + 102), ExpectedElement("00 00047120\r\n"));
    const ReportRecord fresh = ComposeReport(StartUpCells());
    EXPECT_EQ(file, Bytes(fresh.begin(), fresh.end()));
}

}  // namespace
}  // namespace zelmar
