#pragma once

#include <string>
#include <string_view>

namespace zelmar {

// A UTF-8 text as XML's character data and attribute values take it: the
// markup characters and a line break as references, no control byte, which
// XML 1.0 allows not even escaped, and U+FFFD for a byte that breaks the
// UTF-8 (a file name that is not).
std::string XmlEscaped(std::string_view text);
// The same appended to `out`, for a writer of a long markup.
void AppendXmlEscaped(std::string& out, std::string_view text);

}  // namespace zelmar
