/*
 * Draws runs as SVG text, parses it again and looks its elements up by id, where a cell's id is
 * its signal and cycle, as in ron1-3. The values found there are compared with a worked trace,
 * with the run's own history or with the marks of a session. A run has to be stepped as far as the
 * cycles a test wants to see, while going back leaves the later ones in place. Further tests call
 * the layout, the pointer lookups and the choice of signals directly, without drawing.
 */
#include "session/timing/timing_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "core/listing.h"
#include "core/registers.h"
#include "session/run/run_session.h"
#include "session/timing/timing_signals.h"
#include "tests/support/bench_programs.h"
#include "tests/support/svg_reader.h"

namespace zelmar {
namespace {

using Parsed = test::ParsedSvg;

// Diagrams that are looked into go through here, so broken markup or a repeated id fails in
// whichever test drew it. Ids have to be unique because the tests find elements by them.
Parsed Parse(const std::string& svg) {
    Parsed parsed = test::ParseSvg(svg);
    EXPECT_TRUE(parsed.WellFormed) << parsed.Error;
    // The message is put together only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(parsed.DuplicateIds.empty()) << "an id twice: " << parsed.DuplicateIds.front();
    return parsed;
}

// The order of the ids is kept and becomes the order of the rows.
std::vector<int> Signals(std::initializer_list<const char*> ids) {
    std::vector<int> signals;
    for (const char* id : ids) signals.push_back(TimingSignalIndex(id));
    return signals;
}

// Indexes in the list's own order, which is also the order ParseTimingSignals answers in.
std::vector<int> EverySignal() {
    std::vector<int> signals;
    for (std::size_t i = 0; i < TimingSignals().size(); ++i) signals.push_back(static_cast<int>(i));
    return signals;
}

std::string Cell(std::string_view signal, std::uint64_t cycle) {
    return std::string(signal) + "-" + std::to_string(cycle);
}

// The value a cell carries, or -1 for a cell without one, or -2 for no cell.
int ValueOf(const Parsed& diagram, const std::string& id) {
    const auto found = diagram.ById.find(id);
    if (found == diagram.ById.end()) return -2;
    const auto value = found->second.Attributes.find("data-value");
    // The attribute is decimal whatever base the labels are written in. The values expected in
    // these tests are zero or more, so -1 and -2 cannot be taken for one.
    return value == found->second.Attributes.end() ? -1 : std::stoi(value->second);
}

// Cycle 0 is the state before the first step, so after `cycles` steps the history holds cycles + 1
// states.
BenchRun CountAndCallRun(int cycles) {
    BenchRun run(test::CountAndCallBench());
    for (int k = 0; k < cycles; ++k) run.Step();
    return run;
}

// The count-and-call program's worked trace, cell by cell: each signal's
// value after each cycle as the table gives it, over spans that start at
// cycle 0, inside the run and at its end.
TEST(TimingSvg, CellsCarryTheWorkedTraceCycleByCycle) {
    const BenchRun run = CountAndCallRun(static_cast<int>(test::kCountAndCallTrace.size()));
    struct Span {
        std::uint64_t First, Count;
    };
    // The three spans draw cycles 0 to 8, 3 to 6, and 6 to 8; the last asks for 50 cycles and gets
    // what the run has.
    for (const Span span : {Span{0, 9}, Span{3, 4}, Span{6, 50}}) {
        SCOPED_TRACE("from " + std::to_string(span.First));
        TimingOptions options;
        options.Signals = Signals({"ron1", "flags", "streg", "vs1out", "sp", "stack0", "pc", "row", "flags-z",
                                   "flags-c4", "streg-z", "streg-c4", "flags-g", "field-ca", "field-ar"});
        options.First = span.First;
        options.Count = span.Count;
        const Parsed diagram = Parse(TimingSvg(run, {}, options));
        // The last cycle drawn, with 8 as the end of the run: 3 + 4 - 1 is 6, while 6 + 50 - 1 is
        // 55 and is cut to 8.
        const std::uint64_t last = std::min<std::uint64_t>(span.First + span.Count - 1, 8);
        for (std::uint64_t cycle = span.First; cycle <= last; ++cycle) {
            SCOPED_TRACE("cycle " + std::to_string(cycle));
            // The trace has no entry for the start. Registers, levels and pc already have values
            // there, while the row that ran and its fields have none.
            if (cycle == 0) {
                EXPECT_EQ(ValueOf(diagram, Cell("ron1", 0)), 0);
                EXPECT_EQ(ValueOf(diagram, Cell("pc", 0)), 0);
                EXPECT_EQ(ValueOf(diagram, Cell("row", 0)), -1) << "no row ran before cycle 1";
                EXPECT_EQ(ValueOf(diagram, Cell("field-ca", 0)), -1);
                EXPECT_EQ(ValueOf(diagram, Cell("flags-z", 0)), 0);
                continue;
            }
            // Entry 0 of the trace is the state after cycle 1, hence the step back by one.
            const test::CountAndCallStep& step = test::kCountAndCallTrace[cycle - 1];
            const test::ProgramRow* row = nullptr;
            // The listed rows are matched by their number and not by their place in the list.
            for (const test::ProgramRow& listed : test::kCountAndCallRows) {
                if (listed.Row == step.ExecutedRow) row = &listed;
            }
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(ValueOf(diagram, Cell("ron1", cycle)), step.RON1);
            EXPECT_EQ(ValueOf(diagram, Cell("flags", cycle)), step.Flags);
            EXPECT_EQ(ValueOf(diagram, Cell("streg", cycle)), step.StReg);
            EXPECT_EQ(ValueOf(diagram, Cell("vs1out", cycle)), step.VS1Out);
            EXPECT_EQ(ValueOf(diagram, Cell("sp", cycle)), step.SP);
            EXPECT_EQ(ValueOf(diagram, Cell("stack0", cycle)), step.Stack0);
            EXPECT_EQ(ValueOf(diagram, Cell("pc", cycle)), step.PC);
            EXPECT_EQ(ValueOf(diagram, Cell("row", cycle)), step.ExecutedRow);
            // The levels are single bits of the register: z is bit 0, c4 bit 3 and g bit 5. Flags
            // of 9 would give z 1, c4 1 and g 0.
            EXPECT_EQ(ValueOf(diagram, Cell("flags-z", cycle)), step.Flags & 1);
            EXPECT_EQ(ValueOf(diagram, Cell("flags-c4", cycle)), (step.Flags >> 3) & 1);
            EXPECT_EQ(ValueOf(diagram, Cell("flags-g", cycle)), (step.Flags >> 5) & 1);
            EXPECT_EQ(ValueOf(diagram, Cell("streg-z", cycle)), step.StReg & 1);
            EXPECT_EQ(ValueOf(diagram, Cell("streg-c4", cycle)), (step.StReg >> 3) & 1);
            // A field's cell shows the row that ran in this cycle, whereas pc shows the row that
            // comes next.
            EXPECT_EQ(ValueOf(diagram, Cell("field-ca", cycle)), row->Fields[field::CA]);
            EXPECT_EQ(ValueOf(diagram, Cell("field-ar", cycle)), row->Fields[field::AR]);
        }
        EXPECT_EQ(ValueOf(diagram, Cell("ron1", last + 1)), -2) << "nothing past the span";
        // A span from cycle 0 has nothing before it, and 0 - 1 would wrap round in an unsigned
        // number.
        if (span.First > 0) {
            EXPECT_EQ(ValueOf(diagram, Cell("ron1", span.First - 1)), -2);
        }
    }
}

// A long random run against the history itself: every signal, every
// cycle of spans that cross the history's checkpoints.
TEST(TimingSvg, EverySignalOfEveryCycleMatchesTheHistory) {
    BenchState start = test::CountAndCallBench();
    // Rows that shift, count and call, so that every register moves.
    start.Program[7] = {5, 3, 2, 0, 1, 7, 2, 0};
    start.Program[8] = {9, 5, 3, 2, 5, 12, 9, 0};
    start.Program[9] = {3, 4, 1, 6, 0, 4, 10, 0};
    start.Program[4] = {0, 0, 0, 4, 7, 1, 1, 7};  // on to 7 rather than round row 4
    start.Program[10] = {0, 0, 0, 4, 7, 1, 1, 0};
    start.RON = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
    BenchRun run(start, HistorySpacing{16, 8});
    for (int k = 0; k < 700; ++k) run.Step();
    // The current cycle is put in the middle of the history, so the spans lie before it, around it
    // and after it: 0 to 39, 231 to 290, and 660 to 700.
    run.GoTo(250);
    struct Span {
        std::uint64_t First, Count;
    };
    for (const Span span : {Span{0, 40}, Span{231, 60}, Span{660, 100}}) {
        SCOPED_TRACE("from " + std::to_string(span.First));
        TimingOptions options;
        options.Signals = EverySignal();
        options.First = span.First;
        options.Count = span.Count;
        // The narrowest width that NarrowerCells goes to; even there a cell has to be an element
        // of its own with its value.
        options.CellWidth = 4;
        const Parsed diagram = Parse(TimingSvg(run, {}, options));
        const std::uint64_t last = std::min<std::uint64_t>(span.First + span.Count - 1, run.Furthest());
        for (std::uint64_t cycle = span.First; cycle <= last; ++cycle) {
            // The expected values come from the run's state and records, worked out here apart
            // from the drawing.
            const BenchState after = run.StateAt(cycle);
            std::optional<CycleRecord> record;
            // Records begin with cycle 1, because no row has run at cycle 0.
            if (cycle > 0) record = run.Records(cycle, 1).front();
            for (const TimingSignal& signal : TimingSignals()) {
                const std::string id = Cell(signal.Id, cycle);
                // Stays -1 for the row that ran and for its fields at cycle 0, where there is no
                // record.
                int expected = -1;
                if (signal.Kind == TimingSignalKind::Level) {
                    // For a level, Source is the number of a bit, and InStReg picks the register
                    // it is taken from.
                    expected = ((signal.InStReg ? after.StReg : after.Flags) >> signal.Source) & 1;
                } else if (signal.Kind == TimingSignalKind::Register) {
                    expected = RegisterAt(after, signal.Source);
                } else if (signal.Source == kNextRow) {
                    // The next row comes from the state and not from a record, so it has a value
                    // at cycle 0 as well.
                    expected = after.PC;
                } else if (record) {
                    // The fields are looked up in the starting program, which holds for the whole
                    // run; the mask keeps the row between 0 and 15.
                    expected = signal.Source == kRowRun ? record->Row
                                                        : FieldAt(start.Program[record->Row & 15], signal.Source);
                }
                // Fatal, since a missing cell, read as -2, would make the lookup by id below
                // throw. No expected value is -2, so equality also shows that the cell exists.
                ASSERT_EQ(ValueOf(diagram, id), expected) << id;
                EXPECT_EQ(diagram.ById.at(id).Attributes.at("data-cycle"), std::to_string(cycle)) << id;
            }
        }
        EXPECT_EQ(run.Cycle(), 250u) << "drawing does not move the run";
    }
}

TEST(TimingSvg, EverySignalHasItsGroupAndNameInEitherLookAndLanguage) {
    const BenchRun run = CountAndCallRun(8);
    for (const DatapathPalette palette : {DatapathPalette::Light, DatapathPalette::Dark}) {
        for (const Language language : {Language::Russian, Language::English}) {
            TimingOptions options;
            options.Signals = EverySignal();
            options.Palette = palette;
            options.Words = language;
            const std::string svg = TimingSvg(run, {}, options);
            const Parsed diagram = Parse(svg);
            EXPECT_EQ(diagram.Root, "svg");
            for (std::size_t i = 0; i < TimingSignals().size(); ++i) {
                const TimingSignal& signal = TimingSignals()[i];
                const std::string group = "signal-" + std::string(signal.Id);
                // Asserted before at() is used on the same id, which would throw if the group were
                // missing.
                ASSERT_EQ(diagram.ById.count(group), 1u) << group;
                EXPECT_EQ(diagram.ById.at(group).Attributes.at("data-signal"), signal.Id);
                EXPECT_NE(diagram.Text.find(TimingSignalName(static_cast<int>(i), language)), std::string::npos)
                    << signal.Id;
            }
            // Eight steps give nine columns, cycle 0 among them, and each has an element even
            // where it shows no number.
            for (std::uint64_t cycle = 0; cycle <= 8; ++cycle) {
                EXPECT_EQ(diagram.ById.count("cycle-" + std::to_string(cycle)), 1u) << cycle;
            }
            // The same run and options have to give the same text, character for character.
            EXPECT_EQ(svg, TimingSvg(run, {}, options)) << "not deterministic";
            // The two palettes are told apart by a colour that has to appear in the drawing.
            EXPECT_NE(svg.find(palette == DatapathPalette::Dark ? "#1e1f22" : "#ffffff"), std::string::npos);
            const bool english = language == Language::English;
            EXPECT_EQ(diagram.Text.find("\u0420\u041E\u041D3") != std::string::npos, !english) << "РОН3";
            EXPECT_EQ(diagram.Text.find("RON3") != std::string::npos, english);
            EXPECT_NE(diagram.Text.find(english ? "Stack2" : "Стек2"), std::string::npos);
        }
    }
}

TEST(TimingSvg, RowSignalsHoldTheRowsTextOnHover) {
    const BenchRun run = CountAndCallRun(8);
    TimingOptions options;
    // Two signals about the row that ran, one about the row to come and a register, to set the
    // three kinds of title side by side. The language is left at its default, which the expected
    // titles show to be Russian.
    options.Signals = Signals({"pc", "row", "field-ca", "ron1"});
    const Parsed diagram = Parse(TimingSvg(run, {}, options));
    const ProgramMemory program = test::CountAndCallProgram();
    for (std::uint64_t cycle = 1; cycle <= 8; ++cycle) {
        const test::CountAndCallStep& step = test::kCountAndCallTrace[cycle - 1];
        // The text of the row that ran in this cycle; the cell of a field shows it for the whole
        // row and not for its field alone.
        const std::string ran =
            "Строка " + std::to_string(step.ExecutedRow) + ": " +
            InLettersOf(Language::Russian, DecodeMicroWord(program, static_cast<std::uint8_t>(step.ExecutedRow)));
        const std::string next =
            "Строка " + std::to_string(step.PC) + ": " +
            InLettersOf(Language::Russian, DecodeMicroWord(program, static_cast<std::uint8_t>(step.PC)));
        EXPECT_EQ(diagram.ById.at(Cell("row", cycle)).Title, ran) << cycle;
        EXPECT_EQ(diagram.ById.at(Cell("field-ca", cycle)).Title, ran) << cycle;
        EXPECT_EQ(diagram.ById.at(Cell("pc", cycle)).Title, next) << cycle;
        EXPECT_EQ(diagram.ById.at(Cell("ron1", cycle)).Title, "") << "a register's cell has no row";
    }
    // No row has run yet, so the title is empty; it does not fall back on the next row.
    EXPECT_EQ(diagram.ById.at(Cell("row", 0)).Title, "");
    // A field's text goes on with the row it was read from, here row 3, which ran in cycle 6 with
    // 5 in CA.
    EXPECT_EQ(TimingCellText(run, TimingSignalIndex("field-ca"), 6, TimingBase::Decimal, Language::English),
              "CA, cycle 6: 5 — row 3: " + InLettersOf(Language::English, DecodeMicroWord(program, 3)));
    // A register's text ends with its value, which is 2 in either base.
    EXPECT_EQ(TimingCellText(run, TimingSignalIndex("ron1"), 1, TimingBase::Hexadecimal, Language::Russian),
              "РОН1, цикл 1: 2");
}

TEST(TimingSvg, ValuesAreWrittenInTheBaseChosen) {
    BenchState start = test::CountAndCallBench();
    // 171 is 10 * 16 + 11, so AB in hexadecimal, and 11 is B.
    start.RON[5] = 171;  // beyond its bits, as typed
    start.RON[6] = 11;
    // Never stepped, so its history is cycle 0 alone and the typed values are what is drawn.
    const BenchRun run(start);
    TimingOptions options;
    options.Signals = Signals({"ron5", "ron6"});
    options.Count = 1;
    // The widest cells that WiderCells gives, to leave room for the labels that are searched for.
    options.CellWidth = 64;
    const Parsed decimal = Parse(TimingSvg(run, {}, options));
    options.Base = TimingBase::Hexadecimal;
    const Parsed hexadecimal = Parse(TimingSvg(run, {}, options));
    EXPECT_NE(decimal.Text.find("171"), std::string::npos);
    EXPECT_NE(decimal.Text.find("11"), std::string::npos);
    // The decimal digits must be gone from the visible text; they stay in the data-value
    // attribute, checked last.
    EXPECT_EQ(hexadecimal.Text.find("171"), std::string::npos);
    EXPECT_NE(hexadecimal.Text.find("AB"), std::string::npos);
    EXPECT_NE(hexadecimal.Text.find("B"), std::string::npos);
    EXPECT_EQ(ValueOf(hexadecimal, "ron5-0"), 171) << "data-value stays decimal";
}

TEST(TimingSvg, TheCurrentCycleIsMarkedWhereverTheRunWent) {
    BenchRun run = CountAndCallRun(8);
    TimingOptions options;
    options.Signals = Signals({"ron1"});
    options.Count = 9;
    // Ends at cycle 0 on purpose: the check after the loop needs the current cycle to lie outside
    // a span that begins at 4.
    for (const std::uint64_t cycle : {8u, 3u, 0u}) {
        run.GoTo(cycle);
        const Parsed diagram = Parse(TimingSvg(run, {}, options));
        ASSERT_EQ(diagram.ById.count("current"), 1u);
        EXPECT_EQ(diagram.ById.at("current").Attributes.at("data-cycle"), std::to_string(cycle));
        // Going back does not cut the history, so cycle 8 is still drawn when the current cycle is
        // 3 or 0.
        EXPECT_EQ(ValueOf(diagram, Cell("ron1", 8)), 0) << "the history past the current cycle still shows";
    }
    options.First = 4;
    EXPECT_EQ(Parse(TimingSvg(run, {}, options)).ById.count("current"), 0u) << "cycle 0 lies before the span";
}

TEST(TimingSvg, StopsMarkTheCyclesBeforeABreakpointRowAndTheLoopFound) {
    RunSession session;
    session.Load(test::CountAndCallBench());
    session.StartLongRun(session.StepsRule(12));
    ASSERT_TRUE(session.AdvanceLongRun(100));
    // The run is long enough to draw, but the rule of steps does not look for a repeated state, so
    // there is no loop to mark.
    EXPECT_FALSE(TimingMarksOf(session).Loop) << "a run of steps finds no loop";
    // Back to the start, so that the second run goes over the same program with the rule that does
    // look for repeats.
    session.GoTo(0);
    session.StartLongRun(session.UntilStopRule());
    const std::optional<StopResult> stop = session.AdvanceLongRun(1000);
    // An empty answer would mean that the run has not stopped yet, and the stop is read from here
    // on.
    ASSERT_TRUE(stop);
    ASSERT_EQ(stop->Reason, StopReason::StateRepeats);
    // Set after the run, which would otherwise stop at row 2 and not reach the repeat.
    session.ToggleBreakpoint(2);
    const TimingMarks marks = TimingMarksOf(session);
    // Breakpoints are a mask with one bit for a row: row 2 is bit 2, the number 4.
    EXPECT_EQ(marks.Breakpoints, 1u << 2);
    ASSERT_TRUE(marks.Loop);
    EXPECT_EQ(marks.Loop->Start, stop->LoopStart);
    EXPECT_EQ(marks.Loop->End, stop->Cycle);

    TimingOptions options;
    options.Signals = Signals({"pc"});
    options.Count = 100;
    const Parsed diagram = Parse(TimingSvg(session.Run(), marks, options));
    // Row 2 runs next after cycles 2 and 4 of the worked trace.
    for (std::uint64_t cycle = 0; cycle <= session.Run().Furthest(); ++cycle) {
        // A stop belongs to the cycle after which row 2 comes next, so it is told from PC and not
        // from the row that ran. Cycles without a stop are checked to have no element.
        const bool stops = session.Run().StateAt(cycle).PC == 2;
        EXPECT_EQ(diagram.ById.count("stop-" + std::to_string(cycle)), stops ? 1u : 0u) << cycle;
        if (stops) {
            EXPECT_EQ(diagram.ById.at("stop-" + std::to_string(cycle)).Attributes.at("data-row"), "2");
        }
    }
    // Named outright, so that the loop above cannot pass on a history in which row 2 never comes
    // up.
    EXPECT_EQ(diagram.ById.count("stop-2"), 1u);
    EXPECT_EQ(diagram.ById.count("stop-4"), 1u);
    ASSERT_EQ(diagram.ById.count("loop"), 1u);
    EXPECT_EQ(diagram.ById.at("loop").Attributes.at("data-start"), std::to_string(stop->LoopStart));
    EXPECT_EQ(diagram.ById.at("loop").Attributes.at("data-end"), std::to_string(stop->Cycle));

    // A later run that stops before the loop's end, from a cycle gone back
    // to, ends the history there: the loop is no longer in it.
    session.GoTo(2);
    // A breakpoint on row 3 ends the new run early; row 2, where it starts from, is already next
    // at cycle 2.
    session.ToggleBreakpoint(3);
    session.StartLongRun(session.UntilStopRule());
    const std::optional<StopResult> breakpoint = session.AdvanceLongRun(1000);
    ASSERT_TRUE(breakpoint);
    ASSERT_EQ(breakpoint->Reason, StopReason::Breakpoint);
    // Running on from cycle 2 replaces the cycles that came after it, so the history is now
    // shorter than the loop's end.
    ASSERT_LT(session.Run().Furthest(), stop->Cycle);
    EXPECT_FALSE(TimingMarksOf(session).Loop);
    session.Load(test::CountAndCallBench());
    EXPECT_FALSE(TimingMarksOf(session).Loop) << "a new run has found nothing yet";
}

TEST(TimingSvg, SpansStayWithinTheHistory) {
    const BenchRun run = CountAndCallRun(30);
    struct Case {
        std::uint64_t First, Count;
        std::uint64_t DrawnFirst, DrawnCount;
    };
    // Thirty steps make 31 cycles, 0 to 30. So 64 from 0 is cut to 31, 10 from 28 to 3, a start at
    // 40 is drawn as the last cycle alone, and a count of 0 still draws one cycle.
    const Case cases[] = {{0, 64, 0, 31}, {10, 5, 10, 5}, {28, 10, 28, 3}, {40, 10, 30, 1}, {0, 0, 0, 1}};
    for (const Case& c : cases) {
        TimingOptions options;
        options.Signals = Signals({"ron1"});
        options.First = c.First;
        options.Count = c.Count;
        const TimingLayout layout = LayOutTiming(run, options);
        EXPECT_EQ(layout.First, c.DrawnFirst) << c.First << "+" << c.Count;
        EXPECT_EQ(layout.Count, c.DrawnCount) << c.First << "+" << c.Count;
        const Parsed diagram = Parse(TimingSvg(run, {}, options));
        EXPECT_EQ(diagram.ById.count(Cell("ron1", c.DrawnFirst)), 1u);
        // The cell just past the drawn span must not be there, whether the request or the history
        // ended it.
        EXPECT_EQ(diagram.ById.count(Cell("ron1", c.DrawnFirst + c.DrawnCount)), 0u);
    }
}

TEST(TimingSvg, TheSpanFollowsTheCurrentCycleOnlyAsFarAsItMust) {
    struct Case {
        std::uint64_t First, Visible, Current, Furthest, Shown;
    };
    // Far ahead, 95 - 10 + 1 is 86, which puts cycle 95 in the last of ten columns. Past the end,
    // cycles 0 to 100 are 101, and 101 - 20 is 81, so the view is full and still holds 95.
    const Case cases[] = {
        {0, 10, 5, 100, 0},     // in view: stays
        {0, 10, 10, 100, 1},    // one past the right edge: one on
        {20, 10, 3, 100, 3},    // behind: the current cycle first
        {50, 10, 95, 100, 86},  // far ahead: the current cycle last
        {90, 20, 95, 100, 81},  // past the end: as many cycles as there are
        {5, 20, 4, 8, 0},       // a history shorter than the view
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimingFirstShowing(c.First, c.Visible, c.Current, c.Furthest), c.Shown)
            << c.First << " " << c.Visible << " " << c.Current << " " << c.Furthest;
    }
}

TEST(TimingSvg, AClickFindsItsCycleAndRow) {
    const BenchRun run = CountAndCallRun(30);
    TimingOptions options;
    options.Signals = Signals({"ron1", "flags-z", "pc"});
    options.First = 10;
    options.Count = 8;
    options.CellWidth = 16;
    const TimingLayout layout = LayOutTiming(run, options);
    EXPECT_EQ(TimingCycleAt(layout, kTimingNameWidth - 1), std::nullopt) << "the names";
    EXPECT_EQ(TimingCycleAt(layout, kTimingNameWidth), 10u);
    // 63.5 to the right of the names, divided by 16, is 3.97: column 3, and so cycle 10 + 3. A
    // cell reaches to just short of the next one's left edge.
    EXPECT_EQ(TimingCycleAt(layout, kTimingNameWidth + 16 * 3 + 15.5), 13u);
    // Eight columns of 16 end at 128, and that edge itself no longer belongs to a cell.
    EXPECT_EQ(TimingCycleAt(layout, kTimingNameWidth + 16 * 8), std::nullopt) << "past the last column";
    for (std::size_t row = 0; row < layout.RowTops.size(); ++row) {
        EXPECT_EQ(TimingRowAt(layout, layout.RowTops[row] + 1), static_cast<int>(row));
    }
    EXPECT_EQ(TimingRowAt(layout, 0), -1) << "the axis";
    // 136 units are left beside the names, enough for 8 whole cells of 16; a part of a cell is not
    // counted.
    EXPECT_EQ(TimingCyclesIn(kTimingNameWidth + 8 + 16 * 8, 16), 8u);
    // Narrower than the names alone, yet the answer is 1, so a view has at least one cycle to
    // show.
    EXPECT_EQ(TimingCyclesIn(10, 16), 1u);
}

TEST(TimingSvg, TheChoiceOfSignalsReadsBackAsWritten) {
    // Holds because EverySignal is in the list's order; reading gives back that order whatever the
    // order of the ids in the text.
    EXPECT_EQ(ParseTimingSignals(TimingSignalsText(EverySignal())), EverySignal());
    // Writing, unlike reading, keeps the order it is given.
    EXPECT_EQ(TimingSignalsText(Signals({"streg-c4", "ron15", "field-d"})), "streg-c4 ron15 field-d");
    EXPECT_EQ(ParseTimingSignals("  ron15  nonsense ron15 pc "), Signals({"pc", "ron15"}))
        << "unknown ids and repeats dropped, in the list's order";
    EXPECT_EQ(ParseTimingSignals(""), DefaultTimingSignals());
    // When no known id is left, the default choice is taken, so the diagram is not left without
    // rows.
    EXPECT_EQ(ParseTimingSignals("gone"), DefaultTimingSignals());
    for (int index = 0; index < kNamedRegisters; ++index) {
        EXPECT_NE(std::find_if(TimingSignals().begin(), TimingSignals().end(),
                               [index](const TimingSignal& signal) {
                                   // Register 0 may be missing among the register signals: the
                                   // signal for the next row, whose value is the state's PC,
                                   // stands in for it.
                                   return signal.Kind == TimingSignalKind::Register
                                              ? signal.Source == index
                                              : index == 0 && signal.Source == kNextRow;
                               }),
                  TimingSignals().end())
            << "every register can be drawn: " << kRegisterNames[static_cast<std::size_t>(index)];
    }
    // The widths go in steps, and both ends hold: 64 gets no wider and 4 no narrower. A width
    // between steps, such as 5, goes to the next step below.
    EXPECT_EQ(WiderCells(24), 32);
    EXPECT_EQ(WiderCells(64), 64);
    EXPECT_EQ(NarrowerCells(24), 16);
    EXPECT_EQ(NarrowerCells(4), 4);
    EXPECT_EQ(NarrowerCells(5), 4);
}

}  // namespace
}  // namespace zelmar
