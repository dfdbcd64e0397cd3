/*
 * Turns a face's box texts and command ids into moves of one run session, and answers with an
 * Outcome that says which boxes to rewrite and what to tell the person. Give picks the command;
 * those that run cycles first load the screen unless it is loaded already, and a long run then
 * advances slice by slice until Finished records its end. Marks compares the texts with the bench,
 * and Restart, the recovery copy and links rely on it to tell typed values from those a run left
 * behind. The last baseline, kept when a program is opened, saved or made new, decides whether a
 * recovery copy is due.
 */
#include "session/bench/screen_bench.h"

#include <algorithm>

#include "core/cell_entry.h"
#include "core/listing.h"
#include "session/bench/box_values.h"
#include "session/bench/control_names.h"
#include "session/document/opened_program.h"
#include "session/link/link_words.h"
#include "session/run/run_words.h"

namespace zelmar {
namespace {

// ShowFrom stays negative, so the face leaves its boxes as they are.
Outcome Noted(std::string note) {
    Outcome outcome;
    outcome.Note = std::move(note);
    return outcome;
}

BenchState ResetState() {
    BenchState state;
    ResetBench(state);
    return state;
}

// The assignment is no work of its own: choosing one opens its template.
bool SameWork(const RecoveryCopy& a, const RecoveryCopy& b) {
    // Texts are compared, not numbers: retyping 44 as 0x2C in a program box counts as a change.
    // The file name and the document's state are left out as well.
    return a.Program == b.Program && a.Stack == b.Stack && a.RON == b.RON && a.Sign == b.Sign &&
           a.Breakpoints == b.Breakpoints;
}

// The parts must be joined in box order, since ReadBoxes and BoxName go by position alone.
Screen ScreenOfCopy(const RecoveryCopy& copy) {
    Screen screen;
    screen.reserve(kBoxCount);
    screen.insert(screen.end(), copy.Program.begin(), copy.Program.end());
    screen.insert(screen.end(), copy.Stack.begin(), copy.Stack.end());
    screen.insert(screen.end(), copy.RON.begin(), copy.RON.end());
    screen.insert(screen.end(), copy.Sign.begin(), copy.Sign.end());
    return screen;
}

}  // namespace

// ShowFrom stays negative, so the refused text remains in its box for the person to correct.
// Problem is what makes the outcome count as failed.
Outcome BoxRefused(const BoxProblem& problem, Language language) {
    Outcome outcome;
    outcome.Problem = problem.Message;
    outcome.ProblemBox = problem.Box;
    outcome.Note = Fill(Say(language, translate("Run", "%1: не число")), {BoxName(problem.Box, language)});
    return outcome;
}

ScreenBench::ScreenBench() {
    session_.Restart(ResetState());
    // Without this first baseline an untouched bench would already be due for a recovery copy.
    KeepBaseline(ScreenOf(session_.Current()));
}

// Has the face rewrite every box from the bench, so texts typed but not loaded are replaced.
Outcome ScreenBench::Moved(std::string note) const {
    Outcome outcome;
    outcome.ShowFrom = kShowAllBoxes;
    outcome.Note = std::move(note);
    return outcome;
}

// A load starts a new run, and with it a new history, at cycle 0.
Outcome ScreenBench::Loaded(const Screen& screen) {
    BenchState loaded = session_.Current();
    if (const std::optional<BoxProblem> problem = ReadBoxes(screen, kBoxCount, loaded)) {
        return BoxRefused(*problem, language_);
    }
    // Reached only when every box was read, so a refused load leaves the run, its history and the
    // listing untouched.
    session_.Load(loaded);
    session_.SetCommandsLoaded(true);
    listingShown_ = true;
    // The recorded end belongs to the history just dropped; kept, it could explain a cycle of the
    // new run.
    lastEnd_.reset();
    return {};
}

Outcome ScreenBench::Load(const Screen& screen) {
    Outcome outcome = Loaded(screen);
    if (!outcome.Failed()) ProgramLoaded(document_);
    return outcome;
}

// Running what was typed makes it worth a question before it is dropped.
Outcome ScreenBench::LoadUnlessLoaded(const Screen& screen) {
    if (session_.CommandsLoaded()) return {};
    Outcome outcome = Loaded(screen);
    // Only a new document changes state here, unlike in Load: stepping through a program opened
    // from a file leaves its document as it was.
    if (!outcome.Failed() && document_.State == DocumentState::New) ProgramLoaded(document_);
    return outcome;
}

Outcome ScreenBench::Execute(const Screen& screen) {
    // After a refused load no step is made, so the bench never runs a program other than the one
    // last loaded.
    Outcome outcome = LoadUnlessLoaded(screen);
    if (outcome.Failed()) return outcome;
    session_.Step();
    return Moved();
}

// The program stays; the stack is shown cleared too, so that the next load
// cannot bring old entries back.
Outcome ScreenBench::ResetRegisters() {
    BenchState cleared = session_.Current();
    ClearRegisters(cleared);
    session_.Restart(cleared);
    Outcome outcome;
    // Only the boxes beside the program are rewritten, so program texts typed since the last load
    // survive the reset.
    outcome.ShowFrom = kShowRegisterBoxes;
    return outcome;
}

Outcome ScreenBench::StepBack() {
    if (!session_.StepBack()) return Noted(AtFirstCycle(language_));
    return Moved();
}

// Past the last cycle run, to the last one, saying so and, when a run ended
// there, why it ended.
Outcome ScreenBench::GoToCycle(std::uint64_t cycle) {
    const std::uint64_t last = session_.Run().Furthest();
    // The move comes before the note, because DescribeOutcome below is given the state the bench
    // has reached.
    session_.GoTo(std::min(cycle, last));
    if (cycle <= last) return Moved();
    // The reason is given only if the run went no further since. A run that ended at cycle 40 and
    // was then stepped to 45 has 45 as its last cycle, so asking for 100 goes to 45 without a
    // reason.
    const bool endedThere = lastEnd_ && lastEnd_->Cycle == last;
    return Moved(BeyondLastCycle(
        cycle, last, endedThere ? DescribeOutcome(*lastEnd_, session_.Current(), RunSession::kRunLimit, language_) : "",
        language_));
}

Outcome ScreenBench::StartRun(const Screen& screen, RunKind kind, std::uint64_t argument) {
    // A second start while a run goes on is ignored: the empty outcome rewrites no box and shows
    // no note.
    if (session_.LongRunActive()) return {};
    lastEnd_.reset();
    Outcome outcome = LoadUnlessLoaded(screen);
    if (outcome.Failed()) return outcome;
    switch (kind) {
        case RunKind::Steps: session_.StartLongRun(session_.StepsRule(argument)); break;
        case RunKind::ToRow: session_.StartLongRun(session_.ToRowRule(static_cast<int>(argument & 15))); break;
        case RunKind::UntilStop: session_.StartLongRun(session_.UntilStopRule()); break;
    }
    // The first slice runs within this call, so a run that ends inside 65536 cycles comes back
    // finished and the face need not ask for more.
    return ContinueRun(kCyclesAtOnce);
}

Outcome ScreenBench::ContinueRun(std::uint64_t cycles) {
    // A face may ask for one slice too many, after the run ended or was stopped; it gets an empty
    // outcome.
    if (!session_.LongRunActive()) return {};
    if (const std::optional<StopResult> result = session_.AdvanceLongRun(cycles)) return Finished(*result);
    // The registers follow a run as it goes; the program stays as loaded.
    Outcome outcome = Noted(LongRunGoesOn(language_));
    outcome.ShowFrom = kShowRegisterBoxes;
    return outcome;
}

Outcome ScreenBench::StopRun() {
    if (!session_.LongRunActive()) return {};
    return Finished(session_.StopLongRun());
}

Outcome ScreenBench::Finished(const StopResult& result) {
    // Kept for GoToCycle, which repeats the reason when asked for a cycle beyond this end.
    lastEnd_ = result;
    return Moved(DescribeOutcome(result, session_.Current(), RunSession::kRunLimit, language_));
}

// All or nothing. A box beside the program that shows the bench's value
// was not typed: it shows where the last run ended, not where it began.
Outcome ScreenBench::Restart(const Screen& screen) {
    // Taken before the load below: the marks compare the screen with where the bench stands now,
    // and after the load they would compare it with the new start.
    const std::vector<int> marks = Marks(screen);
    BenchState start = session_.Run().Start();
    // Only the program boxes are read here, so the stack and registers in `start` keep the values
    // the run began with.
    if (const std::optional<BoxProblem> problem = ReadBoxes(screen, kProgramBytes, start)) {
        return BoxRefused(*problem, language_);
    }
    std::vector<std::string> typed;
    for (int box = kStackBox; box < kBoxCount; ++box) {
        // Say a run began with PC 0 and stands at 5. A box showing 5 is skipped and PC starts at 0
        // again; a box showing 3 differs from the bench, so PC starts at 3. Typing the very value
        // the bench holds therefore has no effect.
        if ((marks[static_cast<std::size_t>(box)] & box_mark::Typed) == 0) continue;
        const std::optional<std::uint8_t> value = ParseCellByte(TextOf(screen, box));
        if (!value) return BoxRefused({box, InvalidIntegerMessage(TextOf(screen, box))}, language_);
        BoxByte(start, box) = *value;
        typed.push_back(BoxName(box, language_));
    }
    session_.Load(start);
    session_.SetCommandsLoaded(true);
    listingShown_ = true;
    lastEnd_.reset();
    if (document_.State == DocumentState::New) ProgramLoaded(document_);
    return Moved(RestartedNote(typed, language_));
}

void ScreenBench::ProgramTyped() {
    if (document_.State == DocumentState::New) ProgramLoaded(document_);
}

void ScreenBench::LoadRun(const BenchState& start, std::uint64_t cycle) {
    ProgramTyped();
    session_.Load(start);
    // Marks the bench as loaded, so that the next step goes on from this run instead of loading
    // the screen over it.
    session_.SetCommandsLoaded(true);
    listingShown_ = true;
    session_.GoTo(cycle);
}

std::optional<Outcome> ScreenBench::Give(std::string_view id, const Screen& screen, std::uint64_t argument) {
    if (id == "execute") return Execute(screen);
    if (id == "load") return Load(screen);
    if (id == "reset") return ResetRegisters();
    if (id == "stepBack") return StepBack();
    if (id == "toStart") return ToStart();
    if (id == "goToCycle") return GoToCycle(argument);
    if (id == "restart") return Restart(screen);
    if (id == "runUntilStop") return StartRun(screen, RunKind::UntilStop, 0);
    if (id == "stop") return StopRun();
    if (id == "runSteps") {
        // Zero steps become one. The number is kept before the run starts, so QuestionFor offers
        // it again even if the load is refused.
        stepsAsked_ = std::max<std::uint64_t>(argument, 1);
        return StartRun(screen, RunKind::Steps, stepsAsked_);
    }
    if (id == "runToRow") {
        // Only the low four bits count: 17 gives row 1.
        rowAsked_ = argument & 15;
        return StartRun(screen, RunKind::ToRow, rowAsked_);
    }
    return std::nullopt;
}

std::optional<ScreenBench::NumberQuestion> ScreenBench::QuestionFor(std::string_view id) const {
    const BenchCommand* command = FindBenchCommand(id);
    if (command == nullptr || command->Argument == CommandArgument::None) return std::nullopt;
    NumberQuestion question;
    question.Title = CaptionOf(*command, language_);
    switch (command->Argument) {
        // Already answered with nothing above, so this case is not reached.
        case CommandArgument::None: break;
        case CommandArgument::Steps:
            question = {question.Title, std::string(Say(language_, command->Prompt)), 1, kMostStepsAsked, stepsAsked_};
            break;
        case CommandArgument::Row:
            question = {question.Title, std::string(Say(language_, command->Prompt)), 0, kProgramRows - 1, rowAsked_};
            break;
        case CommandArgument::Cycle: {
            // The range ends at the furthest cycle run, and the cycle on screen is offered.
            const std::uint64_t furthest = session_.Run().Furthest();
            question = {question.Title, Fill(Say(language_, command->Prompt), {Number(furthest)}), 0, furthest,
                        session_.Run().Cycle()};
            break;
        }
    }
    return question;
}

Outcome ScreenBench::OpenFailedCase(const CheckRun& check, std::size_t index) {
    // The index and the result are both checked before Failure is dereferenced below.
    if (index >= check.Results.size() || check.Results[index].Passed()) return {};
    LoadRun(FailedCaseStart(check, index), FailureCycle(*check.Results[index].Failure));
    return Moved(FailedCaseNote(check, index, language_));
}

BenchView ScreenBench::Show() const {
    // The view comes from the bench, not from the face's texts: a program box typed into does not
    // change its listing row until a load.
    const BenchState& state = session_.Current();
    BenchView view;
    view.Values = ScreenOf(state);
    // With no last cycle to describe, the markers keep their default values.
    if (session_.Run().LastCycle()) view.Markers = session_.Markers();
    for (int row = 0; row < kProgramRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (listingShown_) {
            view.Listing[r] = InLettersOf(language_, DecodeMicroWord(state.Program, static_cast<std::uint8_t>(row)));
        }
        view.Breakpoints[r] = session_.IsBreakpoint(row);
    }
    view.Cycle = session_.Run().Cycle();
    view.Furthest = session_.Run().Furthest();
    view.CycleCaption = CycleCaption(session_.Run(), language_);
    view.Explanation = Explanation(session_.Run(), language_);
    view.Caption = DocumentCaption(document_, language_);
    return view;
}

// A box is typed when its number is not the value the bench holds, so "0x2C"
// in a box holding 44 is not, and a box that holds no number always is.
std::vector<int> ScreenBench::Marks(const Screen& screen) const {
    const BenchState& held = session_.Current();
    std::vector<int> marks(kBoxCount, 0);
    for (int box = 0; box < kBoxCount; ++box) {
        const std::string& text = TextOf(screen, box);
        const std::optional<std::uint8_t> value = ParseCellByte(text);
        int& mark = marks[static_cast<std::size_t>(box)];
        if (!value) {
            // Counted as typed too, so Restart refuses such a box instead of passing over it, and
            // the recovery copy keeps its text.
            mark = box_mark::NotANumber | box_mark::Typed;
            continue;
        }
        if (*value != BoxValue(held, box)) mark |= box_mark::Typed;
        bool beyond = false;
        if (box < kProgramBytes) {
            const int row = box / kFieldsPerRow;
            // The limit of a program field can depend on DestM1 of its own row. That is read from
            // the screen, so the mark follows what is being typed, and an unreadable DestM1 counts
            // as 0.
            const std::uint8_t destM1 = ParseCellByte(TextOf(screen, ProgramBox(row, field::DestM1))).value_or(0);
            beyond = ProgramBoxBeyond(box % kFieldsPerRow, text, destM1);
        } else {
            beyond = RegisterBoxBeyond(RegisterBoxOf(box), text);
        }
        // Marks add up: a typed number beyond its field gets 4 and 1, which makes 5.
        if (beyond) mark |= box_mark::BeyondField;
    }
    return marks;
}

bool ScreenBench::AnyTyped(const Screen& screen) const {
    const std::vector<int> marks = Marks(screen);
    return std::any_of(marks.begin(), marks.end(), [](int mark) { return (mark & box_mark::Typed) != 0; });
}

// Another program starts afresh: the listing describes it, no row is
// marked, and the next step loads the screen with whatever start values are
// typed before it, as after a start. Keeping the old load would run the new
// program on zeros; keeping the old breakpoints would stop it at rows of
// another program.
void ScreenBench::StartAnotherProgram(const BenchState& start) {
    session_.Restart(start);
    session_.ClearBreakpoints();
    listingShown_ = true;
}

Outcome ScreenBench::ShowOpened(const ProgramMemory& program, const std::string& name, DocumentState opened) {
    BenchState start = ResetState();
    start.Program = program;
    // Comes before the baseline: KeepBaseline builds its copy from the session's run and
    // breakpoints, which must already be those of the opened program.
    StartAnotherProgram(start);
    Opened(document_, name, opened);
    KeepBaseline(ScreenOf(start));
    return Moved();
}

Outcome ScreenBench::UseProgramText(std::string_view text) {
    const OpenedProgram opened = ReadProgramText(text, language_);
    if (!opened.Program) {
        Outcome outcome;
        outcome.Problem = opened.Problem;
        outcome.Line = opened.Line;
        outcome.Column = opened.Column;
        return outcome;
    }
    // The start values go back to those of a reset bench, and Moved has the boxes show them. No
    // baseline is kept, so a program that differs from the last one kept is due for a recovery
    // copy.
    BenchState start = ResetState();
    start.Program = *opened.Program;
    StartAnotherProgram(start);
    ProgramLoaded(document_);
    return Moved();
}

void ScreenBench::MakeNew() {
    const BenchState start = ResetState();
    StartAnotherProgram(start);
    zelmar::MadeNew(document_);
    KeepBaseline(ScreenOf(start));
}

std::optional<ProgramMemory> ScreenBench::ScreenProgram(const Screen& screen, Outcome& outcome) const {
    // A scratch copy, so the run on screen is not disturbed. `outcome` is written only on a
    // refusal.
    BenchState read = session_.Current();
    if (const std::optional<BoxProblem> problem = ReadBoxes(screen, kBoxCount, read)) {
        outcome = BoxRefused(*problem, language_);
        return std::nullopt;
    }
    return read.Program;
}

void ScreenBench::SavedAs(const Screen& screen, const std::string& name) {
    // The qualifier is needed: inside the class the plain name finds this member, not the free
    // function.
    zelmar::SavedAs(document_, name);
    KeepBaseline(screen);
}

void ScreenBench::SavedToDocument(const Screen& screen) { KeepBaseline(screen); }

LabReport ScreenBench::Report(const Screen& screen, ReportFacts facts) const {
    facts.ProgramFileName = document_.FileName;
    facts.ProgramSaved = document_.NameChosen;
    Outcome outcome;
    const std::optional<ProgramMemory> program = ScreenProgram(screen, outcome);
    // A box that cannot be read does not refuse the report: it falls back to the run on screen, as
    // it does when the program is unchanged.
    if (!program || *program == session_.Run().Start().Program) return BuildLabReport(facts, session_.Run());
    BenchState start = session_.Run().Start();
    start.Program = *program;
    return BuildLabReport(facts, BenchRun(start));
}

std::optional<BenchLink> ScreenBench::LinkOf(const Screen& screen, const LinkChoice& choice, Outcome& outcome) const {
    // Goes through the recovery copy so that the link carries the values the run began with. If PC
    // began at 0 and now shows 5, the link holds 0, and replaying to its cycle gives the same run.
    const Screen kept = ScreenOfCopy(RecoveryCopyOf(screen));
    BenchLink link;
    if (const std::optional<BoxProblem> problem = ReadBoxes(kept, kBoxCount, link.Start)) {
        outcome = BoxRefused(*problem, language_);
        return std::nullopt;
    }
    // A cycle means something only for the run that reached it; with another program or start
    // value the link keeps its default cycle.
    const bool sameRun = session_.CommandsLoaded() && link.Start == session_.Run().Start();
    if (choice.Cycle && sameRun) link.Cycle = session_.Run().Cycle();
    if (link.Cycle > kMostLinkCycles) {
        outcome.Problem = CycleBeyondLink(link.Cycle, language_);
        return std::nullopt;
    }
    if (choice.Breakpoints) link.Breakpoints = session_.Breakpoints();
    // Bits outside the known panels are dropped.
    link.Panels = choice.Panels & link_panel::All;
    link.Editable = choice.Editable;
    return link;
}

Outcome ScreenBench::OpenLink(const BenchLink& link) {
    StartAnotherProgram(link.Start);
    zelmar::MadeNew(document_);
    ProgramLoaded(document_);
    session_.Load(link.Start);
    session_.SetCommandsLoaded(true);
    // Must follow StartAnotherProgram, which clears the breakpoints.
    session_.SetBreakpoints(link.Breakpoints);
    // Caps the cycle a link can ask for, whatever number it holds.
    session_.GoTo(std::min(link.Cycle, kMostLinkCycles));
    // The bench now stands at the link's cycle, but its boxes count as not typed, so the baseline
    // holds the run's start values.
    KeepBaseline(ScreenOf(session_.Current()));
    return Moved(LinkOpenedNote(session_.Run().Cycle(), language_));
}

RecoveryCopy ScreenBench::RecoveryCopyOf(const Screen& screen) const {
    RecoveryCopy copy;
    copy.DocumentState = static_cast<int>(document_.State);
    copy.NameChosen = document_.NameChosen;
    copy.FileName = document_.FileName;
    const std::vector<int> marks = Marks(screen);
    const BenchState& start = session_.Run().Start();
    const auto startValue = [&](int box) {
        const bool typed = (marks[static_cast<std::size_t>(box)] & box_mark::Typed) != 0;
        // A register that began at 3 and now shows 7 untouched is kept as "3"; with 9 typed over
        // it, "9" is kept. Before a load there is no run to go back to, so the text itself is
        // kept.
        return session_.CommandsLoaded() && !typed ? std::to_string(BoxValue(start, box)) : TextOf(screen, box);
    };
    // Program texts are kept as they stand, numbers or not, so a half-typed box comes back as it
    // was.
    for (int box = 0; box < kProgramBytes; ++box) copy.Program[static_cast<std::size_t>(box)] = TextOf(screen, box);
    for (std::size_t i = 0; i < copy.Stack.size(); ++i) copy.Stack[i] = startValue(kStackBox + static_cast<int>(i));
    for (std::size_t i = 0; i < copy.RON.size(); ++i) copy.RON[i] = startValue(kRegisterBox + static_cast<int>(i));
    for (std::size_t i = 0; i < copy.Sign.size(); ++i) copy.Sign[i] = startValue(kSingleBox + static_cast<int>(i));
    for (int row = 0; row < kProgramRows; ++row) {
        copy.Breakpoints[static_cast<std::size_t>(row)] = session_.IsBreakpoint(row);
    }
    copy.Assignment = assignment_;
    return copy;
}

bool ScreenBench::RecoveryDue(const Screen& screen) const {
    // With no baseline, as after Restore, a copy is due whatever the boxes hold.
    return !safe_ || !SameWork(RecoveryCopyOf(screen), *safe_);
}

void ScreenBench::KeepBaseline(const Screen& screen) { safe_ = RecoveryCopyOf(screen); }

// Unsaved work is worth a question before it is left, whatever the document
// was.
Screen ScreenBench::Restore(const RecoveryCopy& copy) {
    // Tied again only if the copy was tied and its name chosen; a copy of a new document comes
    // back as loaded.
    const bool tied = copy.DocumentState == static_cast<int>(DocumentState::TiedToFile) && copy.NameChosen;
    Opened(document_, copy.FileName, tied ? DocumentState::TiedToFile : DocumentState::Loaded);
    document_.NameChosen = copy.NameChosen;
    const Screen screen = ScreenOfCopy(copy);
    BenchState start = ResetState();
    // A half-typed box: the listing shows the default rows until a load.
    if (ReadBoxes(screen, kBoxCount, start)) start = ResetState();
    StartAnotherProgram(start);
    for (int row = 0; row < kProgramRows; ++row) {
        // Toggling sets the breakpoint because StartAnotherProgram has just cleared them all.
        if (copy.Breakpoints[static_cast<std::size_t>(row)]) session_.ToggleBreakpoint(row);
    }
    assignment_ = copy.Assignment;
    safe_.reset();
    // The copy's own texts are returned, not the bench's values, so a box that could not be read
    // still shows what was typed.
    return screen;
}

}  // namespace zelmar
