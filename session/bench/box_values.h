#pragma once

// What a typed box will hold once loaded, where that is not what the student
// typed: a box keeps the low byte of its number, and a register uses only
// its low bits of that byte.

#include <cstdint>
#include <string>
#include <string_view>

#include "session/bench/register_box.h"
#include "session/words/words.h"

namespace zelmar {

// The bits of its byte the bench uses: four for the ALU's registers, the
// stack and the rows, two for SP, six for Flags.
int UsedBits(RegisterBox box);

// Whether a box's number is one a byte cannot hold (300, -1), so that the
// box will keep another.
bool StoredDiffers(std::string_view text);

// Whether a program box's number is beyond what its field keeps: wider than
// the field, for a row whose M1 field holds `destM1OfRow`, or than a byte.
bool ProgramBoxBeyond(int field, std::string_view text, std::uint8_t destM1OfRow);

// Whether a register box's number is wider than its register or a byte: a
// box BeyondRegisterNote has a note for.
bool RegisterBoxBeyond(RegisterBox box, std::string_view text);

// "300 хранится как 44" for a number a byte cannot hold; empty for a number
// that fits and for a text that is no number.
std::string StoredAsNote(std::string_view text, Language language);

// StoredAsNote, and "действуют только биты 0–3: 12" for a byte wider than
// the register; empty when the value fits.
std::string BeyondRegisterNote(RegisterBox box, std::string_view text, Language language);

}  // namespace zelmar
