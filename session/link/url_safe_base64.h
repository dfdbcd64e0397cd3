#pragma once

// Bytes as the letters a URL's fragment carries untouched: base64 with "-"
// and "_" for "+" and "/", and no padding, so that no mail program, chat or
// learning system escapes or cuts a link at them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelmar {

std::string ToUrlSafeBase64(std::span<const std::uint8_t> bytes);
// Nothing for a letter outside the alphabet or a length no encoding has.
std::optional<std::vector<std::uint8_t>> FromUrlSafeBase64(std::string_view text);

}  // namespace zelmar
