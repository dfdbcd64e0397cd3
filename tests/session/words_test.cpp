/*
 * Checks the texts shown to the user in Russian and English, from single phrases up to whole
 * sentences. The first tests cover the steps that texts are made with: looking up a translation,
 * filling placeholders and changing the letters of register names. The later ones cover finished
 * texts: the explanation of a cycle, the preview of a typed row and the help for a field. Most use
 * a table of inputs with the exact text expected, so a change of wording in the code or the
 * translations has to be repeated here.
 */
#include "session/words/words.h"

#include <gtest/gtest.h>

#include "core/bench_state.h"
#include "session/run/run_words.h"
#include "session/bench/field_help.h"
#include "session/bench/typed_row.h"

namespace zelmar {
namespace {

TEST(Words, RussianIsTheSourceAndEnglishComesFromTheTranslationFile) {
    // Lookup leaves %1 in place in both languages. Filling it is a separate step, tested below.
    EXPECT_EQ(Say(Language::Russian, translate("Run", "Цикл %1")), "Цикл %1");
    EXPECT_EQ(Say(Language::English, translate("Run", "Цикл %1")), "Cycle %1");
    // A text the file does not hold stays as written.
    EXPECT_EQ(Say(Language::English, translate("Run", "нет такого")), "нет такого");
    // The window's own texts are there too, for a face that shows them.
    ASSERT_NE(FindEnglish("zelmar::TForm1", "&Шаг назад"), nullptr);
    // The & that marks the shortcut letter is part of the text looked up, so it must be given
    // exactly. The translation puts it before a letter of its own.
    EXPECT_EQ(*FindEnglish("zelmar::TForm1", "&Шаг назад"), "Step &back");
}

TEST(Words, FillReplacesNumberedPlaceholdersOnce) {
    // Numbers pick arguments by position, so "%2, %1" with a and b gives "b, a". A % with no digit
    // after it, in the middle or at the very end, is plain text. The argument lists live only as
    // long as this table, so a case must not be copied to outlive it.
    const struct {
        const char* Pattern;
        std::initializer_list<std::string_view> Arguments;
        const char* Expected;
    } cases[] = {
        {"%1 из %2", {"3", "5"}, "3 из 5"},
        {"%2, %1", {"a", "b"}, "b, a"},
        {"%1", {"%2"}, "%2"},           // an argument is not filled again
        {"100% %3", {"x"}, "100% %3"},  // a placeholder without an argument stays
        {"end %", {}, "end %"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fill(c.Pattern, c.Arguments), c.Expected) << c.Pattern;
}

TEST(Words, BenchLettersAreLatinInEnglish) {
    const std::string listing = "РОН(B)=F = РОН(А){R+S+CO}РQ  Jnxt";
    EXPECT_EQ(InLettersOf(Language::Russian, listing), listing);
    // This is no letter-for-letter swap: the Cyrillic Р becomes R in the register name but P in
    // PQ. Many of these letters look alike in both alphabets, so a failure may show two strings
    // that seem equal.
    EXPECT_EQ(InLettersOf(Language::English, listing), "RON(B)=F = RON(A){R+S+CO}PQ  Jnxt");
    EXPECT_EQ(InLettersOf(Language::English, "М0 В"), "M0 B");
    // Register names read as the window labels them; other Latin stays.
    EXPECT_EQ(InLettersOf(Language::Russian, "Y=2, RON12=3; RONA, PQ"), "Y=2, РОН12=3; RONA, PQ");
}

TEST(Words, TheExplanationSpeaksTheLanguageAsked) {
    BenchState before;
    ResetBench(before);
    // StepCycle changes the bench in place, so the state before the cycle has to be copied first.
    // The explanation is built from the two states.
    BenchState after = before;
    StepCycle(after);
    const std::string russian = ExplainCycleIn(Language::Russian, before, after);
    const std::string english = ExplainCycleIn(Language::English, before, after);
    EXPECT_NE(russian.find("строка 0"), std::string::npos) << russian;
    EXPECT_NE(english.find("row 0"), std::string::npos) << english;
    EXPECT_EQ(english.find("строка"), std::string::npos) << english;
}

}  // namespace
}  // namespace zelmar

namespace zelmar {
namespace {

TEST(TypedRow, SaysWhatTheRowWillDoOrWhichFieldIsNoNumber) {
    // Fields stand in program byte order, D first and AR last. Changing the fourth from 4 to 3
    // turns R*S into RvS, and the sixth from 1 to 3 turns Y=F into RON(B)=F. "$2" and "0x2" are
    // both read as 2, while a trailing space or an empty box makes the field no number and the
    // message names it.
    const struct {
        const char* Name;
        std::array<std::string_view, kFieldsPerRow> Fields;
        Language Words;
        const char* Expected;
    } cases[] = {
        {"default row",
         {"0", "0", "0", "4", "7", "1", "2", "0"},
         Language::Russian,
         "Строка 3 после загрузки: Y=F = D{R*S}0  Jnxt"},
        {"hexadecimal, in English",
         {"$2", "1", "0", "3", "7", "3", "0x2", "0"},
         Language::English,
         "Row 3 once loaded: RON(B)=F = D{RvS}0  Jnxt"},
        {"a box that is no number",
         {"0", "0", "0", "4", "7 ", "1", "2", "0"},
         Language::Russian,
         "Строка 3: поле M0 I(0-2) не число"},
        {"an empty box", {"0", "0", "0", "4", "7", "1", "", "0"}, Language::Russian, "Строка 3: поле CA не число"},
    };
    for (const auto& c : cases) EXPECT_EQ(TypedRowText(3, c.Fields, c.Words), c.Expected) << c.Name;
}

}  // namespace
}  // namespace zelmar

namespace zelmar {
namespace {

TEST(FieldHelp, SaysWhatAValueDoesInEitherLanguage) {
    // SrcM0 is the text of a second box, needed because a shift also depends on M0. In the carry
    // cases 9 is 8 + 1, so function 1 with carry 1, and S-R-1+CO comes to S - R. 16 is function 0
    // with carry 2, and the text then names bits 3 to 7 instead of bit 3 alone.
    const struct {
        int Field;
        const char* Text;
        const char* SrcM0;
        Language Words;
        const char* Expected;
    } cases[] = {
        {field::CA, "4", "7", Language::Russian, "CA 4: Clnz AR \u2014 вызов AR, если Z = 0 в StReg"},
        {field::CA, "18", "7", Language::Russian,
         "CA 18 (действуют только биты 0–3: 2): Jnxt \u2014 переход к следующей строке"},
        {field::D, "x", "7", Language::Russian, "D: не число: 'x' — загрузка остановится на этом поле"},
        {field::FuncCO, "9", "7", Language::Russian,
         "CO I (3-5) 9 (fn=subr ci=1): S-R-1+CO \u2014 F = S - R\nфункция 1 (биты 0–2), входной перенос CO = 1 (бит "
         "3)"},
        {field::FuncCO, "16", "7", Language::Russian,
         "CO I (3-5) 16 (fn=add ci=2): R+S+CO \u2014 F = R + S + 2\nфункция 0 (биты 0–2), входной перенос CO = 2 (биты "
         "3–7)"},
        // The register's name is written in the letters of the language.
        {field::DestM1, "3", "7", Language::English,
         "M1 I (6-8) 3 (dest=B): RON(B)=F \u2014 F into RON(B); Y = F\ndestination 3 (bits 0 to 2), shift bit M1 = 0 "
         "(bit 3), "
         "which this destination does not use"},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldHelp(c.Field, c.Text, c.SrcM0, c.Words), c.Expected) << c.Text;
    // 12 is destination 4 with M1 set, and 15 has bit 3, M0, set as well, which together make
    // shift mode 3.
    const std::string shift = FieldHelp(field::DestM1, "12", "15", Language::English);
    EXPECT_NE(shift.find("ShiftMode 3"), std::string::npos) << shift;
    EXPECT_EQ(shift.find("сдвиг"), std::string::npos) << shift;
}

}  // namespace
}  // namespace zelmar
