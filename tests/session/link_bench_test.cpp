// What a bench puts in a link and what opening one does to the bench:
// another bench opened from the link shows the same run, at the same
// cycle, with the same stops.
#include <gtest/gtest.h>

#include "session/bench/screen_bench.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

Screen CountAndCallScreen() {
    BenchState state;
    ResetBench(state);
    state.Program = test::CountAndCallProgram();
    state.RON[7] = 9;
    state.Stack[1] = 3;
    return ScreenOf(state);
}

BenchLink LinkOrFail(const ScreenBench& bench, const Screen& screen, const LinkChoice& choice = {}) {
    Outcome outcome;
    const std::optional<BenchLink> link = bench.LinkOf(screen, choice, outcome);
    EXPECT_TRUE(link) << outcome.Problem;
    return link.value_or(BenchLink{});
}

void Steps(ScreenBench& bench, int count) {
    for (int i = 0; i < count; ++i) ASSERT_FALSE(bench.Execute(ScreenOf(bench.Current())).Failed());
}

TEST(LinkBench, AnotherBenchOpensTheSameRunAtItsCycle) {
    ScreenBench made;
    Steps(made, 0);
    ASSERT_FALSE(made.Load(CountAndCallScreen()).Failed());
    Steps(made, 5);
    made.ToggleBreakpoint(4);
    const BenchLink link = LinkOrFail(made, ScreenOf(made.Current()), {true, true, link_panel::History, true});
    EXPECT_EQ(link.Cycle, 5u);
    EXPECT_EQ(link.Start, made.Run().Start());
    EXPECT_EQ(link.Breakpoints, 1u << 4);
    EXPECT_EQ(link.Panels, link_panel::History);
    EXPECT_TRUE(link.Editable);

    ScreenBench opened;
    const Outcome outcome = opened.OpenLink(*ReadLinkText(WriteLinkText(link)).Link);
    EXPECT_FALSE(outcome.Failed());
    EXPECT_EQ(outcome.ShowFrom, kShowAllBoxes);
    EXPECT_FALSE(outcome.Note.empty());
    EXPECT_EQ(opened.Current(), made.Current());
    EXPECT_EQ(opened.Run().Cycle(), 5u);
    EXPECT_EQ(opened.Run().Start(), made.Run().Start());
    EXPECT_EQ(opened.Session().Breakpoints(), 1u << 4);
    EXPECT_TRUE(opened.Session().CommandsLoaded());
    // Back and on as after a run of its own.
    EXPECT_FALSE(opened.StepBack().Failed());
    Steps(made, 0);
    made.StepBack();
    EXPECT_EQ(opened.Current(), made.Current());
}

TEST(LinkBench, TheCycleAndTheStopsGoOnlyAsChosen) {
    ScreenBench bench;
    ASSERT_FALSE(bench.Load(CountAndCallScreen()).Failed());
    Steps(bench, 3);
    bench.ToggleBreakpoint(2);
    const BenchLink bare = LinkOrFail(bench, ScreenOf(bench.Current()), {false, false, 0, false});
    EXPECT_EQ(bare.Cycle, 0u);
    EXPECT_EQ(bare.Breakpoints, 0u);
    EXPECT_EQ(bare.Start, bench.Run().Start());
}

// Start values typed since the run began have not run: the link carries
// them, and the run's cycle, which belongs to other values, stays out.
TEST(LinkBench, ValuesTypedSinceTheLoadGoWithoutTheCycle) {
    ScreenBench bench;
    ASSERT_FALSE(bench.Load(CountAndCallScreen()).Failed());
    Steps(bench, 4);
    Screen screen = ScreenOf(bench.Current());
    screen[static_cast<std::size_t>(kRegisterBox + 3)] = "0x0C";
    const BenchLink link = LinkOrFail(bench, screen);
    EXPECT_EQ(link.Cycle, 0u);
    EXPECT_EQ(link.Start.RON[3], 12);
    EXPECT_EQ(link.Start.RON[7], 9);  // the start value, not the one the run reached
    EXPECT_EQ(link.Start.Program, test::CountAndCallProgram());
}

TEST(LinkBench, ABoxThatHoldsNoNumberRefusesTheLink) {
    const ScreenBench bench;
    Screen screen = CountAndCallScreen();
    screen[static_cast<std::size_t>(ProgramBox(2, field::CA))] = "j";
    Outcome outcome;
    EXPECT_FALSE(bench.LinkOf(screen, {}, outcome));
    EXPECT_TRUE(outcome.Failed());
    EXPECT_EQ(outcome.ProblemBox, ProgramBox(2, field::CA));
}

TEST(LinkBench, ARunPastWhatALinkCarriesIsSharedWithoutItsCycleOnly) {
    ScreenBench bench;
    ASSERT_FALSE(bench.Give("runSteps", CountAndCallScreen(), kMostLinkCycles + 1)->Failed());
    while (bench.Running()) bench.ContinueRun(ScreenBench::kCyclesAtOnce);
    ASSERT_EQ(bench.Run().Cycle(), kMostLinkCycles + 1);
    Outcome outcome;
    EXPECT_FALSE(bench.LinkOf(ScreenOf(bench.Current()), {}, outcome));
    EXPECT_NE(outcome.Problem.find(std::to_string(kMostLinkCycles)), std::string::npos) << outcome.Problem;
    EXPECT_TRUE(bench.LinkOf(ScreenOf(bench.Current()), {false, true, 0, false}, outcome));
}

// A link's bench is work on screen that no file holds: leaving it asks,
// and Save asks for a name; the file the bench had before is no longer its.
TEST(LinkBench, AnOpenedLinkIsAProgramWithNoFile) {
    ScreenBench bench;
    bench.ShowOpened(test::DefaultProgram(), "/home/student/lab.rom", DocumentState::TiedToFile);
    bench.ToggleBreakpoint(9);
    BenchLink link;
    link.Start.Program = test::CountAndCallProgram();
    bench.OpenLink(link);
    EXPECT_EQ(bench.Doc().State, DocumentState::Loaded);
    EXPECT_FALSE(bench.Doc().NameChosen);
    EXPECT_FALSE(SaveTarget(bench.Doc()));
    EXPECT_TRUE(bench.QuestionBeforeLeaving(Leaving::Open));
    EXPECT_EQ(bench.Session().Breakpoints(), 0u);
    EXPECT_EQ(bench.Run().Cycle(), 0u);
    EXPECT_FALSE(bench.RecoveryDue(ScreenOf(bench.Current())));
}

}  // namespace
}  // namespace zelmar
