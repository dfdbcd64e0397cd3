/*
 * Words a passed case with its cycle count: the text starts in the Many form and is replaced for
 * One or Few, so the Russian noun agrees.
 */
#include "session/checking/grading_words.h"

namespace zelmar::grading_words {

std::string PassedIn(std::uint64_t cycles, Language language) {
    Text text = translate("Grading", "пройден (%1 циклов)");
    switch (RussianCountOf(cycles)) {
        case RussianCount::One: text = translate("Grading", "пройден (%1 цикл)"); break;
        case RussianCount::Few: text = translate("Grading", "пройден (%1 цикла)"); break;
        case RussianCount::Many: break;
    }
    return Fill(Say(language, text), {Number(cycles)});
}

}  // namespace zelmar::grading_words
