#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/bench_state.h"
#include "session/words/words.h"

namespace zelmar {

// A program row as typed, before any load: its decoded text if every field
// holds a number, or which field does not. The face shows it while a box of
// the row has the focus, so a student sees what the row will do.
// `fields` are the box texts in MicroWord order (D, B, A, FuncCO, SrcM0,
// DestM1, CA, AR).
std::string TypedRowText(int row, const std::array<std::string_view, kFieldsPerRow>& fields, Language language);

}  // namespace zelmar
