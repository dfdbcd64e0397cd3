/*
 * Runs short microprograms through the checker and compares the results with the exact wording
 * shown to students. RunChecks turns a suite and a program into a CheckRun, from which the rows,
 * the summary and the note on a failed case are then made in either language. Other tests skip the
 * run and describe a failure built by hand, which lets them pick numbers no short program would
 * give.
 */
#include "session/checking/checking.h"

#include <gtest/gtest.h>

namespace zelmar {
namespace {

// RON0 := D = 5, then a jump to itself.
ProgramMemory LoadFive() {
    // The reset fills the whole bench first, so rows 2 and up hold its defaults and only the first
    // two are set here.
    BenchState state;
    ResetBench(state);
    state.Program[0] = {5, 0, 0, 3, 7, 3, 2, 0};
    state.Program[1] = {0, 0, 0, 4, 7, 1, 1, 1};
    return state.Program;
}

// Makes a case with a single check on RON0. The check names no cycle, so it applies at the end of
// the run, here after cycle 4, by which time LoadFive has long loaded its 5 and is jumping in
// place.
TestCase Expecting(const char* name, std::uint8_t ron0, const char* message = "") {
    TestCase testCase;
    testCase.Name = name;
    testCase.Cycles = 4;
    testCase.Checks.push_back({std::nullopt, {{kFirstRONRegister, ron0}}});
    testCase.Message = message;
    return testCase;
}

TEST(Checking, RowsTellEachCaseItsVerdictAndWhatFailed) {
    // The second case expects 6 from a program that leaves 5, so one suite yields both a pass and
    // a failure.
    TestSuite suite{{Expecting("five", 5), Expecting("six", 6, "РОН0 должен быть 6")}};
    const CheckRun check = RunChecks("/labs/lab1.toml", suite, LoadFive());
    EXPECT_EQ(check.Passed(), 1);
    const std::vector<CheckRow> rows = CheckRows(check, Language::Russian);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].Passed);
    EXPECT_EQ(rows[0].Verdict, "пройден");
    EXPECT_EQ(rows[0].Detail, "циклов: 4");
    EXPECT_FALSE(rows[1].Passed);
    EXPECT_EQ(rows[1].Verdict, "НЕ пройден");
    EXPECT_EQ(rows[1].Detail, "в конце, на цикле 4: РОН0 = 5, ожидалось 6 — РОН0 должен быть 6");
    // The last argument replaces the dash between the checker's own words and the teacher's
    // message.
    EXPECT_EQ(CheckRows(check, Language::Russian, ". ")[1].Detail,
              "в конце, на цикле 4: РОН0 = 5, ожидалось 6. РОН0 должен быть 6");
    EXPECT_EQ(CheckSummary(check, Language::Russian), "Пройдено 1 из 2 — /labs/lab1.toml");
    // The index counts from zero, so 1 is the case named "six". The note leaves out the teacher's
    // message that the row's detail carries.
    EXPECT_EQ(FailedCaseNote(check, 1, Language::Russian), "Случай «six»: в конце, на цикле 4: РОН0 = 5, ожидалось 6");
    const std::vector<CheckRow> english = CheckRows(check, Language::English);
    EXPECT_EQ(english[0].Verdict, "passed");
    // Only the checker's own wording is looked for: the message was given in one language and
    // stays as written in an English row.
    EXPECT_EQ(english[1].Detail.find("ожидалось"), std::string::npos) << english[1].Detail;
}

// A teacher's case names and messages reach the panel in the interface's
// language, the Russian where the English is left out.
TEST(Checking, SaysEachCaseInTheInterfaceLanguage) {
    // Both cases expect a value other than the 5 that LoadFive leaves, so both fail and the first
    // one's message gets into its detail. The second gives a plain name without a language, which
    // has to serve the English rows too.
    const GradedTestFile file = ParseGradedTestFile(R"(
[[case]]
name.ru = "шесть"
name.en = "six"
cycles = 4
expect = { RON0 = 6 }
message.ru = "РОН0 должен быть 6"
message.en = "RON0 must be 6"

[[case]]
name = "только по-русски"
cycles = 4
expect = { RON0 = 7 }
)",
                                                    "lab1.toml");
    const CheckRun check = RunChecks("lab1.toml", file, LoadFive());
    const std::vector<CheckRow> english = CheckRows(check, Language::English);
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(english[0].Case, "six");
    EXPECT_TRUE(english[0].Detail.ends_with(" — RON0 must be 6")) << english[0].Detail;
    EXPECT_EQ(english[1].Case, "только по-русски");
    const std::string note = FailedCaseNote(check, 0, Language::English);
    EXPECT_NE(note.find("six"), std::string::npos) << note;
    EXPECT_EQ(note.find("шесть"), std::string::npos) << note;
    const std::vector<CheckRow> russian = CheckRows(check, Language::Russian);
    EXPECT_EQ(russian[0].Case, "шесть");
    EXPECT_TRUE(russian[0].Detail.ends_with(" — РОН0 должен быть 6")) << russian[0].Detail;
}

TEST(Checking, AFailureAtAGivenCycleNamesThatCycle) {
    // The check has its own cycle, 2, and that one is named; the 9 beside it does not appear in
    // the text.
    const CheckFailure failure{std::uint64_t{2}, 9, kFirstRONRegister + 3, 7, 1};
    EXPECT_EQ(DescribeFailure(failure, Language::Russian), "на цикле 2: РОН3 = 1, ожидалось 7");
}

// Every row adds 1 to RON0 and goes on: RON0 is the cycle modulo 16, and
// the state first repeats at cycle 17.
// Counts RON0 up in rows 0 … 14, then row 15 jumps to itself and, from its
// second turn, changes nothing: at rest from cycle 16, seen at cycle 17.
ProgramMemory CountThenRest() {
    // Rows 0 to 14 take cycles 1 to 15 and leave RON0 at 15. Row 15 first runs in cycle 16; only
    // its second turn, cycle 17, shows a state equal to the one before. The last field of the jump
    // is its target, the row's own number.
    ProgramMemory program;
    program.fill({1, 0, 0, 0, 5, 3, 2, 0});
    program[15] = {0, 0, 0, 4, 7, 1, 1, 15};
    return program;
}

// Builds on Expecting but replaces its four cycles: with UntilStop set, Cycles is the most the run
// may take and not its exact length.
TestCase UntilItStops(const char* name, std::uint64_t limit, std::uint8_t ron0, const char* message = "") {
    TestCase testCase = Expecting(name, ron0, message);
    testCase.UntilStop = true;
    testCase.Cycles = limit;
    return testCase;
}

// RON0 is as expected at the limit of 16, but the program has not stopped
// there: the case fails and says so, and the failed case is shown at the
// limit. Under a limit of 17 it stops and passes.
TEST(Checking, ARunThatDoesNotStopFailsAndSaysSo) {
    // The two cases differ only in name, message and limit, so the one extra cycle decides the
    // verdict. RON0 is 15 in both, which shows that a correct value does not excuse a run that has
    // not stopped.
    TestSuite suite{{UntilItStops("spins", 16, 15, "Программа должна остановиться"), UntilItStops("stops", 17, 15)}};
    const CheckRun check = RunChecks("/labs/lab2.toml", suite, CountThenRest());
    EXPECT_EQ(check.Passed(), 1);
    // This has to be an assertion that ends the test, since the next line dereferences the
    // failure.
    ASSERT_FALSE(check.Results[0].Passed());
    const CheckFailure& failure = *check.Results[0].Failure;
    EXPECT_EQ(failure.Kind, FailureKind::DidNotStop);
    EXPECT_EQ(FailureCycle(failure), 16u);

    // The passed row reports 17 cycles. The teacher's message stays Russian in the English detail,
    // because the suite gives it in one language only, and the note leaves it out.
    const struct {
        Language language;
        std::string verdict;
        std::string detail;
        std::string passedDetail;
        std::string note;
        std::string summary;
    } cases[] = {
        {Language::Russian, "НЕ пройден", "не остановилась за 16 циклов — Программа должна остановиться", "циклов: 17",
         "Случай «spins»: не остановилась за 16 циклов", "Пройдено 1 из 2 — /labs/lab2.toml"},
        {Language::English, "FAILED", "did not stop within 16 cycles — Программа должна остановиться", "cycles: 17",
         "Case \"spins\": did not stop within 16 cycles", "Passed 1 of 2 — /labs/lab2.toml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        const std::vector<CheckRow> rows = CheckRows(check, c.language);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_FALSE(rows[0].Passed);
        EXPECT_EQ(rows[0].Verdict, c.verdict);
        EXPECT_EQ(rows[0].Detail, c.detail);
        EXPECT_TRUE(rows[1].Passed);
        EXPECT_EQ(rows[1].Detail, c.passedDetail);
        EXPECT_EQ(FailedCaseNote(check, 0, c.language), c.note);
        EXPECT_EQ(CheckSummary(check, c.language), c.summary);
    }
}

}  // namespace
}  // namespace zelmar

namespace zelmar {
namespace {

// Russian changes both words with the number: 21 takes the singular, 2 the form for two to four,
// and 16 the plural.
TEST(Checking, ALoopSaysItsPeriodInTheRightForm) {
    const std::pair<std::uint64_t, const char*> cases[] = {
        {16, "зациклилась: состояние повторяется каждые 16 циклов, начиная с цикла 41"},
        {21, "зациклилась: состояние повторяется каждый 21 цикл, начиная с цикла 41"},
        {2, "зациклилась: состояние повторяется каждые 2 цикла, начиная с цикла 41"},
    };
    for (const auto& [period, said] : cases) {
        // Only the fields this kind of failure speaks of are set; the others keep their defaults.
        CheckFailure failure;
        failure.Kind = FailureKind::Loops;
        failure.LoopStart = 41;
        failure.Period = period;
        EXPECT_EQ(DescribeFailure(failure, Language::Russian), said);
        EXPECT_EQ(DescribeFailure(failure, Language::English),
                  "loops: the state repeats every " + Number(period) + " cycles from cycle 41");
    }
}

TEST(Checking, ARunThatDidNotStopSaysItsLimitInTheRightForm) {
    // The last digit picks the form unless the last two are 11 to 14: 21 and 111 both end in 1 but
    // differ, as do 22 and 12. 104 shows that hundreds do not matter, since only its 04 counts.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {200, "не остановилась за 200 циклов"}, {21, "не остановилась за 21 цикл"},
        {22, "не остановилась за 22 цикла"},    {12, "не остановилась за 12 циклов"},
        {111, "не остановилась за 111 циклов"}, {104, "не остановилась за 104 цикла"},
    };
    for (const auto& [limit, said] : cases) {
        CheckFailure failure;
        failure.Kind = FailureKind::DidNotStop;
        failure.EndCycle = limit;
        EXPECT_EQ(DescribeFailure(failure, Language::Russian), said);
        EXPECT_EQ(DescribeFailure(failure, Language::English), "did not stop within " + Number(limit) + " cycles");
    }
}

}  // namespace
}  // namespace zelmar
