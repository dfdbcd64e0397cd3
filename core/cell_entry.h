#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelmar {

// The number typed into an edit box: leading spaces, then a signed decimal
// within 32 bits, or hexadecimal after "$", "x", "X", "0x" or "0X" within 32
// bits; nothing after the digits. Returns the 32-bit value, or nothing when
// the text is not such a number.
std::optional<std::int32_t> ParseCellInteger(std::string_view text);

// The byte a box stores: the low 8 bits of its number.
std::optional<std::uint8_t> ParseCellByte(std::string_view text);

// "'<text>' is not a valid integer value", the text quoted whole.
std::string InvalidIntegerMessage(std::string_view text);

}  // namespace zelmar
