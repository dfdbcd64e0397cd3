/*
 * Replaces the %1 to %9 of a message pattern in one pass over the pattern, so a %2 that stands
 * inside an argument is copied as text and not filled again.
 */
#include "core/wording.h"

namespace zelmar {
namespace {

template <typename Arguments>
std::string FillFrom(std::string_view pattern, const Arguments& arguments) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // A number without an argument stays as written: with two arguments, %3 gives index 2 and
        // is copied unchanged. One digit is read, so %10 is %1 followed by a 0.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += *(arguments.begin() + static_cast<std::ptrdiff_t>(index));
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    return FillFrom(pattern, arguments);
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments) {
    return FillFrom(pattern, arguments);
}

std::string InRussian(const Wording& wording) { return Fill(wording.Pattern.Russian, wording.Arguments); }

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace zelmar
