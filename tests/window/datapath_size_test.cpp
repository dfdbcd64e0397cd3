// The picture of "Вид → Схема" at a size to read: its own size times the
// window's zoom, scrolled in the panel; as wide as the panel when asked;
// larger and smaller with Ctrl and the wheel. The smallest text is measured
// as it is drawn.
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>

#include "tests/support/svg_reader.h"
#include "tests/window/window_test_support.h"
#include "window/datapath/datapath_part.h"
#include "window/datapath/datapath_scroll.h"
#include "window/datapath/datapath_view.h"

namespace zelmar::test {
namespace {

// The drawing's units, as its view box gives them.
constexpr double kPictureWidth = 1060;

// The smallest text of the picture shown, in pixels of the screen.
double SmallestTextPixels(BenchWindow& bench) {
    DatapathView* view = bench.form().datapath().view();
    const ParsedSvg picture = ParseSvg(view->svg().toStdString());
    return picture.SmallestFontSize * view->width() / kPictureWidth;
}

// A wheel over the picture, as the panel gets it: a wheel event made by
// hand reaches only the widget it is sent to, where the desktop's passes on
// from the picture to the area that scrolls it.
void Wheel(DatapathScroll* scroll, int steps, Qt::KeyboardModifiers modifiers) {
    QWidget* widget = scroll->viewport();
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class DatapathSizeTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // The zoom is remembered; the next test starts at 100 %.
        BenchWindow bench;
        bench.form().SetZoom(100);
    }

    void atItsOwnSizeTimesTheZoomWithNoTextUnderNinePixels() {
        const struct {
            int Zoom;
            double SmallestText;
        } cases[] = {{100, 9}, {200, 18}};
        for (const auto& c : cases) {
            BenchWindow bench;
            bench.form().SetZoom(c.Zoom);
            bench.trigger("mnuDatapath");
            DatapathView* view = bench.form().datapath().view();
            QCOMPARE(view->width(), static_cast<int>(kPictureWidth * c.Zoom / 100));
            const double smallest = SmallestTextPixels(bench);
            QVERIFY2(smallest >= c.SmallestText, qPrintable(QStringLiteral("%1 px at %2 %").arg(smallest).arg(c.Zoom)));
            // Larger than the panel, the picture scrolls rather than shrinks.
            DatapathScroll* scroll = bench.form().datapath().scroll();
            scroll->resize(400, 200);
            QCOMPARE(view->width(), static_cast<int>(kPictureWidth * c.Zoom / 100));
            QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        }
    }

    void fittedToTheWidthWhenAsked() {
        BenchWindow bench;
        bench.trigger("mnuDatapath");
        DatapathScroll* scroll = bench.form().datapath().scroll();
        DatapathView* view = bench.form().datapath().view();
        auto* fit = bench.form().findChild<QCheckBox*>(QStringLiteral("DatapathFitToWidth"));
        QVERIFY(fit != nullptr && !fit->isChecked());
        fit->click();
        for (const int width : {700, 1500}) {
            scroll->resize(width, 300);
            QCOMPARE(view->width(), scroll->viewport()->width());
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        }
        fit->click();
        QCOMPARE(view->width(), static_cast<int>(kPictureWidth));
    }

    void ctrlWithTheWheelZoomsAndTheWheelAloneScrolls() {
        BenchWindow bench;
        bench.trigger("mnuDatapath");
        DatapathScroll* scroll = bench.form().datapath().scroll();
        DatapathView* view = bench.form().datapath().view();
        scroll->resize(500, 200);
        const int own = view->width();
        Wheel(scroll, 1, Qt::ControlModifier);
        QVERIFY2(view->width() > own, qPrintable(QString::number(view->width())));
        Wheel(scroll, -2, Qt::ControlModifier);
        QVERIFY2(view->width() < own, qPrintable(QString::number(view->width())));
        const int zoomed = view->width();
        QScrollBar* bar = scroll->verticalScrollBar();
        bar->setValue(bar->maximum());
        QVERIFY(bar->maximum() > 0);
        Wheel(scroll, 1, Qt::NoModifier);
        QCOMPARE(view->width(), zoomed);
        QVERIFY(bar->value() < bar->maximum());
        // Ctrl with the wheel leaves a fitted picture at the size it had, one
        // step from it.
        auto* fit = bench.form().findChild<QCheckBox*>(QStringLiteral("DatapathFitToWidth"));
        fit->click();
        const int fitted = view->width();
        Wheel(scroll, 1, Qt::ControlModifier);
        QVERIFY(!fit->isChecked());
        QVERIFY(std::abs(view->width() - fitted * 1.25) <= 2);
    }
};

ZELMAR_WINDOW_TEST(DatapathSizeTest);

}  // namespace zelmar::test

#include "datapath_size_test.moc"
