// Every colour the window sets by itself, on a light and on a dark desktop:
// its text stays readable (a contrast of at least 4.5 : 1).
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "window/checking/check_panel.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// Measures the contrast between text and background that the window's widgets really end up with,
// under the light palette and under a dark one. Luminance and Contrast do the arithmetic,
// CheckReadable turns a pair of colours into a test result, and the two tests bring widgets into
// their coloured states and hand over the pairs. The application's palette is shared: a test sets
// the dark one before it builds its widgets, and cleanup puts the saved one back after each data
// row.
double Luminance(const QColor& colour) {
    // Undoes the sRGB curve, because the weights below apply to linear light. They add up to 1, so
    // white gives 1 and black gives 0.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    // Sorting the two first makes the order of the arguments irrelevant. Black on white gives (1 +
    // 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

void CheckReadable(const QColor& text, const QColor& background, const char* what) {
    const double contrast = Contrast(text, background);
    // QVERIFY2 returns from this helper only, so the caller goes on to its next pair and one run
    // can report several unreadable ones.
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(what)).arg(contrast)));
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

    QPalette light_;

private slots:
    void initTestCase() { light_ = QApplication::palette(); }
    // Runs after each data row, also a failed one, so a dark row cannot colour the test that
    // follows.
    void cleanup() { QApplication::setPalette(light_); }

    void windowColoursStayReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void windowColoursStayReadable() {
        QFETCH(bool, dark);
        // Set before the window is built, so colours chosen during its construction are checked as
        // well.
        if (dark) QApplication::setPalette(DarkPalette());
        BenchWindow bench;
        bench.type(bench.programBox(2, field::CA), QStringLiteral("99"));  // beyond its field
        // One step runs row 0 and makes row 1 the next, which gives the first two boxes below
        // their marks.
        bench.click("Button5");
        QTest::mouseClick(bench.form().findChild<QLabel*>(QStringLiteral("RowNumber4")), Qt::LeftButton);

        // Boxes are compared through Text on Base; the row label further down is no input box and
        // needs WindowText on Window.
        const auto box = [](QWidget* widget, const char* what) {
            CheckReadable(widget->palette().color(QPalette::Text), widget->palette().color(QPalette::Base), what);
        };
        box(bench.programBox(0, field::D), "row just run");
        box(bench.programBox(1, field::D), "next row");
        box(bench.programBox(2, field::CA), "value beyond its field");
        box(bench.programBox(5, field::D), "unmarked row");
        box(bench.box("PCEdit"), "changed box");
        box(bench.edit(133), "unchanged box");
        auto* stop = bench.form().findChild<QLabel*>(QStringLiteral("RowNumber4"));
        CheckReadable(stop->palette().color(QPalette::WindowText), stop->palette().color(QPalette::Window), "stop row");
    }

    void checkVerdictsStayReadable_data() { windowColoursStayReadable_data(); }
    void checkVerdictsStayReadable() {
        QFETCH(bool, dark);
        if (dark) QApplication::setPalette(DarkPalette());
        const TestCase passing{"passes", {}, 1, false, {{std::nullopt, {{0, 0}}}}, ""};
        TestSuite suite{{passing, passing}};
        suite.Cases[1].Name = "fails";
        // Results stand in the order of the suite's cases: the first has no failure, the second
        // has one, hence row 0 is the passed one below.
        const std::vector<CaseResult> results{{1, std::nullopt}, {1, CheckFailure{std::nullopt, 1, 0, 1, 0}}};
        CheckPanel panel(nullptr);
        panel.Show(CheckRun{"t.toml", suite, {}, results, {}});
        for (int row = 0; row < 2; ++row) {
            const QTableWidgetItem* verdict = panel.table()->item(row, 1);
            // The item supplies only the text colour; what lies behind it is the table's own Base.
            CheckReadable(verdict->foreground().color(), panel.table()->palette().color(QPalette::Base),
                          row == 0 ? "passed" : "failed");
        }
    }
};

ZELMAR_WINDOW_TEST(DarkPaletteTest);

}  // namespace zelmar::test

#include "dark_palette_test.moc"
