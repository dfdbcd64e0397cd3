/*
 * Checks how text typed into a cell becomes a number, a byte or an error message. One table drives
 * both parsers: the integer parser has to give the listed value or nothing, and the byte parser
 * has to agree with it, keeping the low eight bits. A second table states bytes outright, so the
 * byte rule does not rest on the test's own masking.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/cell_entry.h"

namespace zelmar {
namespace {

struct EntryCase {
    const char* name;
    // A view carries its own length, which lets the TrailingNul case include the zero byte that a
    // plain C string would end at.
    std::string_view text;
    std::optional<std::int32_t> value;  // nothing: not a number
};

// The literal 2147483648 does not fit a 32-bit int, so the minimum is reached by subtraction.
constexpr std::int32_t kMinimum = -2147483647 - 1;

// Leading blanks are skipped, but trailing ones are refused. A sign and a hex prefix exclude each
// other. Decimals must fit the signed 32-bit range, while hex may fill all 32 bits and is read as
// a bit pattern, so $FFFFFFFF is -1 and $100000000 is refused. Leading zeros do not count towards
// either limit.
const EntryCase kEntryCases[] = {
    {"PlainDecimal", "7", 7},
    {"Zero", "0", 0},
    {"KeepsTheLowByte", "300", 300},
    {"TwoFiftySixIsZero", "256", 256},
    {"MinusOneIsAllOnes", "-1", -1},
    {"ExplicitPlus", "+12", 12},
    {"MinusZero", "-0", 0},
    {"LeadingZerosMeanNothing", "012", 12},
    {"ManyLeadingZeros", "00000000000000000000012", 12},
    {"LeadingBlanks", " 7", 7},
    {"BlanksBeforeTheSign", "   -5", -5},
    {"LargestDecimal", "2147483647", 2147483647},
    {"SmallestDecimal", "-2147483648", kMinimum},
    {"DollarHex", "$1FF", 0x1FF},
    {"DollarLowerCase", "$1f", 31},
    {"ZeroXHex", "0x10", 16},
    {"ZeroXUpperCase", "0X10", 16},
    {"LoneX", "x1F", 31},
    {"LoneUpperX", "X1f", 31},
    {"MixedCaseDigits", "0xaBcD", 0xABCD},
    {"LargestHex", "$FFFFFFFF", -1},
    {"LargestHexWithZeroX", "0xFFFFFFFF", -1},
    {"HexLeadingZeros", "$0000000000FF", 255},
    {"HexAfterBlanks", "  0x7F", 127},
    {"HexZero", "x0", 0},

    {"Empty", "", std::nullopt},
    {"BlanksAlone", "   ", std::nullopt},
    {"TrailingBlank", "7 ", std::nullopt},
    {"TabIsNotABlank", "\t7", std::nullopt},
    {"NewlineIsNotABlank", "\n7", std::nullopt},
    {"TrailingNul", std::string_view("7\0", 2), std::nullopt},
    {"BlankInside", "1 2", std::nullopt},
    {"TrailingLetter", "12a", std::nullopt},
    {"Exponent", "1e3", std::nullopt},
    {"PlusAlone", "+", std::nullopt},
    {"MinusAlone", "-", std::nullopt},
    {"DoubleSign", "--1", std::nullopt},
    {"MixedSigns", "+-1", std::nullopt},
    {"BlankAfterSign", "- 5", std::nullopt},
    {"SignBeforeDollar", "-$10", std::nullopt},
    {"SignBeforeZeroX", "+0x1", std::nullopt},
    {"DollarAlone", "$", std::nullopt},
    {"XAlone", "x", std::nullopt},
    {"UpperXAlone", "X", std::nullopt},
    {"ZeroXAlone", "0x", std::nullopt},
    {"ZeroUpperXAlone", "0X", std::nullopt},
    {"BlankAfterPrefix", "$ 1F", std::nullopt},
    {"SignAfterPrefix", "$-1", std::nullopt},
    {"BadHexDigit", "0x1G", std::nullopt},
    {"HexDigitsInDecimal", "1F", std::nullopt},
    {"OneBeyondLargestDecimal", "2147483648", std::nullopt},
    {"OneBeyondSmallestDecimal", "-2147483649", std::nullopt},
    {"FarBeyondDecimal", "99999999999999999999999", std::nullopt},
    {"OneBeyondLargestHex", "$100000000", std::nullopt},
    {"FarBeyondHex", "0xFFFFFFFFFFFFFFFFFF", std::nullopt},
    {"CyrillicLetters", "\u0421\u0442\u0435\u043A", std::nullopt},
};

class CellEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(CellEntry, GivesTheNumberOrNothing) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(ParseCellInteger(c.text), c.value);
    if (c.value) {
        // Going through an unsigned type gives negative values their two's complement bits: -5
        // becomes 0xFFFFFFFB and the byte 251.
        EXPECT_EQ(ParseCellByte(c.text), static_cast<std::uint8_t>(static_cast<std::uint32_t>(*c.value) & 0xFF));
    } else {
        EXPECT_EQ(ParseCellByte(c.text), std::nullopt);
    }
}

// The case name becomes part of the test name, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, CellEntry, testing::ValuesIn(kEntryCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ParseCellByte, StoresTheLowEightBits) {
    struct Case {
        std::string_view text;
        std::uint8_t byte;
    };
    // Values wrap modulo 256: 300 - 256 is 44, and -255 + 256 is 1.
    constexpr Case kCases[] = {
        {"300", 44}, {"256", 0},          {"-1", 255},        {"$1FF", 255},      {"0x10", 16},         {"-256", 0},
        {"-255", 1}, {"2147483647", 255}, {"-2147483648", 0}, {"$FFFFFFFF", 255}, {"0x12345678", 0x78},
    };
    for (const Case& c : kCases) EXPECT_EQ(ParseCellByte(c.text), c.byte) << "'" << c.text << "'";
}

TEST(InvalidIntegerMessage, QuotesTheWholeTextAsTyped) {
    // The blanks stay inside the quotes, and an empty text still yields a pair of quotes.
    EXPECT_EQ(InvalidIntegerMessage("7 "), "'7 ' is not a valid integer value");
    EXPECT_EQ(InvalidIntegerMessage(""), "'' is not a valid integer value");
    EXPECT_EQ(InvalidIntegerMessage("  \u0421\u0442"), "'  \u0421\u0442' is not a valid integer value");
}

}  // namespace
}  // namespace zelmar
