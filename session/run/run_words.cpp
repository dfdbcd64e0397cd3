/*
 * Words the state of a run for the student in the chosen language. The cycle explanations pass
 * translated terms to the core's explaining functions and then put the result through InLettersOf;
 * the other notes fill numbered places in translated sentences. All functions work from their
 * arguments alone and hand back new text.
 */
#include "session/run/run_words.h"

#include "core/explain.h"
#include "session/checking/checking.h"

namespace zelmar {

std::string CycleCaption(const BenchRun& run, Language language) {
    return Fill(Say(language, translate("Run", "Цикл %1")), {Number(run.Cycle())});
}

namespace {

// The entries are matched to the fields of ExplainWords by position alone, so their order must
// change together with that struct.
ExplainWords WordsOf(Language language) {
    return {
        Say(language, translate("Explanation", "строка")),
        Say(language, translate("Explanation", "в StReg")),
        Say(language, translate("Explanation", "выполнено")),
        Say(language, translate("Explanation", "не выполнено")),
        Say(language, translate("Explanation", "в стек")),
        Say(language, translate("Explanation", "из стека")),
        Say(language, translate("Explanation", "вершина стека")),
        Say(language, translate("Explanation", "отброшено")),
        Say(language, translate("Explanation", "далее")),
        Say(language, translate("Explanation", "АЛУ")),
        Say(language, translate("Explanation", "регистр не записан")),
        Say(language, translate("Explanation", "StReg защелкнут")),
        Say(language, translate("Explanation", "StReg сохранен")),
    };
}

}  // namespace

std::string ExplainCycleIn(Language language, const BenchState& before, const BenchState& after) {
    return InLettersOf(language, ExplainCycle(before, after, WordsOf(language)));
}

// Converts the text parts in place through pointers. A text part added to CycleAccount must also
// join this list, or it would miss the conversion that ExplainCycleIn gives the whole sentence.
CycleAccount AccountOfCycleIn(Language language, const BenchState& before, const BenchState& after) {
    CycleAccount account = AccountOfCycle(before, after, WordsOf(language));
    for (std::string* part : {&account.Row, &account.Sequencer, &account.Alu, &account.Write, &account.Latch}) {
        *part = InLettersOf(language, *part);
    }
    return account;
}

// The state before the last cycle is looked up in the history and compared with the current one.
// Without the early return, Cycle() - 1 would wrap around at cycle 0.
std::string Explanation(const BenchRun& run, Language language) {
    if (!run.LastCycle()) return {};
    return ExplainCycleIn(language, run.StateAt(run.Cycle() - 1), run.Current());
}

// `now` must be the state the run ended in, because the row named in the text is read from its PC
// and not from `result`. `limit` is used only for StopReason::Limit.
std::string DescribeOutcome(const StopResult& result, const BenchState& now, std::uint64_t limit, Language language) {
    const std::string cycle = Number(result.Cycle);
    // Only 16 rows exist, so a PC of 18 is shown as row 2.
    const std::string row = Number(now.PC & 15);
    switch (result.Reason) {
        case StopReason::CyclesDone:
            return Fill(Say(language, translate("Run", "Выполнено циклов: %1; теперь цикл %2")),
                        {Number(result.CyclesRun), cycle});
        case StopReason::ReachedRow:
            return Fill(Say(language, translate("Run", "Строка %1 выполняется следующей: цикл %2")), {row, cycle});
        case StopReason::Breakpoint:
            return Fill(Say(language, translate("Run", "Точка останова в строке %1: цикл %2")), {row, cycle});
        case StopReason::StateRepeats:
            // A cycle that changed nothing is a program at rest; a longer
            // period is a loop that never ends.
            if (result.Period > 1) {
                // Filled in two steps: the inner phrase, which LoopsText picks by the period, gets
                // its own %1 and %2, and the finished phrase becomes %2 of the outer sentence. For
                // a repeat at cycle 12 of cycle 9, the inner values are 3 and 9 and the outer
                // cycle is 12.
                return Fill(Say(language, translate("Run", "Цикл %1, программа %2")),
                            {cycle, Fill(Say(language, LoopsText(result.Period)),
                                         {Number(result.Period), Number(result.LoopStart)})});
            }
            // Reached with a period of 1, as when the state after cycle 8 equals that after cycle
            // 7: the numbers are then 8, 7 and 1.
            return Fill(Say(language, translate("Run", "Останов: состояние на цикле %1 повторяет цикл %2, период %3")),
                        {cycle, Number(result.LoopStart), Number(result.Period)});
        case StopReason::Limit:
            return Fill(Say(language, translate("Run",
                                                "Предел %1 циклов исчерпан на цикле %2: условие останова не "
                                                "наступило")),
                        {Number(limit), cycle});
        case StopReason::Stopped:
            return Fill(Say(language, translate("Run", "Выполнение остановлено на цикле %1")), {cycle});
    }
    return {};
}

std::string AtFirstCycle(Language language) {
    return std::string(Say(language, translate("Run", "Это цикл 0: раньше него ничего не выполнялось")));
}

std::string LongRunGoesOn(Language language) {
    return std::string(Say(language, translate("Run", "Выполняется… Esc — остановить")));
}

// A few boxes by name; many by how many there are.
std::string RestartedNote(const std::vector<std::string>& typed, Language language) {
    constexpr std::size_t kNamedAtMost = 4;
    // Nothing typed needs a sentence of its own, since the general one has a place for the typed
    // boxes that would stay blank.
    if (typed.empty()) {
        return std::string(
            Say(language, translate("Run",
                                    "Начато заново с цикла 0: программа с экрана, начальные значения последней "
                                    "загрузки")));
    }
    std::string named;
    // Four names are listed with commas between them; a fifth turns the list into a count, "5
    // полей".
    if (typed.size() <= kNamedAtMost) {
        for (const std::string& name : typed) named += (named.empty() ? "" : ", ") + name;
    } else {
        named = Fill(Say(language, translate("Run", "%1 полей")), {Number(typed.size())});
    }
    return Fill(Say(language, translate("Run",
                                        "Начато заново с цикла 0: программа с экрана, набранные %1, остальные "
                                        "начальные значения последней загрузки")),
                {named});
}

// An empty `why` means no known ending, so the text says only how far the program ran. Otherwise
// `why` is set after a dash at the end of the sentence, so it should read as a continuation.
std::string BeyondLastCycle(std::uint64_t asked, std::uint64_t last, const std::string& why, Language language) {
    if (why.empty()) {
        return Fill(
            Say(language, translate("Run", "Цикла %1 нет: программа выполнена только до цикла %2, он и показан")),
            {Number(asked), Number(last)});
    }
    return Fill(Say(language, translate("Run", "Цикла %1 нет: выполнение закончилось на цикле %2 — %3")),
                {Number(asked), Number(last), why});
}

}  // namespace zelmar
