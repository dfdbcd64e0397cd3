// The window's size for projectors and small screens: the "Вид" menu's
// zoom by keys, remembered between runs, nothing clipped at any step; and
// on a screen smaller than the window, scroll bars rather than a cut.
#include <QApplication>
#include <QDockWidget>
#include <QInputDialog>
#include <QMenu>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "window/help/help_part.h"
#include "window/running/history_panel.h"
#include "window/view/zoom.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// The area's widget() is the surface that holds the boxes and tables; the checks below measure
// that rather than the window.
QScrollArea* Scroll(BenchWindow& bench) { return bench.form().findChild<QScrollArea*>(QStringLiteral("ClientScroll")); }

// Every caption, box text and table cell has the room its font needs.
void CheckNothingClipped(BenchWindow& bench) {
    // A failed QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test goes on with its next line.
    QWidget* client = Scroll(bench)->widget();
    for (const QLabel* label : client->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(label->text()));
    }
    for (const QPushButton* button : client->findChildren<QPushButton*>()) {
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 4 <= button->width(),
                 qPrintable(button->text()));
    }
    for (const QLineEdit* box : client->findChildren<QLineEdit*>()) {
        // Only the height matters for a box, because a line edit scrolls text that is wider than
        // itself.
        QVERIFY2(QFontMetrics(box->font()).height() <= box->height(), qPrintable(box->objectName()));
    }
    for (const QTableWidget* grid : client->findChildren<QTableWidget*>()) {
        const QFontMetrics metrics(grid->font());
        // Row 0 stands for all rows, here and in the height sum below, so the check expects rows
        // of equal height.
        QVERIFY2(metrics.height() <= grid->rowHeight(0), qPrintable(grid->objectName()));
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                // item() is null for a cell that was never set, so each cell of these tables must
                // have an item, even if its text is empty.
                const QString text = grid->item(row, column)->text();
                QVERIFY2(metrics.horizontalAdvance(text) + 2 <= grid->columnWidth(column), qPrintable(text));
            }
        }
        // The columns and the frame on both sides must fit in the table's width, or some of it
        // would be hidden.
        QVERIFY(grid->horizontalHeader()->length() + 2 * grid->frameWidth() <= grid->width());
        QVERIFY(grid->rowCount() * grid->rowHeight(0) + 2 * grid->frameWidth() <= grid->height());
    }
    for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = child->geometry();
        // QRect::right() is x + width - 1: a child at 0 that is 100 wide ends at 99 and just fits
        // a client of 100, hence the strict comparison.
        QVERIFY2(place.right() < client->width() && place.bottom() < client->height(), qPrintable(child->objectName()));
    }
}

void PressOnFocus(QKeyCombination key) {
    // The keys go to the focused widget, not to the window, so the shortcuts are proved to work
    // while a box is being edited.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keySequence(focus, QKeySequence(key));
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void keysStepThroughEverySize() {
        BenchWindow bench;
        QCOMPARE(bench.form().zoom(), 100);
        // Both are measured at 100 % and serve as the base that each step is scaled from.
        const QRect place = bench.edit(1)->geometry();
        const QSize client = Scroll(bench)->widget()->size();
        // A changed box carries its own bold font, which must scale too.
        bench.click("Button5");
        // The click may have moved the focus, and PressOnFocus needs a box to hold it.
        bench.edit(1)->setFocus(Qt::OtherFocusReason);
        // Goes through all four sizes and past both ends: a further step in stays at 200, and a
        // step out stays at 100. Ctrl with "=" and with "+" both enlarge.
        const struct {
            QKeyCombination Key;
            int Percent;
        } steps[] = {{Qt::CTRL | Qt::Key_Equal, 125}, {Qt::CTRL | Qt::Key_Equal, 150}, {Qt::CTRL | Qt::Key_Plus, 200},
                     {Qt::CTRL | Qt::Key_Equal, 200}, {Qt::CTRL | Qt::Key_Minus, 150}, {Qt::CTRL | Qt::Key_0, 100},
                     {Qt::CTRL | Qt::Key_Minus, 100}};
        for (const auto& step : steps) {
            PressOnFocus(step.Key);
            QCOMPARE(bench.form().zoom(), step.Percent);
            const double scale = step.Percent / 100.0;
            // 8 points is the size at 100 %, so 125 % gives 10 and 200 % gives 16.
            QCOMPARE(bench.edit(1)->font().pointSizeF(), 8 * scale);
            QCOMPARE(bench.box("PCEdit")->font().pointSizeF(), 8 * scale);
            QVERIFY(bench.box("PCEdit")->font().bold());
            // QPoint times a double rounds each coordinate, so an x of 10 at 125 % is 12.5 and is
            // expected at 13.
            QCOMPARE(bench.edit(1)->geometry().topLeft(), place.topLeft() * scale);
            // At least the scaled width, not exactly that: the surface is allowed to be wider.
            QVERIFY(Scroll(bench)->widget()->width() >= qRound(client.width() * scale));
            CheckNothingClipped(bench);
            QCOMPARE(bench.action(qPrintable(QStringLiteral("mnuZoom%1").arg(step.Percent)))->isChecked(), true);
        }
        // A size is only a view: the bench and its run are as they were.
        QCOMPARE(bench.form().run().Cycle(), 1u);
    }

    void sizeIsRememberedForTheNextStart() {
        {
            // The inner scope destroys the first window before the second is built, as between two
            // runs.
            BenchWindow bench;
            bench.trigger("mnuZoom150");
            QCOMPARE(bench.form().zoom(), 150);
        }
        BenchWindow bench;
        QCOMPARE(bench.form().zoom(), 150);
        QCOMPARE(bench.edit(1)->font().pointSizeF(), 12.0);
        CheckNothingClipped(bench);
        // The size outlives the window, so it is put back: keysStepThroughEverySize expects to
        // start at 100.
        bench.trigger("mnuZoomNormal");
    }

    // The cycle's explanation fills the status bar at every size.
    void explanationFillsTheBarAfterAZoom() {
        BenchWindow bench;
        bench.click("Button5");
        auto* line = bench.form().findChild<QLabel*>(QStringLiteral("ExplanationLabel"));
        QVERIFY(!line->toolTip().isEmpty());
        // One step up and one down, so the text must be cut afresh for a growing font and for a
        // shrinking one.
        for (const char* size : {"mnuZoom200", "mnuZoom125"}) {
            bench.trigger(size);
            // The tooltip holds the whole explanation, and the label shows as much of it as its
            // present width allows. The comparison is retried because the layout may settle only
            // in the event loop.
            QTRY_COMPARE(line->text(), line->fontMetrics().elidedText(line->toolTip(), Qt::ElideRight, line->width()));
        }
        bench.trigger("mnuZoomNormal");
    }

    void theMenuShowsTheKeys() {
        BenchWindow bench;
        QCOMPARE(bench.action("mnuZoomIn")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
        QCOMPARE(bench.action("mnuZoomOut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(bench.action("mnuZoomNormal")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    }
};

// Runs on a screen of 1366 × 768 at 125 %: 1093 × 614 for Qt.
class SmallScreenTest : public QObject {
    Q_OBJECT

    static void CheckFitsAndScrolls(BenchWindow& bench) {
        const QRect screen = bench.form().screen()->availableGeometry();
        // Guards the test's own premise: on a wider screen the window could fit without scrolling,
        // and the checks below would prove nothing.
        QVERIFY(screen.width() < 1100);
        QVERIFY(bench.form().frameGeometry().width() <= screen.width());
        QVERIFY(bench.form().frameGeometry().height() <= screen.height());
        QScrollArea* scroll = Scroll(bench);
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        // The last reference table is cut by the screen but can be scrolled to.
        QTableWidget* last = bench.grid(4);
        // geometry() is in the parent's coordinates and ensureVisible takes those of the scrolled
        // widget, so the two agree when the table is a direct child of that widget.
        const QPoint corner = last->geometry().bottomRight();
        scroll->ensureVisible(corner.x(), corner.y(), 1, 1);
        // The viewport and the table have different origins, so both are compared in global
        // coordinates.
        const QRect shown(scroll->viewport()->mapToGlobal(QPoint()), scroll->viewport()->size());
        QVERIFY(shown.contains(last->mapToGlobal(last->rect().bottomRight())));
    }

private slots:
    void windowFitsTheScreenAndScrolls() {
        BenchWindow bench;
        CheckFitsAndScrolls(bench);
        bench.trigger("mnuZoom200");
        CheckFitsAndScrolls(bench);
        QVERIFY(Scroll(bench)->horizontalScrollBar()->isVisible());
        bench.trigger("mnuZoomNormal");
    }

    // At 200 % nothing is left at 100 %: the menus, a dialog, the panel at
    // the bench's side, floating or not, and the help.
    void zoomReachesMenusDialogsPanelsAndHelp() {
        BenchWindow bench;
        QMenu* file = bench.form().findChild<QMenu*>(QStringLiteral("N1"));
        const qreal menu = file->font().pointSizeF();
        // A dialog made only to read its font; it is never shown and is gone at the end of the
        // statement.
        const qreal dialog = QInputDialog(&bench.form()).font().pointSizeF();
        bench.trigger("mnuHistory");
        QWidget* panel = bench.form().historyPanel();
        auto* dock = qobject_cast<QDockWidget*>(panel->parentWidget());
        QVERIFY(dock != nullptr && dock->isVisible());
        QCOMPARE(bench.form().dockWidgetArea(dock), Qt::RightDockWidgetArea);
        const qreal docked = panel->font().pointSizeF();

        bench.trigger("mnuZoom200");
        // Windows take the new font as the event loop delivers it.
        QTRY_COMPARE(file->font().pointSizeF(), 2 * menu);
        // A dialog created after the zoom must have the new size at once, so this comparison does
        // not wait.
        QCOMPARE(QInputDialog(&bench.form()).font().pointSizeF(), 2 * dialog);
        QCOMPARE(panel->font().pointSizeF(), 2 * docked);
        bench.form().help().ShowHelp();
        QCOMPARE(bench.form().help().window()->font().pointSizeF(), 2 * dialog);
        dock->setFloating(true);
        QVERIFY(panel->isVisible());
        // A floating dock is a window of its own, so the panel is now compared with a dialog's
        // font and no longer with `docked`.
        QTRY_COMPARE(panel->font().pointSizeF(), 2 * dialog);
        bench.trigger("mnuZoomNormal");
        QTRY_COMPARE(panel->font().pointSizeF(), dialog);
    }

    void maximisedShowsAsMuchAsFits() {
        BenchWindow bench;
        bench.form().showMaximized();
        QTRY_VERIFY(bench.form().isMaximized());
        bench.trigger("mnuZoom125");
        // The zoom must not take the window out of its maximised state.
        QVERIFY(bench.form().isMaximized());
        CheckFitsAndScrolls(bench);
        bench.trigger("mnuZoomNormal");
    }
};

ZELMAR_WINDOW_TEST(ZoomTest);
// Has its own name in the map, so it can be created apart from ZoomTest, on the small screen its
// width check demands.
ZELMAR_WINDOW_TEST(SmallScreenTest);

}  // namespace zelmar::test

#include "zoom_test.moc"
