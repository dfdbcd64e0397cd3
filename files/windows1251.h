#pragma once

#include <string>
#include <string_view>

namespace zelmar {

// Files hold texts as single-byte Windows-1251: one byte per character of the
// UTF-8 input. A character the code page lacks becomes '?', and so does each
// piece of input that is not well-formed UTF-8 (one '?' per broken sequence).
std::string EncodeWindows1251(std::string_view utf8);

}  // namespace zelmar
