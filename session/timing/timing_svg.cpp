#include <algorithm>
#include <array>

#include "core/listing.h"
#include "session/picture/svg_writer.h"
#include "session/timing/timing_diagram.h"
#include "session/timing/timing_signals.h"

namespace zelmar {
namespace {

struct Colours {
    std::string_view Background, Band, Cell, Line, Text, Muted, Level, Current, Stop, Loop, Grid;
};

constexpr Colours kLight{"#ffffff", "#f6f7f9", "#eef3fb", "#5f6b7a", "#1f2328", "#5b6470",
                         "#1565c0", "#fff3b0", "#c62828", "#6a1b9a", "#e3e6ea"};
constexpr Colours kDark{"#1e1f22", "#25272b", "#2b3442", "#9aa4b2", "#e6e6e6", "#a8b0ba",
                        "#6cb4ff", "#4d4520", "#ff8a80", "#ce93d8", "#33363b"};

constexpr int kFontSize = 11;

// "0" … "255", for the values of thousands of cells.
const std::array<std::string, 256> kByteTexts = [] {
    std::array<std::string, 256> texts;
    for (unsigned value = 0; value < texts.size(); ++value) texts[value] = std::to_string(value);
    return texts;
}();
constexpr int kCharWidth = 7;  // of a digit at kFontSize, with room to spare

// The states after each cycle of the span and the records of the cycles
// that led there, walked once from the state before the span.
struct Span {
    std::vector<BenchState> States;
    std::vector<CycleRecord> Records;  // Records[k] led to States[k]; none at cycle 0
    bool StartsAtZero = false;

    const CycleRecord* RecordAt(std::size_t column) const {
        if (StartsAtZero && column == 0) return nullptr;
        return &Records[column - (StartsAtZero ? 1 : 0)];
    }
};

Span Walk(const BenchRun& run, std::uint64_t first, std::uint64_t count) {
    Span span;
    span.StartsAtZero = first == 0;
    const std::uint64_t firstRecord = std::max<std::uint64_t>(first, 1);
    const std::uint64_t last = first + count - 1;
    if (last >= firstRecord) span.Records = run.Records(firstRecord, last - firstRecord + 1);
    span.States.reserve(static_cast<std::size_t>(count));
    span.States.push_back(run.StateAt(first));
    for (std::size_t column = 1; column < count; ++column) {
        BenchState state = span.States.back();
        for (const RegisterChange& change : span.RecordAt(column)->Changes()) {
            RegisterAt(state, change.Register) = change.After;
        }
        span.States.push_back(state);
    }
    return span;
}

class Drawing {
public:
    Drawing(std::string& out, const BenchRun& run, const TimingMarks& marks, const TimingOptions& options)
        : svg_(out),
          run_(run),
          marks_(marks),
          options_(options),
          colours_(options.Palette == DatapathPalette::Dark ? kDark : kLight),
          layout_(LayOutTiming(run, options)),
          span_(Walk(run, layout_.First, layout_.Count)) {
        columnParts_.reserve(Columns());
        for (std::size_t column = 0; column < Columns(); ++column) {
            const std::string cycle = Number(CycleOf(column));
            columnParts_.push_back("-" + cycle + "\" data-cycle=\"" + cycle + "\" x=\"" +
                                   Number(static_cast<unsigned>(X(column))) + "\"");
        }
    }

    void Write();

private:
    int X(std::uint64_t column) const { return kTimingNameWidth + static_cast<int>(column) * layout_.CellWidth; }
    std::uint64_t CycleOf(std::size_t column) const { return layout_.First + column; }
    std::size_t Columns() const { return static_cast<std::size_t>(layout_.Count); }

    void Text(int x, int y, std::string_view text, std::string_view colour, std::string_view anchor = {},
              bool bold = false) {
        svg_.Raw("<text");
        svg_.Attribute("x", x);
        svg_.Attribute("y", y);
        svg_.Attribute("fill", colour);
        if (!anchor.empty()) svg_.Attribute("text-anchor", anchor);
        if (bold) svg_.Raw(" font-weight=\"bold\"");
        svg_.Raw(">");
        svg_.Escaped(text);
        svg_.Raw("</text>");
    }
    // A cell's start: most of it is the same in every row, or in every
    // column, and written once (a diagram holds thousands of cells).
    void CellOpen(std::string_view id, std::size_t column, std::string_view rowPart) {
        svg_.Raw("<rect id=\"");
        svg_.Raw(id);
        svg_.Raw(columnParts_[column]);
        svg_.Raw(rowPart);
    }
    std::string RowPart(int top, int height) const {
        return " y=\"" + Number(static_cast<unsigned>(top)) + "\" width=\"" +
               Number(static_cast<unsigned>(layout_.CellWidth)) + "\" height=\"" +
               Number(static_cast<unsigned>(height)) + "\"";
    }
    void Value(unsigned value) {
        svg_.Raw(" data-value=\"");
        svg_.Raw(kByteTexts[value & 255]);
        svg_.Raw("\"");
    }

    void Background();
    void Axis();
    void Stops();
    void Signal(std::size_t row);
    void ValueCells(std::size_t row, const TimingSignal& signal, int index);
    void LevelCells(std::size_t row, int index);
    const std::string& RowText(unsigned row);

    SvgWriter svg_;
    const BenchRun& run_;
    const TimingMarks& marks_;
    const TimingOptions& options_;
    const Colours& colours_;
    TimingLayout layout_;
    Span span_;
    std::array<std::string, kProgramRows> rowTexts_;
    std::vector<std::string> columnParts_;
};

void Drawing::Write() {
    svg_.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"");
    svg_.Attribute("width", layout_.Width);
    svg_.Attribute("height", layout_.Height);
    svg_.Raw(" viewBox=\"0 0 ");
    svg_.Number(layout_.Width);
    svg_.Raw(" ");
    svg_.Number(layout_.Height);
    svg_.Raw("\"");
    svg_.Attribute("class", options_.Palette == DatapathPalette::Dark ? "timing dark" : "timing light");
    svg_.Attribute("data-first", static_cast<long>(layout_.First));
    svg_.Attribute("data-count", static_cast<long>(layout_.Count));
    svg_.Attribute("data-cell-width", layout_.CellWidth);
    svg_.Raw(" font-family=\"DejaVu Sans\"");
    svg_.Attribute("font-size", kFontSize);
    svg_.Raw(">\n");
    Background();
    Axis();
    for (std::size_t row = 0; row < options_.Signals.size(); ++row) Signal(row);
    Stops();
    svg_.Raw("</svg>\n");
}

void Drawing::Background() {
    svg_.Raw("<rect x=\"0\" y=\"0\"");
    svg_.Attribute("width", layout_.Width);
    svg_.Attribute("height", layout_.Height);
    svg_.Attribute("fill", colours_.Background);
    svg_.Raw("/>\n");
    for (std::size_t row = 0; row < layout_.RowTops.size(); row += 2) {
        svg_.Raw("<rect x=\"0\"");
        svg_.Attribute("y", layout_.RowTops[row] - 2);
        svg_.Attribute("width", layout_.Width);
        svg_.Attribute("height", layout_.RowHeights[row] + 4);
        svg_.Attribute("fill", colours_.Band);
        svg_.Raw("/>");
    }
    const std::uint64_t current = run_.Cycle();
    if (current >= layout_.First && current < layout_.First + layout_.Count) {
        svg_.Raw("<rect id=\"current\"");
        svg_.Attribute("data-cycle", static_cast<long>(current));
        svg_.Attribute("x", X(current - layout_.First));
        svg_.Raw(" y=\"22\"");
        svg_.Attribute("width", layout_.CellWidth);
        svg_.Attribute("height", layout_.Height - 22);
        svg_.Attribute("fill", colours_.Current);
        svg_.Raw("/>");
    }
    svg_.Raw("\n");
}

// The cycle numbers, as often as they fit, over a faint grid.
void Drawing::Axis() {
    const int digits = static_cast<int>(Number(layout_.First + layout_.Count - 1).size());
    std::uint64_t every = 1;
    for (const std::uint64_t step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        every = step;
        if (static_cast<int>(step) * layout_.CellWidth >= digits * kCharWidth + 6) break;
    }
    svg_.Raw("<g id=\"axis\">");
    svg_.Raw("<path fill=\"none\"");
    svg_.Attribute("stroke", colours_.Grid);
    svg_.Raw(" d=\"");
    for (std::size_t column = 0; column < layout_.Count; ++column) {
        if (CycleOf(column) % every != 0) continue;
        svg_.Raw("M");
        svg_.Number(X(column));
        svg_.Raw(",36V");
        svg_.Number(layout_.Height);
    }
    svg_.Raw("\"/>");
    Text(6, 33, Say(options_.Words, translate("Timing", "Цикл")), colours_.Muted);
    for (std::size_t column = 0; column < layout_.Count; ++column) {
        const std::uint64_t cycle = CycleOf(column);
        svg_.Raw("<rect class=\"cycle\" id=\"cycle-");
        svg_.Number(static_cast<long>(cycle));
        svg_.Raw("\" data-cycle=\"");
        svg_.Number(static_cast<long>(cycle));
        svg_.Raw("\" x=\"");
        svg_.Number(X(column));
        svg_.Raw("\" y=\"22\"");
        svg_.Attribute("width", layout_.CellWidth);
        svg_.Raw(" height=\"16\" fill-opacity=\"0\" fill=\"#000\"/>");
        if (cycle % every == 0) {
            Text(X(column) + 2, 33, Number(cycle), cycle == run_.Cycle() ? colours_.Text : colours_.Muted, {},
                 cycle == run_.Cycle());
        }
    }
    svg_.Raw("</g>\n");
}

const std::string& Drawing::RowText(unsigned row) {
    std::string& text = rowTexts_[row & 15];
    if (text.empty()) {
        text = XmlEscaped(Fill(
            Say(options_.Words, translate("Timing", "Строка %1: %2")),
            {Number(row & 15),
             InLettersOf(options_.Words, DecodeMicroWord(run_.Start().Program, static_cast<std::uint8_t>(row & 15)))}));
    }
    return text;
}

void Drawing::Signal(std::size_t row) {
    const int index = options_.Signals[row];
    const TimingSignal& signal = TimingSignals()[static_cast<std::size_t>(index)];
    svg_.Raw("<g id=\"signal-");
    svg_.Raw(signal.Id);
    svg_.Raw("\" class=\"signal ");
    svg_.Raw(signal.Kind == TimingSignalKind::Level ? "level" : signal.Kind == TimingSignalKind::Row ? "row" : "value");
    svg_.Raw("\"");
    svg_.Attribute("data-signal", signal.Id);
    svg_.Raw(">");
    const int top = layout_.RowTops[row];
    Text(6, top + layout_.RowHeights[row] / 2 + 4, TimingSignalName(index, options_.Words), colours_.Text, {}, true);
    if (signal.Kind == TimingSignalKind::Level) {
        LevelCells(row, index);
    } else {
        ValueCells(row, signal, index);
    }
    svg_.Raw("</g>\n");
}

// A value signal as a bus: cells of one colour, a crossing where the value
// changes, the value written once a run of equal cells where it fits.
void Drawing::ValueCells(std::size_t row, const TimingSignal& signal, int index) {
    const int top = layout_.RowTops[row] + 1;
    const int height = layout_.RowHeights[row] - 2;
    const bool withRow = signal.Kind == TimingSignalKind::Row;
    std::vector<int> values(Columns(), -1);
    for (std::size_t column = 0; column < layout_.Count; ++column) {
        const CycleRecord* record = span_.RecordAt(column);
        if (HasValueAt(index, record))
            values[column] = static_cast<int>(TimingValue(index, span_.States[column], record));
    }
    svg_.Raw("<g");
    svg_.Attribute("fill", colours_.Cell);
    svg_.Raw(">");
    const std::string rowPart = RowPart(top, height);
    for (std::size_t column = 0; column < layout_.Count; ++column) {
        CellOpen(signal.Id, column, rowPart);
        if (values[column] < 0) {
            svg_.Raw(" class=\"none\"");
            svg_.Attribute("fill", colours_.Background);
            svg_.Raw("/>");
            continue;
        }
        Value(static_cast<unsigned>(values[column]));
        if (!withRow) {
            svg_.Raw("/>");
            continue;
        }
        const unsigned shownRow = signal.Source == kNextRow ? span_.States[column].PC : span_.RecordAt(column)->Row;
        svg_.Raw("><title>");
        svg_.Raw(RowText(shownRow));
        svg_.Raw("</title></rect>");
    }
    svg_.Raw("</g>");

    // The bus's edges, and a crossing at every change.
    const int slant = std::min(3, layout_.CellWidth / 4);
    svg_.Raw("<path fill=\"none\"");
    svg_.Attribute("stroke", colours_.Line);
    svg_.Raw(" d=\"");
    std::size_t runStart = 0;
    // Each run is a hexagon: its two corners and slants are the same in
    // every run of the row, written as relative steps once.
    const int half = height / 2;
    const std::string topPart = "," + Number(static_cast<unsigned>(top)) + "H";
    const std::string rightPart = "l" + Number(static_cast<unsigned>(slant)) + "," +
                                  Number(static_cast<unsigned>(half)) + "l-" + Number(static_cast<unsigned>(slant)) +
                                  "," + Number(static_cast<unsigned>(height - half)) + "H";
    const std::string leftPart =
        "l-" + Number(static_cast<unsigned>(slant)) + ",-" + Number(static_cast<unsigned>(height - half)) + "z";
    const auto edges = [&](std::size_t from, std::size_t to) {
        if (values[from] < 0) return;
        const int left = X(from) + (from == 0 ? 0 : slant);
        svg_.Raw("M");
        svg_.Number(left);
        svg_.Raw(topPart);
        svg_.Number(X(to) - slant);
        svg_.Raw(rightPart);
        svg_.Number(left);
        if (from != 0) svg_.Raw(leftPart);
    };
    for (std::size_t column = 1; column <= layout_.Count; ++column) {
        if (column < layout_.Count && values[column] == values[runStart]) continue;
        edges(runStart, column);
        runStart = column;
    }
    svg_.Raw("\"/>");

    // The values, where a run has room for them.
    runStart = 0;
    for (std::size_t column = 1; column <= layout_.Count; ++column) {
        if (column < layout_.Count && values[column] == values[runStart]) continue;
        if (values[runStart] >= 0) {
            const std::string text = TimingValueText(static_cast<unsigned>(values[runStart]), options_.Base);
            const int room = X(column) - X(runStart);
            if (room >= static_cast<int>(text.size()) * kCharWidth + 2 * slant + 2) {
                Text((X(runStart) + X(column)) / 2, top + height / 2 + 4, text, colours_.Text, "middle");
            }
        }
        runStart = column;
    }
}

// A level: a line high where the bit is 1, over cells that carry the bit.
void Drawing::LevelCells(std::size_t row, int index) {
    const int top = layout_.RowTops[row] + 2;
    const int bottom = layout_.RowTops[row] + layout_.RowHeights[row] - 2;
    const std::string_view id = TimingSignals()[static_cast<std::size_t>(index)].Id;
    std::vector<unsigned> values(Columns());
    for (std::size_t column = 0; column < layout_.Count; ++column) {
        values[column] = TimingValue(index, span_.States[column], span_.RecordAt(column));
    }
    svg_.Raw("<g fill=\"#000\" fill-opacity=\"0\">");
    const std::string rowPart = RowPart(top, bottom - top);
    for (std::size_t column = 0; column < layout_.Count; ++column) {
        CellOpen(id, column, rowPart);
        Value(values[column]);
        svg_.Raw("/>");
    }
    svg_.Raw("</g><polyline fill=\"none\" stroke-width=\"2\"");
    svg_.Attribute("stroke", colours_.Level);
    svg_.Raw(" points=\"");
    const auto point = [&](int x, unsigned value) {
        svg_.Number(x);
        svg_.Raw(",");
        svg_.Number(value != 0 ? top : bottom);
        svg_.Raw(" ");
    };
    point(X(0), values[0]);
    for (std::size_t column = 1; column < layout_.Count; ++column) {
        if (values[column] == values[column - 1]) continue;
        point(X(column), values[column - 1]);
        point(X(column), values[column]);
    }
    point(X(layout_.Count), values[Columns() - 1]);
    svg_.Raw("\"/>");
}

// A stop after a cycle whose next row is a breakpoint, and the loop found.
void Drawing::Stops() {
    for (std::size_t column = 0; column < layout_.Count && marks_.Breakpoints != 0; ++column) {
        const unsigned next = span_.States[column].PC & 15u;
        if (((marks_.Breakpoints >> next) & 1u) == 0) continue;
        const int x = X(column + 1);
        const std::uint64_t cycle = CycleOf(column);
        svg_.Raw("<g class=\"stop breakpoint\" id=\"stop-");
        svg_.Number(static_cast<long>(cycle));
        svg_.Raw("\"");
        svg_.Attribute("data-cycle", static_cast<long>(cycle));
        svg_.Attribute("data-row", static_cast<long>(next));
        svg_.Raw("><title>");
        svg_.Escaped(
            Fill(Say(options_.Words, translate("Timing", "После цикла %1 следующая строка %2 — точка останова")),
                 {Number(cycle), Number(next)}));
        svg_.Raw("</title><path");
        svg_.Attribute("fill", colours_.Stop);
        svg_.Raw(" d=\"M");
        svg_.Number(x - 5);
        svg_.Raw(",22h10l-5,7z\"/><path stroke-dasharray=\"3,2\"");
        svg_.Attribute("stroke", colours_.Stop);
        svg_.Raw(" d=\"M");
        svg_.Number(x);
        svg_.Raw(",29V");
        svg_.Number(layout_.Height);
        svg_.Raw("\"/></g>\n");
    }
    if (!marks_.Loop) return;
    const TimingLoop loop = *marks_.Loop;
    const std::uint64_t last = layout_.First + layout_.Count - 1;
    if (loop.End < layout_.First || loop.Start > last) return;
    // From the end of the cycle the state first held to the end of the one
    // it held again; clipped to the span.
    const int left = loop.Start + 1 > layout_.First ? X(loop.Start + 1 - layout_.First) : X(0);
    const int right = X(std::min(loop.End, last) + 1 - layout_.First);
    svg_.Raw("<g id=\"loop\" class=\"stop loop\"");
    svg_.Attribute("data-start", static_cast<long>(loop.Start));
    svg_.Attribute("data-end", static_cast<long>(loop.End));
    svg_.Raw("><title>");
    const std::string words =
        Fill(Say(options_.Words, translate("Timing", "Цикл программы: состояние после цикла %1 повторяет цикл %2")),
             {Number(loop.End), Number(loop.Start)});
    svg_.Escaped(words);
    svg_.Raw("</title><path fill=\"none\" stroke-width=\"2\"");
    svg_.Attribute("stroke", colours_.Loop);
    svg_.Raw(" d=\"M");
    svg_.Number(left);
    svg_.Raw(",18V8H");
    svg_.Number(right);
    svg_.Raw("V18\"/>");
    const std::string label =
        Fill(Say(options_.Words, translate("Timing", "повтор: %1 → %2")), {Number(loop.Start), Number(loop.End)});
    if (right - left >= static_cast<int>(label.size()) * 5) Text(left + 4, 19, label, colours_.Loop);
    svg_.Raw("</g>\n");
}

}  // namespace

void WriteTimingSvg(std::string& out, const BenchRun& run, const TimingMarks& marks, const TimingOptions& options) {
    out.clear();
    // About what a cell takes, so that the text is not moved as it grows.
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(options.Count, run.Furthest() + 1)) *
                (options.Signals.size() + 1) * 128);
    Drawing(out, run, marks, options).Write();
}

std::string TimingSvg(const BenchRun& run, const TimingMarks& marks, const TimingOptions& options) {
    std::string out;
    WriteTimingSvg(out, run, marks, options);
    return out;
}

}  // namespace zelmar
