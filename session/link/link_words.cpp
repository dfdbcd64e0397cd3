/*
 * Puts what happened to a link into a sentence in the chosen language. LinkProblemText has the
 * sentence for each problem and LinkRefused builds on it, while the cycle messages fill their
 * numbers into placeholders.
 */
#include "session/link/link_words.h"

namespace zelmar {

std::string LinkProblemText(LinkProblem problem, Language language) {
    switch (problem) {
        // None has nothing to say and falls through to the empty string at the end.
        case LinkProblem::None: break;
        case LinkProblem::NotALink:
            return std::string(Say(language, translate("Link", "Это не ссылка на стенд ZELMAR.")));
        case LinkProblem::Damaged:
            return std::string(Say(language, translate("Link", "Ссылка повреждена: она обрезана или изменена.")));
        case LinkProblem::Newer:
            return std::string(Say(language, translate("Link",
                                                       "Ссылка сделана более новой версией стенда; "
                                                       "обновите программу.")));
        case LinkProblem::TooLong:
            return std::string(Say(language, translate("Link", "Ссылка слишком длинная для ссылки на стенд.")));
    }
    return {};
}

// Meant for a real problem: with None the result would start with a blank.
std::string LinkRefused(LinkProblem problem, Language language) {
    return LinkProblemText(problem, language) + " " +
           std::string(Say(language, translate("Link", "Стенд не изменился.")));
}

std::string LinkOpenedNote(std::uint64_t cycle, Language language) {
    // At cycle 0 nothing has been run, so no cycle is mentioned.
    if (cycle == 0) return std::string(Say(language, translate("Link", "Открыта ссылка на стенд")));
    return Fill(Say(language, translate("Link", "Открыта ссылка на стенд, выполнено до цикла %1")), {Number(cycle)});
}

std::string CycleBeyondLink(std::uint64_t cycle, Language language) {
    // The numbers go by placeholder, not by place in the sentence: %1 is the bench's cycle, %2 the
    // limit.
    return Fill(Say(language, translate("Link",
                                        "Ссылка ведёт не дальше цикла %2, а стенд на цикле %1: "
                                        "поделитесь без цикла или вернитесь назад.")),
                {Number(cycle), Number(kMostLinkCycles)});
}

}  // namespace zelmar
