// Any text typed into an edit box gives exactly one byte or the error, and
// agrees with a second, plain reading of the number syntax.
#include <regex.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/cell_entry.h"

namespace {

// The C library's own matcher: it keeps no stack per character, so a text of
// thousands of digits is read as safely as a short one.
class Pattern {
public:
    explicit Pattern(const char* expression) {
        if (regcomp(&compiled_, expression, REG_EXTENDED) != 0) std::abort();
    }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    ~Pattern() { regfree(&compiled_); }

    // Group `group` of `text` if the whole text matches.
    std::optional<std::string> Match(const std::string& text, std::size_t group) const {
        regmatch_t groups[3];
        if (regexec(&compiled_, text.c_str(), 3, groups, 0) != 0) return std::nullopt;
        return text.substr(static_cast<std::size_t>(groups[group].rm_so),
                           static_cast<std::size_t>(groups[group].rm_eo - groups[group].rm_so));
    }

private:
    regex_t compiled_{};
};

std::optional<std::int64_t> PlainModel(const std::string& text) {
    static const Pattern decimal("^ *([+-]?[0-9]+)$");
    static const Pattern hexadecimal("^ *([$]|0x|0X|x|X)([0-9A-Fa-f]+)$");
    if (const auto digits = decimal.Match(text, 1)) {
        errno = 0;
        const long long value = std::strtoll(digits->c_str(), nullptr, 10);
        if (errno == ERANGE || value < -2147483648LL || value > 2147483647LL) return std::nullopt;
        return value;
    }
    if (const auto digits = hexadecimal.Match(text, 2)) {
        errno = 0;
        const unsigned long long value = std::strtoull(digits->c_str(), nullptr, 16);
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
