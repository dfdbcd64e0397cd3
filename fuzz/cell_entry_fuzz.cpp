// Any text typed into an edit box gives exactly one byte or the error, and
// agrees with a second, plain reading of the number syntax.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "core/cell_entry.h"

namespace {

std::optional<std::int64_t> PlainModel(const std::string& text) {
    static const std::regex decimal("^ *([+-]?[0-9]+)$");
    static const std::regex hexadecimal("^ *(\\$|0x|0X|x|X)([0-9A-Fa-f]+)$");
    std::smatch match;
    if (std::regex_match(text, match, decimal)) {
        errno = 0;
        const long long value = std::strtoll(match[1].str().c_str(), nullptr, 10);
        if (errno == ERANGE || value < -2147483648LL || value > 2147483647LL) return std::nullopt;
        return value;
    }
    if (std::regex_match(text, match, hexadecimal)) {
        errno = 0;
        const unsigned long long value = std::strtoull(match[2].str().c_str(), nullptr, 16);
        if (errno == ERANGE || value > 0xFFFFFFFFULL) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos) return 0;  // an edit box holds no NUL
    const auto byte = zelmar::ParseCellByte(text);
    const auto expected = PlainModel(text);
    if (byte.has_value() != expected.has_value()) std::abort();
    if (byte && *byte != static_cast<std::uint8_t>(static_cast<std::uint64_t>(*expected) & 0xFF)) {
        std::abort();
    }
    const std::string message = zelmar::InvalidIntegerMessage(text);
    if (message != "'" + text + "' is not a valid integer value") std::abort();
    return 0;
}
