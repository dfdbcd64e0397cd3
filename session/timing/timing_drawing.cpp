/*
 * Flattens a laid out scene into the three buffers of a TimingDrawing. Drawing walks the scene and
 * settles the order, while Writer encodes each step as a code, a colour index and numbers. Counts
 * come ahead of what they count, so Drawing has to know how many paths a stroke holds before it
 * writes the first. Texts are matched to their operations by order alone.
 */
#include "session/timing/timing_drawing.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace zelmar {
namespace {

class Writer {
public:
    explicit Writer(TimingDrawing& out) : out_(out) {}

    void Rect(std::string_view colour, int x, int y, int width, int height) {
        Put(TimingOperation::Rect, colour);
        Numbers({x, y, width, height});
    }
    // A stroke of `paths` paths, each begun by Path() and its points.
    void Stroke(std::string_view colour, int width, std::size_t paths, int dash = 0, int gap = 0) {
        Put(TimingOperation::Stroke, colour);
        // Exactly `paths` calls of Path() must come next: a reader has nothing but this count to
        // tell a path's header from the next operation's code.
        Numbers({width, dash, gap, static_cast<std::int32_t>(paths)});
    }
    // Carries no code or colour, as it continues the latest Stroke(). A closed triangle is 1, 3
    // and six coordinates.
    void Path(const TimingPoint* points, std::size_t count, bool closed) {
        Numbers({closed ? 1 : 0, static_cast<std::int32_t>(count)});
        Points(points, count);
    }
    void Polygon(std::string_view colour, const TimingPoint* points, std::size_t count) {
        Put(TimingOperation::Polygon, colour);
        out_.Numbers.push_back(static_cast<std::int32_t>(count));
        Points(points, count);
    }
    // Nothing in Numbers points into Texts: the third Text operation owns the third line, so both
    // have to be appended in the same call.
    void Text(const TimingLabel& label) {
        Put(TimingOperation::Text, label.Colour);
        Numbers({label.Bold ? 1 : 0, label.Centred ? 1 : 0, label.X, label.Y});
        // A line feed ends each text; the scene's texts hold none.
        std::replace_copy(label.Text.begin(), label.Text.end(), std::back_inserter(out_.Texts), '\n', ' ');
        out_.Texts += '\n';
    }

private:
    void Put(TimingOperation operation, std::string_view colour) {
        out_.Numbers.push_back(static_cast<std::int32_t>(operation));
        out_.Numbers.push_back(ColourIndex(colour));
    }
    void Numbers(std::initializer_list<std::int32_t> numbers) {
        out_.Numbers.insert(out_.Numbers.end(), numbers.begin(), numbers.end());
    }
    void Points(const TimingPoint* points, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) Numbers({points[i].X, points[i].Y});
    }
    // Finds the colour by its characters or appends it, so the first colour used gets 0 and a
    // repeat gets its old index. The view is stored, not the characters, which must therefore
    // outlive the drawing.
    std::int32_t ColourIndex(std::string_view colour) {
        const auto found = std::find(out_.Colours.begin(), out_.Colours.end(), colour);
        if (found != out_.Colours.end()) return static_cast<std::int32_t>(found - out_.Colours.begin());
        out_.Colours.push_back(colour);
        return static_cast<std::int32_t>(out_.Colours.size() - 1);
    }

    TimingDrawing& out_;
};

// In the order the window paints the scene (window/timing/timing_painting.cpp).
class Drawing {
public:
    Drawing(TimingDrawing& out, const TimingScene& scene) : write_(out), scene_(scene), colours_(*scene.Colours) {}

    void Write() {
        Background();
        Axis();
        for (const TimingRow& row : scene_.Rows) Row(row);
        Marks();
    }

private:
    void Background() {
        const TimingLayout& layout = scene_.Layout;
        write_.Rect(colours_.Background, 0, 0, layout.Width, layout.Height);
        for (const TimingRect& band : scene_.Bands) write_.Rect(colours_.Band, band.X, band.Y, band.Width, band.Height);
        if (scene_.Current) {
            const TimingRect& mark = scene_.CurrentMark;
            write_.Rect(colours_.Current, mark.X, mark.Y, mark.Width, mark.Height);
        }
    }

    // The grid's lines under the numbered cycles, then the numbers.
    void Axis() {
        // The test here has to match the one in the loop below, or the stroke announces a wrong
        // number of paths.
        const std::size_t lines = static_cast<std::size_t>(std::count_if(
            scene_.Columns.begin(), scene_.Columns.end(), [](const TimingColumn& c) { return c.Number; }));
        if (lines > 0) {
            write_.Stroke(colours_.Grid, 1, lines);
            for (const TimingColumn& column : scene_.Columns) {
                if (!column.Number) continue;
                const TimingPoint line[] = {{column.X, kTimingGridTop}, {column.X, scene_.Layout.Height}};
                write_.Path(line, 2, false);
            }
        }
        write_.Text(scene_.AxisName);
        // A second pass, since a text written among the paths would break the stroke.
        for (const TimingColumn& column : scene_.Columns) {
            if (column.Number) write_.Text(*column.Number);
        }
    }

    void Row(const TimingRow& row) {
        write_.Text(row.Name);
        // A filled Level marks a level row, which is one open line with no runs to paint.
        if (!row.Level.empty()) {
            write_.Stroke(colours_.Level, 2, 1);
            write_.Path(row.Level.data(), row.Level.size(), false);
            return;
        }
        // A run's cells side by side are one rectangle; the row's hexagons
        // one stroke.
        for (const TimingRun& run : row.Runs) {
            const int left = scene_.X(run.From);
            // A run without a value is filled with the background, hiding the band behind it. With
            // 20-pixel cells a run from 2 to 5 is 60 wide.
            write_.Rect(run.Value < 0 ? colours_.Background : colours_.Cell, left, row.Top, scene_.X(run.To) - left,
                        row.Height);
        }
        const std::size_t outlined = static_cast<std::size_t>(
            std::count_if(row.Runs.begin(), row.Runs.end(), [](const TimingRun& run) { return run.Corners > 0; }));
        if (outlined > 0) {
            write_.Stroke(colours_.Line, 1, outlined);
            for (const TimingRun& run : row.Runs) {
                // With five corners the open path goes from the left top one round the right side
                // to the left bottom one, and the sixth point in Outline is not sent.
                if (run.Corners > 0) write_.Path(run.Outline.data(), run.Corners, run.Closed);
            }
        }
        for (const TimingRun& run : row.Runs) {
            if (run.Label) write_.Text(*run.Label);
        }
    }

    void Marks() {
        for (const TimingStop& stop : scene_.Stops) {
            write_.Polygon(colours_.Stop, stop.Flag, 3);
            write_.Stroke(colours_.Stop, 1, 1, 3, 2);
            const TimingPoint line[] = {stop.LineTop, stop.LineBottom};
            write_.Path(line, 2, false);
        }
        if (!scene_.Loop) return;
        write_.Stroke(colours_.Loop, 2, 1);
        write_.Path(scene_.Loop->Bracket, 4, false);
        if (scene_.Loop->Label) write_.Text(*scene_.Loop->Label);
    }

    Writer write_;
    const TimingScene& scene_;
    const TimingColours& colours_;
};

}  // namespace

void WriteTimingDrawing(TimingDrawing& out, const TimingScene& scene) {
    out.Numbers.clear();
    out.Texts.clear();
    out.Colours.clear();
    // Drawing's constructor dereferences Colours, so a scene without them ends here as an empty
    // drawing.
    if (scene.Colours == nullptr) return;
    Drawing(out, scene).Write();
}

std::string TimingFontCss(bool bold) {
    // The family is quoted because its name has a space; bold puts one word and a space before the
    // size.
    return std::string(bold ? "bold " : "") + std::to_string(kTimingFontSize) + "px \"" +
           std::string(kTimingFontFamily) + "\", sans-serif";
}

}  // namespace zelmar
