/*
 * Checks what the input boxes say when a typed number is larger than what will be kept or used.
 * Register boxes and program boxes go through separate functions, and for each the note the
 * student reads and the yes-or-no answer are checked against the same kind of input.
 */
#include "session/bench/box_values.h"

#include <gtest/gtest.h>

#include "core/bench_state.h"
#include "session/bench/field_help.h"

namespace zelmar {
namespace {

TEST(BoxValues, ARegisterBoxSaysWhatItWillKeep) {
    // Two reductions are told apart. 300 is first cut to a byte, 300 - 256 = 44, and then to the
    // low four bits, 12; $10 fits a byte, so only the second part is said.
    const struct {
        RegisterBox Box;
        const char* Text;
        const char* Note;
    } cases[] = {
        {RegisterBox::RON, "300", "300 хранится как 44; действуют только биты 0–3: 12"},
        {RegisterBox::RON, "-1", "-1 хранится как 255; действуют только биты 0–3: 15"},
        {RegisterBox::RON, "15", ""},
        {RegisterBox::PQ, "$10", "действуют только биты 0–3: 0"},
        {RegisterBox::SP, "3", ""},
        {RegisterBox::SP, "5", "действуют только биты 0–1: 1"},
        {RegisterBox::Flags, "63", ""},
        {RegisterBox::Flags, "64", "действуют только биты 0–5: 0"},
        {RegisterBox::PC, "256", "256 хранится как 0"},
        {RegisterBox::Stack, "x", ""},  // no number: loading names the box instead
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BeyondRegisterNote(c.Box, c.Text, Language::Russian), c.Note) << c.Text;
        // The flag must agree with the note: it is set exactly when there is something to say.
        EXPECT_EQ(RegisterBoxBeyond(c.Box, c.Text), *c.Note != '\0') << c.Text;
    }
    EXPECT_EQ(BeyondRegisterNote(RegisterBox::RON, "300", Language::English),
              "300 is stored as 44; only bits 0 to 3 act: 12");
}

TEST(BoxValues, AProgramBoxSaysFirstWhatItWillKeep) {
    const std::string help = FieldHelp(field::CA, "258", "7", Language::Russian);
    EXPECT_EQ(help.substr(0, help.find('\n')), "258 хранится как 2");
    EXPECT_NE(help.find("CA 2: Jnxt"), std::string::npos) << help;
    // A value that fits gets no storage remark at all.
    EXPECT_EQ(FieldHelp(field::CA, "2", "7", Language::Russian).find("хранится"), std::string::npos);
}

// Wider than the field for the row's M1, or than a byte.
TEST(BoxValues, AProgramBoxIsBeyondWhenItsFieldOrAByteCannotHoldIt) {
    EXPECT_FALSE(ProgramBoxBeyond(field::CA, "15", 1));
    EXPECT_TRUE(ProgramBoxBeyond(field::CA, "16", 1));
    EXPECT_TRUE(ProgramBoxBeyond(field::CA, "258", 1));  // kept as 2, which fits
    EXPECT_FALSE(ProgramBoxBeyond(field::CA, "x", 1));
}

}  // namespace
}  // namespace zelmar
