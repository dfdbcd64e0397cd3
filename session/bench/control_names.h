#pragma once

#include <string>

#include "session/words/words.h"

namespace zelmar {

// The names a screen reader announces for the bench's boxes, and the names
// tests find them by, alike on every face: "Строка 3, поле CA", "РОН 5",
// "Стек, ячейка 2".
std::string ProgramBoxName(int row, int field, Language language);  // field in MicroWord order
std::string ListingBoxName(int row, Language language);
std::string RowNumberName(int row, Language language);
std::string StackBoxName(int entry, Language language);
std::string RegisterBoxName(int index, Language language);
std::string StackPointerBoxName(Language language);
std::string NextRowBoxName(Language language);
inline constexpr std::string_view kPQBoxName = "PQ";

// The name of any box of the screen (session/bench/screen.h), as above; the
// single registers beside SP and PC by their own names.
std::string BoxName(int box, Language language);

}  // namespace zelmar
