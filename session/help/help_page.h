#pragma once

// The bench's help: one HTML page in the interface's language, the same for
// every face. The prose is kept in help_ru.html and help_en.html; the code
// tables in it are built from the tables the bench decodes rows with, so
// they cannot drift from what the bench does.

#include <string>
#include <string_view>

#include "session/bench/register_box.h"
#include "session/words/words.h"

namespace zelmar {

std::string HelpPage(Language language);

// The anchor of the help's section on program field `fieldIndex` (field::D
// … field::AR).
std::string_view HelpAnchorOfField(int fieldIndex);

// The anchor of the help's section on a register.
std::string_view HelpAnchorOf(RegisterBox which);

}  // namespace zelmar
