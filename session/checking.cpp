/*
 * Runs a program against a suite of test cases and turns the outcome into translated text.
 * RunChecks fills a CheckRun in which result i belongs to case i, and the functions that make the
 * rows, the summary and the note read that record without changing it. A failure is worded in one
 * place, DescribeFailure, which both the rows and the note use.
 */
#include "session/checking.h"

#include <algorithm>

#include "core/registers.h"

namespace zelmar {

int CheckRun::Passed() const {
    return static_cast<int>(
        std::count_if(Results.begin(), Results.end(), [](const CaseResult& result) { return result.Passed(); }));
}

CheckRun RunChecks(std::string testFileName, TestSuite suite, const ProgramMemory& program) {
    CheckRun check{std::move(testFileName), std::move(suite), program, {}};
    // Loops over the suite inside `check`, since `suite` has been moved from by now. Pushing one
    // result per case in order keeps both lists on the same indexes.
    for (const TestCase& testCase : check.Suite.Cases) check.Results.push_back(RunCase(program, testCase));
    return check;
}

// Russian says "за 21 цикл", "за 22 цикла", "за 25 циклов".
Text DidNotStopText(std::uint64_t cycles) {
    switch (RussianCountOf(cycles)) {
        case RussianCount::One: return translate("Checking", "не остановилась за %1 цикл");
        case RussianCount::Few: return translate("Checking", "не остановилась за %1 цикла");
        // Many shares the return after the switch, so every path returns a text. Its %1 is still
        // open; DescribeFailure puts the count in.
        case RussianCount::Many: break;
    }
    return translate("Checking", "не остановилась за %1 циклов");
}

std::string DescribeFailure(const CheckFailure& failure, Language language) {
    // Handled first because this kind is worded from EndCycle alone; the register and its two
    // values are read only below.
    if (failure.Kind == FailureKind::DidNotStop) {
        return Fill(Say(language, DidNotStopText(failure.EndCycle)), {Number(failure.EndCycle)});
    }
    const std::string where =
        failure.Cycle ? Fill(Say(language, translate("Checking", "на цикле %1")), {Number(*failure.Cycle)})
                      : Fill(Say(language, translate("Checking", "в конце, на цикле %1")), {Number(failure.EndCycle)});
    // With Cycle 5, RON0 at 6 and 14 expected, the Russian line is "на цикле 5: RON0 = 6,
    // ожидалось 14". InLettersOf runs on the filled line, so the inserted register name passes
    // through it too.
    return InLettersOf(language, Fill(Say(language, translate("Checking", "%1: %2 = %3, ожидалось %4")),
                                      {where, kRegisterNames[static_cast<std::size_t>(failure.Register)],
                                       Number(failure.Actual), Number(failure.Expected)}));
}

std::vector<CheckRow> CheckRows(const CheckRun& check, Language language, std::string_view separator) {
    std::vector<CheckRow> rows;
    for (std::size_t i = 0; i < check.Results.size() && i < check.Suite.Cases.size(); ++i) {
        const CaseResult& result = check.Results[i];
        const TestCase& testCase = check.Suite.Cases[i];
        CheckRow row{testCase.Name, result.Passed(), {}, {}};
        if (result.Passed()) {
            row.Verdict = Say(language, translate("Checking", "пройден"));
            row.Detail = Fill(Say(language, translate("Checking", "циклов: %1")), {Number(result.CyclesRun)});
        } else {
            row.Verdict = Say(language, translate("Checking", "НЕ пройден"));
            // Dereferences Failure, so a result that did not pass must carry one.
            row.Detail = DescribeFailure(*result.Failure, language);
            if (!testCase.Message.empty()) row.Detail += std::string(separator) + testCase.Message;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CheckSummary(const CheckRun& check, Language language) {
    return Fill(Say(language, translate("Checking", "Пройдено %1 из %2 — %3")),
                {Number(static_cast<std::uint64_t>(check.Passed())), Number(check.Results.size()), check.TestFileName});
}

std::string CheckHeading(int column, Language language) {
    switch (column) {
        case 0: return std::string(Say(language, translate("Checking", "Случай")));
        case 1: return std::string(Say(language, translate("Checking", "Результат")));
        default: return std::string(Say(language, translate("Checking", "Подробности")));
    }
}

// `index` must lie within both lists and point at a failed case: neither the bounds nor Failure is
// checked here.
std::string FailedCaseNote(const CheckRun& check, std::size_t index, Language language) {
    return Fill(Say(language, translate("Checking", "Случай «%1»: %2")),
                {check.Suite.Cases[index].Name, DescribeFailure(*check.Results[index].Failure, language)});
}

}  // namespace zelmar
