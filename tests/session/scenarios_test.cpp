// The table of bench scenarios, run on ScreenBench with a face that keeps
// its boxes as texts, answers questions as the table says and reads and
// writes real files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/program_file.h"
#include "files/program_source.h"
#include "files/recovery_file.h"
#include "session/bench/screen_bench.h"
#include "tests/support/scenario_table.h"

namespace zelmar {
namespace {

using testing::Scenario;
using testing::ScenarioStep;

// Do takes one step of the table: typed text changes screen_ alone, while a command goes to the
// bench together with the whole screen. The Outcome that comes back tells Show which boxes to
// rewrite. Commands that need a file or a question are carried out here.
class TextFace {
public:
    explicit TextFace(std::filesystem::path folder) : folder_(std::move(folder)) { Show(ShowingAll()); }

    void Do(const ScenarioStep& step) {
        // A question belongs to one step only, while note_ stays until the next Show, so a step
        // that only types still has the earlier note.
        asked_.clear();
        if (step.Type) {
            screen_[static_cast<std::size_t>(step.Type->first)] = step.Type->second;
        } else {
            Give(step);
        }
    }

    ScreenBench& Bench() { return bench_; }
    const Screen& Boxes() const { return screen_; }
    const std::string& Asked() const { return asked_; }
    const std::string& Note() const { return note_; }
    void Restore(const RecoveryCopy& copy) { screen_ = bench_.Restore(copy); }

private:
    void Give(const ScenarioStep& step) {
        const std::string& id = step.Command;
        const std::uint64_t argument = step.Argument.value_or(0);
        // An empty result means the command is not one the bench carries out, and the file
        // commands below are tried. A long run is driven to its end in slices of 1000, and only
        // the last outcome is shown.
        if (std::optional<Outcome> outcome = bench_.Give(id, screen_, argument)) {
            while (bench_.Running()) outcome = bench_.ContinueRun(1000);
            return Show(*outcome);
        }
        if (id == "newFile") {
            if (MayLeave(Leaving::New, step)) {
                bench_.MakeNew();
                Show(ShowingAll());
            }
            return;
        }
        if (id == "open") {
            if (MayLeave(Leaving::Open, step)) Open(step.File);
            return;
        }
        if (id == "save") return Save(step.File);
        if (id == "saveAs") {
            SaveAs(step.File);
            return;
        }
        if (id == "exportText") return Export(step.File);
        FAIL() << "no command " << id;
    }

    static Outcome ShowingAll() {
        Outcome outcome;
        outcome.ShowFrom = kShowAllBoxes;
        return outcome;
    }

    // ShowFrom is the first box to rewrite, and rewriting goes on to the last box: boxes before it
    // keep their text, and a negative value leaves the whole screen alone. The note is taken over
    // in either case. ASSERT_TRUE needs the function to return void.
    void Show(const Outcome& outcome) {
        ASSERT_TRUE(outcome.Problem.empty()) << outcome.Problem;
        note_ = outcome.Note;
        if (outcome.ShowFrom < 0) return;
        const BenchView view = bench_.Show();
        for (int box = outcome.ShowFrom; box < kBoxCount; ++box) {
            screen_[static_cast<std::size_t>(box)] = view.Values[static_cast<std::size_t>(box)];
        }
    }

    // True means the command may go on: nothing had to be asked, the answer was no, or it was yes
    // and the save succeeded. Any other answer cancels the command.
    bool MayLeave(Leaving command, const ScenarioStep& step) {
        const std::optional<LeaveQuestion> question = bench_.QuestionBeforeLeaving(command);
        if (!question) return true;
        asked_ = question->Question;
        EXPECT_FALSE(step.Answer.empty()) << "asked, with no answer: " << asked_;
        if (step.Answer == "yes") {
            return question->OnYes == SaveFirst::ToDocumentFile ? SaveToDocument() : SaveAs("saved.rom");
        }
        return step.Answer == "no";
    }

    void Open(const std::string& name) {
        const std::string path = testing::ScenarioFolder() + "/" + name;
        Show(bench_.ShowOpened(ReadProgram(path), path, DocumentState::TiedToFile));
    }

    // A screen that gives no program fails the test here without ending it, so callers have to
    // check for the empty result before they write a file.
    std::optional<ProgramMemory> ScreenProgram() {
        Outcome outcome;
        const std::optional<ProgramMemory> program = bench_.ScreenProgram(screen_, outcome);
        EXPECT_TRUE(program) << outcome.Problem;
        return program;
    }

    bool SaveToDocument() {
        const std::optional<ProgramMemory> program = ScreenProgram();
        if (!program) return false;
        SaveProgramFile(bench_.Doc().FileName, *program);
        bench_.SavedToDocument(screen_);
        return true;
    }

    bool SaveAs(const std::string& name) {
        const std::optional<ProgramMemory> program = ScreenProgram();
        if (!program) return false;
        const std::string path = (folder_ / name).string();
        SaveProgramFile(path, *program);
        bench_.SavedAs(screen_, path);
        return true;
    }

    void Save(const std::string& name) {
        if (SaveTarget(bench_.Doc())) {
            SaveToDocument();
        } else {
            SaveAs(name);
        }
    }

    void Export(const std::string& name) {
        if (const std::optional<ProgramMemory> program = ScreenProgram()) {
            SaveProgramTextFile((folder_ / name).string(), *program);
        }
    }

    std::filesystem::path folder_;
    ScreenBench bench_;
    Screen screen_ = Screen(kBoxCount);
    std::string asked_;
    std::string note_;
};

class Scenarios : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        // ctest runs each scenario in its own process, side by side, and the
        // sanitizers' allocator gives them the same addresses: only a folder
        // made fresh for this one is its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "zelmar-scenario-XXXXXX").string();
        // mkdtemp writes the chosen name over the X letters in place, so it needs the string's own
        // buffer, and pattern names the folder afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_P(Scenarios, EveryStepShowsWhatTheTableSays) {
    auto face = std::make_unique<TextFace>(folder_);
    int number = 0;
    for (const ScenarioStep& step : GetParam().Steps) {
        SCOPED_TRACE("step " + std::to_string(++number));
        if (!step.Reopen.empty()) {
            // The face dies; what it kept is its recovery copy, as a file
            // holds it.
            const std::string kept = FormatRecovery(face->Bench().RecoveryCopyOf(face->Boxes()));
            // Like the copy, this has to be asked of the old face before the next line replaces
            // it. The new face stays as it starts unless a copy was due and the answer is yes.
            const bool due = face->Bench().RecoveryDue(face->Boxes());
            face = std::make_unique<TextFace>(folder_);
            if (due && step.Reopen == "yes") face->Restore(ParseRecovery(kept));
        } else {
            face->Do(step);
        }
        // A fatal failure inside Do returns only from the function it happened in; without this
        // check the later steps would run on a wrong state.
        if (::testing::Test::HasFatalFailure()) return;
        for (const auto& [box, text] : step.Boxes) {
            EXPECT_EQ(TextOf(face->Boxes(), box), text) << "box " << box;
        }
        // The optional expectations are checked only where the table sets them; the note has to
        // contain the given words, the others must match exactly.
        const BenchView view = face->Bench().Show();
        if (step.Caption) {
            EXPECT_EQ(view.Caption, *step.Caption);
        }
        if (step.Asked) {
            EXPECT_EQ(face->Asked(), *step.Asked);
        }
        if (step.Cycle) {
            EXPECT_EQ(view.Cycle, *step.Cycle);
        }
        if (step.Typed) {
            EXPECT_EQ(face->Bench().AnyTyped(face->Boxes()), *step.Typed);
        }
        if (step.Note) {
            EXPECT_NE(face->Note().find(*step.Note), std::string::npos) << face->Note();
        }
    }
}

// The names count from 0 in table order, Scenario0 first, so a scenario inserted in the middle
// renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, Scenarios, ::testing::ValuesIn(testing::ReadScenarios(testing::ScenarioFolder() + "/bench_scenarios.toml")),
    [](const ::testing::TestParamInfo<Scenario>& parameter) { return "Scenario" + std::to_string(parameter.index); });

}  // namespace
}  // namespace zelmar
