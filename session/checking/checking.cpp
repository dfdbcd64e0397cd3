/*
 * Runs a program against a test suite and words the outcome in the chosen language. RunChecks
 * records the program, the suite and one result per case in a CheckRun, and the other functions
 * look a case up there by its index, which is the same in Suite.Cases, Results and, when present,
 * Terms. Failure texts are built in layers: DescribeFailure words the failed check,
 * DescribeCaseFailure puts the input before it, and the rows and the note use that.
 * FailedCaseStart turns the same record back into a bench state.
 */
#include "session/checking/checking.h"

#include <algorithm>

#include "core/registers.h"

namespace zelmar {

int CheckRun::Passed() const {
    return static_cast<int>(
        std::count_if(Results.begin(), Results.end(), [](const CaseResult& result) { return result.Passed(); }));
}

CheckRun RunChecks(std::string testFileName, TestSuite suite, const ProgramMemory& program) {
    // Terms starts empty, and a plain suite leaves it so; CaseName and CaseMessage then fall back
    // on the suite's own words.
    CheckRun check{std::move(testFileName), std::move(suite), program, {}, {}};
    for (const TestCase& testCase : check.Suite.Cases) check.Results.push_back(RunCase(program, testCase));
    return check;
}

// Russian says "за 21 цикл", "за 22 цикла", "за 25 циклов".
Text DidNotStopText(std::uint64_t cycles) {
    switch (RussianCountOf(cycles)) {
        case RussianCount::One: return translate("Checking", "не остановилась за %1 цикл");
        case RussianCount::Few: return translate("Checking", "не остановилась за %1 цикла");
        case RussianCount::Many: break;
    }
    return translate("Checking", "не остановилась за %1 циклов");
}

// "каждый 21 цикл", "каждые 2 цикла", "каждые 16 циклов".
Text LoopsText(std::uint64_t period) {
    // The period alone picks the form, since both "каждый" and the noun agree with it; the start
    // cycle in %2 follows "с цикла", which does not change with the number.
    switch (RussianCountOf(period)) {
        case RussianCount::One:
            return translate("Checking", "зациклилась: состояние повторяется каждый %1 цикл, начиная с цикла %2");
        case RussianCount::Few:
            return translate("Checking", "зациклилась: состояние повторяется каждые %1 цикла, начиная с цикла %2");
        case RussianCount::Many: break;
    }
    return translate("Checking", "зациклилась: состояние повторяется каждые %1 циклов, начиная с цикла %2");
}

std::string DescribeFailure(const CheckFailure& failure, Language language) {
    if (failure.Kind == FailureKind::DidNotStop) {
        return Fill(Say(language, DidNotStopText(failure.EndCycle)), {Number(failure.EndCycle)});
    }
    if (failure.Kind == FailureKind::Loops) {
        // The order of the values matters: %1 is the period and %2 the start. Period 4 and
        // LoopStart 3 read "каждые 4 цикла, начиная с цикла 3".
        return Fill(Say(language, LoopsText(failure.Period)), {Number(failure.Period), Number(failure.LoopStart)});
    }
    // A check tied to a cycle names that cycle; one without a cycle was made at the end of the
    // run, so EndCycle is named instead.
    const std::string where =
        failure.Cycle ? Fill(Say(language, translate("Checking", "на цикле %1")), {Number(*failure.Cycle)})
                      : Fill(Say(language, translate("Checking", "в конце, на цикле %1")), {Number(failure.EndCycle)});
    return InLettersOf(language, Fill(Say(language, translate("Checking", "%1: %2 = %3, ожидалось %4")),
                                      {where, kRegisterNames[static_cast<std::size_t>(failure.Register)],
                                       Number(failure.Actual), Number(failure.Expected)}));
}

std::string InputOf(const CaseResult& result, Language language) {
    if (result.Input.empty()) return {};
    std::string values;
    for (const RegisterValue& value : result.Input) {
        // The comma goes before each value but the first, so the list has none at either end.
        if (!values.empty()) values += ", ";
        values += std::string(kRegisterNames[static_cast<std::size_t>(value.Register)]) + " = " + Number(value.Value);
    }
    // Drawn inputs also give their number and seed: RON1 = 1 out of 50 draws with seed 7 reads "на
    // входе RON1 = 1 (из 50 случайных, seed 7)".
    if (result.Drawn) {
        return InLettersOf(language,
                           Fill(Say(language, translate("Checking", "на входе %1 (из %2 случайных, seed %3)")),
                                {values, Number(result.Inputs), Number(result.Seed)}));
    }
    return InLettersOf(language, Fill(Say(language, translate("Checking", "на входе %1")), {values}));
}

std::string DescribeCaseFailure(const CaseResult& result, Language language) {
    const std::string failure = DescribeFailure(*result.Failure, language);
    // Without this return a case of one input would begin with a bare ": ", because InputOf gives
    // an empty text for it. Failure must be set by the time this function is called.
    if (result.Input.empty()) return failure;
    return InputOf(result, language) + ": " + failure;
}

CheckRun RunChecks(std::string testFileName, GradedTestFile file, const ProgramMemory& program) {
    // Only the Suite member is moved out here, so Terms is still whole for the next statement. The
    // cases run without the terms, which affect wording alone.
    CheckRun check = RunChecks(std::move(testFileName), std::move(file.Suite), program);
    check.Terms = std::move(file.Terms);
    return check;
}

std::string CaseName(const CheckRun& check, std::size_t index, Language language) {
    // Terms are matched to cases by position. An index past their end takes the suite's single
    // name, the same in either language.
    if (index < check.Terms.size()) return std::string(InLanguage(check.Terms[index].Name, language));
    return check.Suite.Cases[index].Name;
}

std::string CaseMessage(const CheckRun& check, std::size_t index, Language language) {
    if (index < check.Terms.size()) return std::string(InLanguage(check.Terms[index].Message, language));
    return check.Suite.Cases[index].Message;
}

std::vector<CheckRow> CheckRows(const CheckRun& check, Language language, std::string_view separator) {
    std::vector<CheckRow> rows;
    // Stops at the shorter list, so a record with fewer results than cases gives rows only for the
    // cases that have a result.
    for (std::size_t i = 0; i < check.Results.size() && i < check.Suite.Cases.size(); ++i) {
        const CaseResult& result = check.Results[i];
        CheckRow row{CaseName(check, i, language), result.Passed(), {}, {}};
        if (result.Passed()) {
            row.Verdict = Say(language, translate("Checking", "пройден"));
            row.Detail = Fill(Say(language, translate("Checking", "циклов: %1")), {Number(result.CyclesRun)});
        } else {
            row.Verdict = Say(language, translate("Checking", "НЕ пройден"));
            row.Detail = DescribeCaseFailure(result, language);
            const std::string message = CaseMessage(check, i, language);
            if (!message.empty()) row.Detail += std::string(separator) + message;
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

std::string FailedCaseNote(const CheckRun& check, std::size_t index, Language language) {
    return Fill(Say(language, translate("Checking", "Случай «%1»: %2")),
                {CaseName(check, index, language), DescribeCaseFailure(check.Results[index], language)});
}

BenchState FailedCaseStart(const CheckRun& check, std::size_t index) {
    // Starts from the program kept in the check, not from one passed in, so the state belongs to
    // the failure being shown even if the program on screen has changed since. `index` must be
    // valid in both lists.
    return CaseStart(check.Program, check.Suite.Cases[index], check.Results[index].Input);
}

}  // namespace zelmar
