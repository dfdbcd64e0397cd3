// "Вид → Схема" through the real widgets: the panel hidden at start, the
// picture following steps, a step back and a go-to, the explanation on
// hovering a block, a click that finds the block's box, the palette and the
// language of the window, and the picture saved as SVG.
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "core/bench_run.h"
#include "session/picture/datapath_svg.h"
#include "session/run/run_words.h"
#include "tests/support/svg_reader.h"
#include "tests/window/window_test_support.h"
#include "window/common/side_dock.h"
#include "window/running/history_panel.h"
#include "window/datapath/datapath_part.h"
#include "window/datapath/datapath_view.h"
#include "window/language/language.h"

namespace zelmar::test {
namespace {

// Drives the window by menu, key and mouse and reads back the picture that its datapath panel
// shows. Shown parses the view's SVG, AfterCycles runs the same program on the core without a
// window, and ExpectPictureOfCycle compares the two, so the expected values are computed and not
// stored. A test that steps and compares must type the program first, or the two sides run
// different programs. Each test has its own window, but the palette and the language belong to the
// application and are set back by the test that changes them.
void TypeProgram(BenchWindow& bench) {
    for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
}

// Parses the SVG the view holds at this moment. The result is a copy that does not follow later
// steps, so call it again after each change.
ParsedSvg Shown(BenchWindow& bench) {
    const QByteArray& svg = bench.form().datapath().view()->svg();
    return ParseSvg(svg.toStdString());
}

// The count-and-call program's state and record after `cycle` cycles, as a
// run of the core alone leaves them.
struct Expected {
    BenchState State;
    // May be empty, as when no cycle has run yet; readers must test it before use.
    std::optional<CycleRecord> Record;
};
Expected AfterCycles(std::uint64_t cycle) {
    // A fresh run each time, so the result depends on the cycle number alone and not on the order
    // of the calls.
    BenchRun run(CountAndCallBench());
    run.GoTo(cycle);
    return {run.Current(), run.LastCycle()};
}

// The panel shows the picture of exactly that cycle: the row run, the
// next row, RON1 and whether anything is drawn active.
void ExpectPictureOfCycle(BenchWindow& bench, std::uint64_t cycle) {
    const ParsedSvg picture = Shown(bench);
    // Comes before the lookups: a picture that did not parse is reported with the parser's own
    // message instead of as a missing id.
    QVERIFY2(picture.WellFormed, picture.Error.c_str());
    const Expected expected = AfterCycles(cycle);
    QCOMPARE(picture.ById.at("pc").Attributes.at("data-value"), std::to_string(expected.State.PC));
    QCOMPARE(picture.ById.at("ron1").Attributes.at("data-value"), std::to_string(expected.State.RON[1]));
    // After a step the PC already names the next row, so the row run has to come from the record.
    // With no record the picture marks the row at the PC, which is the one about to run.
    const std::string row = std::to_string(expected.Record ? expected.Record->Row : expected.State.PC);
    QCOMPARE(picture.ById.at("row").Attributes.at("data-value"), row);
    // At cycle 0 nothing has run, so the sequencer must not be drawn active; from cycle 1 on it
    // must be.
    QCOMPARE(picture.ById.at("sequencer").Classes.count("active") > 0, cycle > 0);
}

}  // namespace

// Each test builds its own window, while the temporary folder serves the whole class and is
// deleted together with it.
class DatapathTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    // When this check fails, Qt Test runs none of the tests, so a missing folder is not mistaken
    // for a failed save.
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void aViewMenuItemWithItsKeyShowsAndHidesThePanel() {
        BenchWindow bench;
        QMenu* view = bench.form().findChild<QMenu*>(QStringLiteral("mnuView"));
        QVERIFY(view->actions().contains(bench.action("mnuDatapath")));
        QVERIFY(view->actions().contains(bench.action("mnuSaveDatapath")));
        QCOMPARE(Plain(bench.action("mnuDatapath")->text()), QStringLiteral("Схема"));
        QCOMPARE(bench.action("mnuDatapath")->shortcut(), QKeySequence(Qt::Key_F12));
        QDockWidget* dock = bench.form().datapath().dock();
        QVERIFY(dock->isHidden());
        // The key goes to the form, not to the dock, which is hidden and could not receive it.
        QTest::keyClick(&bench.form(), Qt::Key_F12);
        QVERIFY(dock->isVisible());
        QVERIFY(bench.action("mnuDatapath")->isChecked());
        // A panel opened before the first step must already hold a picture, that of cycle 0.
        ExpectPictureOfCycle(bench, 0);
        bench.trigger("mnuDatapath");
        QVERIFY(dock->isHidden());
        QVERIFY(!bench.action("mnuDatapath")->isChecked());
    }

    // The window widens for the panels at its sides, not for the picture
    // below the bench, which is as wide as the window already.
    void thePictureBelowTakesNoRoomAtTheSide() {
        BenchWindow bench;
        bench.trigger("mnuDatapath");
        QVERIFY(bench.form().datapath().dock()->isVisible());
        // The dock is visible at this point, so the zero comes from where it lies and not from its
        // being closed.
        QCOMPARE(SidePanelsWidth(bench.form()), 0);
        bench.trigger("mnuHistory");
        // The history panel does lie at the side. This second half shows that the width is really
        // measured and is not simply zero.
        QVERIFY(SidePanelsWidth(bench.form()) >= bench.form().historyPanel()->width());
    }

    void thePictureFollowsStepsStepBackAndGoTo() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.trigger("mnuDatapath");
        // One press is one cycle, the first included: press 3 must show cycle 3. Comparing after
        // each press also catches a picture that lags one step behind.
        for (int press = 1; press <= 7; ++press) {
            bench.click("Button5");
            ExpectPictureOfCycle(bench, static_cast<std::uint64_t>(press));
        }
        // Seven cycles have run, so one step back lands on cycle 6.
        QTest::keyClick(&bench.form(), Qt::Key_F6);
        ExpectPictureOfCycle(bench, 6);
        // The number is queued before the command, because the dialog takes it while the command
        // runs. The first go-to leads back from 6 to 2, the second forward from 2 to 7, so both
        // directions are covered.
        bench.dialogs().Numbers.push_back(2);
        bench.trigger("mnuGoToCycle");
        ExpectPictureOfCycle(bench, 2);
        bench.dialogs().Numbers.push_back(7);
        bench.trigger("mnuGoToCycle");
        ExpectPictureOfCycle(bench, 7);
        bench.trigger("mnuToStart");
        ExpectPictureOfCycle(bench, 0);
        QVERIFY(bench.errors().Messages.isEmpty());
    }

    void hoveringABlockShowsItsPartOfTheExplanation() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.trigger("mnuDatapath");
        bench.click("Button5");
        bench.click("Button5");
        DatapathView* view = bench.form().datapath().view();
        // Positions are in the view's own pixels, so the size is fixed before bounds are asked
        // for.
        view->resize(1060, 600);
        const Expected before = AfterCycles(1);
        // Two cycles have run and the explanation is about the second. It is made from the state
        // before that cycle, which is the state after cycle 1, and from the window's bench after
        // it.
        const CycleAccount account = AccountOfCycleIn(Language::Russian, before.State, bench.form().bench());
        const struct {
            const char* id;
            std::string words;
        } cases[] = {{"alu", account.Alu}, {"sequencer", account.Sequencer}, {"y", account.Write}};
        for (const auto& c : cases) {
            const QRectF bounds = view->BoundsOf(QString::fromLatin1(c.id));
            // An empty rectangle means that the id was not found in the picture; its centre would
            // say nothing about the block.
            QVERIFY2(!bounds.isEmpty(), c.id);
            // Checks the way back as well: the centre of a block's bounds must lead to the same
            // block and not to one drawn over it.
            const DatapathBlock* block = view->BlockAt(bounds.center());
            QVERIFY2(block != nullptr, c.id);
            QCOMPARE(block->Id, std::string(c.id));
            // Sent by hand, the event shows the tooltip at once, without a resting mouse and the
            // wait that goes with it.
            QHelpEvent help(QEvent::ToolTip, bounds.center().toPoint(), view->mapToGlobal(bounds.center().toPoint()));
            QApplication::sendEvent(view, &help);
            QCOMPARE(QToolTip::text(), QString::fromStdString(c.words));
        }
        // The tooltip belongs to the application and not to this window, so it is taken down
        // before the next test.
        QToolTip::hideText();
    }

    void aClickOnARegisterOrFieldPutsTheCursorInItsBox() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.trigger("mnuDatapath");
        // The blocks without a row number of their own, "field-ca" and "d", lead to the row last
        // run. That is why their boxes below are those of row 0, while "prog3" names its row
        // itself.
        bench.click("Button5");  // row 0 run
        DatapathView* view = bench.form().datapath().view();
        view->resize(1060, 600);
        const struct {
            const char* id;
            QLineEdit* box;
        } cases[] = {
            {"ron1", bench.edit(134)},
            {"field-ca", bench.programBox(0, field::CA)},
            {"d", bench.programBox(0, field::D)},
            {"prog3", bench.programBox(3, field::AR)},
            {"pc", bench.box("PCEdit")},
        };
        for (const auto& c : cases) {
            const QRectF bounds = view->BoundsOf(QString::fromLatin1(c.id));
            QVERIFY2(!bounds.isEmpty(), c.id);
            QTest::mouseClick(view, Qt::LeftButton, {}, bounds.center().toPoint());
            // The five boxes are all different, so the focus left by one case cannot let the next
            // one pass.
            QVERIFY2(QApplication::focusWidget() == c.box, c.id);
        }
    }

    void levelPaletteAndLanguageFollowTheWindow() {
        BenchWindow bench;
        bench.trigger("mnuDatapath");
        bench.click("Button5");
        QVERIFY(Shown(bench).ById.empty() == false);
        // Cuts the SVG off at its first "font-family", so that the class names are looked for at
        // the head of the picture and not in what follows. It reads the view anew at each call.
        const auto root = [&] {
            const QByteArray& svg = bench.form().datapath().view()->svg();
            return svg.left(svg.indexOf("font-family"));
        };
        QVERIFY(root().contains("light simple"));
        // Only the second word may change here: the palette's name stays, and the level goes from
        // simple to detailed.
        bench.form().findChild<QCheckBox*>(QStringLiteral("DatapathDetailed"))->setChecked(true);
        QVERIFY(root().contains("light detailed"));

        const QPalette before = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        // Lets pending events run, so the view has taken in the new palette before its picture is
        // read.
        QApplication::processEvents();
        QVERIFY(root().contains("dark detailed"));
        // Puts the application's palette back and checks at the same time that the picture follows
        // in this direction too, with the chosen level kept.
        QApplication::setPalette(before);
        QApplication::processEvents();
        QVERIFY(root().contains("light detailed"));

        UseLanguage(Language::English);
        QApplication::processEvents();
        QVERIFY(Shown(bench).Text.find("Microprogram memory") != std::string::npos);
        QCOMPARE(bench.form().datapath().dock()->windowTitle(), QStringLiteral("Datapath"));
        // The language is shared by the windows of this program, and other tests here expect
        // Russian texts, so it has to be set back.
        UseLanguage(Language::Russian);
        QApplication::processEvents();
        QVERIFY(Shown(bench).Text.find("Память микропрограмм") != std::string::npos);
    }

    void savingWritesThePictureShown() {
        BenchWindow bench;
        TypeProgram(bench);
        bench.click("Button5");
        const QString file = folder_.filePath(QStringLiteral("bench.svg"));
        // The panel is never opened in this test, so saving must work without it being on the
        // screen.
        bench.dialogs().NamesFor(FileRole::DatapathToSave).push_back(file);
        bench.trigger("mnuSaveDatapath");
        QCOMPARE(bench.dialogs().Shown, QStringList{QStringLiteral("DatapathDialog")});
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // Compared byte for byte, so the file may not differ from the current picture even in line
        // ends.
        QCOMPARE(bytes.toStdString(), bench.form().datapath().CurrentSvg());
        const ParsedSvg picture = ParseSvg(bytes.toStdString());
        QVERIFY(picture.WellFormed);
        QCOMPARE(picture.ById.at("ron1").Attributes.at("data-value"), std::string("2"));
        // A cancelled dialog writes nothing and says nothing.
        bench.dialogs().NamesFor(FileRole::DatapathToSave).push_back(std::nullopt);
        // The empty name stands for a dialog that was cancelled.
        bench.trigger("mnuSaveDatapath");
        QVERIFY(bench.errors().Messages.isEmpty());
    }
};

ZELMAR_WINDOW_TEST(DatapathTest);

}  // namespace zelmar::test

#include "datapath_test.moc"
