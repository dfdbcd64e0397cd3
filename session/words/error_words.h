#pragma once

#include <exception>
#include <string>

#include "session/words/words.h"

namespace zelmar {

// An error as a person reads it in `language`: where, then what, for a
// mistake in a program text, a test file or an assignment file; any other
// error as it says itself.
std::string DescribeError(const std::exception& error, Language language);

}  // namespace zelmar
