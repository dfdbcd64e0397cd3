// The timing diagram's drawing operations, read back as a face replays
// them: every part of the scene is an operation of its colour at its place,
// in the order the scene is painted.
#include "session/timing/timing_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "session/run/run_session.h"
#include "session/timing/timing_hover.h"
#include "session/timing/timing_signals.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

// Paths are equal when Closed and the points agree, in the same order, so a line written from its
// other end does not match.
struct Path {
    bool Closed = false;
    std::vector<std::pair<int, int>> Points;
    bool operator==(const Path&) const = default;
};

// One operation as read back.
struct Operation {
    TimingOperation Kind{};
    // The text of the colour, looked up while reading; the drawing's numbers hold an index into
    // its list of colours.
    std::string Colour;
    std::vector<int> Numbers;  // a rectangle's x, y, width, height; a stroke's width, dash, gap; a text's bold,
                               // centred, x, y
    std::vector<Path> Paths;   // a stroke's, or a polygon's one
    // Stays empty for operations other than a text.
    std::string Text;
};

// Walks Numbers with one cursor. An operation begins with its kind and colour index, and the kind
// settles how many numbers follow: a rectangle takes 6 in all, a stroke of one line between two
// points 12 (2 for the head, 3 for the line, 1 for the path count, 2 for the path's head, 4 for
// the points).
std::vector<Operation> ReadBack(const TimingDrawing& drawing) {
    std::vector<Operation> read;
    const std::vector<std::int32_t>& n = drawing.Numbers;
    // A second cursor, into Texts. Numbers holds no offsets of texts, so they are taken in the
    // order in which the text operations come.
    std::size_t text = 0;
    std::size_t at = 0;
    // Moves the shared cursor two numbers on for a point. The reads go through at(), so a count
    // that is too large ends in an exception and not in a read past the end.
    const auto points = [&](Path& path, int count) {
        for (int point = 0; point < count; ++point, at += 2) path.Points.emplace_back(n.at(at), n.at(at + 1));
    };
    while (at < n.size()) {
        Operation& operation = read.emplace_back();
        operation.Kind = static_cast<TimingOperation>(n.at(at));
        operation.Colour = std::string(drawing.Colours.at(static_cast<std::size_t>(n.at(at + 1))));
        // The cursor now stands on the first number of the kind's own part, where the cases below
        // begin to read.
        at += 2;
        switch (operation.Kind) {
            case TimingOperation::Rect:
                operation.Numbers.assign(n.begin() + static_cast<long>(at), n.begin() + static_cast<long>(at + 4));
                at += 4;
                break;
            case TimingOperation::Stroke: {
                operation.Numbers.assign(n.begin() + static_cast<long>(at), n.begin() + static_cast<long>(at + 3));
                // The path count follows width, dash and gap; with it the fixed part of a stroke
                // is 4 numbers, and the paths come after.
                const int paths = n.at(at + 3);
                at += 4;
                for (int i = 0; i < paths; ++i) {
                    Path& path = operation.Paths.emplace_back();
                    // A path in a stroke has two numbers before its points: whether it is closed,
                    // and how many points it has.
                    path.Closed = n.at(at) != 0;
                    const int count = n.at(at + 1);
                    at += 2;
                    points(path, count);
                }
                break;
            }
            case TimingOperation::Polygon: {
                // The count is read and passed in one step, since points() starts at the cursor.
                const int count = n.at(at++);
                points(operation.Paths.emplace_back(), count);
                // A polygon carries no closed flag in the numbers. It is set here so that the path
                // compares equal to one made by PathOf with closed true.
                operation.Paths.back().Closed = true;
                break;
            }
            case TimingOperation::Text: {
                operation.Numbers.assign(n.begin() + static_cast<long>(at), n.begin() + static_cast<long>(at + 4));
                at += 4;
                // A text ends at its newline, so the text cursor has to be just past the newline
                // before.
                const std::size_t end = drawing.Texts.find('\n', text);
                EXPECT_NE(end, std::string::npos) << "a text operation without its text";
                operation.Text = drawing.Texts.substr(text, end - text);
                text = end + 1;
                break;
            }
            // The length of an unknown kind is not known, so nothing after it can be read and the
            // operations found so far are returned. The cursor is already past the head, hence the
            // kind at two back.
            default: ADD_FAILURE() << "an unknown operation " << n.at(at - 2); return read;
        }
    }
    // The last text ends in a newline too, so the cursor stands at the very end once all are
    // taken. A drawing without texts passes as well, with 0 on both sides.
    EXPECT_EQ(text, drawing.Texts.size()) << "texts left over";
    return read;
}

// The index of the first operation from `from` on that `wanted` accepts,
// or the count when none does.
template <typename Wanted>
std::size_t Find(const std::vector<Operation>& operations, std::size_t from, Wanted wanted) {
    // The search includes `from` itself, so passing an earlier result on as the next start checks
    // that what is sought next does not come before it.
    for (std::size_t i = from; i < operations.size(); ++i) {
        if (wanted(operations[i])) return i;
    }
    return operations.size();
}

std::size_t FindRect(const std::vector<Operation>& operations, std::size_t from, std::string_view colour, int x, int y,
                     int width, int height) {
    // Colour, place and size have to match exactly; a rectangle one unit off counts as absent.
    return Find(operations, from, [&](const Operation& operation) {
        return operation.Kind == TimingOperation::Rect && operation.Colour == colour &&
               operation.Numbers == std::vector<int>{x, y, width, height};
    });
}

std::size_t FindText(const std::vector<Operation>& operations, std::size_t from, const TimingLabel& label) {
    // Bold and Centred turn into numbers in the list, which is the form they have in the drawing,
    // ahead of x and y.
    return Find(operations, from, [&](const Operation& operation) {
        return operation.Kind == TimingOperation::Text && operation.Text == label.Text &&
               operation.Colour == label.Colour &&
               operation.Numbers == std::vector<int>{label.Bold, label.Centred, label.X, label.Y};
    });
}

// Takes a pointer and a count so that a vector's data, a fixed array and the used part of a longer
// array all go through it.
Path PathOf(const TimingPoint* points, std::size_t count, bool closed) {
    Path path{closed, {}};
    for (std::size_t i = 0; i < count; ++i) path.Points.emplace_back(points[i].X, points[i].Y);
    return path;
}

// A stroke of `colour`, `width`, dash and gap that holds `path`.
std::size_t FindStroke(const std::vector<Operation>& operations, std::size_t from, std::string_view colour,
                       std::vector<int> line, const Path& path) {
    return Find(operations, from, [&](const Operation& operation) {
        // One stroke may carry many paths, so it is enough that the path is among them. `line` has
        // to match as a whole: {1, 0, 0} is a solid line of width 1, {1, 3, 2} one with dashes of
        // 3 and gaps of 2.
        return operation.Kind == TimingOperation::Stroke && operation.Colour == colour && operation.Numbers == line &&
               std::find(operation.Paths.begin(), operation.Paths.end(), path) != operation.Paths.end();
    });
}

// Keeps the order of the ids, which is the order of the diagram's rows from the top.
std::vector<int> Signals(std::initializer_list<const char*> ids) {
    std::vector<int> signals;
    for (const char* id : ids) signals.push_back(TimingSignalIndex(id));
    return signals;
}

// The counting program run until its state repeats, a breakpoint on row 2
// and the run gone back to cycle 3: a loop, stops, the current cycle inside
// the span, a level, a value and a row signal, and a row's field that has
// no value at cycle 0.
struct Marked {
    // The marks are read from this session at the end of the constructor, after its run,
    // breakpoint and current cycle are settled.
    RunSession Session;
    TimingMarks Marks;

    Marked() {
        Session.Load(test::CountAndCallBench());
        Session.StartLongRun(Session.UntilStopRule());
        // The fatal ASSERT macros cannot be used in a constructor, so a failure here is noted and
        // construction goes on; a test that relies on the marks asserts them itself.
        EXPECT_TRUE(Session.AdvanceLongRun(1000));
        // Set after the run is over: the rule stops at breakpoints too, and one on row 2 would end
        // the run before its state repeats.
        Session.ToggleBreakpoint(2);
        // Going back moves the current cycle and keeps the later ones in the history, so the stops
        // and the loop past cycle 3 can still be drawn.
        Session.GoTo(3);
        Marks = TimingMarksOf(Session);
        // The program's own loop is one cycle long, too short for its
        // label; a longer one has room.
        EXPECT_TRUE(Marks.Loop);
        Marks.Loop = TimingLoop{1, 7};
    }
};

TimingOptions Options(DatapathPalette palette = DatapathPalette::Light) {
    TimingOptions options;
    options.Signals = Signals({"ron1", "flags-z", "pc", "field-ca"});
    // An upper limit: the layout cuts the span to the cycles the run has.
    options.Count = 100;
    options.Palette = palette;
    return options;
}

// The order is checked with one cursor, `at`: a part is sought from where the part before it was
// found, so one painted too early is not found. Parts whose order among themselves does not matter
// are sought from the same start without moving the cursor. The texts met on the way are counted,
// so that a text too many shows at the end.
TEST(TimingDrawing, EveryPartOfTheSceneIsAnOperationAtItsPlaceInItsOrder) {
    const Marked marked;
    ASSERT_TRUE(marked.Marks.Loop);
    const TimingScene scene = LayOutTimingScene(marked.Session.Run(), marked.Marks, Options());
    // These keep the checks below from passing over an empty scene and from reading an optional
    // that holds nothing.
    ASSERT_TRUE(scene.Current);
    ASSERT_FALSE(scene.Stops.empty());
    ASSERT_TRUE(scene.Loop && scene.Loop->Label);
    TimingDrawing drawing;
    WriteTimingDrawing(drawing, scene);
    const std::vector<Operation> read = ReadBack(drawing);
    const TimingColours& colours = *scene.Colours;
    const std::size_t none = read.size();

    ASSERT_FALSE(read.empty());
    EXPECT_EQ(FindRect(read, 0, colours.Background, 0, 0, scene.Layout.Width, scene.Layout.Height), 0u)
        << "the background first";
    std::size_t at = 0;
    for (const TimingRect& band : scene.Bands) {
        at = FindRect(read, at, colours.Band, band.X, band.Y, band.Width, band.Height);
        ASSERT_NE(at, none) << "band at " << band.Y;
    }
    const TimingRect& mark = scene.CurrentMark;
    at = FindRect(read, at, colours.Current, mark.X, mark.Y, mark.Width, mark.Height);
    ASSERT_NE(at, none) << "the current cycle's mark, over the bands";
    for (const TimingColumn& column : scene.Columns) {
        if (!column.Number) continue;
        // A grid line is expected at a numbered column, from the top of the grid to the bottom of
        // the picture.
        const TimingPoint line[] = {{column.X, kTimingGridTop}, {column.X, scene.Layout.Height}};
        // The cursor stays where it is, because several grid lines may be paths of one and the
        // same stroke.
        EXPECT_NE(FindStroke(read, at, colours.Grid, {1, 0, 0}, PathOf(line, 2, false)), none) << column.Cycle;
    }
    at = FindText(read, at, scene.AxisName);
    ASSERT_NE(at, none) << "the axis's name";
    for (const TimingColumn& column : scene.Columns) {
        if (column.Number) {
            EXPECT_NE(FindText(read, at, *column.Number), none) << "cycle " << column.Cycle;
        }
    }
    // Begins with the axis's name and the numbers of the columns; the rows' names, the runs'
    // labels and the loop's label are added as they are found.
    std::size_t labels = 1 + static_cast<std::size_t>(std::count_if(scene.Columns.begin(), scene.Columns.end(),
                                                                    [](const auto& c) { return c.Number; }));
    for (const TimingRow& row : scene.Rows) {
        const std::size_t name = FindText(read, at, row.Name);
        // The search starts at the last operation found for the row before, so this also shows
        // that the rows do not mix.
        ASSERT_NE(name, none) << row.Name.Text << " after the row before";
        ++labels;
        // The row's own operations lie between its name and the next one's.
        if (!row.Level.empty()) {
            // A level row is its name and one solid stroke of width 2 right after it, so the row
            // ends at name + 1.
            EXPECT_EQ(
                FindStroke(read, name, colours.Level, {2, 0, 0}, PathOf(row.Level.data(), row.Level.size(), false)),
                name + 1)
                << row.Name.Text;
            at = name + 1;
            continue;
        }
        // The furthest operation found for this row. Its parts are sought from the name on, in any
        // order among themselves, and the next row has to begin after the last of them.
        std::size_t last = name;
        for (const TimingRun& run : row.Runs) {
            const int left = scene.X(run.From);
            // The rectangle reaches from the left edge of From to that of To, so To is one past
            // the run's last column. A negative Value means that there is none, as for field-ca at
            // cycle 0, and such a run is painted in the background's colour.
            const std::size_t cells = FindRect(read, name, run.Value < 0 ? colours.Background : colours.Cell, left,
                                               row.Top, scene.X(run.To) - left, row.Height);
            EXPECT_NE(cells, none) << row.Name.Text << " from column " << run.From;
            last = std::max(last, cells);
            // Runs without corners have no outline to look for; for the others the first Corners
            // points of Outline count.
            if (run.Corners > 0) {
                const std::size_t edge = FindStroke(read, name, colours.Line, {1, 0, 0},
                                                    PathOf(run.Outline.data(), run.Corners, run.Closed));
                EXPECT_NE(edge, none) << row.Name.Text << " from column " << run.From;
                last = std::max(last, edge);
            }
            if (run.Label) {
                // The value at the run's first column stands for the whole run. The options leave
                // the base alone, so the default, decimal, is expected.
                EXPECT_EQ(run.Label->Text,
                          TimingValueText(static_cast<unsigned>(row.Values[run.From]), TimingBase::Decimal));
                const std::size_t value = FindText(read, name, *run.Label);
                EXPECT_NE(value, none) << row.Name.Text << " " << run.Label->Text;
                last = std::max(last, value);
                ++labels;
            }
        }
        // From here the next row's name is sought, and after the last row the stops' flags.
        at = last;
    }
    for (const TimingStop& stop : scene.Stops) {
        const std::size_t flag = Find(read, at, [&](const Operation& operation) {
            return operation.Kind == TimingOperation::Polygon && operation.Colour == colours.Stop &&
                   operation.Paths.front() == PathOf(stop.Flag, 3, true);
        });
        ASSERT_NE(flag, none) << "the stop after cycle " << stop.Cycle << ", over the rows";
        const TimingPoint line[] = {stop.LineTop, stop.LineBottom};
        // The line has to be the very next operation after its flag, which ties it to this stop
        // and not to another one.
        EXPECT_EQ(FindStroke(read, flag, colours.Stop, {1, 3, 2}, PathOf(line, 2, false)), flag + 1)
            << "the stop's dashed line, cycle " << stop.Cycle;
        at = flag + 1;
    }
    // An open path of four points, sought after the last stop's line; the label then has to follow
    // it directly.
    const std::size_t bracket = FindStroke(read, at, colours.Loop, {2, 0, 0}, PathOf(scene.Loop->Bracket, 4, false));
    EXPECT_NE(bracket, none) << "the loop's bracket, last";
    EXPECT_EQ(FindText(read, bracket, *scene.Loop->Label), bracket + 1);
    ++labels;
    // The searches above show that the expected texts are there; the equal count shows that there
    // are no others.
    const std::size_t texts = static_cast<std::size_t>(std::count_if(
        read.begin(), read.end(), [](const Operation& operation) { return operation.Kind == TimingOperation::Text; }));
    EXPECT_EQ(texts, labels) << "a text the scene does not hold";
}

TEST(TimingDrawing, ItsColoursAreThePalettesAndAReusedDrawingHoldsOnlyTheLastScene) {
    const Marked marked;
    for (const DatapathPalette palette : {DatapathPalette::Light, DatapathPalette::Dark}) {
        const TimingScene scene = LayOutTimingScene(marked.Session.Run(), marked.Marks, Options(palette));
        TimingDrawing drawing;
        WriteTimingDrawing(drawing, scene);
        const TimingColours& colours = TimingColoursOf(palette);
        // The background is painted first, so its colour is the first to enter the list and has
        // index 0.
        EXPECT_EQ(drawing.Colours.front(), colours.Background);
        const std::string_view all[] = {colours.Background, colours.Band,  colours.Cell,  colours.Line,
                                        colours.Text,       colours.Muted, colours.Level, colours.Current,
                                        colours.Stop,       colours.Loop,  colours.Grid};
        // Colours found in neither palette, or in the other one alone, fail here.
        for (const std::string_view colour : drawing.Colours) {
            EXPECT_NE(std::find(std::begin(all), std::end(all), colour), std::end(all)) << colour;
        }
        // A set drops repeats, so equal sizes mean that each colour was entered once and later
        // operations reuse its index.
        EXPECT_EQ(std::set<std::string_view>(drawing.Colours.begin(), drawing.Colours.end()).size(),
                  drawing.Colours.size())
            << "a colour listed twice";
    }
    // A smaller scene over a larger one's buffers.
    TimingOptions few = Options();
    few.Signals = Signals({"ron1"});
    few.Count = 3;
    // Empty marks leave out the stops and the loop, and one signal over three cycles needs far
    // fewer numbers and texts than the scene written before it.
    const TimingScene small = LayOutTimingScene(marked.Session.Run(), {}, few);
    TimingDrawing reused;
    // The larger scene is written in the dark palette, so numbers, texts or colours left from it
    // would differ from those of a fresh drawing.
    WriteTimingDrawing(reused, LayOutTimingScene(marked.Session.Run(), marked.Marks, Options(DatapathPalette::Dark)));
    WriteTimingDrawing(reused, small);
    TimingDrawing fresh;
    WriteTimingDrawing(fresh, small);
    EXPECT_EQ(reused.Numbers, fresh.Numbers);
    EXPECT_EQ(reused.Texts, fresh.Texts);
    EXPECT_EQ(reused.Colours, fresh.Colours);
}

// A face points at a cell where the layout says it is, and reads back the
// cell the pointer is on.
TEST(TimingDrawing, ACellsMiddleReadsBackAsItsCycleRowAndText) {
    const Marked marked;
    TimingOptions options = Options();
    // Starting at 2 keeps cycles and columns apart: cycle 2 is in column 0, so a mix-up of the two
    // cannot go unseen.
    options.First = 2;
    options.Count = 6;
    options.CellWidth = 16;
    const BenchRun& run = marked.Session.Run();
    const TimingLayout layout = LayOutTiming(run, options);
    for (std::size_t row = 0; row < options.Signals.size(); ++row) {
        for (std::uint64_t cycle = layout.First; cycle < layout.First + layout.Count; ++cycle) {
            const std::optional<TimingPoint> middle = TimingCellMiddle(layout, static_cast<int>(row), cycle);
            // Fatal, because the point is read in the lines below.
            ASSERT_TRUE(middle) << row << " " << cycle;
            EXPECT_EQ(TimingCycleAt(layout, middle->X), cycle);
            EXPECT_EQ(TimingRowAt(layout, middle->Y), static_cast<int>(row));
            // The pointer's text has to equal the one asked for by signal and cycle, so the two
            // ways to a cell's text cannot drift apart.
            EXPECT_EQ(TimingTextAt(run, layout, options.Signals, middle->X, middle->Y, TimingBase::Hexadecimal,
                                   Language::English),
                      TimingCellText(run, options.Signals[row], cycle, TimingBase::Hexadecimal, Language::English));
        }
    }
    // Cycle 1 is in the run's history but not drawn, and what counts is the span.
    EXPECT_FALSE(TimingCellMiddle(layout, 0, layout.First - 1)) << "before the span";
    EXPECT_FALSE(TimingCellMiddle(layout, 0, layout.First + layout.Count)) << "past it";
    EXPECT_FALSE(TimingCellMiddle(layout, -1, layout.First));
    EXPECT_FALSE(TimingCellMiddle(layout, static_cast<int>(options.Signals.size()), layout.First));
    // Read without a check of its own: the loop above has already asserted this cell.
    const TimingPoint first = *TimingCellMiddle(layout, 0, layout.First);
    EXPECT_EQ(TimingTextAt(run, layout, options.Signals, first.X, 0, TimingBase::Decimal, Language::Russian), "")
        << "the axis";
    // One unit left of the first column, which begins at kTimingNameWidth.
    EXPECT_EQ(TimingTextAt(run, layout, options.Signals, kTimingNameWidth - 1, first.Y, TimingBase::Decimal,
                           Language::Russian),
              "")
        << "the names";
    EXPECT_EQ(TimingTextAt(run, layout, options.Signals, first.X, first.Y, TimingBase::Decimal, Language::Russian),
              "РОН1, цикл 2: 1");
}

// A stop's flag and the loop's bracket say what their SVG titles say.
TEST(TimingDrawing, AStopsFlagAndTheLoopsBracketSayTheirWordsUnderThePointer) {
    const Marked marked;
    const TimingScene scene = LayOutTimingScene(marked.Session.Run(), marked.Marks, Options());
    // Two are needed, since a point midway between the first two flags is tried further down.
    ASSERT_GE(scene.Stops.size(), 2u);
    for (const TimingStop& stop : scene.Stops) {
        // Y grows downward, so three less than the tip's Y lies above the tip, within the flag.
        const TimingPoint tip = stop.Flag[2];
        EXPECT_EQ(TimingMarkTextAt(scene, tip.X, tip.Y - 3, Language::Russian),
                  "После цикла " + std::to_string(stop.Cycle) + " следующая строка 2 — точка останова");
    }
    const TimingPoint* bracket = scene.Loop->Bracket;
    // Points 1 and 2 are the corners joined by the bracket's bar. Dividing by 2.0 keeps the half
    // when their sum is odd.
    const double middle = (bracket[1].X + bracket[2].X) / 2.0;
    EXPECT_EQ(TimingMarkTextAt(scene, middle, bracket[1].Y + 1, Language::English),
              TimingLoopText(TimingLoop{1, 7}, Language::English));
    // The cycles named are those of the loop that Marked puts in, 1 and 7, and not those of the
    // loop the run found.
    EXPECT_EQ(TimingMarkTextAt(scene, middle, bracket[1].Y + 1, Language::Russian),
              "Цикл программы: состояние после цикла 7 повторяет цикл 1");
    // Between two stops' flags, over a row's cells and over the names: none.
    const int between = (scene.Stops[0].Flag[2].X + scene.Stops[1].Flag[2].X) / 2;
    // At the height of the flags but beside them: a flag answers for its own area and not for the
    // whole strip.
    EXPECT_EQ(TimingMarkTextAt(scene, between, scene.Stops[0].Flag[0].Y + 2, Language::Russian), "");
    EXPECT_EQ(TimingMarkTextAt(scene, middle, scene.Rows.front().Top + 2, Language::Russian), "");
    EXPECT_EQ(TimingMarkTextAt(scene, 10, bracket[1].Y + 1, Language::Russian), "");
}

}  // namespace
}  // namespace zelmar
