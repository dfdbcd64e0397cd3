// Panels that make room: opening "Задание", "Проверка" and "История" grows
// the window as far as a 1600 × 1000 screen allows and never shrinks it, so
// that no control of the bench is cut; the history writes a cycle's changes
// out whole and the check panel its details, both wrapped to the panel's
// width.
#include <QApplication>
#include <QDockWidget>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "tests/window/window_test_support.h"
#include "session/run/history_rows.h"
#include "window/checking/check_panel.h"
#include "window/running/history_panel.h"

namespace zelmar::test {
namespace {

// The bench whole in the window's central area: nothing of it scrolled away.
void ExpectBenchWhole(BenchWindow& bench, const char* after) {
    // Resizes and layouts still waiting in the event queue are carried out first; otherwise the
    // sizes read below could be those from before the panel opened.
    QApplication::processEvents();
    const auto* scroll = bench.form().findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
    const QSize client = scroll->widget()->size();
    // A failed QVERIFY2 returns from this helper alone: the test is marked failed, but its caller
    // goes on to the next step. The text in after tells which step it was.
    QVERIFY2(client.width() <= scroll->width() && client.height() <= scroll->height(),
             qPrintable(QStringLiteral("%1: the bench %2 × %3 in %4 × %5")
                            .arg(QString::fromUtf8(after))
                            .arg(client.width())
                            .arg(client.height())
                            .arg(scroll->width())
                            .arg(scroll->height())));
    // Checked as well as the sizes, because the scroll area's own size includes its frame: a bench
    // that just fits the area may still be too big for the viewport inside it.
    QVERIFY2(!scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible(), after);
    // The available geometry leaves out what the desktop reserves, such as a task bar.
    const QRect screen = bench.form().screen()->availableGeometry();
    QVERIFY2(screen.contains(bench.form().geometry()), after);
}

// The height a text needs wrapped to `width` in `widget`'s font, as a label
// wraps it.
int WrappedHeight(const QWidget& widget, int width, const QString& text) {
    // The rectangle is so tall that the width alone decides where the lines break.
    return QFontMetrics(widget.font()).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

}  // namespace

class MidScreenPanelRoomTest : public QObject {
    Q_OBJECT

private slots:
    void choosingAnAssignmentNeverShrinksTheWindow() {
        BenchWindow bench;
        // Leaves 126 pixels of a 1600-pixel screen's width, so the panel has little room to grow
        // into.
        bench.form().resize(1474, 900);
        QApplication::processEvents();
        // Read back after the events rather than taken as 1474 × 900, since the window may end up
        // with another size than it asked for.
        const QSize chosen = bench.form().size();
        bench.trigger("mnuAssignment1");
        QVERIFY(bench.form().findChild<QDockWidget*>(QStringLiteral("CoursePanel"))->isVisible());
        QVERIFY2(bench.form().width() >= chosen.width() && bench.form().height() >= chosen.height(),
                 qPrintable(QStringLiteral("%1 × %2").arg(bench.form().width()).arg(bench.form().height())));
        ExpectBenchWhole(bench, "the assignment");
    }

    // No panel is closed between the steps, so each check covers the panels opened so far, and the
    // last one covers all three.
    void theThreePanelsOpenLeaveTheBenchWhole() {
        BenchWindow bench;
        bench.trigger("mnuAssignment1");
        ExpectBenchWhole(bench, "Задание");
        bench.click("CheckAssignment");
        QVERIFY(bench.form().checkPanel()->isVisible());
        ExpectBenchWhole(bench, "Проверить");
        bench.trigger("mnuHistory");
        QVERIFY(bench.form().historyPanel()->isVisible());
        ExpectBenchWhole(bench, "История");
    }

    void theHistoryWritesACyclesChangesOutWhole() {
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        bench.trigger("mnuHistory");
        // Three steps from a new window, which is why the label is expected to begin with cycle 3.
        for (int press = 0; press < 3; ++press) bench.click("Button5");
        QApplication::processEvents();
        HistoryPanel* panel = bench.form().historyPanel();
        QLabel* changes = panel->changes();
        const QModelIndex current = panel->table()->currentIndex();
        // The expected text comes from the model's cell for the current row, so the label is
        // checked against the table and not against a copy written here.
        const QString changed = panel->model()->index(current.row(), ChangesColumn).data().toString();
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changes->text(), QStringLiteral("Цикл 3: ") + changed);
        QVERIFY(changes->isVisible());
        // QRect's right is the last column inside it, x + width - 1. A label at x = 0 that is 300
        // wide ends at 299 and still fits a panel 300 wide.
        QVERIFY2(changes->geometry().right() < panel->width(), qPrintable(QString::number(changes->width())));
        QVERIFY2(changes->height() >= WrappedHeight(*changes, changes->width(), changes->text()),
                 qPrintable(changes->text()));
        // The changes come before the decoded text, beside the row.
        QCOMPARE(panel->table()->horizontalHeader()->visualIndex(ChangesColumn), 2);
    }

    void theCheckPanelsDetailsAreReadWithoutHovering() {
        BenchWindow bench;
        bench.trigger("mnuAssignment1");
        bench.click("CheckAssignment");
        QApplication::processEvents();
        QTableWidget* table = bench.form().checkPanel()->table();
        constexpr int kDetail = 2;
        // Without a row the loop below would check nothing and pass.
        QVERIFY(table->rowCount() > 0);
        // The first pixel past the detail column, in viewport coordinates. If it lies beyond the
        // viewport's width, part of the column can be reached only by scrolling.
        const int right = table->columnViewportPosition(kDetail) + table->columnWidth(kDetail);
        QVERIFY2(right <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(right).arg(table->viewport()->width())));
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString detail = table->item(row, kDetail)->text();
            QVERIFY(!detail.isEmpty());
            // As high as the lines the cell's own drawing wraps it into.
            QStyleOptionViewItem option;
            // Fills in the table's palette and state first; the lines after it replace the font
            // and the rectangle, so they have to follow.
            option.initFrom(table);
            option.widget = table;
            option.font = table->font();
            // The column's width with ample height: the delegate wraps to this width, and its size
            // hint then gives the height needed.
            option.rect = QRect(0, 0, table->columnWidth(kDetail), 100000);
            option.features |= QStyleOptionViewItem::WrapText;
            const int needed = table->itemDelegate()->sizeHint(option, table->model()->index(row, kDetail)).height();
            // Eight pixels are kept back from the column. In one 300 wide, a detail under 292
            // counts as a single line and its row height is not checked.
            const bool oneLine =
                QFontMetrics(table->font()).horizontalAdvance(detail) < table->columnWidth(kDetail) - 8;
            // A longer detail needs both word wrap and a row at least as high as the hint.
            QVERIFY2(oneLine || (table->wordWrap() && table->rowHeight(row) >= needed),
                     qPrintable(QStringLiteral("%1: %2 of %3").arg(detail).arg(table->rowHeight(row)).arg(needed)));
        }
    }
};

ZELMAR_WINDOW_TEST(MidScreenPanelRoomTest);

}  // namespace zelmar::test

#include "panel_room_test.moc"
