#pragma once

#include <string>
#include <string_view>

#include "core/wording.h"

namespace zelmar {

// A teacher's text in the bench's two languages; a teacher may leave the
// English out, and the English face then shows the Russian.
struct TwoLanguageText {
    std::string Russian;
    std::string English;
};

// The text in `language`: the English where the teacher gave it, the
// Russian otherwise.
inline std::string_view InLanguage(const TwoLanguageText& text, Language language) {
    return language == Language::English && !text.English.empty() ? text.English : text.Russian;
}

}  // namespace zelmar
