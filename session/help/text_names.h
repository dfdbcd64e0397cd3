#pragma once

// The program text's names beside the grid's columns and codes, for the
// assignments, which name what a row needs as the text writes it
// ("fn=subr", "Jc4", "ci=1"), and for the help's code tables.

#include <string>
#include <string_view>

#include "session/words/words.h"

namespace zelmar {

// Where an entry of the text form goes on the grid: "fn=subr — CO I (3-5):
// 1 (9 с ci=1)"; "ci=1 — CO I (3-5): the function's code + 8"; "Jc4 —
// CA: 15". An entry that names nothing the text reads stays as it is.
std::string EntryOnGrid(std::string_view entry, Language language);

}  // namespace zelmar
