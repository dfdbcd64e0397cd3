/*
 * Checks that the help page agrees with the bench it describes: its anchors, its tables of codes,
 * its list of keys and its worked example. The page is searched as plain HTML text, so the checks
 * pin exact markup such as "<td>1</td><td>9</td>", and a new cell layout fails them even when the
 * words are right. The worked example goes further: its rows are cut out of the page, turned into
 * a program, compared with their own text column and run for one cycle.
 */
#include "session/help/help_page.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/bench_state.h"
#include "core/cycle.h"
#include "core/listing.h"
#include "core/program_text.h"
#include "session/help/text_names.h"

namespace zelmar {
namespace {

constexpr Language kLanguages[] = {Language::Russian, Language::English};

// The lead bytes 0xD0 and 0xD1 cover U+0400 to U+047F, which holds the Russian alphabet.
// Continuation bytes lie between 0x80 and 0xBF, so in valid UTF-8 other characters give no false
// hit: an em dash, E2 80 94, passes.
bool HasCyrillic(const std::string& text) {
    // Every Cyrillic letter is 0xD0 or 0xD1 followed by a continuation byte in UTF-8.
    for (const char c : text) {
        // Where char is signed, 0xD0 reads as a negative number and would not equal the constant
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0xD0 || byte == 0xD1) return true;
    }
    return false;
}

TEST(Help, EveryBoxOpensASectionThatExistsInBothLanguages) {
    for (const Language language : kLanguages) {
        const std::string page = HelpPage(language);
        for (int field = 0; field < kFieldsPerRow; ++field) {
            const std::string id = "id=\"" + std::string(HelpAnchorOfField(field)) + "\"";
            EXPECT_NE(page.find(id), std::string::npos) << id;
        }
        // Boxes are walked by number, which needs the enumerators to run from 0 without gaps. One
        // added after VU1Out is not checked until this bound moves.
        for (int which = 0; which <= static_cast<int>(RegisterBox::VU1Out); ++which) {
            const std::string id = "id=\"" + std::string(HelpAnchorOf(static_cast<RegisterBox>(which))) + "\"";
            EXPECT_NE(page.find(id), std::string::npos) << id;
        }
    }
}

TEST(Help, CodeTablesAreFilledInFromTheDecoder) {
    for (const Language language : kLanguages) {
        const std::string page = HelpPage(language);
        // A marker still in the page means that a table was not put in its place.
        EXPECT_EQ(page.find("<!--table:"), std::string::npos);
        for (unsigned code = 0; code < 16; ++code) {
            EXPECT_NE(page.find("<td>" + CommandText(static_cast<std::uint8_t>(code)) + "</td>"), std::string::npos);
        }
        EXPECT_NE(page.find("F = R + S + 1"), std::string::npos);  // function 0 with CO = 1
        EXPECT_NE(page.find("F = S - R - 1"), std::string::npos);  // function 1 with CO = 0
    }
    EXPECT_NE(HelpPage(Language::Russian).find("переход к AR, если Z = 1 в StReg"), std::string::npos);
    EXPECT_NE(HelpPage(Language::English).find("jump to AR if Z = 1 in StReg"), std::string::npos);
}

// Each code table has the program text's name of a code in the code's row:
// "fn=subr" in the row of 1 and 9.
TEST(Help, CodeTablesNameEachCodeAsTheProgramTextWritesIt) {
    // The first three rows pair a code with the one 8 above it: 1 and 9, 3 and 11, 7 and 15. The
    // jump row has a single number, 15, before its name.
    const struct {
        const char* Row;
    } cases[] = {
        {"<tr><td>1</td><td>9</td><td>fn=subr</td>"},
        {"<tr><td>3</td><td>11</td><td>src=0B</td>"},
        {"<tr><td>7</td><td>15</td><td>dest=B*2</td>"},
        {"<tr><td>15</td><td>Jc4</td>"},
    };
    for (const Language language : kLanguages) {
        const std::string page = HelpPage(language);
        for (const auto& c : cases) EXPECT_NE(page.find(c.Row), std::string::npos) << c.Row;
    }
}

TEST(TextNames, AnEntryOfAnAssignmentIsPlacedOnTheGrid) {
    // A known entry is followed by its place on the grid and its code. Where a one-bit field
    // extends the code, the second number is the code plus 8: subr is 1, or 9 with ci=1. The bit
    // alone has no code to add to, so its text says just "+ 8". Entries with an unknown name, such
    // as "fn=nothing" and "Jcc", come back unchanged.
    const struct {
        const char* Entry;
        Language Words;
        const char* Expected;
    } cases[] = {
        {"fn=subr", Language::Russian, "fn=subr \u2014 CO I (3-5): 1 (9 с ci=1)"},
        {"fn=and", Language::English, "fn=and \u2014 CO I (3-5): 4 (12 with ci=1)"},
        {"src=0B", Language::Russian, "src=0B \u2014 M0 I (0-2): 3 (11 с m0=1)"},
        {"dest=B*2", Language::Russian, "dest=B*2 \u2014 M1 I (6-8): 7 (15 с m1=1)"},
        {"ci=1", Language::Russian, "ci=1 \u2014 CO I (3-5): код функции + 8"},
        {"m1=1", Language::English, "m1=1 \u2014 M1 I (6-8): the destination's code + 8"},
        {"Jc4", Language::Russian, "Jc4 \u2014 CA: 15"},
        {"jnxt", Language::Russian, "jnxt \u2014 CA: 2"},
        {"A=5", Language::Russian, "A=5 \u2014 A: 5"},
        {"fn=nothing", Language::Russian, "fn=nothing"},
        {"Jcc", Language::Russian, "Jcc"},
    };
    for (const auto& c : cases) EXPECT_EQ(EntryOnGrid(c.Entry, c.Words), c.Expected) << c.Entry;
}

TEST(Help, HasTheSectionsAStudentLooksFor) {
    for (const Language language : kLanguages) {
        const std::string page = HelpPage(language);
        EXPECT_NE(page.find("id=\"example\""), std::string::npos);
        // These sections need a link as well as an anchor, so one that no link on the page leads
        // to fails.
        for (const char* id : {"course", "datapath", "view", "keys"}) {
            EXPECT_NE(page.find("id=\"" + std::string(id) + "\""), std::string::npos) << id;
            EXPECT_NE(page.find("href=\"#" + std::string(id) + "\""), std::string::npos) << id;
        }
        // The keyboard's table explains each key in a row of its own.
        for (const char* key : {"F6", "F8", "F9", "Ctrl+G", "Ctrl+B", "F10", "Shift+F10"}) {
            EXPECT_NE(page.find(std::string("<tr><td>") + key + "</td><td>"), std::string::npos) << key;
        }
        for (const char* key : {"(F12)", "(Ctrl+0)", "Ctrl+="}) EXPECT_NE(page.find(key), std::string::npos) << key;
    }
    // The decoded text stands left of its row.
    EXPECT_EQ(HelpPage(Language::Russian).find("справа"), std::string::npos);
    EXPECT_EQ(HelpPage(Language::English).find("on the right"), std::string::npos);
}

// The example's rows in grid numbers are what its text column reads as, and
// the step it describes does what it says: RON2 = 3 + 4, PC 1.
TEST(Help, TheWorkedExampleInGridNumbersIsWhatTheBenchRuns) {
    for (const Language language : kLanguages) {
        const std::string page = HelpPage(language);
        const std::size_t from = page.find("id=\"example\"");
        ASSERT_NE(from, std::string::npos);
        // The search for the table's end starts at the anchor, so tables earlier on the page don't
        // cut the example short.
        const std::string example = page.substr(from, page.find("</table>", from) - from);
        // Group 1 is the row number, group 2 the eight cells together and group 3 the text. A
        // repeated group keeps just its last match, so the cells are caught as one string and
        // split by a second regex.
        const std::regex row(R"(<tr><td>(\d+)</td>((?:<td>\d+</td>){8})<td><code>([^<]*)</code></td></tr>)");
        BenchState start;
        // The comparison below covers the whole program, so rows the example leaves out must hold
        // the same word that the parser gives them.
        start.Program.fill(kDefaultWord);
        std::string text;
        int rows = 0;
        for (auto found = std::sregex_iterator(example.begin(), example.end(), row); found != std::sregex_iterator();
             ++found, ++rows) {
            // A named string is needed because the regex iterator keeps pointing into the text it
            // walks.
            const std::string cells = (*found)[2];
            std::vector<int> numbers;
            const std::regex number(R"(\d+)");
            for (auto n = std::sregex_iterator(cells.begin(), cells.end(), number); n != std::sregex_iterator(); ++n) {
                numbers.push_back(std::stoi(n->str()));
            }
            // The screen shows a row's fields from AR down to D.
            MicroWord& word = start.Program[static_cast<std::size_t>(std::stoi((*found)[1]))];
            for (int field = 0; field < kFieldsPerRow; ++field) {
                // Cells are read backwards: field 0 takes the eighth cell and field 7 the first.
                FieldAt(word, field) = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(7 - field)]);
            }
            text += std::string((*found)[3]) + "\n";
        }
        // If the markup changed and the regex matched nothing, the comparison below would set an
        // empty text against a default program and prove nothing.
        ASSERT_EQ(rows, 2);
        EXPECT_EQ(ParseProgramText(text), start.Program) << text;
        // The operands go in after the programs are compared and before the step that adds them: 3
        // + 4 leaves 7 in RON[2].
        start.RON[1] = 3;
        start.RON[2] = 4;
        StepCycle(start);
        EXPECT_EQ(start.RON[2], 7);
        EXPECT_EQ(start.PC, 1);
    }
}

TEST(Help, TheEnglishPageHasNoRussianLeft) {
    const std::string page = HelpPage(Language::English);
    EXPECT_FALSE(HasCyrillic(page)) << page.substr(0, 200);
    EXPECT_NE(HelpPage(Language::Russian).find("<html lang=\"ru\">"), std::string::npos);
}

}  // namespace
}  // namespace zelmar
