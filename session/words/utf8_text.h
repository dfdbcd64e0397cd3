#pragma once

#include <string>
#include <string_view>

namespace zelmar {

// The text with each byte that breaks UTF-8 (a stray continuation, an
// overlong form, a surrogate, a code point beyond U+10FFFF, a sequence cut
// short) replaced by U+FFFD: what a file name that is not UTF-8 becomes in
// an output that must be, as JSON and XML are.
std::string WellFormedUtf8(std::string_view text);
// Whether the text is UTF-8 throughout, so that WellFormedUtf8 leaves it as
// it is.
bool IsWellFormedUtf8(std::string_view text);

// A code point of U+10FFFF at most as UTF-8.
std::string Utf8Of(char32_t codePoint);

}  // namespace zelmar
