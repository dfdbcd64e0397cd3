// "Вид → Временная диаграмма" through the real widgets: the panel hidden at
// start, following steps, a step back and a go-to; a click on a cycle that
// goes to it; the scroll bar and the zoom reaching every cycle; the signals
// chosen from the list and remembered; the base, the palette and the
// language; the diagram in the lab report.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "core/bench_run.h"
#include "session/timing/timing_diagram.h"
#include "session/timing/timing_scene.h"
#include "session/timing/timing_signals.h"
#include "tests/support/svg_reader.h"
#include "tests/window/window_test_support.h"
#include "window/language/language.h"
#include "window/timing/timing_part.h"
#include "window/timing/timing_view.h"

namespace zelmar::test {
namespace {

// Drives a whole bench window with synthetic clicks, keys and menu actions, then checks the panel
// through its SVG, its layout numbers or its grabbed pixels. A test usually types the counting
// program, steps or runs it, and reads the diagram back with Shown and Attribute;
// ExpectCurrentCycle compares it with a separate BenchRun, so window and core have to agree.
// Answers to dialogs are queued before the menu action that takes them. The application palette
// and the language outlive a window, so tests that change them put them back at their end.
void TypeProgram(BenchWindow& bench) {
    for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
}

// The panel open after eight steps of the counting program.
TimingView* EightStepsShown(BenchWindow& bench) {
    TypeProgram(bench);
    bench.trigger("mnuTiming");
    // Eight presses take the run from cycle 0 to cycle 8, so the diagram then holds nine columns,
    // 0 to 8, the first being the state before any step.
    for (int press = 0; press < 8; ++press) bench.click("Button5");
    return bench.form().timing().view();
}

// Parses the SVG anew on each call, so a result is a snapshot: call it again after every action
// instead of keeping the old one.
ParsedSvg Shown(BenchWindow& bench) { return ParseSvg(bench.form().timing().view()->svg().toStdString()); }

// A missing element or attribute comes back as a readable text instead of an error, so a failed
// QCOMPARE tells the two apart: "(no element ron1-8)" for an absent cell, "(none)" for a cell
// without that attribute.
std::string Attribute(const ParsedSvg& diagram, const std::string& id, const std::string& name) {
    const auto found = diagram.ById.find(id);
    if (found == diagram.ById.end()) return "(no element " + id + ")";
    const auto attribute = found->second.Attributes.find(name);
    return attribute == found->second.Attributes.end() ? "(none)" : attribute->second;
}

// The diagram marks `cycle` as current and shows RON1 at it as the core's
// own run of the program has it.
void ExpectCurrentCycle(BenchWindow& bench, std::uint64_t cycle) {
    const ParsedSvg diagram = Shown(bench);
    // The Qt Test macros return only from this helper when they fail. The failure is recorded, but
    // the calling test goes on with its next line.
    QVERIFY2(diagram.WellFormed, diagram.Error.c_str());
    QCOMPARE(Attribute(diagram, "current", "data-cycle"), std::to_string(cycle));
    // A second run, separate from the window's, goes to the same cycle. The window must therefore
    // have been given the counting program, unless the cycle is 0.
    BenchRun run(CountAndCallBench());
    run.GoTo(cycle);
    QCOMPARE(Attribute(diagram, "ron1-" + std::to_string(cycle), "data-value"), std::to_string(run.Current().RON[1]));
}

// Looks the signal up by the number kept in the item's user data, not by its text, because the
// text changes with the language. Gives null for a signal that is not in the list; the callers use
// the result at once, so pass an id that is listed.
QListWidgetItem* SignalItem(BenchWindow& bench, const char* id) {
    auto* list = bench.form().findChild<QListWidget*>(QStringLiteral("TimingSignals"));
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toInt() == TimingSignalIndex(id)) return list->item(row);
    }
    return nullptr;
}

// Searches the form's whole tree for an object of this name that is also of the given widget type;
// a match in name alone gives null. The type cannot be deduced and has to be written at the call.
template <typename Widget>
Widget* Named(BenchWindow& bench, const char* name) {
    return bench.form().findChild<Widget*>(QString::fromLatin1(name));
}

}  // namespace

// Qt Test runs each private slot as a test of its own, in the order of declaration, so a new slot
// needs no listing elsewhere. Q_OBJECT in a .cpp file needs the .moc include at the end of it.
class TimingTest : public QObject {
    Q_OBJECT

private slots:
    void aViewMenuItemWithItsKeyShowsAndHidesThePanel() {
        BenchWindow bench;
        QMenu* view = bench.form().findChild<QMenu*>(QStringLiteral("mnuView"));
        QVERIFY(view->actions().contains(bench.action("mnuTiming")));
        QCOMPARE(Plain(bench.action("mnuTiming")->text()), QStringLiteral("Временная диаграмма"));
        QCOMPARE(bench.action("mnuTiming")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F12));
        QDockWidget* dock = bench.form().timing().dock();
        QVERIFY(dock->isHidden());
        // The key goes to the form and not to the action, so the panel opens only if the shortcut
        // really works in the window.
        QTest::keyClick(&bench.form(), Qt::Key_F12, Qt::ShiftModifier);
        QVERIFY(dock->isVisible());
        QVERIFY(bench.action("mnuTiming")->isChecked());
        // No program is typed here, so comparing with the counting program's bench makes sense
        // only at cycle 0, before any row has run.
        ExpectCurrentCycle(bench, 0);
        bench.trigger("mnuTiming");
        QVERIFY(dock->isHidden());
        QVERIFY(!bench.action("mnuTiming")->isChecked());
    }

    void theDiagramFollowsStepsStepBackAndGoTo() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.trigger("mnuTiming");
        // Counting from 1 makes the press number equal to the cycle it leads to: after press 3 the
        // current cycle must be 3.
        for (int press = 1; press <= 8; ++press) {
            bench.click("Button5");
            ExpectCurrentCycle(bench, static_cast<std::uint64_t>(press));
        }
        // F6 takes one step back, from cycle 8 to cycle 7.
        QTest::keyClick(&bench.form(), Qt::Key_F6);
        ExpectCurrentCycle(bench, 7);
        // The cycles past it stay in the diagram.
        QCOMPARE(Attribute(Shown(bench), "ron1-8", "data-value"), std::string("0"));
        // The go-to action takes its number from this queue while it runs, so the 2 has to be
        // there before the trigger.
        bench.dialogs().Numbers.push_back(2);
        bench.trigger("mnuGoToCycle");
        ExpectCurrentCycle(bench, 2);
        bench.trigger("mnuToStart");
        ExpectCurrentCycle(bench, 0);
        QVERIFY(bench.errors().Messages.isEmpty());
    }

    void aClickOnACycleGoesToIt() {
        BenchWindow bench;
        TimingView* view = EightStepsShown(bench);
        const TimingLayout& layout = view->layout();
        // The click below relies on this: with cycle 0 in the first column, the column number
        // equals the cycle number.
        QVERIFY(layout.First == 0 && layout.Count == 9);
        // Skips the names and three whole cells, for cycles 0, 1 and 2, then adds half a cell to
        // land in the middle of cycle 3, away from the borders.
        const int x = kTimingNameWidth + layout.CellWidth * 3 + layout.CellWidth / 2;
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, layout.RowTops[0] + 2));
        QCOMPARE(bench.form().run().Cycle(), 3u);
        ExpectCurrentCycle(bench, 3);
        // The trace has no entry for the start state, so the state after cycle n is entry n - 1:
        // cycle 3 is compared with entry 2.
        QCOMPARE(bench.box("PCEdit")->text(), QString::number(kCountAndCallTrace[2].PC));
        // The names beside the cycles are no cycle.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, layout.RowTops[0] + 2));
        QCOMPARE(bench.form().run().Cycle(), 3u);
    }

    // The height and the number of cycles are read before zooming, as the measure for what
    // follows. The guard is made after the window, so it runs while the window still exists, and
    // it also runs when a failed check leaves the test early.
    void theWindowsZoomEnlargesTheDiagramAndItsClicks() {
        BenchWindow bench;
        TimingView* view = EightStepsShown(bench);
        const int height = view->height();
        const int cycles = static_cast<int>(view->layout().Count);
        // The zoom is remembered: the next window starts at its normal size.
        const auto normal = qScopeGuard([&] { bench.trigger("mnuZoomNormal"); });
        bench.trigger("mnuZoom200");
        QCOMPARE(view->height(), height * 2);
        // The diagram is laid out in unzoomed units and only then enlarged: a widget 800 wide at
        // 200% has 400 units to draw in.
        QCOMPARE(view->DrawingWidth(), view->width() / 2);
        QCOMPARE(static_cast<int>(view->layout().Count), cycles);
        // A grabbed picture is measured in device pixels. With a height of 150 before the zoom and
        // a ratio of 2, it is 150 * 2 * 2 = 600 high.
        QCOMPARE(view->grab().height(), static_cast<int>(height * 2 * view->devicePixelRatioF()));
        const TimingLayout& layout = view->layout();
        const int x = kTimingNameWidth + layout.CellWidth * (static_cast<int>(layout.First) + 2) + layout.CellWidth / 2;
        // The layout is in unzoomed units but the mouse point is in widget pixels, so both
        // coordinates are doubled. Without that the click would fall on another place of the
        // diagram.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2 * x, 2 * (layout.RowTops[0] + 2)));
        QCOMPARE(bench.form().run().Cycle(), layout.First + 2);
    }

    void theScrollBarAndTheZoomReachEveryCycle() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.trigger("mnuTiming");
        // 500 steps give far more cycles than fit the panel at once, so the scroll bar has
        // something to do.
        bench.dialogs().Numbers.push_back(500);
        bench.trigger("mnuRunSteps");
        const std::uint64_t furthest = bench.form().run().Furthest();
        QCOMPARE(furthest, 500u);
        TimingView* view = bench.form().timing().view();
        // The last column shown is First + Count - 1: with 40 columns from cycle 461 that is 461 +
        // 40 - 1 = 500.
        QVERIFY(view->layout().First + view->layout().Count - 1 == furthest);  // the current cycle shows
        auto* scroll = Named<QScrollBar>(bench, "TimingScroll");
        scroll->setValue(0);
        QCOMPARE(view->layout().First, 0u);
        QVERIFY(Shown(bench).ById.count("ron1-0") == 1);
        // The current cycle is still 500, outside the span now shown, so its mark must be absent
        // and not drawn at an edge.
        QVERIFY(Shown(bench).ById.count("current") == 0);
        scroll->setValue(scroll->maximum());
        QCOMPARE(view->layout().First + view->layout().Count - 1, furthest);
        // Kept as the measure for both zoom directions: narrower cells let more cycles into the
        // same width, wider cells fewer.
        const std::uint64_t wide = view->layout().Count;
        Named<QToolButton>(bench, "TimingZoomOut")->click();
        QVERIFY(view->layout().Count > wide);
        QVERIFY(view->layout().CellWidth < kTimingDefaultCellWidth);
        // Two clicks, because the first only undoes the zoom out; the second makes the cells wider
        // than at the start.
        Named<QToolButton>(bench, "TimingZoomIn")->click();
        Named<QToolButton>(bench, "TimingZoomIn")->click();
        QVERIFY(view->layout().Count < wide);
        // After all the zooming the last cycle must still be among those drawn.
        QCOMPARE(Attribute(Shown(bench), "cycle-500", "data-cycle"), std::string("500"));
    }

    void theSignalsAreChosenFromTheListAndRemembered() {
        {
            // The inner block destroys this window before the next one is made, so the second can
            // get the choices only from what was kept outside the first.
            BenchWindow bench;
            bench.trigger("mnuTiming");
            // The choice before any change: RON1 is drawn and RON15 is not. The clicks below turn
            // both around, so neither check can pass by default.
            QVERIFY(Shown(bench).ById.count("signal-ron1") == 1);
            QVERIFY(Shown(bench).ById.count("signal-ron15") == 0);
            SignalItem(bench, "ron15")->setCheckState(Qt::Checked);
            SignalItem(bench, "ron1")->setCheckState(Qt::Unchecked);
            SignalItem(bench, "streg-ovr")->setCheckState(Qt::Checked);
            QVERIFY(Shown(bench).ById.count("signal-ron15") == 1);
            QVERIFY(Shown(bench).ById.count("signal-ron1") == 0);
            QVERIFY(Shown(bench).ById.count("signal-streg-ovr") == 1);
            Named<QComboBox>(bench, "TimingBase")->setCurrentIndex(1);
        }
        BenchWindow again;
        QCOMPARE(SignalItem(again, "ron15")->checkState(), Qt::Checked);
        QCOMPARE(SignalItem(again, "ron1")->checkState(), Qt::Unchecked);
        QCOMPARE(Named<QComboBox>(again, "TimingBase")->currentIndex(), 1);
        // The list and the base were right before the panel was opened; opening it now shows that
        // the drawing uses the restored choice too.
        again.trigger("mnuTiming");
        QVERIFY(Shown(again).ById.count("signal-streg-ovr") == 1);
        QVERIFY(Shown(again).ById.count("signal-ron1") == 0);
    }

    void hoveringACellOrAStopSaysWhatItHolds() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.trigger("mnuTiming");
        for (int press = 0; press < 6; ++press) bench.click("Button5");
        TimingView* view = bench.form().timing().view();
        const TimingLayout& layout = view->layout();
        const QPoint point(kTimingNameWidth + layout.CellWidth * 6 + 2, layout.RowTops[0] + 3);  // PC at cycle 6
        // The help event is made by hand and sent directly, so the test need not wait for the
        // hover delay. sendEvent returns after the view has handled it and takes no ownership, so
        // an event on the stack will do.
        QHelpEvent help(QEvent::ToolTip, point, view->mapToGlobal(point));
        QApplication::sendEvent(view, &help);
        QCOMPARE(QToolTip::text(), QString::fromStdString(TimingCellText(bench.form().run(), TimingSignalIndex("pc"), 6,
                                                                         TimingBase::Decimal, Language::Russian)));
        // The comparison above takes its text from TimingCellText; this fixed wording also catches
        // a mistake inside that function.
        QVERIFY(QToolTip::text().startsWith(QStringLiteral("PC, цикл 6: 6 — строка 6: ")));
        QToolTip::hideText();
        // A breakpoint on row 2, which runs next after cycles 2 and 4: the
        // flag of the first stop says so.
        bench.programBox(2, 0)->setFocus(Qt::OtherFocusReason);
        // The command acts on the row of the box that has the focus, so row 2 had to be focused
        // first.
        bench.action("mnuToggleBreakpoint")->trigger();
        // One bit for each row: row 2 alone gives 1 << 2 = 4.
        QCOMPARE(bench.form().breakpointRows(), std::uint16_t{1u << 2});
        QCOMPARE(view->scene().Stops.size(), 2u);
        // The hover point is worked out from the flag's own outline, three units above its third
        // point, so it follows the flag if the layout changes.
        const TimingPoint tip = view->scene().Stops.front().Flag[2];
        const QPoint flag(tip.X, tip.Y - 3);
        QHelpEvent onFlag(QEvent::ToolTip, flag, view->mapToGlobal(flag));
        QApplication::sendEvent(view, &onFlag);
        QCOMPARE(QToolTip::text(), QStringLiteral("После цикла 2 следующая строка 2 — точка останова"));
        QToolTip::hideText();
    }

    void paletteLanguageAndBaseFollowTheWindow() {
        BenchWindow bench;
        bench.trigger("mnuTiming");
        // Cuts the SVG off before data-first, so the theme is looked for only in the opening part
        // and a match further inside cannot count. It reads the SVG at each call, so it shows the
        // state of that moment.
        const auto root = [&] {
            const QByteArray& svg = bench.form().timing().view()->svg();
            return svg.left(svg.indexOf("data-first"));
        };
        QVERIFY(root().contains("timing light"));
        const QPalette before = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        // The change reaches the widgets through events; they have to be handled before the SVG is
        // read, or it would still hold the old theme.
        QApplication::processEvents();
        QVERIFY(root().contains("timing dark"));
        QApplication::setPalette(before);
        QApplication::processEvents();
        QVERIFY(root().contains("timing light"));
        UseLanguage(Language::English);
        QApplication::processEvents();
        QCOMPARE(bench.form().timing().dock()->windowTitle(), QStringLiteral("Timing diagram"));
        QVERIFY(Shown(bench).Text.find("RON1") != std::string::npos);
        QCOMPARE(SignalItem(bench, "stack2")->text(), QStringLiteral("Stack2"));
        // Puts the language back for the tests that follow, and the checks after it show that the
        // panel follows this way as well.
        UseLanguage(Language::Russian);
        QApplication::processEvents();
        QVERIFY(Shown(bench).Text.find("РОН1") != std::string::npos);
        QCOMPARE(SignalItem(bench, "stack2")->text(), QStringLiteral("Стек2"));
    }

    // What the panel paints, beside the SVG it keeps: the picture is painted
    // once and copied on a repaint, and must not stay as it was after a
    // step back, a go-to, another choice of signals or another palette.
    void thePaintedDiagramFollowsTheRunTheSignalsAndThePalette() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.trigger("mnuTiming");
        for (int press = 0; press < 6; ++press) bench.click("Button5");
        TimingView* view = bench.form().timing().view();
        // The bottom line of a cycle's column: under every row and band, so
        // only the current cycle's mark paints it.
        const auto painted = [&](std::uint64_t cycle) {
            // The layout is read at each call, because another choice of signals changes its
            // height and with it the line to sample.
            const TimingLayout& layout = view->layout();
            const QImage image = view->grab().toImage();
            // The layout counts logical pixels and the image device pixels, so both coordinates
            // are multiplied: x = 200 at a ratio of 2 reads pixel 400.
            const qreal ratio = image.devicePixelRatio();
            const int x =
                kTimingNameWidth + static_cast<int>(cycle - layout.First) * layout.CellWidth + layout.CellWidth / 2;
            return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>((layout.Height - 1) * ratio));
        };
        // The role is a pointer to a member, so one lambda reads either colour from the table of
        // the given palette. The view carries its length along, as a string_view need not end in a
        // zero.
        const auto colour = [](DatapathPalette palette, std::string_view TimingColours::*role) {
            const std::string_view hex = TimingColoursOf(palette).*role;
            return QColor(QLatin1String(hex.data(), static_cast<qsizetype>(hex.size())));
        };
        // The column on the left is read without a check, so the cycle must lie at least one past
        // the first one shown.
        const auto expectCurrent = [&](std::uint64_t cycle, DatapathPalette palette) {
            QCOMPARE(painted(cycle), colour(palette, &TimingColours::Current));
            QCOMPARE(painted(cycle - 1), colour(palette, &TimingColours::Background));
            // The right neighbour is checked only when it is shown: with cycles 0 to 6, current
            // cycle 6 has none, while for cycle 5 column 6 must be background again.
            if (cycle + 1 < view->layout().First + view->layout().Count) {
                QCOMPARE(painted(cycle + 1), colour(palette, &TimingColours::Background));
            }
        };
        expectCurrent(6, DatapathPalette::Light);
        QTest::keyClick(&bench.form(), Qt::Key_F6);
        expectCurrent(5, DatapathPalette::Light);
        bench.dialogs().Numbers.push_back(2);
        bench.trigger("mnuGoToCycle");
        expectCurrent(2, DatapathPalette::Light);
        // One row more or one fewer: a picture of another height.
        QListWidgetItem* item = SignalItem(bench, "ron14");
        const Qt::CheckState was = item->checkState();
        const int height = view->layout().Height;
        // Flips whatever state the item has, so the test does not depend on the signals chosen
        // before it.
        item->setCheckState(was == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        QVERIFY(view->layout().Height != height);
        QCOMPARE(view->grab().toImage().height(), static_cast<int>(view->layout().Height * view->devicePixelRatioF()));
        expectCurrent(2, DatapathPalette::Light);
        // Brings the first choice back, so that the palette check works on the same rows as before
        // and the choice is not left changed.
        item->setCheckState(was);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        QApplication::processEvents();
        expectCurrent(2, DatapathPalette::Dark);
        QApplication::setPalette(before);
        QApplication::processEvents();
        expectCurrent(2, DatapathPalette::Light);
    }

    void theLabReportHoldsTheSpanShownWhenAskedFor() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.trigger("mnuTiming");
        for (int press = 0; press < 5; ++press) bench.click("Button5");
        // Until the box is ticked there is nothing for the report, even with the panel open and
        // cycles in it.
        QVERIFY(!bench.form().timing().ForReport());
        Named<QCheckBox>(bench, "TimingInReport")->setChecked(true);
        const std::optional<ReportTiming> timing = bench.form().timing().ForReport();
        QVERIFY(timing);
        QVERIFY(!timing->Options.Signals.empty());
        QCOMPARE(timing->Options.First, 0u);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("lab.html"));
        // The report takes the student's details and the file name from these queues, so both are
        // filled before the trigger, and again for the second report.
        bench.dialogs().Students.push_back(StudentDetails{"Анна", "ИВТ-1", "Лаб 1"});
        bench.dialogs().NamesFor(FileRole::ReportHtmlToSave).push_back(file);
        bench.trigger("mnuLabReportHtml");
        const QString html = QString::fromUtf8(ReadBytes(file));
        QVERIFY(html.contains(QStringLiteral("<h2>Временная диаграмма</h2>")));
        // Five steps give six columns, 0 to 5, but five executed cycles, since cycle 0 is the
        // start.
        QVERIFY(html.contains(QStringLiteral("Циклы 0–5 из 5 выполненных.")));
        QVERIFY(html.contains(QStringLiteral("alt=\"Временная диаграмма\"")));
        // The second report goes to the same file. Had it not been written, the title from the
        // first would still be there and the last check would fail.
        Named<QCheckBox>(bench, "TimingInReport")->setChecked(false);
        bench.dialogs().Students.push_back(StudentDetails{"Анна", "ИВТ-1", "Лаб 1"});
        bench.dialogs().NamesFor(FileRole::ReportHtmlToSave).push_back(file);
        bench.trigger("mnuLabReportHtml");
        QVERIFY(!QString::fromUtf8(ReadBytes(file)).contains(QStringLiteral("Временная диаграмма")));
        QVERIFY(bench.errors().Messages.isEmpty());
    }
};

ZELMAR_WINDOW_TEST(TimingTest);

}  // namespace zelmar::test

#include "timing_test.moc"
