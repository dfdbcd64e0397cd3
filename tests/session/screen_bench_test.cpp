// What ScreenBench makes of a screen beyond the scenario table: the marks
// of each box, the report of the run on screen, and when a recovery copy is
// due.
#include "session/bench/screen_bench.h"
#include "session/bench/recovery_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace zelmar {
namespace {

Screen StartScreen() { return ScreenOf(ScreenBench().Current()); }

// Row 0 adds 1 to РОН1 and jumps to itself.
Screen CounterScreen() {
    Screen screen = StartScreen();
    const char* row[kFieldsPerRow] = {"1", "1", "1", "0", "5", "3", "1", "0"};
    for (int field = 0; field < kFieldsPerRow; ++field) screen[static_cast<std::size_t>(field)] = row[field];
    return screen;
}

constexpr std::string_view kNoCycleRun = "Ни один цикл не выполнен";

bool Mentions(const LabReport& report, std::string_view words) {
    for (const ReportSection& section : report.Sections) {
        for (const ReportBlock& block : section.Blocks) {
            if (block.Text.find(words) != std::string::npos) return true;
        }
    }
    return false;
}

TEST(ScreenBenchMarks, TellTypedBeyondAndNoNumberApart) {
    const ScreenBench bench;
    struct Case {
        int Box;
        std::string Text;
        int Mark;
    } const cases[] = {
        {kRegisterBox + 1, "0", 0},
        {kRegisterBox + 1, "0x0", 0},  // another spelling of the value held
        {kRegisterBox + 1, "7", box_mark::Typed},
        {kRegisterBox + 1, "17", box_mark::Typed | box_mark::BeyondField},
        {kRegisterBox + 1, "x", box_mark::Typed | box_mark::NotANumber},
        {ProgramBox(0, field::CA), "16", box_mark::Typed | box_mark::BeyondField},
        {ProgramBox(0, field::CA), "300", box_mark::Typed | box_mark::BeyondField},
        {kSingleBox + 1, "", box_mark::Typed | box_mark::NotANumber},  // PC
    };
    for (const Case& each : cases) {
        Screen screen = StartScreen();
        screen[static_cast<std::size_t>(each.Box)] = each.Text;
        const std::vector<int> marks = bench.Marks(screen);
        EXPECT_EQ(marks[static_cast<std::size_t>(each.Box)], each.Mark) << each.Box << " " << each.Text;
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 0), kBoxCount - (each.Mark != 0)) << each.Text;
    }
}

TEST(ScreenBenchReport, KeepsTheRunWhenABoxTheProgramNeverReadsWasTyped) {
    ScreenBench bench;
    Screen screen = CounterScreen();
    ASSERT_FALSE(bench.Load(screen).Failed());
    for (int i = 0; i < 30; ++i) bench.Execute(screen);
    screen = bench.Show().Values;
    screen[kRegisterBox + 7] = "9";

    const LabReport report = bench.Report(screen, {});
    EXPECT_EQ(bench.Run().Cycle(), 30u);
    EXPECT_EQ(bench.Run().Furthest(), 30u);
    EXPECT_FALSE(Mentions(report, kNoCycleRun));

    // A program mended since the run started has not run yet: its report
    // says so, and the run on screen stays.
    screen[ProgramBox(0, field::D)] = "2";
    const LabReport mended = bench.Report(screen, {});
    EXPECT_EQ(bench.Run().Furthest(), 30u);
    EXPECT_TRUE(Mentions(mended, kNoCycleRun));
}

// "Начать заново" after a run that ended elsewhere: a typed start value is
// taken, a box showing where the run ended is not, and the note says which
// were typed; a typed box that is no number refuses it all.
TEST(ScreenBenchRestart, TakesTypedStartValuesOverTheLoadsAndSaysWhich) {
    for (const Language language : {Language::Russian, Language::English}) {
        ScreenBench bench;
        bench.SetLanguage(language);
        Screen screen = CounterScreen();
        screen[kRegisterBox + 1] = "5";
        ASSERT_FALSE(bench.Load(screen).Failed());
        for (int i = 0; i < 3; ++i) bench.Execute(screen);
        screen = bench.Show().Values;
        ASSERT_EQ(screen[kRegisterBox + 1], "8");
        screen[kRegisterBox + 3] = "$A";
        screen[kSingleBox + 2] = "7";  // PQ
        screen[kRegisterBox + 2] = "bad";
        const Outcome refused = bench.Restart(screen);
        EXPECT_EQ(refused.ProblemBox, kRegisterBox + 2);
        EXPECT_EQ(refused.Problem, "'bad' is not a valid integer value");
        EXPECT_EQ(refused.Note, language == Language::Russian ? "РОН 2: не число" : "RON 2: not a number");
        EXPECT_EQ(bench.Run().Cycle(), 3u);  // nothing taken

        screen[kRegisterBox + 2] = "0";  // as the bench holds it: not typed
        const Outcome restarted = bench.Restart(screen);
        ASSERT_FALSE(restarted.Failed()) << restarted.Problem;
        EXPECT_EQ(restarted.Note, language == Language::Russian
                                      ? "Начато заново с цикла 0: программа с экрана, набранные РОН 3, PQ, остальные "
                                        "начальные значения последней загрузки"
                                      : "Restarted from cycle 0: the program on screen, RON 3, PQ as typed, the other "
                                        "start values from the last load");
        EXPECT_EQ(bench.Run().Cycle(), 0u);
        EXPECT_EQ(bench.Current().RON[1], 5);
        EXPECT_EQ(bench.Current().RON[3], 10);
        EXPECT_EQ(bench.Current().PQ, 7);
        EXPECT_EQ(bench.Current().PC, 0);
    }
}

// A box a load refuses is named by its row and field, or its register.
TEST(ScreenBenchLoad, NamesTheBoxItRefuses) {
    const std::pair<int, std::string> cases[] = {
        {ProgramBox(3, field::CA), "Строка 3, поле CA: не число"},
        {ProgramBox(15, field::D), "Строка 15, поле D: не число"},
        {kStackBox + 1, "Стек, ячейка 1: не число"},
        {kSingleBox + 1, "PC, следующая строка: не число"},
        {kSingleBox + 6, "StReg: не число"},
    };
    for (const auto& [box, note] : cases) {
        for (const char* text : {"abc", "999999999999"}) {
            ScreenBench bench;
            Screen screen = StartScreen();
            screen[static_cast<std::size_t>(box)] = text;
            const Outcome outcome = bench.Load(screen);
            EXPECT_EQ(outcome.ProblemBox, box);
            EXPECT_EQ(outcome.Problem, "'" + std::string(text) + "' is not a valid integer value");
            EXPECT_EQ(outcome.Note, note);
        }
    }
}

TEST(ScreenBenchRecovery, IsDueForWorkNotSafeElsewhere) {
    ScreenBench bench;
    Screen screen = StartScreen();
    EXPECT_FALSE(bench.RecoveryDue(screen));
    screen = CounterScreen();
    EXPECT_TRUE(bench.RecoveryDue(screen));
    bench.SavedAs(screen, "/tmp/counter.rom");
    EXPECT_FALSE(bench.RecoveryDue(screen));
    // Running what was saved changes no start value: nothing new to keep.
    bench.Execute(screen);
    screen = bench.Show().Values;
    EXPECT_FALSE(bench.RecoveryDue(screen));
    screen[kRegisterBox + 2] = "4";
    EXPECT_TRUE(bench.RecoveryDue(screen));
    const RecoveryCopy copy = bench.RecoveryCopyOf(screen);
    EXPECT_EQ(copy.RON[1], "0");  // the start value, though the run is at 1
    EXPECT_EQ(copy.RON[2], "4");
    EXPECT_EQ(copy.FileName, "/tmp/counter.rom");
    EXPECT_TRUE(copy.NameChosen);

    ScreenBench restored;
    const Screen shown = restored.Restore(copy);
    EXPECT_EQ(shown[kRegisterBox + 2], "4");
    EXPECT_EQ(restored.Doc().State, DocumentState::TiedToFile);
    EXPECT_TRUE(restored.RecoveryDue(shown));
}

// A face's timer under the schedule: keys at the given moments, and the
// moments a copy is written, each holding every key before it.
std::vector<std::int64_t> CopiesOf(const std::vector<std::int64_t>& keys) {
    RecoverySchedule schedule;
    std::vector<std::int64_t> copies;
    std::optional<std::int64_t> due;
    for (std::size_t i = 0; i <= keys.size(); ++i) {
        const std::int64_t next = i < keys.size() ? keys[i] : std::numeric_limits<std::int64_t>::max();
        if (due && *due <= next) {
            copies.push_back(*due);
            schedule.Written();
            due.reset();
        }
        if (i < keys.size()) due = keys[i] + schedule.Changed(keys[i]);
    }
    return copies;
}

TEST(RecoverySchedule, KeepsSteadyTypingAtMostTwoSecondsBehind) {
    struct Case {
        const char* Name;
        std::int64_t Every;
        int Keys;
    } const cases[] = {{"a box every 1.9 s for a minute", 1'900, 32},
                       {"fast typing", 90, 700},
                       {"one key", 1, 1},
                       {"a key every 2 s exactly", 2'000, 10}};
    for (const Case& c : cases) {
        std::vector<std::int64_t> keys;
        for (int i = 0; i < c.Keys; ++i) keys.push_back(1'000 + i * c.Every);
        const std::vector<std::int64_t> copies = CopiesOf(keys);
        ASSERT_FALSE(copies.empty()) << c.Name;
        for (const std::int64_t key : keys) {
            const auto copy = std::upper_bound(copies.begin(), copies.end(), key);
            ASSERT_NE(copy, copies.end()) << c.Name << ": the key at " << key << " is in no copy";
            EXPECT_LE(*copy - key, RecoverySchedule::kDelayMilliseconds) << c.Name << ": key at " << key;
        }
        for (std::size_t i = 1; i < copies.size(); ++i) EXPECT_LE(copies[i] - copies[i - 1], 5'000) << c.Name;
    }
    // A burst within the delay is one copy, at the delay after its first key.
    EXPECT_EQ(CopiesOf({100, 600, 1'500, 2'099}), std::vector<std::int64_t>{2'100});
}

// The breakpoints are work too, and the assignment is where it belongs.
TEST(ScreenBenchRecovery, BringsBackTheBreakpointsAndTheAssignment) {
    ScreenBench bench;
    const Screen screen = CounterScreen();
    bench.SavedAs(screen, "/tmp/counter.rom");
    bench.SetAssignment("02-subtract-and-flags");
    EXPECT_FALSE(bench.RecoveryDue(screen));
    bench.ToggleBreakpoint(3);
    bench.ToggleBreakpoint(15);
    EXPECT_TRUE(bench.RecoveryDue(screen));

    ScreenBench restored;
    restored.Restore(ParseRecovery(FormatRecovery(bench.RecoveryCopyOf(screen))));
    for (int row = 0; row < kProgramRows; ++row) {
        EXPECT_EQ(restored.Session().IsBreakpoint(row), row == 3 || row == 15) << row;
        EXPECT_EQ(restored.Show().Breakpoints[static_cast<std::size_t>(row)], row == 3 || row == 15) << row;
    }
    EXPECT_EQ(restored.Assignment(), "02-subtract-and-flags");
}

TEST(ScreenBenchCommands, AskForTheirNumberInTheLanguageAndOfferTheLastOne) {
    ScreenBench bench;
    EXPECT_FALSE(bench.QuestionFor("execute"));
    ASSERT_TRUE(bench.Give("runSteps", CounterScreen(), 30));
    while (bench.Running()) bench.ContinueRun(1000);
    EXPECT_EQ(bench.Run().Cycle(), 30u);

    const auto steps = bench.QuestionFor("runSteps");
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->Title, "Выполнить N шагов");
    EXPECT_EQ(steps->Offered, 30u);
    const auto cycle = bench.QuestionFor("goToCycle");
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->Prompt, "Цикл (0 — 30):");
    EXPECT_EQ(cycle->Maximum, 30u);
    bench.SetLanguage(Language::English);
    EXPECT_EQ(bench.QuestionFor("runToRow")->Title, "Run to row");
    EXPECT_FALSE(bench.Give("open", CounterScreen()));  // the face's own, with its dialogs
}

// A long run shows the registers as it goes; a cycle asked for beyond the
// last one run lands on the last and says where the run ended and why.
TEST(ScreenBenchCommands, FollowALongRunAndTellACycleBeyondTheLast) {
    ScreenBench bench;
    ASSERT_TRUE(bench.Give("runSteps", CounterScreen(), ScreenBench::kCyclesAtOnce * 3));
    ASSERT_TRUE(bench.Running());
    EXPECT_EQ(bench.ContinueRun(1000).ShowFrom, kShowRegisterBoxes);
    while (bench.Running()) bench.ContinueRun(ScreenBench::kCyclesAtOnce);
    const std::uint64_t last = bench.Run().Cycle();

    struct Case {
        std::uint64_t asked;
        std::string note;
    };
    const std::string lastText = std::to_string(last);
    for (const Case& c :
         {Case{last, ""}, Case{3, ""},
          Case{last + 1, "Цикла " + std::to_string(last + 1) + " нет: выполнение закончилось на цикле " + lastText +
                             " — Выполнено циклов: " + lastText + "; теперь цикл " + lastText}}) {
        const Outcome outcome = *bench.Give("goToCycle", CounterScreen(), c.asked);
        EXPECT_EQ(outcome.Note, c.note) << c.asked;
        EXPECT_EQ(bench.Run().Cycle(), std::min(c.asked, last)) << c.asked;
    }
    // A step on from the end leaves a last cycle that no run ended on.
    bench.Give("execute", CounterScreen());
    EXPECT_EQ(bench.Give("goToCycle", CounterScreen(), UINT64_MAX)->Note,
              "Цикла 18446744073709551615 нет: программа выполнена только до цикла " + std::to_string(last + 1) +
                  ", он и показан");
    bench.SetLanguage(Language::English);
    EXPECT_EQ(bench.Give("goToCycle", CounterScreen(), last + 9)->Note,
              "There is no cycle " + std::to_string(last + 9) + ": the program has run only to cycle " +
                  std::to_string(last + 1) + ", which is shown");
}

TEST(CommandTable, NamesEveryCommandOnceAndInBothLanguages) {
    std::set<std::string_view> ids;
    std::set<std::string_view> keys;
    for (const BenchCommand& command : BenchCommands()) {
        EXPECT_TRUE(ids.insert(command.Id).second) << command.Id;
        if (!command.Key.empty()) {
            EXPECT_TRUE(keys.insert(command.Key).second) << command.Key;
        }
        EXPECT_NE(FindEnglish(command.Caption.Context, command.Caption.Russian), nullptr) << command.Id;
        if (!command.Help.Russian.empty()) {
            EXPECT_NE(FindEnglish(command.Help.Context, command.Help.Russian), nullptr) << command.Id;
        }
        EXPECT_EQ(FindBenchCommand(command.Id), &command);
    }
    EXPECT_EQ(FindBenchCommand("nothing"), nullptr);
}

}  // namespace
}  // namespace zelmar
