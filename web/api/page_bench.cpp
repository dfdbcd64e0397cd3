#include "web/api/page_bench.h"

#include "core/bench_state.h"
#include "core/cell_entry.h"
#include "core/listing.h"
#include "files/history_csv.h"
#include "files/program_source.h"
#include "files/test_file.h"
#include "session/box_values.h"
#include "session/error_words.h"
#include "session/history_rows.h"
#include "session/lab_report.h"
#include "session/lab_report_html.h"
#include "session/opened_program.h"
#include "session/run_words.h"
#include "web/api/page_course.h"

namespace zelmar::page {
namespace {

std::uint8_t* BoxByte(BenchState& state, int box) {
    if (box < kStackBox) return &ProgramByte(state.Program, box);
    if (box < kRegisterBox) return &state.Stack[static_cast<std::size_t>(box - kStackBox)];
    if (box < kSingleBox) return &state.RON[static_cast<std::size_t>(box - kRegisterBox)];
    std::uint8_t* const singles[kSingleRegisters] = {&state.SP,     &state.PC,     &state.PQ,   &state.Flags,
                                                     &state.VS1Out, &state.VU1Out, &state.StReg};
    return singles[box - kSingleBox];
}

std::uint8_t BoxValue(const BenchState& state, int box) { return *BoxByte(const_cast<BenchState&>(state), box); }

Outcome Noted(std::string note) {
    Outcome outcome;
    outcome.Note = std::move(note);
    return outcome;
}

Outcome Refused(const OpenedProgram& opened) {
    Outcome outcome;
    outcome.Problem = opened.Problem;
    outcome.Line = opened.Line;
    outcome.Column = opened.Column;
    return outcome;
}

constexpr int kShowAll = 0;
constexpr int kShowRegisters = kStackBox;

}  // namespace

const std::string& TextOf(const Screen& screen, int box) {
    static const std::string kNone;
    const auto index = static_cast<std::size_t>(box);
    return index < screen.size() ? screen[index] : kNone;
}

RegisterBox RegisterBoxOf(int box) {
    if (box < kRegisterBox) return RegisterBox::Stack;
    if (box < kSingleBox) return RegisterBox::RON;
    constexpr RegisterBox kSingles[kSingleRegisters] = {RegisterBox::SP,    RegisterBox::PC,     RegisterBox::PQ,
                                                        RegisterBox::Flags, RegisterBox::VS1Out, RegisterBox::VU1Out,
                                                        RegisterBox::StReg};
    return kSingles[box - kSingleBox];
}

PageBench::PageBench() {
    BenchState start;
    ResetBench(start);
    session_.Restart(start);
}

bool PageBench::ReadBoxes(const Screen& screen, int count, BenchState& into, Outcome& outcome) {
    for (int box = 0; box < count; ++box) {
        const std::string& text = TextOf(screen, box);
        const std::optional<std::uint8_t> byte = ParseCellByte(text);
        if (!byte) {
            // The window's error box appends a full stop to a message that
            // ends after "." in character order.
            outcome.Problem = InvalidIntegerMessage(text) + ".";
            outcome.ProblemBox = box;
            return false;
        }
        *BoxByte(into, box) = *byte;
    }
    return true;
}

std::optional<BenchState> PageBench::ReadScreen(const Screen& screen, Outcome& outcome) const {
    BenchState loaded = session_.Current();
    if (!ReadBoxes(screen, kBoxCount, loaded, outcome)) return std::nullopt;
    return loaded;
}

Outcome PageBench::Loaded(const Screen& screen) {
    Outcome outcome;
    if (const std::optional<BenchState> loaded = ReadScreen(screen, outcome)) {
        session_.Load(*loaded);
        session_.SetCommandsLoaded(true);
        listingShown_ = true;
    }
    return outcome;
}

Outcome PageBench::LoadCommands(const Screen& screen) {
    Outcome outcome = Loaded(screen);
    if (outcome.Problem.empty()) ProgramLoaded(document_);
    return outcome;
}

Outcome PageBench::LoadUnlessLoaded(const Screen& screen) {
    if (session_.CommandsLoaded()) return {};
    return Loaded(screen);
}

Outcome PageBench::ExecuteCommand(const Screen& screen) {
    Outcome outcome = LoadUnlessLoaded(screen);
    if (!outcome.Problem.empty()) return outcome;
    session_.Step();
    return Moved();
}

// The program stays; the stack is shown cleared too, so that the next load
// cannot bring old entries back.
Outcome PageBench::ResetRegisters() {
    BenchState cleared = session_.Current();
    ClearRegisters(cleared);
    session_.Restart(cleared);
    Outcome outcome;
    outcome.ShowFrom = kShowRegisters;
    return outcome;
}

Outcome PageBench::Moved(std::string note) const {
    Outcome outcome;
    outcome.ShowFrom = kShowAll;
    outcome.Note = std::move(note);
    return outcome;
}

Outcome PageBench::StepBack() {
    if (!session_.StepBack()) return Noted(AtFirstCycle(language_));
    return Moved();
}

Outcome PageBench::StartRun(const Screen& screen, RunKind kind, std::uint64_t argument) {
    if (session_.LongRunActive()) return {};
    Outcome outcome = LoadUnlessLoaded(screen);
    if (!outcome.Problem.empty()) return outcome;
    switch (kind) {
        case RunKind::Steps: session_.StartLongRun(session_.StepsRule(argument)); break;
        case RunKind::ToRow: session_.StartLongRun(session_.ToRowRule(static_cast<int>(argument & 15))); break;
        case RunKind::UntilStop: session_.StartLongRun(session_.UntilStopRule()); break;
    }
    return ContinueRun(1 << 16);
}

Outcome PageBench::ContinueRun(std::uint64_t cycles) {
    if (!session_.LongRunActive()) return {};
    if (const std::optional<StopResult> result = session_.AdvanceLongRun(cycles)) return Finished(*result);
    return Noted(LongRunGoesOn(language_));
}

Outcome PageBench::StopRun() {
    if (!session_.LongRunActive()) return {};
    return Finished(session_.StopLongRun());
}

Outcome PageBench::Finished(const StopResult& result) {
    return Moved(DescribeOutcome(result, session_.Current(), RunSession::kRunLimit, language_));
}

Outcome PageBench::ToStart() {
    session_.GoTo(0);
    return Moved();
}

Outcome PageBench::GoToCycle(std::uint64_t cycle) {
    session_.GoTo(std::min(cycle, session_.Run().Furthest()));
    return Moved();
}

View PageBench::Show() const {
    const BenchState& state = session_.Current();
    View view;
    for (int box = 0; box < kBoxCount; ++box) view.Values.push_back(Number(BoxValue(state, box)));
    const bool ran = session_.Run().LastCycle().has_value();
    const RowMarkers markers = ran ? session_.Markers() : RowMarkers{};
    for (int row = 0; row < kProgramRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (listingShown_) {
            view.Listing[r] = InLettersOf(language_, DecodeMicroWord(state.Program, static_cast<std::uint8_t>(row)));
        }
        view.Markers[r] = static_cast<int>(markers[r]);
        view.Breakpoints[r] = session_.IsBreakpoint(row);
    }
    constexpr std::array<int, 6> kBitOfBox{3, 2, 1, 0, 4, 5};
    for (std::size_t i = 0; i < kBitOfBox.size(); ++i) view.FlagBits[i] = (state.Flags >> kBitOfBox[i]) & 1;
    for (std::size_t i = 0; i < view.StRegBits.size(); ++i) view.StRegBits[i] = (state.StReg >> kBitOfBox[i]) & 1;
    view.Cycle = session_.Run().Cycle();
    view.Furthest = session_.Run().Furthest();
    view.CycleCaption = CycleCaption(session_.Run(), language_);
    view.Explanation = Explanation(session_.Run(), language_);
    view.Caption = DocumentCaption(document_, language_);
    return view;
}

std::vector<int> PageBench::Marks(const Screen& screen) const {
    const BenchState& held = session_.Current();
    std::vector<int> marks(kBoxCount, 0);
    for (int box = 0; box < kBoxCount; ++box) {
        const std::optional<std::uint8_t> value = ParseCellByte(TextOf(screen, box));
        if (!value) {
            marks[static_cast<std::size_t>(box)] = box_mark::NotANumber | box_mark::Typed;
            continue;
        }
        int mark = *value != BoxValue(held, box) ? box_mark::Typed : 0;
        bool beyond = false;
        if (box < kProgramBytes) {
            const int row = box / kFieldsPerRow;
            const std::uint8_t destM1 = ParseCellByte(TextOf(screen, row * kFieldsPerRow + field::DestM1)).value_or(0);
            beyond = ProgramBoxBeyond(box % kFieldsPerRow, TextOf(screen, box), destM1);
        } else {
            beyond = RegisterBoxBeyond(RegisterBoxOf(box), TextOf(screen, box));
        }
        if (beyond) mark |= box_mark::BeyondField;
        marks[static_cast<std::size_t>(box)] = mark;
    }
    return marks;
}

std::string PageBench::BeyondNote(int box, const std::string& text) const {
    if (box < kStackBox || box >= kBoxCount) return {};
    return BeyondRegisterNote(RegisterBoxOf(box), text, language_);
}

std::vector<std::vector<std::string>> PageBench::HistoryTable(std::uint64_t rows) const {
    const auto headings = HistoryHeadings(language_);
    std::vector<std::vector<std::string>> table{{headings.begin(), headings.end()}};
    const HistoryWindow window = HistoryWindowAround(session_.Run(), rows);
    if (window.Count == 0) return table;
    const std::vector<CycleRecord> records = session_.Run().Records(window.First, window.Count);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const HistoryRow row = HistoryRowOf(session_.Current().Program, window.First + i, records[i], language_);
        table.emplace_back(row.begin(), row.end());
    }
    return table;
}

std::string PageBench::HistorySpanText(std::uint64_t rows) const {
    return HistorySpan(session_.Run(), HistoryWindowAround(session_.Run(), rows), language_);
}

std::string PageBench::HistoryCsv() const { return FormatHistoryCsv(session_.Run()); }

std::optional<ProgramMemory> PageBench::ScreenProgram(const Screen& screen, Outcome& outcome) const {
    const std::optional<BenchState> state = ReadScreen(screen, outcome);
    if (!state) return std::nullopt;
    return state->Program;
}

Outcome PageBench::Check(const Screen& screen, const std::string& testName, const std::string& testText) {
    Outcome outcome;
    const std::optional<ProgramMemory> program = ScreenProgram(screen, outcome);
    if (!program) return outcome;
    try {
        check_ = RunChecks(testName, ParseTestFile(testText, testName), *program);
    } catch (const std::exception& bad) {
        outcome.Problem = DescribeError(bad, language_);
    }
    return outcome;
}

Outcome PageBench::CheckAssignment(const Screen& screen, const std::string& name, const std::string& testText) {
    Outcome outcome = Check(screen, AssignmentFileName(name, kPublicTestsFileName), testText);
    if (outcome.Problem.empty()) assignmentCheck_ = check_;
    return outcome;
}

void PageBench::NewProgram(const ProgramMemory& program, const std::string& name, DocumentState state) {
    BenchState start;
    ResetBench(start);
    start.Program = program;
    session_.Restart(start);
    session_.ClearBreakpoints();
    check_.reset();
    listingShown_ = true;
    Opened(document_, name, state);
}

Outcome PageBench::OpenProgram(const std::string& name, std::span<const std::uint8_t> bytes) {
    const OpenedProgram opened = ReadOpenedProgram(name, bytes, language_);
    Outcome outcome = opened.Program ? Moved() : Refused(opened);
    if (IsProgramTextName(name) && (opened.Program || opened.Line > 0)) {
        outcome.Text = std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    if (opened.Program) NewProgram(*opened.Program, name, DocumentState::TiedToFile);
    return outcome;
}

Outcome PageBench::UseProgramText(const std::string& text) {
    const OpenedProgram opened = ReadProgramText(text, language_);
    if (!opened.Program) return Refused(opened);
    const Document kept = document_;
    NewProgram(*opened.Program, document_.FileName, DocumentState::Loaded);
    document_ = kept;
    ProgramLoaded(document_);
    return Moved();
}

void PageBench::MadeNewDocument() {
    BenchState start;
    ResetBench(start);
    NewProgram(start.Program, {}, DocumentState::New);
    MadeNew(document_);
}

std::string PageBench::LabReportPage(const StudentDetails& student, const std::string& date) const {
    const CheckRun* check = check_ && !check_->Results.empty() ? &*check_ : nullptr;
    const ReportFacts facts{student, date, document_.FileName, document_.NameChosen, check};
    return LabReportHtml(BuildLabReport(facts, session_.Run()), {});
}

}  // namespace zelmar::page
