/*
 * Turns a run's cycles into table text. HistoryWindowAround chooses the cycles from the run's
 * current and furthest cycle, HistorySpan words the line for that window, and HistoryRowOf formats
 * one cycle from its record.
 */
#include "session/run/history_rows.h"

#include <algorithm>

#include "core/explain.h"
#include "core/listing.h"
#include "core/sequencer_commands.h"

namespace zelmar {
namespace {

std::string CommandTaken(const CycleRecord& record, Language language) {
    std::string text = std::string(CommandText(record.Command)) + " \u2192 " + Number(record.NextRow);
    if (IsConditional(CommandOf(record.Command))) {
        text += record.ConditionHeld ? Say(language, translate("History", " (условие выполнено)"))
                                     : Say(language, translate("History", " (условие не выполнено)"));
    }
    return text;
}

}  // namespace

// The order here and in HistoryRowOf must follow HistoryColumn, whose values index both arrays.
std::array<std::string, HistoryColumnCount> HistoryHeadings(Language language) {
    return {std::string(Say(language, translate("History", "Цикл"))),
            std::string(Say(language, translate("History", "Строка"))),
            std::string(Say(language, translate("History", "Микрокоманда"))),
            std::string(Say(language, translate("History", "Переход"))),
            std::string(Say(language, translate("History", "Изменения")))};
}

HistoryRow HistoryRowOf(const ProgramMemory& program, std::uint64_t cycle, const CycleRecord& record,
                        Language language) {
    return {Number(cycle), Number(record.Row), InLettersOf(language, DecodeMicroWord(program, record.Row)),
            CommandTaken(record, language), InLettersOf(language, DescribeChanges(record))};
}

// Centres the window on the current cycle, then shifts it back if it would pass the furthest one.
// With 10 rows, current 98 and furthest 100, First is 93, then 91, and Count is 10.
HistoryWindow HistoryWindowAround(const BenchRun& run, std::uint64_t rows) {
    const std::uint64_t furthest = run.Furthest();
    const std::uint64_t half = rows / 2;
    // Cycle 0 is the loaded state and has no row, so the window is placed as if at cycle 1.
    const std::uint64_t current = std::max<std::uint64_t>(run.Cycle(), 1);
    HistoryWindow window;
    window.First = current > half ? current - half : 1;
    // The test keeps the unsigned subtraction from wrapping when the history is shorter than the
    // window.
    if (furthest >= rows) window.First = std::min(window.First, furthest - rows + 1);
    window.Count = furthest >= window.First ? std::min(rows, furthest - window.First + 1) : 0;
    return window;
}

std::string HistorySpan(const BenchRun& run, const HistoryWindow& window, Language language) {
    if (window.Count == 0) {
        return std::string(Say(language, translate("History", "Циклов ещё нет: выполните программу (F7)")));
    }
    return Fill(
        Say(language, translate("History", "Циклы %1–%2 из %3; текущий цикл %4")),
        {Number(window.First), Number(window.First + window.Count - 1), Number(run.Furthest()), Number(run.Cycle())});
}

}  // namespace zelmar
