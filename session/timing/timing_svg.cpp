/*
 * Writes a timing diagram that has already been laid out as the text of an SVG document. The scene
 * supplies positions, values and labels, the run supplies the program for the row texts, and the
 * options supply language and palette. A short-lived Drawing appends to the caller's string in
 * painting order, since later SVG elements cover earlier ones: background, axis, signals, then
 * stops and the loop. Text repeated across thousands of cells is prepared once, by column, by row
 * and by byte value, and then copied. The overloads at the end lay the scene out first or return a
 * new string.
 */
#include <array>

#include "core/listing.h"
#include "session/picture/svg_writer.h"
#include "session/timing/timing_diagram.h"
#include "session/timing/timing_hover.h"
#include "session/timing/timing_scene.h"
#include "session/timing/timing_signals.h"

namespace zelmar {
namespace {

// "0" … "255", for the values of thousands of cells.
const std::array<std::string, 256> kByteTexts = [] {
    // Built once at program start, so that a cell's value takes a lookup and no conversion.
    std::array<std::string, 256> texts;
    for (unsigned value = 0; value < texts.size(); ++value) texts[value] = std::to_string(value);
    return texts;
}();

// The scene as SVG: each cell an element of its own, with its id, its
// cycle and its value, for the page's hover and for the tests.
class Drawing {
public:
    // The run, options and scene are held by reference and must outlive the drawing. The column
    // parts begin inside the id attribute that CellOpen leaves open: cycle 7 at X 120 gives -7"
    // data-cycle="7" x="120", whose first quote closes the id. X is cast to unsigned, so it must
    // not be negative.
    Drawing(std::string& out, const TimingScene& scene, const BenchRun& run, const TimingOptions& options)
        : svg_(out), run_(run), options_(options), scene_(scene) {
        columnParts_.reserve(scene_.Columns.size());
        for (const TimingColumn& column : scene_.Columns) {
            const std::string cycle = Number(column.Cycle);
            columnParts_.push_back("-" + cycle + "\" data-cycle=\"" + cycle + "\" x=\"" +
                                   Number(static_cast<unsigned>(column.X)) + "\"");
        }
    }

    void Write();

private:
    const TimingLayout& Layout() const { return scene_.Layout; }
    const TimingColours& Colours() const { return *scene_.Colours; }

    // X is the left edge of the text, or its middle when the label is centred. The label's text is
    // escaped here, so it must arrive as plain text.
    void Text(const TimingLabel& label) {
        svg_.Raw("<text");
        svg_.Attribute("x", label.X);
        svg_.Attribute("y", label.Y);
        svg_.Attribute("fill", label.Colour);
        if (label.Centred) svg_.Attribute("text-anchor", "middle");
        if (label.Bold) svg_.Raw(" font-weight=\"bold\"");
        svg_.Raw(">");
        svg_.Escaped(label.Text);
        svg_.Raw("</text>");
    }
    // A cell's start: most of it is the same in every row, or in every
    // column, and written once (a diagram holds thousands of cells).
    void CellOpen(std::string_view id, std::size_t column, std::string_view rowPart) {
        // For ron0 in cycle 7 the pieces join as <rect id="ron0-7" data-cycle="7" x=… y=… width=…
        // height=…, with the tag still open. The caller adds what differs and closes it. The
        // column is a position in the scene's columns, not a cycle number, and must be within
        // columnParts_.
        svg_.Raw("<rect id=\"");
        svg_.Raw(id);
        svg_.Raw(columnParts_[column]);
        svg_.Raw(rowPart);
    }
    // The part of a cell that depends on the row alone, made once before the loop over its
    // columns. It starts with a space because the column part ends with a quote.
    std::string RowPart(const TimingRow& row) const {
        return " y=\"" + Number(static_cast<unsigned>(row.Top)) + "\" width=\"" +
               Number(static_cast<unsigned>(Layout().CellWidth)) + "\" height=\"" +
               Number(static_cast<unsigned>(row.Height)) + "\"";
    }
    void Value(int value) {
        svg_.Raw(" data-value=\"");
        // The mask keeps the lookup inside the table: 300 would be written as 44 and -1 as 255. A
        // missing value must therefore be caught before this call, as ValueCells does.
        svg_.Raw(kByteTexts[static_cast<unsigned>(value) & 255]);
        svg_.Raw("\"");
    }
    // A relative step of a path, as "l-3,9".
    static std::string Step(int x, int y) {
        // The sign is written apart because the number is passed as unsigned: -3 becomes "-" and
        // then "3".
        const auto signed_ = [](int step) {
            return (step < 0 ? "-" : "") + Number(static_cast<unsigned>(step < 0 ? -step : step));
        };
        return "l" + signed_(x) + "," + signed_(y);
    }

    void Background();
    void Axis();
    void Stops();
    void Signal(const TimingRow& row);
    void ValueCells(const TimingRow& row, const TimingSignal& signal);
    void LevelCells(const TimingRow& row, const TimingSignal& signal);
    const std::string& RowText(unsigned row);

    SvgWriter svg_;
    const BenchRun& run_;
    const TimingOptions& options_;
    const TimingScene& scene_;
    // Filled by RowText as rows are first needed; an empty string means not made yet.
    std::array<std::string, kProgramRows> rowTexts_;
    // One for each scene column, in the same order, so that a position in a row's Values also
    // finds its column part.
    std::vector<std::string> columnParts_;
};

// The opening tag is assembled piece by piece and stays open until the font size is written, so
// further attributes belong before that point. The four drawing calls then run in painting order,
// with the stops last so that their lines lie over the signals.
void Drawing::Write() {
    svg_.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"");
    svg_.Attribute("width", Layout().Width);
    svg_.Attribute("height", Layout().Height);
    svg_.Raw(" viewBox=\"0 0 ");
    svg_.Number(Layout().Width);
    svg_.Raw(" ");
    svg_.Number(Layout().Height);
    svg_.Raw("\"");
    // A palette other than Dark gets the light class.
    svg_.Attribute("class", options_.Palette == DatapathPalette::Dark ? "timing dark" : "timing light");
    svg_.Attribute("data-first", static_cast<long>(Layout().First));
    svg_.Attribute("data-count", static_cast<long>(Layout().Count));
    svg_.Attribute("data-cell-width", Layout().CellWidth);
    svg_.Raw(" font-family=\"");
    svg_.Raw(kTimingFontFamily);
    svg_.Raw("\"");
    svg_.Attribute("font-size", kTimingFontSize);
    svg_.Raw(">\n");
    Background();
    Axis();
    for (const TimingRow& row : scene_.Rows) Signal(row);
    Stops();
    svg_.Raw("</svg>\n");
}

// Paints the whole area first, then the bands, then the mark of the current cycle over them.
// Whatever is drawn later lies on top of these.
void Drawing::Background() {
    svg_.Raw("<rect x=\"0\" y=\"0\"");
    svg_.Attribute("width", Layout().Width);
    svg_.Attribute("height", Layout().Height);
    svg_.Attribute("fill", Colours().Background);
    svg_.Raw("/>\n");
    for (const TimingRect& band : scene_.Bands) {
        svg_.Raw("<rect");
        svg_.Attribute("x", band.X);
        svg_.Attribute("y", band.Y);
        svg_.Attribute("width", band.Width);
        svg_.Attribute("height", band.Height);
        svg_.Attribute("fill", Colours().Band);
        svg_.Raw("/>");
    }
    // Without a current cycle no element with the id "current" is written.
    if (scene_.Current) {
        const TimingRect& mark = scene_.CurrentMark;
        svg_.Raw("<rect id=\"current\"");
        svg_.Attribute("data-cycle", static_cast<long>(*scene_.Current));
        svg_.Attribute("x", mark.X);
        svg_.Attribute("y", mark.Y);
        svg_.Attribute("width", mark.Width);
        svg_.Attribute("height", mark.Height);
        svg_.Attribute("fill", Colours().Current);
        svg_.Raw("/>");
    }
    svg_.Raw("\n");
}

// The cycle numbers over a faint grid, and a cell a cycle to click.
void Drawing::Axis() {
    svg_.Raw("<g id=\"axis\">");
    svg_.Raw("<path fill=\"none\"");
    svg_.Attribute("stroke", Colours().Grid);
    svg_.Raw(" d=\"");
    // One path holds the whole grid, a vertical stroke for each column that carries a number:
    // numbers at X 40 and 140 give two strokes, "M40,…V…M140,…V…". Columns without a number get no
    // line, though they still get a cell below.
    for (const TimingColumn& column : scene_.Columns) {
        if (!column.Number) continue;
        svg_.Raw("M");
        svg_.Number(column.X);
        svg_.Raw(",");
        svg_.Number(kTimingGridTop);
        svg_.Raw("V");
        svg_.Number(Layout().Height);
    }
    svg_.Raw("\"/>");
    Text(scene_.AxisName);
    for (const TimingColumn& column : scene_.Columns) {
        svg_.Raw("<rect class=\"cycle\" id=\"cycle-");
        svg_.Number(static_cast<long>(column.Cycle));
        svg_.Raw("\" data-cycle=\"");
        svg_.Number(static_cast<long>(column.Cycle));
        svg_.Raw("\" x=\"");
        svg_.Number(column.X);
        svg_.Raw("\"");
        svg_.Attribute("y", kTimingAxisTop);
        svg_.Attribute("width", Layout().CellWidth);
        svg_.Attribute("height", kTimingAxisHeight);
        // Opacity 0 keeps the cell unseen yet still under the pointer. With fill="none" the inside
        // of the rectangle would by default receive no clicks.
        svg_.Raw(" fill-opacity=\"0\" fill=\"#000\"/>");
        if (column.Number) Text(*column.Number);
    }
    svg_.Raw("</g>\n");
}

// Gives the tooltip text of a program row, made at the first request and shared by the cells that
// show that row. The program is the one at the run's start. The text is escaped before it is kept,
// so callers write it raw; escaping it again would spoil it. The returned reference stays good as
// long as the drawing does.
const std::string& Drawing::RowText(unsigned row) {
    // The row wraps to 0 to 15, so 18 shares the text of row 2.
    std::string& text = rowTexts_[row & 15];
    if (text.empty()) {
        text = XmlEscaped(Fill(
            Say(options_.Words, translate("Timing", "Строка %1: %2")),
            {Number(row & 15),
             InLettersOf(options_.Words, DecodeMicroWord(run_.Start().Program, static_cast<std::uint8_t>(row & 15)))}));
    }
    return text;
}

// Wraps one signal in a group and chooses how its cells are drawn: levels as a line, registers and
// row signals as boxes. The row's signal index is not checked and must come from the TimingSignals
// table.
void Drawing::Signal(const TimingRow& row) {
    const TimingSignal& signal = TimingSignals()[static_cast<std::size_t>(row.Signal)];
    svg_.Raw("<g id=\"signal-");
    svg_.Raw(signal.Id);
    svg_.Raw("\" class=\"signal ");
    svg_.Raw(signal.Kind == TimingSignalKind::Level ? "level" : signal.Kind == TimingSignalKind::Row ? "row" : "value");
    svg_.Raw("\"");
    svg_.Attribute("data-signal", signal.Id);
    svg_.Raw(">");
    Text(row.Name);
    if (signal.Kind == TimingSignalKind::Level) {
        LevelCells(row, signal);
    } else {
        ValueCells(row, signal);
    }
    svg_.Raw("</g>\n");
}

// Draws three layers: the filled cells, the outlines of runs of cells, and the runs' labels on
// top. Values has an entry for each column; Shown is either empty or matches Values place for
// place.
void Drawing::ValueCells(const TimingRow& row, const TimingSignal& signal) {
    svg_.Raw("<g");
    // Cells inherit this fill from the group, so just those without a value need a fill of their
    // own.
    svg_.Attribute("fill", Colours().Cell);
    svg_.Raw(">");
    const std::string rowPart = RowPart(row);
    for (std::size_t column = 0; column < row.Values.size(); ++column) {
        CellOpen(signal.Id, column, rowPart);
        // A negative value means that the signal has none in this cycle. The cell is still
        // written, so its id exists, but it carries no data-value and no tooltip, and Shown is not
        // read for it.
        if (row.Values[column] < 0) {
            svg_.Raw(" class=\"none\"");
            svg_.Attribute("fill", Colours().Background);
            svg_.Raw("/>");
            continue;
        }
        Value(row.Values[column]);
        if (row.Shown.empty()) {
            svg_.Raw("/>");
            continue;
        }
        // A title as the rectangle's child is what a browser shows as its tooltip, so this cell
        // needs a closing tag instead of "/>".
        svg_.Raw("><title>");
        svg_.Raw(RowText(row.Shown[column]));
        svg_.Raw("</title></rect>");
    }
    svg_.Raw("</g>");

    // The bus's edges, each run a hexagon written from its left top corner.
    // Its slants and its corners' heights are the same in every run of the
    // row, written once as relative steps.
    svg_.Raw("<path fill=\"none\"");
    svg_.Attribute("stroke", Colours().Line);
    svg_.Raw(" d=\"");
    std::string topPart, rightPart, leftPart;
    for (const TimingRun& run : row.Runs) {
        if (run.Corners == 0) continue;
        const std::array<TimingPoint, 6>& at = run.Outline;
        // The first drawn run sets these parts for the whole row; an empty topPart means none has
        // been drawn. This holds while the runs of a row share their height and slants. Only the
        // horizontal positions of corners 0, 1 and 4 are written anew for each run.
        if (topPart.empty()) {
            topPart = "," + Number(static_cast<unsigned>(at[0].Y)) + "H";
            rightPart = Step(at[2].X - at[1].X, at[2].Y - at[1].Y) + Step(at[3].X - at[2].X, at[3].Y - at[2].Y) + "H";
            leftPart = Step(at[5].X - at[4].X, at[5].Y - at[4].Y) + "z";
        }
        // With corners (10,40), (50,40), (53,49), (50,58), (10,58) and (7,49) the result is
        // "M10,40H50l3,9l-3,9H10l-3,-9z". A run that is not closed stops after "H10", which leaves
        // its left side open.
        svg_.Raw("M");
        svg_.Number(at[0].X);
        svg_.Raw(topPart);
        svg_.Number(at[1].X);
        svg_.Raw(rightPart);
        svg_.Number(at[4].X);
        if (run.Closed) svg_.Raw(leftPart);
    }
    svg_.Raw("\"/>");

    // Labels wait until the path is finished, so that the text lies over the outlines.
    for (const TimingRun& run : row.Runs) {
        if (run.Label) Text(*run.Label);
    }
}

// A level's cells carry its bit for the hover, unseen under its line.
void Drawing::LevelCells(const TimingRow& row, const TimingSignal& signal) {
    svg_.Raw("<g fill=\"#000\" fill-opacity=\"0\">");
    const std::string rowPart = RowPart(row);
    for (std::size_t column = 0; column < row.Values.size(); ++column) {
        CellOpen(signal.Id, column, rowPart);
        Value(row.Values[column]);
        svg_.Raw("/>");
    }
    svg_.Raw("</g><polyline fill=\"none\" stroke-width=\"2\"");
    svg_.Attribute("stroke", Colours().Level);
    svg_.Raw(" points=\"");
    for (const TimingPoint& point : row.Level) {
        svg_.Number(point.X);
        svg_.Raw(",");
        svg_.Number(point.Y);
        svg_.Raw(" ");
    }
    svg_.Raw("\"/>");
}

// Draws a flag and a dashed line for each stop, then the loop's bracket if there is one. The title
// comes first in each group so that it serves as the tooltip for all of the group's shapes.
void Drawing::Stops() {
    for (const TimingStop& stop : scene_.Stops) {
        svg_.Raw("<g class=\"stop breakpoint\" id=\"stop-");
        svg_.Number(static_cast<long>(stop.Cycle));
        svg_.Raw("\"");
        svg_.Attribute("data-cycle", static_cast<long>(stop.Cycle));
        svg_.Attribute("data-row", static_cast<long>(stop.Row));
        svg_.Raw("><title>");
        svg_.Escaped(TimingStopText(stop.Cycle, stop.Row, options_.Words));
        svg_.Raw("</title><path");
        svg_.Attribute("fill", Colours().Stop);
        // The flag is a triangle in relative steps: (100,4), (108,4), (104,10) gives
        // "M100,4h8l-4,6z". The "h" step takes the first two points to be at the same height.
        svg_.Raw(" d=\"M");
        svg_.Number(stop.Flag[0].X);
        svg_.Raw(",");
        svg_.Number(stop.Flag[0].Y);
        svg_.Raw("h");
        svg_.Number(stop.Flag[1].X - stop.Flag[0].X);
        svg_.Raw("l");
        svg_.Number(stop.Flag[2].X - stop.Flag[1].X);
        svg_.Raw(",");
        svg_.Number(stop.Flag[2].Y - stop.Flag[1].Y);
        svg_.Raw("z\"/><path stroke-dasharray=\"3,2\"");
        svg_.Attribute("stroke", Colours().Stop);
        svg_.Raw(" d=\"M");
        svg_.Number(stop.LineTop.X);
        svg_.Raw(",");
        svg_.Number(stop.LineTop.Y);
        // The line is vertical at LineTop's X; LineBottom supplies its height and nothing else.
        svg_.Raw("V");
        svg_.Number(stop.LineBottom.Y);
        svg_.Raw("\"/></g>\n");
    }
    // The loop is the last thing drawn, so leaving here skips nothing else.
    if (!scene_.Loop) return;
    const TimingLoopMark& mark = *scene_.Loop;
    svg_.Raw("<g id=\"loop\" class=\"stop loop\"");
    svg_.Attribute("data-start", static_cast<long>(mark.Loop.Start));
    svg_.Attribute("data-end", static_cast<long>(mark.Loop.End));
    svg_.Raw("><title>");
    svg_.Escaped(TimingLoopText(mark.Loop, options_.Words));
    svg_.Raw("</title><path fill=\"none\" stroke-width=\"2\"");
    svg_.Attribute("stroke", Colours().Loop);
    // Three strokes make the bracket: (40,20), (40,12), (140,12), (140,20) gives
    // "M40,20V12H140V20". Coordinates that V and H leave out are taken to line up.
    svg_.Raw(" d=\"M");
    svg_.Number(mark.Bracket[0].X);
    svg_.Raw(",");
    svg_.Number(mark.Bracket[0].Y);
    svg_.Raw("V");
    svg_.Number(mark.Bracket[1].Y);
    svg_.Raw("H");
    svg_.Number(mark.Bracket[2].X);
    svg_.Raw("V");
    svg_.Number(mark.Bracket[3].Y);
    svg_.Raw("\"/>");
    if (mark.Label) Text(*mark.Label);
    svg_.Raw("</g>\n");
}

}  // namespace

// The scene must have been laid out from this same run, since tooltips are read from the run and
// positions from the scene.
void WriteTimingSvg(std::string& out, const TimingScene& scene, const BenchRun& run, const TimingOptions& options) {
    // Earlier contents are dropped, so a caller can pass the same string again. The estimate below
    // gives 200 cycles and 11 rows 200 * 12 * 128 = 307200 bytes; a longer text still grows as
    // needed.
    out.clear();
    // About what a cell takes, so that the text is not moved as it grows.
    out.reserve(static_cast<std::size_t>(scene.Layout.Count) * (scene.Rows.size() + 1) * 128);
    Drawing(out, scene, run, options).Write();
}

void WriteTimingSvg(std::string& out, const BenchRun& run, const TimingMarks& marks, const TimingOptions& options) {
    // The temporary scene lives until this call returns, which is as long as the drawing refers to
    // it.
    WriteTimingSvg(out, LayOutTimingScene(run, marks, options), run, options);
}

std::string TimingSvg(const BenchRun& run, const TimingMarks& marks, const TimingOptions& options) {
    std::string out;
    WriteTimingSvg(out, run, marks, options);
    return out;
}

}  // namespace zelmar
