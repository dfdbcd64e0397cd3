/*
 * Lays out the scene: one Layer reads the run through a Span of states and records, and fills the
 * scene's bands, axis, rows and marks in pixels. Walk builds the span once, then the rows and the
 * stops read it by column. Column k stands for cycle First + k, and X(k) is its left edge, so X(k
 * + 1) is where that cycle ends. LayOutTimingScene must fill the scene's Layout and Colours before
 * it creates the Layer, which reads both.
 */
#include "session/timing/timing_scene.h"

#include <algorithm>

#include "core/registers.h"
#include "session/timing/timing_signals.h"

namespace zelmar {
namespace {

constexpr TimingColours kLight{"#ffffff", "#f6f7f9", "#eef3fb", "#5f6b7a", "#1f2328", "#5b6470",
                               "#1565c0", "#fff3b0", "#c62828", "#6a1b9a", "#e3e6ea"};
constexpr TimingColours kDark{"#1e1f22", "#25272b", "#2b3442", "#9aa4b2", "#e6e6e6", "#a8b0ba",
                              "#6cb4ff", "#4d4520", "#ff8a80", "#ce93d8", "#33363b"};

constexpr int kCharWidth = 7;  // of a digit at kTimingFontSize, with room to spare
constexpr int kAxisBaseline = kTimingAxisTop + 11;

// The states after each cycle of the span and the records of the cycles
// that led there, walked once from the state before the span.
struct Span {
    std::vector<BenchState> States;
    std::vector<CycleRecord> Records;  // Records[k] led to States[k]; none at cycle 0
    bool StartsAtZero = false;

    const CycleRecord* RecordAt(std::size_t column) const {
        // A span from cycle 0 has one record fewer than states: its column 3 takes Records[2],
        // while a span from cycle 5 takes Records[3] there, the record of cycle 8.
        if (StartsAtZero && column == 0) return nullptr;
        return &Records[column - (StartsAtZero ? 1 : 0)];
    }
};

// Needs `count` of at least 1, as LayOutTiming ensures: with 0 from cycle 0 `last` would wrap.
Span Walk(const BenchRun& run, std::uint64_t first, std::uint64_t count) {
    Span span;
    span.StartsAtZero = first == 0;
    const std::uint64_t firstRecord = std::max<std::uint64_t>(first, 1);
    const std::uint64_t last = first + count - 1;
    if (last >= firstRecord) span.Records = run.Records(firstRecord, last - firstRecord + 1);
    span.States.reserve(static_cast<std::size_t>(count));
    span.States.push_back(run.StateAt(first));
    for (std::size_t column = 1; column < count; ++column) {
        // Each state is the one before it with that cycle's changed registers overwritten, so
        // StateAt is called once however long the span.
        BenchState state = span.States.back();
        for (const RegisterChange& change : span.RecordAt(column)->Changes()) {
            RegisterAt(state, change.Register) = change.After;
        }
        span.States.push_back(state);
    }
    return span;
}

class Layer {
public:
    Layer(TimingScene& scene, const BenchRun& run, const TimingMarks& marks, const TimingOptions& options)
        : scene_(scene),
          run_(run),
          marks_(marks),
          options_(options),
          span_(Walk(run, Layout().First, Layout().Count)) {}

    void Background();
    void Axis();
    void Signal(std::size_t row);
    void Stops();

private:
    const TimingLayout& Layout() const { return scene_.Layout; }
    const TimingColours& Colours() const { return *scene_.Colours; }
    std::size_t Columns() const { return static_cast<std::size_t>(Layout().Count); }
    // A column of the span shown, which is narrow however long the run.
    int X(std::uint64_t column) const { return scene_.X(static_cast<std::size_t>(column)); }

    void ValueCells(TimingRow& row, const TimingSignal& signal);
    void LevelCells(TimingRow& row);
    void LoopMark();

    TimingScene& scene_;
    const BenchRun& run_;
    const TimingMarks& marks_;
    const TimingOptions& options_;
    // Has to stay declared after scene_: its initialiser calls Layout(), which goes through that
    // reference.
    Span span_;
};

void Layer::Background() {
    // Rows 0, 2, 4 and so on get a band, reaching 2 pixels past the row above and below. A row at
    // 40, 22 high, gives a band from 38 to 64.
    for (std::size_t row = 0; row < Layout().RowTops.size(); row += 2) {
        scene_.Bands.push_back({0, Layout().RowTops[row] - 2, Layout().Width, Layout().RowHeights[row] + 4});
    }
    const std::uint64_t current = run_.Cycle();
    if (current >= Layout().First && current < Layout().First + Layout().Count) {
        scene_.Current = current;
        scene_.CurrentMark = {X(current - Layout().First), kTimingAxisTop, Layout().CellWidth,
                              Layout().Height - kTimingAxisTop};
    }
}

// The cycle numbers, as often as they fit.
void Layer::Axis() {
    // The last cycle has the most digits, so its number sets the spacing. For 120 that is 3 * 7 +
    // 6 = 27 pixels, and 10-pixel cells take step 5, as 2 covers just 20. When no step fits, 1000
    // stands.
    const int digits = static_cast<int>(Number(Layout().First + Layout().Count - 1).size());
    std::uint64_t every = 1;
    for (const std::uint64_t step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        every = step;
        if (static_cast<int>(step) * Layout().CellWidth >= digits * kCharWidth + 6) break;
    }
    scene_.AxisName = {6, kAxisBaseline, std::string(Say(options_.Words, translate("Timing", "Цикл"))),
                       Colours().Muted};
    scene_.Columns.reserve(Columns());
    for (std::size_t column = 0; column < Columns(); ++column) {
        const std::uint64_t cycle = Layout().First + column;
        TimingColumn& shown = scene_.Columns.emplace_back(TimingColumn{cycle, X(column), std::nullopt});
        // Tested on the cycle, not the column, so with the same step the numbers stay on the same
        // cycles as the span moves. A column without a number has already been added.
        if (cycle % every != 0) continue;
        const bool current = cycle == run_.Cycle();
        shown.Number = TimingLabel{X(column) + 2, kAxisBaseline, Number(cycle),
                                   current ? Colours().Text : Colours().Muted, current};
    }
}

void Layer::Signal(std::size_t index) {
    const int signal = options_.Signals[index];
    const TimingSignal& shown = TimingSignals()[static_cast<std::size_t>(signal)];
    TimingRow& row = scene_.Rows.emplace_back();
    row.Signal = signal;
    const int top = Layout().RowTops[index];
    const int height = Layout().RowHeights[index];
    row.Name = {6, top + height / 2 + 4, TimingSignalName(signal, options_.Words), Colours().Text, true};
    if (shown.Kind == TimingSignalKind::Level) {
        row.Top = top + 2;
        row.Height = height - 4;
        LevelCells(row);
    } else {
        row.Top = top + 1;
        row.Height = height - 2;
        ValueCells(row, shown);
    }
}

// A value signal as a bus: cells of one colour, a crossing where the value
// changes, the value written once a run of equal cells where it fits.
void Layer::ValueCells(TimingRow& row, const TimingSignal& signal) {
    row.Values.assign(Columns(), -1);
    for (std::size_t column = 0; column < Columns(); ++column) {
        const CycleRecord* record = span_.RecordAt(column);
        if (HasValueAt(row.Signal, record))
            row.Values[column] = static_cast<int>(TimingValue(row.Signal, span_.States[column], record));
    }
    if (signal.Kind == TimingSignalKind::Row) {
        // Columns without a value keep 0 here, which is also a row's number, so Values has to be
        // asked first.
        row.Shown.resize(Columns());
        for (std::size_t column = 0; column < Columns(); ++column) {
            if (row.Values[column] < 0) continue;
            row.Shown[column] = signal.Source == kNextRow ? span_.States[column].PC : span_.RecordAt(column)->Row;
        }
    }
    // A quarter of a cell at most, so the slants of a one-cell run leave at least half of it flat:
    // 8-pixel cells give 2, and from 12 up it is 3.
    const int slant = std::min(3, Layout().CellWidth / 4);
    const int top = row.Top;
    const int height = row.Height;
    const int half = height / 2;
    std::size_t runs = 1;
    for (std::size_t column = 1; column < Columns(); ++column) runs += row.Values[column] != row.Values[column - 1];
    row.Runs.reserve(runs);
    std::size_t start = 0;
    // Goes one past the last column to close the final run; the bound is tested first, so Values
    // is not read there. Values 5 5 7 give runs 0 to 2 and 2 to 3.
    for (std::size_t column = 1; column <= Columns(); ++column) {
        if (column < Columns() && row.Values[column] == row.Values[start]) continue;
        TimingRun& run = row.Runs.emplace_back();
        run.From = start;
        run.To = column;
        run.Value = row.Values[start];
        start = column;
        if (run.Value < 0) continue;
        // A hexagon, its left side open where the span cuts the run.
        run.Closed = run.From != 0;
        // The tips lie on X(From) and X(To) at half height, so neighbouring hexagons touch there.
        // From 100 to 148 with slant 3 the flat sides run from 103 to 145. An open run starts
        // straight at X(From), and its sixth point, left of that, is kept out by Corners.
        const int left = X(run.From) + (run.Closed ? slant : 0);
        const int right = X(run.To) - slant;
        run.Outline = {
            TimingPoint{left, top},           TimingPoint{right, top},         TimingPoint{right + slant, top + half},
            TimingPoint{right, top + height}, TimingPoint{left, top + height}, TimingPoint{left - slant, top + half}};
        run.Corners = run.Closed ? 6 : 5;
        std::string text = TimingValueText(static_cast<unsigned>(run.Value), options_.Base);
        const int room = X(run.To) - X(run.From);
        // Two digits with slant 3 need 14 + 6 + 2 = 22 pixels.
        if (room >= static_cast<int>(text.size()) * kCharWidth + 2 * slant + 2) {
            run.Label = TimingLabel{
                (X(run.From) + X(run.To)) / 2, top + height / 2 + 4, std::move(text), Colours().Text, false, true};
        }
    }
}

// A level: a line high where the bit is 1.
void Layer::LevelCells(TimingRow& row) {
    row.Values.resize(Columns());
    for (std::size_t column = 0; column < Columns(); ++column) {
        // No HasValueAt here: a level signal must have a value even at cycle 0, where the record
        // is null.
        row.Values[column] = static_cast<int>(TimingValue(row.Signal, span_.States[column], span_.RecordAt(column)));
    }
    const int bottom = row.Top + row.Height;
    const auto point = [&](std::size_t column, int value) {
        row.Level.push_back({X(column), value != 0 ? row.Top : bottom});
    };
    point(0, row.Values[0]);
    for (std::size_t column = 1; column < Columns(); ++column) {
        if (row.Values[column] == row.Values[column - 1]) continue;
        // Two points at the same X draw the upright edge. Values 0 0 1 give a low point at X(0), a
        // low and a high one at X(2) and a high one at X(3); equal columns add nothing.
        point(column, row.Values[column - 1]);
        point(column, row.Values[column]);
    }
    point(Columns(), row.Values[Columns() - 1]);
}

// A stop after a cycle whose next row is a breakpoint, and the loop found.
void Layer::Stops() {
    for (std::size_t column = 0; column < Columns() && marks_.Breakpoints != 0; ++column) {
        const unsigned next = span_.States[column].PC & 15u;
        // Bit n of Breakpoints stands for row n, so a mask of 4 stops where the next row is 2.
        if (((marks_.Breakpoints >> next) & 1u) == 0) continue;
        const int x = X(column + 1);
        scene_.Stops.push_back({Layout().First + column,
                                next,
                                {{x - 5, kTimingAxisTop}, {x + 5, kTimingAxisTop}, {x, kTimingAxisTop + 7}},
                                {x, kTimingAxisTop + 7},
                                {x, Layout().Height}});
    }
    if (marks_.Loop) LoopMark();
}

void Layer::LoopMark() {
    const TimingLoop loop = *marks_.Loop;
    const std::uint64_t last = Layout().First + Layout().Count - 1;
    // A loop wholly outside the span has no mark, and the subtractions below count on this test
    // not to wrap.
    if (loop.End < Layout().First || loop.Start > last) return;
    // From the end of the cycle the state first held to the end of the one
    // it held again.
    const int left = loop.Start + 1 > Layout().First ? X(loop.Start + 1 - Layout().First) : X(0);
    // Start 2 and End 6 in a span of 0 to 9 run from X(3) to X(7); in a span of 4 to 5 both ends
    // are clipped, to X(0) and X(2).
    const int right = X(std::min(loop.End, last) + 1 - Layout().First);
    TimingLoopMark& mark =
        scene_.Loop.emplace(TimingLoopMark{loop, {{left, 18}, {left, 8}, {right, 8}, {right, 18}}, std::nullopt});
    std::string label =
        Fill(Say(options_.Words, translate("Timing", "повтор: %1 → %2")), {Number(loop.Start), Number(loop.End)});
    // The size is in bytes, so a Cyrillic letter in UTF-8 counts twice and the label is left out
    // sooner than its letters alone would ask.
    if (right - left >= static_cast<int>(label.size()) * 5) {
        mark.Label = TimingLabel{left + 4, 19, std::move(label), Colours().Loop};
    }
}

}  // namespace

// Returns one of two constants, so the pointer kept in a scene and the colour views taken from it
// stay valid after the layout ends.
const TimingColours& TimingColoursOf(DatapathPalette palette) {
    return palette == DatapathPalette::Dark ? kDark : kLight;
}

TimingScene LayOutTimingScene(const BenchRun& run, const TimingMarks& marks, const TimingOptions& options) {
    TimingScene scene;
    scene.Layout = LayOutTiming(run, options);
    scene.Colours = &TimingColoursOf(options.Palette);
    Layer layer(scene, run, marks, options);
    layer.Background();
    layer.Axis();
    scene.Rows.reserve(options.Signals.size());
    for (std::size_t row = 0; row < options.Signals.size(); ++row) layer.Signal(row);
    layer.Stops();
    return scene;
}

}  // namespace zelmar
