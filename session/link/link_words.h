#pragma once

// What the faces say of links: why one cannot be opened or made, and what
// opening one did.

#include <cstdint>
#include <string>

#include "session/link/bench_link.h"
#include "session/words/words.h"

namespace zelmar {

std::string LinkProblemText(LinkProblem problem, Language language);
// The same, as a face says it when it keeps its bench.
std::string LinkRefused(LinkProblem problem, Language language);
std::string LinkOpenedNote(std::uint64_t cycle, Language language);
// A bench past the cycles a link may run to, shared with its cycle.
std::string CycleBeyondLink(std::uint64_t cycle, Language language);

// Words of links only the page shows (the window has its own dialogs), marked
// here for the translation file.
inline constexpr Text kPageLinkWords[] = {
    translate("Link", "Ссылка:"),
    translate("Link", "Код для страницы курса:"),
    translate("Link", "Открыть в стенде"),
    translate("Link", "Стенд ZELMAR"),
};

}  // namespace zelmar
