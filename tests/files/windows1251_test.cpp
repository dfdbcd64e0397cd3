/*
 * Holds EncodeWindows1251 to its output from two sides. One test walks the Unicode code points in
 * order and compares the encoder with iconv on the same UTF-8 text; the other feeds it malformed
 * UTF-8 from a table and compares whole strings. Both expect the same fallback: a '?' where a
 * character has no byte or a piece of input cannot be decoded.
 */
#include <iconv.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "files/windows1251.h"
#include "session/words/utf8_text.h"

namespace zelmar {
namespace {

// The system's own converter as a second opinion on every character:
// its byte, or '?' where it has none.
TEST(EncodeWindows1251, AgreesWithTheSystemConverterOnEveryCharacter) {
    iconv_t converter = ::iconv_open("CP1251", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1251 converter on this system";
    int disagreements = 0;
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        // Surrogates have no valid UTF-8 form, so there is nothing to compare; the malformed cases
        // take one up instead.
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        std::string in = Utf8Of(codePoint);
        char out[8];
        char* inPointer = in.data();
        char* outPointer = out;
        std::size_t inLeft = in.size();
        std::size_t outLeft = sizeof out;
        ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
        // The call with null buffers resets the descriptor, so a failed character cannot affect
        // the next. A result of 0 rules out errors and inexact substitutions, and the pointer
        // check demands exactly one output byte.
        const bool converted =
            ::iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == 0 && outPointer == out + 1;
        const std::string expected = converted ? std::string(1, out[0]) : "?";
        // The count goes up on each mismatch, but only the first ten are reported one by one.
        if (EncodeWindows1251(in) != expected && ++disagreements <= 10) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(codePoint);
        }
    }
    ::iconv_close(converter);
    EXPECT_EQ(disagreements, 0);
}

struct MalformedCase {
    const char* name;
    std::string utf8;
    std::string expected;
};

void PrintTo(const MalformedCase& malformed, std::ostream* out) { *out << malformed.name; }

class EncodeMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(EncodeMalformed, GivesOneQuestionMarkForEachBrokenPiece) {
    EXPECT_EQ(EncodeWindows1251(GetParam().utf8), GetParam().expected);
}

// In CutBeforeALetter, E2 82 lacks its third byte: the two give one '?', the A survives and D0 96
// becomes C6. Literals are split where a letter follows, since a hex escape would swallow A or B
// as another digit.
INSTANTIATE_TEST_SUITE_P(Cases, EncodeMalformed,
                         ::testing::Values(MalformedCase{"CutAtTheEnd", "A\xD0", "A?"},
                                           MalformedCase{"CutThreeByteSequence", "\xE2\x82", "?"},
                                           MalformedCase{"CutBeforeALetter",
                                                         "\xE2\x82"
                                                         "A\xD0\x96",
                                                         "?A\xC6"},
                                           MalformedCase{"LoneContinuation",
                                                         "\x80"
                                                         "B",
                                                         "?B"},
                                           MalformedCase{"InvalidLead", "\xFF\xC0\xAF", "???"},
                                           MalformedCase{"OverlongThreeBytes", "\xE0\x80\xAF", "???"},
                                           MalformedCase{"Surrogate", "\xED\xA0\x80", "???"},
                                           MalformedCase{"BeyondUnicode", "\xF4\x90\x80\x80", "????"},
                                           MalformedCase{"ZeroByteKept", std::string("a\0b", 3),
                                                         std::string("a\0b", 3)}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace zelmar
