#pragma once

#include <string>

namespace zelmar {

// A teacher's text in the bench's two languages; a teacher may leave the
// English out, and the English face then shows the Russian.
struct TwoLanguageText {
    std::string Russian;
    std::string English;
};

}  // namespace zelmar
