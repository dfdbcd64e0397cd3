#pragma once

// The bench as a face sees it: one run, its document and its recovery copy,
// driven by the texts of the face's boxes and the commands a person gives.
// Both the window and the page hand it their screen and show what it gives
// back, so that a command does the same to the boxes, the document and the
// recovery copy in either face.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/recovery_file.h"
#include "session/bench/screen.h"
#include "session/checking/checking.h"
#include "session/commands/command_table.h"
#include "session/document/document.h"
#include "session/link/bench_link.h"
#include "session/report/lab_report.h"
#include "session/run/run_session.h"
#include "session/words/words.h"

namespace zelmar {

// What a command did: a problem to show (and the box it is in), which boxes
// the face rewrites from the bench afterwards (from ShowFrom on; none when
// negative), and a note for the status line.
struct Outcome {
    std::string Problem;
    int ProblemBox = -1;
    int ShowFrom = -1;
    std::string Note;
    int Line = 0;  // of a program text's mistake, from 1
    int Column = 0;
    bool Failed() const { return !Problem.empty(); }
};

inline constexpr int kShowAllBoxes = 0;
inline constexpr int kShowRegisterBoxes = kStackBox;

// What the face draws besides the boxes' values.
struct BenchView {
    Screen Values;  // kBoxCount, decimal
    std::array<std::string, kProgramRows> Listing;
    RowMarkers Markers{};
    std::array<bool, kProgramRows> Breakpoints{};
    std::uint64_t Cycle = 0;
    std::uint64_t Furthest = 0;
    std::string CycleCaption;
    std::string Explanation;
    std::string Caption;
};

// What "Поделиться ссылкой" puts in a link beside the program and its
// start values, as the person chose: the panels are the face's, as
// link_panel bits.
struct LinkChoice {
    bool Cycle = true;
    bool Breakpoints = true;
    std::uint8_t Panels = 0;
    bool Editable = false;
};

// How a box reads as typed, as bits of its mark: a number beyond its field
// or register, no number at all, or a value the bench does not hold yet:
// typed since the last load.
namespace box_mark {
inline constexpr int BeyondField = 1;
inline constexpr int NotANumber = 2;
inline constexpr int Typed = 4;
}  // namespace box_mark

class ScreenBench {
public:
    ScreenBench();

    void SetLanguage(Language language) { language_ = language; }
    Language Words() const { return language_; }

    const RunSession& Session() const { return session_; }
    const BenchRun& Run() const { return session_.Run(); }
    const BenchState& Current() const { return session_.Current(); }
    const Document& Doc() const { return document_; }

    // "Загрузить комады", "Выполнить команды", "Сброс регистр. и флаг.".
    // A load takes every box, all or nothing, and starts a new run; the
    // first step after a start, a reset or another program loads first.
    Outcome Load(const Screen& screen);
    Outcome Execute(const Screen& screen);
    Outcome ResetRegisters();

    // The run commands. A run of many cycles goes on in slices that the
    // face asks for, until it ends or is stopped.
    Outcome StepBack();
    Outcome ToStart() { return GoToCycle(0); }
    Outcome GoToCycle(std::uint64_t cycle);
    enum class RunKind { Steps = 0, ToRow = 1, UntilStop = 2 };
    // The cycles a run starts with before the face is asked for more.
    static constexpr std::uint64_t kCyclesAtOnce = std::uint64_t{1} << 16;
    Outcome StartRun(const Screen& screen, RunKind kind, std::uint64_t argument);
    bool Running() const { return session_.LongRunActive(); }
    Outcome ContinueRun(std::uint64_t cycles);
    Outcome StopRun();
    double RunProgress() const { return session_.LongRunProgress(); }
    // "Начать заново": the program boxes as they are now, and of the start
    // values those typed since the last load over the ones it started from
    // (PC among them, so a run that ended elsewhere starts where it began);
    // a new history at cycle 0, and a note that says what was taken.
    Outcome Restart(const Screen& screen);
    // A run from `start` that the face chose (a failed check's case), as
    // loaded.
    void LoadRun(const BenchState& start, std::uint64_t cycle);
    // A failed case of `check` as a run: its start values, on the input it
    // failed on, run to the cycle of the failure, with a note that says
    // so; nothing happens for a case that passed.
    Outcome OpenFailedCase(const CheckRun& check, std::size_t index);
    void ToggleBreakpoint(int row) { session_.ToggleBreakpoint(row); }
    // The course's assignment the face shows, by its folder name (empty for
    // none): the recovery copy keeps it, so the work comes back to it.
    void SetAssignment(std::string name) { assignment_ = std::move(name); }
    const std::string& Assignment() const { return assignment_; }
    // A program box typed into: a program worth a question before it is
    // dropped, as one run is.
    void ProgramTyped();

    // A command of the table that needs the screen and its number alone
    // (the buttons and Выполнение); nothing for one the face carries out
    // with its own dialogs and panels (Файл, Проверка, Вид, Справка).
    std::optional<Outcome> Give(std::string_view id, const Screen& screen, std::uint64_t argument = 0);
    // What a command asks before it runs: the words, the range and the
    // number to offer (the last one given); nothing for a command that
    // asks for none.
    struct NumberQuestion {
        std::string Title;
        std::string Prompt;
        std::uint64_t Minimum = 0;
        std::uint64_t Maximum = 0;
        std::uint64_t Offered = 0;
    };
    std::optional<NumberQuestion> QuestionFor(std::string_view id) const;

    BenchView Show() const;
    std::vector<int> Marks(const Screen& screen) const;
    bool AnyTyped(const Screen& screen) const;

    // The document commands. The face asks the question, and a name where
    // one is needed, then tells what was chosen.
    std::optional<LeaveQuestion> QuestionBeforeLeaving(Leaving command) const {
        return zelmar::QuestionBeforeLeaving(document_, command, language_);
    }
    // Another program on screen, on a reset bench: opened from a file (tied
    // to it) or imported from a text (loaded, with no file Save writes).
    Outcome ShowOpened(const ProgramMemory& program, const std::string& name, DocumentState opened);
    // A program text the person typed on the face, on screen as imported;
    // the document keeps its name.
    Outcome UseProgramText(std::string_view text);
    void MakeNew();
    // The program the boxes show, to save, export or check: the run on
    // screen stays as it is. A box of any kind that holds no number refuses
    // it, as a load would, so that no file is written from a screen the
    // bench could not load.
    std::optional<ProgramMemory> ScreenProgram(const Screen& screen, Outcome& outcome) const;
    // A save of `screen` was made to `name`: a Save as, or Save to the
    // document's own file.
    void SavedAs(const Screen& screen, const std::string& name);
    void SavedToDocument(const Screen& screen);

    // The link of the program on screen with the start values a recovery
    // copy keeps. The cycle goes with it only while the screen holds the
    // run's own program and start values; a box that holds no number
    // refuses it, as a save does.
    std::optional<BenchLink> LinkOf(const Screen& screen, const LinkChoice& choice, Outcome& outcome) const;
    // A link's bench on screen, as a program imported: loaded, run to the
    // link's cycle, with its breakpoints, and with no file Save writes.
    // The face asks the question before leaving first.
    Outcome OpenLink(const BenchLink& link);

    // The lab report of the run on screen. A program typed since the run
    // started has not run: the report is then of that program at cycle 0,
    // and the run on screen stays.
    LabReport Report(const Screen& screen, ReportFacts facts) const;

    // The recovery copy: the program as typed, and the start values: as
    // typed before a load, and once loaded those the run started from,
    // unless typed since, with the document, the breakpoints and the
    // assignment. Due when the boxes or the breakpoints differ from what is
    // safe elsewhere (a fresh bench, or what was last saved or opened).
    // When to write it while typing goes on is RecoverySchedule's
    // (session/bench/recovery_schedule.h).
    RecoveryCopy RecoveryCopyOf(const Screen& screen) const;
    bool RecoveryDue(const Screen& screen) const;
    // The boxes as the copy had them, its document, breakpoints and
    // assignment; the next step loads them, as after a start. The copy is
    // due at once.
    Screen Restore(const RecoveryCopy& copy);

private:
    Outcome Moved(std::string note = {}) const;
    Outcome LoadUnlessLoaded(const Screen& screen);
    Outcome Loaded(const Screen& screen);
    Outcome Finished(const StopResult& result);
    void StartAnotherProgram(const BenchState& start);
    void KeepBaseline(const Screen& screen);

    Language language_ = Language::Russian;
    RunSession session_;
    Document document_;
    // The listing stays empty from the start until a program is loaded or
    // opened.
    bool listingShown_ = false;
    std::uint64_t stepsAsked_ = 100;
    std::uint64_t rowAsked_ = 0;
    // How the last long run ended, for a cycle asked for beyond it.
    std::optional<StopResult> lastEnd_;
    // The boxes that need no recovery copy; none after a restore.
    std::optional<RecoveryCopy> safe_;
    std::string assignment_;
};

// A box's problem as the face shows it: the message of the error box, and
// the box's row and field (or register) for the status line.
Outcome BoxRefused(const BoxProblem& problem, Language language);

}  // namespace zelmar
