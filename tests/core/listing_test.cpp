/*
 * Compares the text that DecodeMicroWord gives for a microinstruction with texts spelled out here.
 * Decode wraps a single word in a program, and WithDefaults assembles the expected line from its
 * five parts, so a test can vary one field while the rest stay at the default word. The last
 * decoding test runs through every combination of the four selecting fields and measures the
 * lengths. Comparison is by bytes, so a Latin letter in place of its Cyrillic twin is a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/listing.h"
#include "tests/core/bench_test_support.h"

namespace zelmar {
namespace {

// The look-alike letters, spelled by code point so that a Latin letter in
// place of a Cyrillic one (or the reverse) cannot hide in the source.
#define RON "\u0420\u041E\u041D"  // Cyrillic Er, O, En
// These are macros because adjacent string literals join into one, which lets the tables below
// write the Cyrillic parts and the Latin rest side by side; a constant variable could not be
// joined this way.
#define CYR_A "\u0410"            // Cyrillic A
#define CYR_VE "\u0412"           // Cyrillic Ve, looks like B
#define CYR_ER_Q "\u0420Q"        // Cyrillic Er, Latin Q

std::string Decode(const MicroWord& word) {
    // The other rows are all zero, not the default word. A zero word decodes to a destination of
    // PQ=F and the command Jnz AR, so reading a wrong row would usually give a different text.
    ProgramMemory program{};
    program[3] = word;
    return DecodeMicroWord(program, 3);
}

struct ListingExample {
    MicroWord word;
    std::string_view text;
};

TEST(DecodeMicroWord, Examples) {
    // The numbers in D, B, A and AR do not appear in the text, which names just the fields: AR = 9
    // in the fourth example still reads "Clnz AR". In the last one, 15 selects destination, source
    // and function 7, as only the low three bits count there.
    const ListingExample kExamples[] = {
        {{0, 0, 0, 4, 7, 1, 2, 0}, "Y=F = D{R*S}0  Jnxt"},
        {{2, 1, 0, 3, 7, 3, 2, 0}, RON "(B)=F = D{RvS}0  Jnxt"},
        {{0, 1, 0, 1, 3, 3, 2, 0}, RON "(B)=F = 0{S-R-1+CO}" RON "(B)  Jnxt"},
        {{5, 6, 7, 0, 0, 4, 4, 9}, RON "(B)=F/2,PQ=PQ/2 = " RON "(" CYR_A "){R+S+CO}" CYR_ER_Q "  Clnz AR"},
        {{0, 0, 0, 2, 1, 2, 3, 0}, RON "(B)=F = " RON "(" CYR_A "){R-S-1+CO}" RON "(" CYR_VE ")  Jadr"},
        {{0, 0, 0, 7, 6, 6, 11, 0}, RON "(B)=F*2,PQ=PQ*2 = D{/R/(+)/S}" CYR_ER_Q "  Jsnc4"},
        {{15, 15, 15, 15, 15, 15, 15, 15}, RON "(B)=F*2 = D{/R/(+)/S}0  Jc4 AR"},
    };
    for (const ListingExample& e : kExamples) {
        EXPECT_EQ(Decode(e.word), e.text);
    }
}

// Each table walked through one field at a time, the others kept at the
// default word's values: destination 1, source 7, function 4, command 2.
std::string WithDefaults(std::string_view destination, std::string_view r, std::string_view function,
                         std::string_view s, std::string_view command) {
    std::string text(destination);
    // The result has the shape "destination = R{function}S", then two blanks and the command.
    // Those two blanks are part of the expected text.
    text.append(" = ").append(r).append("{").append(function).append("}").append(s);
    text.append("  ").append(command);
    return text;
}

TEST(DecodeMicroWord, DestinationTexts) {
    constexpr std::string_view kTexts[] = {
        "PQ=F",        "Y=F", RON "(B)=F", RON "(B)=F", RON "(B)=F/2,PQ=PQ/2", RON "(B)=F/2", RON "(B)=F*2,PQ=PQ*2",
        RON "(B)=F*2",
    };
    // Entries 2 and 3 of the table are equal, so this loop cannot tell these two destinations
    // apart.
    for (std::uint8_t d = 0; d < 8; ++d) {
        MicroWord word = kDefaultWord;
        word.DestM1 = d;
        EXPECT_EQ(Decode(word), WithDefaults(kTexts[d], "D", "R*S", "0", "Jnxt")) << "destination " << int{d};
    }
}

TEST(DecodeMicroWord, SourceTextsNameTheOperandsWithTheirOwnLetters) {
    struct Operand {
        std::string_view r, s;
    };
    // The letters differ by row: source 1 names its operands with Cyrillic letters, while 3, 4 and
    // 5 use the Latin B and A. They look the same on screen but differ in bytes.
    constexpr Operand kTexts[] = {
        {RON "(" CYR_A ")", CYR_ER_Q},
        {RON "(" CYR_A ")", RON "(" CYR_VE ")"},
        {"0", CYR_ER_Q},
        {"0", RON "(B)"},
        {"0", RON "(A)"},
        {"D", RON "(A)"},
        {"D", CYR_ER_Q},
        {"D", "0"},
    };
    for (std::uint8_t source = 0; source < 8; ++source) {
        MicroWord word = kDefaultWord;
        word.SrcM0 = source;
        EXPECT_EQ(Decode(word), WithDefaults("Y=F", kTexts[source].r, "R*S", kTexts[source].s, "Jnxt"))
            << "source " << int{source};
    }
}

TEST(DecodeMicroWord, FunctionTexts) {
    constexpr std::string_view kTexts[] = {"R+S+CO", "S-R-1+CO", "R-S-1+CO", "RvS", "R*S", "/R*S", "R(+)S", "/R/(+)/S"};
    // Stops at 7 because bit 3 and above of FuncCO are carry in, which the text does not show.
    for (std::uint8_t f = 0; f < 8; ++f) {
        MicroWord word = kDefaultWord;
        word.FuncCO = f;
        EXPECT_EQ(Decode(word), WithDefaults("Y=F", "D", kTexts[f], "0", "Jnxt")) << "function " << int{f};
    }
}

// Indexed by command code. The commands that use AR carry it in their text. The test of every
// combination reads this table too, so a changed entry affects both.
constexpr std::string_view kCommandTexts[] = {
    "Jnz AR", "Jmp AR", "Jnxt", "Jadr",  "Clnz AR", "Call AR", "Ret",     "Jsp",
    "Jsnz",   "Push",   "Pop",  "Jsnc4", "Jz AR",   "Jf3 AR",  "Jovr AR", "Jc4 AR",
};

TEST(DecodeMicroWord, CommandTexts) {
    for (std::uint8_t c = 0; c < 16; ++c) {
        MicroWord word = kDefaultWord;
        word.CA = c;
        EXPECT_EQ(Decode(word), WithDefaults("Y=F", "D", "R*S", "0", kCommandTexts[c])) << "command " << int{c};
    }
}

TEST(DecodeMicroWord, OnlyTheSelectingBitsOfEachFieldCount) {
    MicroWord plain{1, 2, 3, 4, 7, 2, 2, 5};
    const std::string text = Decode(plain);
    // Each selecting field reduces to that of the plain word: 12 & 7 = 4, 15 & 7 = 7, 0xFA & 7 = 2
    // and 18 & 15 = 2. D, B, A and AR differ freely because the text does not depend on them.
    MicroWord wide{200, 255, 99, 12, 15, 0xFA, 18, 250};  // carry-in, M0, M1, values and high bits
    EXPECT_EQ(Decode(wide), text);
    MicroWord otherDestination = plain;
    otherDestination.DestM1 = 3;
    EXPECT_EQ(Decode(otherDestination), text) << "destinations 2 and 3 read alike";
}

TEST(DecodeMicroWord, DefaultWordOnEveryRowAfterReset) {
    BenchState state;
    ResetBench(state);
    for (std::uint8_t row = 0; row < 16; ++row) {
        EXPECT_EQ(DecodeMicroWord(state.Program, row), "Y=F = D{R*S}0  Jnxt") << "row " << int{row};
    }
}

TEST(DecodeMicroWord, ReadsOnlyTheRowAsked) {
    ProgramMemory program{};
    // The neighbours decode to a text ending in "Jc4 AR", so taking the wrong row cannot pass
    // unnoticed.
    program.fill(MicroWord{15, 15, 15, 15, 15, 15, 15, 15});
    program[9] = kDefaultWord;
    EXPECT_EQ(DecodeMicroWord(program, 9), "Y=F = D{R*S}0  Jnxt");
}

// Widths count characters: a two-byte Cyrillic letter is one. The longest
// texts (52 characters) are 63 bytes long and must still come out whole.
TEST(DecodeMicroWord, EveryCombinationIsWholeAndWithinFiftyTwoCharacters) {
    std::size_t longest = 0;
    // 8 destinations, 8 sources, 8 functions and 16 commands make 8192 words.
    for (int d = 0; d < 8; ++d) {
        for (int s = 0; s < 8; ++s) {
            for (int f = 0; f < 8; ++f) {
                for (int c = 0; c < 16; ++c) {
                    const MicroWord word{0,
                                         0,
                                         0,
                                         static_cast<std::uint8_t>(f),
                                         static_cast<std::uint8_t>(s),
                                         static_cast<std::uint8_t>(d),
                                         static_cast<std::uint8_t>(c),
                                         0};
                    // Operands, destinations and functions come from the tables under test, so
                    // this loop checks how the parts are joined and that nothing is cut off. Their
                    // wording is checked by the tests above.
                    const OperandTexts& operands = SourceTexts[s];
                    const std::string whole =
                        WithDefaults(DestinationTexts[d], operands.R, FunctionTexts[f], operands.S, kCommandTexts[c]);
                    const std::string text = Decode(word);
                    ASSERT_EQ(text, whole)
                        << "destination " << d << " source " << s << " function " << f << " command " << c;
                    longest = std::max(longest, CountCharacters(text));
                }
            }
        }
    }
    EXPECT_EQ(longest, 52u);
    // The parts are 18 characters of destination, 3 for the equals sign with its blanks, 6 for R,
    // 10 for the function with its braces, 6 for S and 2 + 7 for the command, 52 in all. Eleven of
    // them are Cyrillic and take two bytes each, hence 63 bytes.
    const std::string widest = Decode({0, 0, 0, 1, 1, 4, 4, 0});
    EXPECT_EQ(CountCharacters(widest), 52u);
    EXPECT_EQ(widest.size(), 63u);
}

TEST(CountCharacters, CountsCodePointsNotBytes) {
    EXPECT_EQ(CountCharacters(""), 0u);
    EXPECT_EQ(CountCharacters("Jnxt"), 4u);
    EXPECT_EQ(CountCharacters(RON), 3u);
    EXPECT_EQ(CountCharacters(CYR_ER_Q), 2u);
    // The two characters take 3 + 4 = 7 bytes, so counting bytes would give 7.
    EXPECT_EQ(CountCharacters("\u20AC\U0001F600"), 2u) << "three- and four-byte sequences";
}

}  // namespace
}  // namespace zelmar
