/*
 * Turns text typed into a cell into a number or a byte. ParseCellInteger strips leading spaces,
 * picks hexadecimal by prefix or else signed decimal, and leaves digits and range to ParseDigits;
 * ParseCellByte cuts its result to eight bits. Bad text gives an empty optional, and
 * InvalidIntegerMessage words the complaint separately.
 */
#include "core/cell_entry.h"

namespace zelmar {
namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> ParseDigits(std::string_view digits, unsigned base, std::uint64_t maximum) {
    // Rejects a bare prefix or sign, such as "$" or "-".
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) return std::nullopt;
        value = value * base + static_cast<unsigned>(digit);
        // Checked at every digit, so with limits of at most 32 bits the 64-bit value cannot
        // overflow, however long the text.
        if (value > maximum) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::string_view> StripHexPrefix(std::string_view text) {
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) return text.substr(prefix.size());
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> ParseCellInteger(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first);

    if (const auto hexDigits = StripHexPrefix(text)) {
        const auto value = ParseDigits(*hexDigits, 16, 0xFFFF'FFFFu);
        if (!value) return std::nullopt;
        // Hexadecimal gives the bit pattern, so "$FFFFFFFF" becomes -1.
        return static_cast<std::int32_t>(*value);
    }

    bool negative = false;
    // A sign belongs to decimal only: in "-$10" the "$" is left over and fails as a digit.
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The negative side reaches one further, to -2147483648, which is why the negation below is
    // done in 64 bits.
    const std::uint64_t maximum = negative ? 2147483648u : 2147483647u;
    const auto magnitude = ParseDigits(text, 10, maximum);
    if (!magnitude) return std::nullopt;
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(value);
}

std::optional<std::uint8_t> ParseCellByte(std::string_view text) {
    const auto value = ParseCellInteger(text);
    if (!value) return std::nullopt;
    // Out-of-range numbers wrap: "300" stores 44 and "-1" stores 255.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(*value) & 0xFF);
}

std::string InvalidIntegerMessage(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a valid integer value";
    return message;
}

}  // namespace zelmar
