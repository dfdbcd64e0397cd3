#pragma once

#include <string>
#include <string_view>

#include "core/bench_state.h"
#include "session/words/words.h"

namespace zelmar {

// What the box of program field `fieldIndex` tells on hover, in
// `language`: the field's column caption, the value its text holds
// and what that value does, e.g. "CA 4: Clnz AR — вызов AR, если Z = 0 в
// StReg"; a function, source or destination also as the program text
// writes it, "CO I (3-5) 9 (fn=subr ci=1): …". A value wider than the field says which bits act; a text that is
// not a number says so. The shifts of M1 I (6-8) depend on the shift bit of
// the same row's M0 I (0-2), so its help also reads `srcM0Text`, the text of
// that box; the other fields ignore it.
std::string FieldHelp(int fieldIndex, std::string_view text, std::string_view srcM0Text, Language language);

}  // namespace zelmar
