// The page's one way into the bench. embind hands strings across as UTF-8
// and builds the page's objects directly, so neither side writes a format
// of its own or handles the WebAssembly memory by hand.
#include <emscripten/bind.h>
#include <algorithm>
#include <emscripten/val.h>

#include "core/program_text.h"
#include "files/program_file.h"
#include "files/recovery_file.h"
#include "session/bench/shown_layout.h"
#include "session/bench/control_names.h"
#include "session/bench/field_help.h"
#include "session/help/help_page.h"
#include "session/help/reference_tables.h"
#include "session/bench/typed_row.h"
#include "session/coverage/coverage_report.h"
#include "session/waveform/run_vcd.h"
#include "session/link/embed_snippet.h"
#include "session/link/link_words.h"
#include "session/words/words.h"
#include "web/api/page_bench.h"
#include "web/api/page_course.h"
#include "web/api/page_history.h"
#include "web/api/page_layout.h"
#include "web/api/page_picture.h"
#include "web/api/page_timing.h"
#include "session/timing/timing_signals.h"
#include "web/api/page_views.h"

namespace zelmar::page {
namespace {

using emscripten::val;

val OutcomeObject(const Outcome& outcome) {
    val object = val::object();
    object.set("problem", ShownProblem(outcome));
    object.set("problemBox", outcome.ProblemBox);
    object.set("showFrom", outcome.ShowFrom);
    object.set("note", outcome.Note);
    object.set("line", outcome.Line);
    object.set("column", outcome.Column);
    return object;
}

Language LanguageOf(const std::string& code) { return code == "en" ? Language::English : Language::Russian; }

// The bench behind the page, with its arguments and results in the
// page's terms.
class Bench {
public:
    void setLanguage(const std::string& code) { screen().SetLanguage(LanguageOf(code)); }

    // A command of the table that needs the boxes and its number alone;
    // null for one the page carries out itself.
    val give(const std::string& id, const val& boxes, double argument) {
        // The largest double below 2^64: a number typed beyond it asks for the most there is.
        constexpr double kLargest = 18446744073709549568.0;
        const std::optional<Outcome> outcome =
            screen().Give(id, ScreenOf(boxes), static_cast<std::uint64_t>(std::clamp(argument, 0.0, kLargest)));
        return outcome ? OutcomeObject(*outcome) : val::null();
    }
    // What the number a command asks for is called and the range it takes;
    // null for a command that asks for none.
    val numberQuestion(const std::string& id) const {
        const std::optional<ScreenBench::NumberQuestion> question = screen().QuestionFor(id);
        if (!question) return val::null();
        val object = val::object();
        object.set("prompt", question->Prompt);
        object.set("minimum", static_cast<double>(question->Minimum));
        object.set("maximum", static_cast<double>(question->Maximum));
        return object;
    }
    bool running() const { return screen().Running(); }
    val continueRun(double cycles) { return OutcomeObject(screen().ContinueRun(static_cast<std::uint64_t>(cycles))); }
    double runProgress() const { return screen().RunProgress(); }
    void toggleBreakpoint(int row) { screen().ToggleBreakpoint(row); }

    val view() const {
        const BenchView view = screen().Show();
        const BenchState& state = screen().Current();
        val object = val::object();
        object.set("values", TextsOf(view.Values));
        object.set("listing", ArrayOf(view.Listing));
        val markers = val::array();
        for (const RowMarker marker : view.Markers) markers.call<void>("push", static_cast<int>(marker));
        object.set("markers", markers);
        object.set("breakpoints", ArrayOf(view.Breakpoints));
        object.set("flagBits", ShownFlagBits(state.Flags, kShownFlags.size()));
        object.set("stRegBits", ShownFlagBits(state.StReg, kLatchedFlagsShown));
        object.set("cycle", static_cast<double>(view.Cycle));
        object.set("furthest", static_cast<double>(view.Furthest));
        object.set("cycleCaption", view.CycleCaption);
        object.set("explanation", view.Explanation);
        object.set("caption", view.Caption);
        return object;
    }

    // A box's mark as a number of a typed array, which crosses in one piece.
    val marks(const val& boxes) const {
        const std::vector<int> marks = screen().Marks(ScreenOf(boxes));
        return val(emscripten::typed_memory_view(marks.size(), marks.data())).call<val>("slice");
    }
    std::string beyondNote(int box, const std::string& text) const { return BeyondNote(box, text, bench_.Words()); }

    // The headings, and each row as one line of its cells between tabs: the
    // lines that come before and after those the page drew last and keeps,
    // and the current cycle's line. `rowsShown` is what the page's table
    // holds.
    val historyChange(double rows, double rowsShown) {
        const HistoryChange change = history_.Follow(screen(), static_cast<std::uint64_t>(rows),
                                                     static_cast<std::size_t>(std::max(rowsShown, 0.0)));
        val object = val::object();
        object.set("headings", ArrayOf(change.Headings));
        object.set("front", ArrayOf(change.Lines.Front));
        object.set("dropFront", static_cast<double>(change.Lines.DropFront));
        object.set("kept", static_cast<double>(change.Lines.Kept));
        object.set("back", ArrayOf(change.Lines.Back));
        object.set("current", change.Current);
        object.set("span", change.Span);
        return object;
    }
    std::string historyCsv() const { return HistoryCsv(screen()); }
    // "Сохранить диаграмму (VCD)…": the run's history for waveform viewers.
    std::string vcd() const { return RunVcd(screen().Run(), FileNamePart(screen().Doc().FileName)); }
    // "Вид → Покрытие": a count and a mark for each row of the listing.
    val coverage() {
        val rows = val::array();
        for (const CoverageMark& mark :
             CoverageMarks(coverage_.Follow(screen().Run()), screen().Run().Start().Program, screen().Words())) {
            val row = val::object();
            row.set("count", mark.Count);
            row.set("symbol", mark.Symbol);
            row.set("kind", mark.Class);
            row.set("hint", mark.Hint);
            rows.call<void>("push", row);
        }
        return rows;
    }

    val check(const val& boxes, const std::string& testName, const std::string& testText) {
        val object = OutcomeObject(bench_.Check(ScreenOf(boxes), testName, testText));
        if (!object["problem"].as<std::string>().empty()) return object;
        return WithCheckResults(object);
    }
    val openFailedCase(int index) {
        return OutcomeObject(bench_.OpenFailedCase(static_cast<std::size_t>(std::max(index, 0))));
    }
    // The results of the last check again, in the language now chosen.
    val shownCheck() const { return WithCheckResults(OutcomeObject({})); }

    // An assignment of the course, from its folder's name, its place and
    // its assignment.toml, in the language.
    val assignment(const std::string& name, int number, const std::string& text) const {
        const PageAssignment shown = DescribeAssignment(name, number, text, bench_.Words());
        val object = val::object();
        object.set("title", shown.ListTitle);
        object.set("problem", shown.Problem);
        val sections = val::array();
        for (const AssignmentSection& section : shown.Sections) {
            val part = val::object();
            part.set("heading", section.Heading);
            part.set("text", section.Text);
            sections.call<void>("push", part);
        }
        object.set("sections", sections);
        return object;
    }

    // "Проверить" in the assignment's panel: "Проверка" with the public
    // tests of the assignment `name`, and the panel's verdict.
    val checkAssignment(const val& boxes, const std::string& name, const std::string& testText) {
        val object = OutcomeObject(bench_.CheckAssignment(ScreenOf(boxes), name, testText));
        if (!object["problem"].as<std::string>().empty()) return object;
        WithCheckResults(object);
        object.set("verdict", assignmentVerdict());
        object.set("passed", PassedEveryCase(*bench_.LastCheck()));
        return object;
    }
    // The assignment whose work is on screen, by its folder's name, kept in
    // the recovery copy; empty for none.
    void setAssignment(const std::string& name) { screen().SetAssignment(name); }
    std::string chosenAssignment() const { return screen().Assignment(); }
    // The verdict of the last "Проверить", in the language now chosen.
    std::string assignmentVerdict() const {
        const auto& check = bench_.LastAssignmentCheck();
        return check ? AssignmentVerdict(*check, bench_.Words()) : std::string();
    }

    val openProgram(const std::string& name, const val& bytes) {
        const std::vector<std::uint8_t> data = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
        const OpenedFile opened = bench_.OpenProgram(name, data);
        val object = OutcomeObject(opened.Done);
        if (opened.Text) object.set("text", *opened.Text);
        return object;
    }
    val useProgramText(const std::string& text) { return OutcomeObject(bench_.UseProgramText(text)); }

    // The program of the boxes as a file of `kind` ("rom" or "zmt"): its
    // bytes, or the problem of a box that holds no number.
    val programFile(const val& boxes, const std::string& kind) const {
        Outcome outcome;
        const std::optional<ProgramMemory> program = screen().ScreenProgram(ScreenOf(boxes), outcome);
        val object = OutcomeObject(outcome);
        if (!program) return object;
        if (kind == "zmt") {
            object.set("text", WriteProgramText(*program));
        } else {
            const ProgramRecord record = ToRecord(*program);
            object.set("bytes", val(emscripten::typed_memory_view(record.size(), record.data())).call<val>("slice"));
        }
        return object;
    }
    // The file Save writes without asking, its name alone; empty when Save
    // asks for one.
    std::string saveTarget() const {
        const std::optional<std::string> target = SaveTarget(screen().Doc());
        return target ? FileNamePart(*target) : std::string();
    }
    std::string downloadBase() const { return DownloadBaseName(screen().Doc()); }
    void savedAs(const val& boxes, const std::string& name) { screen().SavedAs(ScreenOf(boxes), name); }
    void savedToDocument(const val& boxes) { screen().SavedToDocument(ScreenOf(boxes)); }
    // The question before the program on screen is left for another
    // ("open", "new"): its text, empty for none, and whether Yes saves to
    // the document's own file rather than asking for a name.
    val question(const std::string& command) const {
        const Leaving leaving = command == "new" ? Leaving::New : Leaving::Open;
        const std::optional<LeaveQuestion> question = screen().QuestionBeforeLeaving(leaving);
        val object = val::object();
        object.set("text", question ? question->Question : std::string());
        object.set("toDocumentFile", question && question->OnYes == SaveFirst::ToDocumentFile);
        return object;
    }
    void newDocument() { bench_.MakeNew(); }

    // The recovery copy of the boxes as text, and whether it is due: the
    // boxes hold work that is nowhere else.
    bool recoveryDue(const val& boxes) const { return screen().RecoveryDue(ScreenOf(boxes)); }
    std::string recoveryCopy(const val& boxes) const {
        return FormatRecovery(screen().RecoveryCopyOf(ScreenOf(boxes)));
    }
    // The boxes of a kept copy, put back with its document; null for a copy
    // that is damaged or of another version.
    val restore(const std::string& text) {
        RecoveryCopy copy;
        try {
            copy = ParseRecovery(text);
        } catch (const RecoveryError&) {
            return val::null();
        }
        return ArrayOf(screen().Restore(copy));
    }

    // The HTML that frames the bench of a link on a course page, with the
    // lecture page beside `page`.
    std::string embedSnippet(const std::string& page, const std::string& link, const std::string& title) const {
        return EmbedSnippet(page, link, title);
    }
    // "Поделиться ссылкой": the link of the boxes as chosen, the text after
    // the "#", or the problem of a box that holds no number.
    val shareLink(const val& boxes, bool cycle, bool breakpoints, int panels, bool editable) const {
        Outcome outcome;
        const LinkChoice choice{cycle, breakpoints, static_cast<std::uint8_t>(panels & link_panel::All), editable};
        const std::optional<BenchLink> link = screen().LinkOf(ScreenOf(boxes), choice, outcome);
        val object = OutcomeObject(outcome);
        if (link) object.set("link", WriteLinkText(*link));
        return object;
    }
    // Why a link cannot be opened, empty when it can: asked before the
    // question about the program on screen.
    std::string linkProblem(const std::string& text) const {
        const LinkReading read = ReadLinkText(text);
        return read.Link ? std::string() : LinkRefused(read.Problem, bench_.Words());
    }
    val openLink(const std::string& text) {
        const OpenedLink opened = bench_.OpenLink(text);
        val object = OutcomeObject(opened.Done);
        object.set("panels", opened.Panels);
        object.set("editable", opened.Editable);
        return object;
    }
    // The panels a link may open, as its bits.
    val linkPanels() const {
        val object = val::object();
        object.set("datapath", link_panel::Datapath);
        object.set("history", link_panel::History);
        object.set("timing", link_panel::Timing);
        return object;
    }

    // With the timing diagram the student chose (a request as timing()
    // takes it), or null for none.
    std::string labReport(const val& boxes, const std::string& name, const std::string& group, const std::string& lab,
                          const std::string& date, const val& timing) const {
        std::optional<ReportTiming> diagram;
        if (!timing.isNull() && !timing.isUndefined()) {
            const TimingOptions options = TimingOptionsOf(screen(), TimingRequestOf(timing));
            diagram = ReportTiming{options, TimingMarksOf(screen().Session())};
        }
        return bench_.LabReportPage(ScreenOf(boxes), {name, group, lab}, date, diagram);
    }

    // The timing diagram for a request {signals, first, width, cellWidth,
    // hexadecimal, dark, follow}: its drawing operations as numbers, its
    // texts and colours each a line, the fonts, its size and the span drawn.
    // What is drawn is kept for the hovers and clicks after it.
    val timingDrawing(const val& request) {
        timing_.Draw(screen(), TimingRequestOf(request));
        const TimingDrawing& drawing = timing_.Drawing();
        const TimingLayout& layout = timing_.Layout();
        std::string colours;
        for (const std::string_view colour : drawing.Colours) colours.append(colour).append("\n");
        val object = val::object();
        // A copy: a view of the module's memory is gone when the memory grows.
        object.set(
            "numbers",
            val(emscripten::typed_memory_view(drawing.Numbers.size(), drawing.Numbers.data())).call<val>("slice"));
        object.set("texts", drawing.Texts);
        object.set("colours", colours);
        object.set("font", TimingFontCss(false));
        object.set("boldFont", TimingFontCss(true));
        object.set("width", layout.Width);
        object.set("height", layout.Height);
        object.set("first", static_cast<double>(layout.First));
        object.set("count", static_cast<double>(layout.Count));
        object.set("current", timing_.Current() ? static_cast<double>(*timing_.Current()) : -1.0);
        object.set("furthest", static_cast<double>(screen().Run().Furthest()));
        object.set("cellWidth", layout.CellWidth);
        return object;
    }
    // The cycle of the column drawn at x, or -1; what the cell at (x, y)
    // says, or ""; the middle of signal `id`'s cell at `cycle` as drawn, or
    // null: all in the drawing's pixels.
    double timingCycleAt(double x) const {
        const std::optional<std::uint64_t> cycle = timing_.CycleAt(x);
        return cycle ? static_cast<double>(*cycle) : -1.0;
    }
    std::string timingTextAt(double x, double y) const { return timing_.TextAt(screen(), x, y); }
    val timingCellMiddle(const std::string& id, double cycle) const {
        const std::optional<TimingPoint> middle =
            timing_.CellMiddle(id, static_cast<std::uint64_t>(std::max(cycle, 0.0)));
        if (!middle) return val::null();
        val object = val::object();
        object.set("x", middle->X);
        object.set("y", middle->Y);
        return object;
    }
    // Every signal the diagram can draw, {id, name, chosen} in the language,
    // with those of `chosen` (the page's kept text) ticked.
    val timingSignals(const std::string& chosen) const {
        const std::vector<int> picked = ParseTimingSignals(chosen);
        val list = val::array();
        for (std::size_t i = 0; i < TimingSignals().size(); ++i) {
            val signal = val::object();
            signal.set("id", std::string(TimingSignals()[i].Id));
            signal.set("name", TimingSignalName(static_cast<int>(i), bench_.Words()));
            signal.set("chosen", std::find(picked.begin(), picked.end(), static_cast<int>(i)) != picked.end());
            list.call<void>("push", signal);
        }
        return list;
    }
    int widerCells(int width) const { return WiderCells(width); }
    int narrowerCells(int width) const { return NarrowerCells(width); }

    val layout() const { return LayoutObject(); }
    val commands() const { return CommandTableObject(bench_.Words()); }

    std::string typedRow(int row, const val& fields) const {
        const std::vector<std::string> texts = emscripten::vecFromJSArray<std::string>(fields);
        std::array<std::string_view, kFieldsPerRow> views{};
        for (std::size_t i = 0; i < views.size() && i < texts.size(); ++i) views[i] = texts[i];
        return TypedRowText(row, views, bench_.Words());
    }
    std::string fieldHelp(int field, const val& rowTexts) const {
        const std::vector<std::string> texts = emscripten::vecFromJSArray<std::string>(rowTexts);
        const auto text = [&](int at) {
            return at < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(at)] : std::string();
        };
        return FieldHelp(field, text(field), text(field::SrcM0), bench_.Words());
    }

    // The accessible names of the boxes, in box order.
    val boxNames() const {
        const Language language = bench_.Words();
        std::vector<std::string> names;
        for (int k = 0; k < kProgramBytes; ++k)
            names.push_back(ProgramBoxName(k / kFieldsPerRow, k % kFieldsPerRow, language));
        for (int i = 0; i < kStackEntries; ++i) names.push_back(StackBoxName(i, language));
        for (int i = 0; i < kRegisters; ++i) names.push_back(RegisterBoxName(i, language));
        names.insert(names.end(), {StackPointerBoxName(language), NextRowBoxName(language), std::string(kPQBoxName),
                                   "Flags", "VS1Out", "VU1Out", "StReg"});
        return ArrayOf(names);
    }
    val listingNames() const {
        std::vector<std::string> names;
        for (int row = 0; row < kProgramRows; ++row) names.push_back(ListingBoxName(row, bench_.Words()));
        return ArrayOf(names);
    }
    val rowNumberNames() const {
        std::vector<std::string> names;
        for (int row = 0; row < kProgramRows; ++row) names.push_back(RowNumberName(row, bench_.Words()));
        return ArrayOf(names);
    }

    // The four code tables, heading row first, in the language.
    val referenceTables() const {
        val tables = val::array();
        for (const ReferenceTable& table : kReferenceTables) {
            val rows = val::array();
            for (int row = 0; row < table.Rows; ++row) {
                val cells = val::array();
                for (int column = 0; column < table.Columns; ++column) {
                    const std::string_view cell = table.Cell(row, column);
                    cells.call<void>("push", val(std::string(say("ReferenceTables", std::string(cell)))));
                }
                rows.call<void>("push", cells);
            }
            tables.call<void>("push", rows);
        }
        return tables;
    }

    // Any text of the translation file in the language.
    std::string say(const std::string& context, const std::string& russian) const {
        return std::string(Say(bench_.Words(), Text{context, russian}));
    }

    // The picture and the help.
    std::string datapathSvg(bool detailed, bool dark) const { return DatapathPicture(screen(), detailed, dark); }
    // The picture whole, when `afresh` or when its root changed; otherwise
    // the edits that make the one handed over last this one.
    val datapathChange(bool detailed, bool dark, bool afresh) {
        const PictureChange change = picture_.Follow(DatapathPicture(screen(), detailed, dark), afresh);
        val object = val::object();
        object.set("whole", change.Whole);
        object.set("picture", change.Picture);
        object.set("edits", EncodedEdits(change.Edits));
        return object;
    }
    int boxOfBlock(const std::string& id) const { return BoxOfPictureBlock(screen(), id); }
    std::string helpPage() const { return HelpPage(bench_.Words()); }
    std::string helpAnchor(int box) const { return HelpAnchorOfBox(box); }

private:
    static TimingRequest TimingRequestOf(const val& request) {
        TimingRequest read;
        read.Signals = request["signals"].as<std::string>();
        read.First = static_cast<std::uint64_t>(std::max(request["first"].as<double>(), 0.0));
        read.Width = request["width"].as<int>();
        // None asked: the diagram's own.
        if (const int cellWidth = request["cellWidth"].as<int>(); cellWidth > 0) read.CellWidth = cellWidth;
        read.Hexadecimal = request["hexadecimal"].as<bool>();
        read.Dark = request["dark"].as<bool>();
        read.Follow = request["follow"].as<bool>();
        return read;
    }

    // The summary, headings and rows of the last check, set on `object`.
    val WithCheckResults(val object) const {
        const auto& check = bench_.LastCheck();
        if (!check) return object;
        const Language language = bench_.Words();
        object.set("summary", CheckSummary(*check, language));
        object.set("coverage",
                   CasesCoverageLine(CoverageOfCases(check->Program, check->Suite), check->Program, language));
        object.set("headings", ArrayOf(std::array{CheckHeading(0, language), CheckHeading(1, language),
                                                  CheckHeading(2, language)}));
        val rows = val::array();
        for (const CheckRow& row : CheckRows(*check, language)) {
            val line = val::object();
            line.set("case", row.Case);
            line.set("passed", row.Passed);
            line.set("verdict", row.Verdict);
            line.set("detail", row.Detail);
            rows.call<void>("push", line);
        }
        object.set("rows", rows);
        return object;
    }

    ScreenBench& screen() { return bench_.Bench(); }
    const ScreenBench& screen() const { return bench_.Bench(); }

    PageBench bench_;
    TimingPanel timing_;
    CoverageTracker coverage_;
    PictureFollower picture_;
    HistoryFollower history_;
};

}  // namespace
}  // namespace zelmar::page

EMSCRIPTEN_BINDINGS(zelmar_page) {
    using zelmar::page::Bench;
    emscripten::class_<Bench>("Bench")
        .constructor<>()
        .function("setLanguage", &Bench::setLanguage)
        .function("give", &Bench::give)
        .function("numberQuestion", &Bench::numberQuestion)
        .function("running", &Bench::running)
        .function("continueRun", &Bench::continueRun)
        .function("runProgress", &Bench::runProgress)
        .function("toggleBreakpoint", &Bench::toggleBreakpoint)
        .function("view", &Bench::view)
        .function("marks", &Bench::marks)
        .function("beyondNote", &Bench::beyondNote)
        .function("historyChange", &Bench::historyChange)
        .function("historyCsv", &Bench::historyCsv)
        .function("vcd", &Bench::vcd)
        .function("coverage", &Bench::coverage)
        .function("check", &Bench::check)
        .function("assignment", &Bench::assignment)
        .function("checkAssignment", &Bench::checkAssignment)
        .function("shownCheck", &Bench::shownCheck)
        .function("openFailedCase", &Bench::openFailedCase)
        .function("assignmentVerdict", &Bench::assignmentVerdict)
        .function("setAssignment", &Bench::setAssignment)
        .function("chosenAssignment", &Bench::chosenAssignment)
        .function("openProgram", &Bench::openProgram)
        .function("useProgramText", &Bench::useProgramText)
        .function("programFile", &Bench::programFile)
        .function("savedAs", &Bench::savedAs)
        .function("saveTarget", &Bench::saveTarget)
        .function("downloadBase", &Bench::downloadBase)
        .function("savedToDocument", &Bench::savedToDocument)
        .function("question", &Bench::question)
        .function("recoveryDue", &Bench::recoveryDue)
        .function("recoveryCopy", &Bench::recoveryCopy)
        .function("restore", &Bench::restore)
        .function("layout", &Bench::layout)
        .function("commands", &Bench::commands)
        .function("newDocument", &Bench::newDocument)
        .function("labReport", &Bench::labReport)
        .function("shareLink", &Bench::shareLink)
        .function("linkProblem", &Bench::linkProblem)
        .function("openLink", &Bench::openLink)
        .function("embedSnippet", &Bench::embedSnippet)
        .function("linkPanels", &Bench::linkPanels)
        .function("typedRow", &Bench::typedRow)
        .function("fieldHelp", &Bench::fieldHelp)
        .function("boxNames", &Bench::boxNames)
        .function("listingNames", &Bench::listingNames)
        .function("rowNumberNames", &Bench::rowNumberNames)
        .function("referenceTables", &Bench::referenceTables)
        .function("say", &Bench::say)
        .function("datapathSvg", &Bench::datapathSvg)
        .function("datapathChange", &Bench::datapathChange)
        .function("boxOfBlock", &Bench::boxOfBlock)
        .function("helpPage", &Bench::helpPage)
        .function("helpAnchor", &Bench::helpAnchor)
        .function("timingDrawing", &Bench::timingDrawing)
        .function("timingCycleAt", &Bench::timingCycleAt)
        .function("timingTextAt", &Bench::timingTextAt)
        .function("timingCellMiddle", &Bench::timingCellMiddle)
        .function("timingSignals", &Bench::timingSignals)
        .function("widerCells", &Bench::widerCells)
        .function("narrowerCells", &Bench::narrowerCells);
}
