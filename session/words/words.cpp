/*
 * Chooses what a text says in the reader's language. The Russian is both the source text and the
 * key: it is returned as it stands, or looked up with its context in a constant table, and it
 * stays when no English is found. A Wording takes the same path before its arguments are filled
 * in. Bench notation is not looked up; its letters are swapped.
 */
#include "session/words/words.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelmar {
namespace {

struct Message {
    std::string_view Context;
    std::string_view Russian;
    std::string_view English;
};

// Generated from the translation file, sorted by context and Russian.
constexpr Message kMessages[] = {
#include "session/english_words.inc"
};

bool Before(const Message& message, std::pair<std::string_view, std::string_view> key) {
    return std::pair(message.Context, message.Russian) < key;
}

}  // namespace

const std::string_view* FindEnglish(std::string_view context, std::string_view russian) {
    const auto key = std::pair(context, russian);
    // The search holds only while the table is sorted as Before compares, context and then
    // Russian. It stops at the first entry not below the key, so equality is tested next.
    const auto* found = std::lower_bound(std::begin(kMessages), std::end(kMessages), key, Before);
    if (found == std::end(kMessages) || found->Context != context || found->Russian != russian) return nullptr;
    // An entry with empty English counts as missing, so Say falls back to the Russian.
    return found->English.empty() ? nullptr : &found->English;
}

std::string_view Say(Language language, Text text) {
    if (language == Language::Russian) return text.Russian;
    const std::string_view* english = FindEnglish(text.Context, text.Russian);
    return english != nullptr ? *english : text.Russian;
}

std::string Say(Language language, const Wording& wording) {
    return Fill(Say(language, wording.Pattern), wording.Arguments);
}

std::string Number(std::uint64_t value) { return std::to_string(value); }

RussianCount RussianCountOf(std::uint64_t count) {
    const std::uint64_t lastTwo = count % 100;
    const std::uint64_t last = count % 10;
    // 11 to 14 go first: 112 ends in 2 yet is Many, while 22 is Few.
    if (lastTwo >= 11 && lastTwo <= 14) return RussianCount::Many;
    if (last == 1) return RussianCount::One;
    if (last >= 2 && last <= 4) return RussianCount::Few;
    return RussianCount::Many;
}

std::string InLettersOf(Language language, std::string_view benchText) {
    std::string text(benchText);
    if (language == Language::Russian) {
        // The registers RON0 … RON15 as the window's labels name them.
        for (std::size_t at = text.find("RON"); at != std::string::npos; at = text.find("RON", at + 1)) {
            if (at + 3 < text.size() && text[at + 3] >= '0' && text[at + 3] <= '9') {
                text.replace(at, 3, "\u0420\u041E\u041D");
            }
        }
        return text;
    }
    // "РОН" stands before "Р", or its first letter would be replaced alone and the whole would no
    // longer match.
    const std::pair<std::string_view, std::string_view> replacements[] = {
        {"\u0420\u041E\u041D", "RON"}, {"\u0420", "P"}, {"\u0410", "A"}, {"\u0412", "B"}, {"\u041C", "M"}};
    for (const auto& [cyrillic, latin] : replacements) {
        for (std::size_t at = text.find(cyrillic); at != std::string::npos; at = text.find(cyrillic, at)) {
            text.replace(at, cyrillic.size(), latin);
            at += latin.size();
        }
    }
    return text;
}

}  // namespace zelmar
