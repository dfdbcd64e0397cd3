#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/sequencer_commands.h"
#include "session/words/words.h"

namespace zelmar {

// The four code tables at the foot of a face, UTF-8, heading row first
// and row by row; the cells in Russian are translated in the context
// "ReferenceTables", and so are the Latin look-alikes of "РОН", which
// English writes "RON". Blanks and look-alike letters are deliberate: "М0=0" has a
// Cyrillic М, "M1=0" a Latin M, "РОН(А)" is Cyrillic, "POH(B)" is Latin,
// "C0=0" is a Latin C and a digit zero, and every "CO" is Latin C and O.
struct ReferenceTable {
    int Columns;
    int Rows;  // heading included
    std::array<int, 5> ColumnWidths;
    std::span<const std::string_view> Cells;

    constexpr std::string_view Cell(int row, int column) const {
        return Cells[static_cast<std::size_t>(row * Columns + column)];
    }
};

inline constexpr std::array<std::string_view, 4 * 9> kAluFunctionCells{
    "I3-5",  translate("ReferenceTables", "\u0424\u0443\u043D\u043A\u0446\u0438\u044F \u0410\u041B\u0423(F)").Russian,
    "C0=0",  "C0=1",
    "000",   " R + S + CO",
    "    0", "    8",
    "001",   " S - R -1 + CO",
    "    1", "    9",
    "010",   " R - S -1 + CO",
    "    2", "  10",
    "011",   " R v S",
    "    3", "  11",
    "100",   " R * S",
    "    4", "  12",
    "101",   "/R * S",
    "    5", "  13",
    "110",   " R(+)S",
    "    6", "  14",
    "111",   "/R/(+)/S",
    "    7", "  15",
};

// The register cells of the operand table, named to keep a row a line.
inline constexpr std::string_view kRonA = translate("ReferenceTables", "\u0420\u041E\u041D(\u0410)").Russian;
inline constexpr std::string_view kPohA = translate("ReferenceTables", "POH(A)").Russian;
inline constexpr std::string_view kPohB = translate("ReferenceTables", "POH(B)").Russian;

inline constexpr std::array<std::string_view, 5 * 9> kOperandSourceCells{
    "I0-2",
    translate("ReferenceTables", "\u041E\u043F\u0435\u0440.R").Russian,
    translate("ReferenceTables", "\u041E\u043F\u0435\u0440.S").Russian,
    translate("ReferenceTables",
              "\u041C"
              "0=0")
        .Russian,
    translate("ReferenceTables",
              "\u041C"
              "0=1")
        .Russian,
    "000",
    kRonA,
    "  PQ",
    "   0",
    "  8",
    "001",
    kRonA,
    kPohB,
    "   1",
    "  9",
    "010",
    "  0",
    "  PQ",
    "   2",
    " 10",
    "011",
    "  0",
    kPohB,
    "   3",
    " 11",
    "100",
    "  0",
    kPohA,
    "   4",
    " 12",
    "101",
    "  D",
    kPohA,
    "   5",
    " 13",
    "110",
    "  D",
    "  PQ",
    "   6",
    " 14",
    "111",
    "  D",
    "   0",
    "   7",
    " 15",
};

inline constexpr std::array<std::string_view, 4 * 9> kDestinationCells{
    "I6-8", translate("ReferenceTables", "\u0422\u0438\u043F \u0437\u0430\u0433\u0440\u0443\u0437\u043A\u0438").Russian,
    "M1=0", "M1=1",
    "000",  "  F->PQ",
    "   0", "    8",
    "001",  translate("ReferenceTables", "\u041D\u0435\u0442 \u0437\u0430\u0433\u0440\u0443\u0437\u043A\u0438").Russian,
    "   1", "    9",
    "010",  translate("ReferenceTables", " F->POH(B)").Russian,
    "   2", "  10",
    "011",  translate("ReferenceTables", " F->POH(B)").Russian,
    "   3", "  11",
    "100",  translate("ReferenceTables", "F/2->POH(B),Q/2-PQ").Russian,
    "   4", " 12",
    "101",  translate("ReferenceTables", "F/2-POH(B)").Russian,
    "   5", "  13",
    "110",  translate("ReferenceTables", "2F-POH(B),2Q-PQ").Russian,
    "   6", "  14",
    "111",  translate("ReferenceTables", "2F-POH(B)").Russian,
    "   7", "  15",
};

// Each command's code in binary, its text from the sequencer's command
// table, and its number after a blank.
inline constexpr std::array<std::string_view, 3 * 17> kSequencerCommandCells = [] {
    constexpr std::string_view codes =
        "0000"
        "0001"
        "0010"
        "0011"
        "0100"
        "0101"
        "0110"
        "0111"
        "1000"
        "1001"
        "1010"
        "1011"
        "1100"
        "1101"
        "1110"
        "1111";
    constexpr std::string_view numbers = " 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15";
    std::array<std::string_view, 3 * 17> cells{
        "CA", translate("ReferenceTables", "\u041F\u0435\u0440\u0435\u0445\u043E\u0434").Russian,
        translate("ReferenceTables", "\u2116").Russian};
    std::size_t numberStart = 0;
    for (std::size_t code = 0; code < kSequencerCommands.size(); ++code) {
        const std::size_t numberLength = code < 10 ? 2 : 3;
        cells[3 + 3 * code] = codes.substr(4 * code, 4);
        cells[4 + 3 * code] = kSequencerCommands[code].ReferenceCell;
        cells[5 + 3 * code] = numbers.substr(numberStart, numberLength);
        numberStart += numberLength;
    }
    return cells;
}();

// StringGrid1 … StringGrid4. Widths are those of the cell interiors; a
// one-pixel grid line follows every cell.
inline constexpr std::array<ReferenceTable, 4> kReferenceTables{{
    {4, 9, {26, 104, 36, 32, 0}, kAluFunctionCells},
    {5, 9, {26, 56, 56, 36, 32}, kOperandSourceCells},
    {4, 9, {26, 116, 36, 32, 0}, kDestinationCells},
    {3, 17, {30, 46, 20, 0, 0}, kSequencerCommandCells},
}};

}  // namespace zelmar
