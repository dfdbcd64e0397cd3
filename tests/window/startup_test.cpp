// The window as it first shows: caption, controls in their places, the
// bench reset on screen, menus and tab order.
#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// Ends in the document name of a program that has no file yet, which captionAndDocumentFields also
// checks by itself as currentFileName.
const QString kStartCaption = QStringLiteral("Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - Общий");

// Row tops of the program area: groups of four rows 8 pixels apart.
constexpr std::array<int, 16> kRowTops{35, 59, 83, 107, 139, 163, 187, 211, 243, 267, 291, 315, 347, 371, 395, 419};
// Field D … AR: left and width.
constexpr std::array<int, 8> kFieldLefts{504, 472, 440, 393, 342, 290, 253, 221};
// Paired by index with kFieldLefts. The lefts fall as the index rises, so D stands at the right
// and AR at the left. Some neighbours share a border pixel: 472 + 33 is 505, one past the left
// edge of D at 504.
constexpr std::array<int, 8> kFieldWidths{33, 33, 33, 45, 48, 49, 33, 33};

// The name is the object name used to look the box up. The rectangle holds left, top, width and
// height relative to the parent widget.
struct NamedPlace {
    const char* Name;
    QRect Geometry;
};

// Two tests walk this table: one checks the places, the other that the boxes show 0 at start. A
// box added here has to satisfy both.
const NamedPlace kSinglePlaces[] = {
    {"SPEdit", {613, 35, 21, 21}},       {"PCEdit", {549, 35, 25, 21}},       {"RQEdit", {2, 468, 38, 21}},
    {"FlagsEdit", {739, 216, 38, 21}},   {"VS1OutEdit", {600, 155, 44, 21}},  {"VU1OutEdit", {552, 155, 42, 21}},
    {"StRegEdit", {739, 240, 38, 21}},   {"C4FlagEdit", {577, 216, 24, 21}},  {"OVRFlagEdit", {604, 216, 24, 21}},
    {"F3FlagEdit", {630, 216, 23, 21}},  {"ZFlagEdit", {654, 216, 22, 21}},   {"PFlagEdit", {684, 216, 26, 21}},
    {"GFlagEdit", {712, 216, 25, 21}},   {"C4StRegEdit", {577, 240, 24, 21}}, {"OVRStRegEdit", {604, 240, 24, 21}},
    {"F3StRegEdit", {630, 240, 23, 21}}, {"ZStRegEdit", {654, 240, 22, 21}},
};

// The widget is used without a check, so tabOrder needs some widget to hold the focus whenever it
// asks for a name.
QString Name(const QWidget* widget) { return widget->objectName(); }

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void captionAndDocumentFields() {
        // Nothing is pressed or typed first, so these are the values the form gives itself when it
        // is built.
        BenchWindow bench;
        QCOMPARE(bench.form().windowTitle(), kStartCaption);
        QCOMPARE(bench.form().currentFileName(), QStringLiteral("Общий"));
        QCOMPARE(bench.form().docState(), DocumentState::New);
        QCOMPARE(bench.form().commandsLoaded(), false);
        QCOMPARE(bench.form().prevPC(), 0);
    }

    void theRealWindowStartsTheSame() {
        // Built without the test doubles of BenchWindow. A modal box opened at start would wait
        // for a user and hold up the test run.
        TForm1 window;  // real error box and dialogs; none may show at start
        QCOMPARE(window.windowTitle(), kStartCaption);
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Edit4"))->text(), QStringLiteral("4"));
    }

    void benchIsShownReset() {
        BenchWindow bench;
        // In the order D to AR. The 2 in the seventh field goes on to the next row, so an
        // untouched program runs down its rows.
        const QStringList defaultRow{"0", "0", "0", "4", "7", "1", "2", "0"};
        for (int row = 0; row < 16; ++row) {
            for (int field = 0; field < 8; ++field) {
                QCOMPARE(bench.programBox(row, field)->text(), defaultRow[field]);
            }
        }
        // Edit129 to Edit132 are the stack and Edit133 to Edit148 the sixteen registers.
        for (int n = 129; n <= 148; ++n) QCOMPARE(bench.edit(n)->text(), QStringLiteral("0"));
        for (const NamedPlace& single : kSinglePlaces) {
            QCOMPARE(bench.box(single.Name)->text(), QStringLiteral("0"));
        }
        // The listing stays empty until a press loads the program, although the rows beside it
        // already show their default fields.
        for (int n = 149; n <= 164; ++n) QVERIFY2(bench.edit(n)->text().isEmpty(), "listing shows at start");
        const QColor unmarked = bench.form().centralWidget()->palette().color(QPalette::Base);
        for (int n = 1; n <= 128; ++n) QCOMPARE(bench.edit(n)->palette().color(QPalette::Base), unmarked);
    }

    void everyControlInItsPlace() {
        BenchWindow bench;
        for (int k = 0; k < 128; ++k) {
            // The boxes are numbered row by row, eight to a row. For k = 11 this is Edit12 in row
            // 1, field 3, so it is expected at left 393, top 59 and width 45.
            const auto field = static_cast<std::size_t>(k % 8);
            QCOMPARE(bench.edit(k + 1)->geometry(),
                     QRect(kFieldLefts[field], kRowTops[static_cast<std::size_t>(k / 8)], kFieldWidths[field], 21));
        }
        for (int row = 0; row < 16; ++row) {
            QCOMPARE(bench.edit(149 + row)->geometry(), QRect(2, kRowTops[static_cast<std::size_t>(row)], 202, 21));
        }
        for (int i = 0; i < 4; ++i) {
            // The four stack boxes stand level with the first four program rows, hence the shared
            // row tops.
            QCOMPARE(bench.edit(129 + i)->geometry(), QRect(637, kRowTops[static_cast<std::size_t>(i)], 38, 21));
        }
        for (int i = 0; i < 16; ++i) {
            // The registers form two groups of eight with a gap of 8 pixels: RON7 is at 48 + 32 *
            // 7 = 272, and RON8 is at 312, not 304.
            const int left = i < 8 ? 48 + 32 * i : 312 + 32 * (i - 8);
            QCOMPARE(bench.edit(133 + i)->geometry(), QRect(left, 468, 33, 21));
        }
        // Checks the end of the row against a plain number, 312 + 32 * 7, so that a slip in the
        // formula above can't agree with itself.
        QCOMPARE(bench.edit(148)->x(), 536);
        for (const NamedPlace& single : kSinglePlaces) {
            QCOMPARE(bench.box(single.Name)->geometry(), single.Geometry);
        }
    }

    // Buttons and grids keep their place; where a caption or a cell text is
    // wider in this font they grow to the right, never shrink.
    void buttonsAndGridsInPlace() {
        BenchWindow bench;
        // The rectangles are lower bounds for the width only. Position and height have to match
        // exactly.
        const struct {
            QWidget* Control;
            QRect Designed;
        } places[] = {
            {bench.button("Button5"), {549, 291, 127, 25}}, {bench.button("Button3"), {549, 327, 127, 25}},
            {bench.button("Button2"), {549, 366, 121, 26}}, {bench.grid(1), {2, 504, 205, 156}},
            {bench.grid(2), {219, 504, 214, 156}},          {bench.grid(3), {447, 502, 217, 156}},
            {bench.grid(4), {677, 366, 102, 292}},
        };
        for (const auto& place : places) {
            const QRect actual = place.Control->geometry();
            QCOMPARE(actual.topLeft(), place.Designed.topLeft());
            QVERIFY2(actual.width() >= place.Designed.width(), qPrintable(Name(place.Control)));
            QVERIFY2(actual.height() == place.Designed.height(), qPrintable(Name(place.Control)));
        }
        // Both buttons must take the width of the wider caption, even if only one of them has to
        // grow.
        QCOMPARE(bench.button("Button5")->width(), bench.button("Button3")->width());
        // Controls may not overlap one another.
        QVERIFY(bench.button("Button3")->geometry().right() < bench.grid(4)->x() ||
                bench.button("Button3")->geometry().bottom() < bench.grid(4)->y());
        // QRect::right() is the last pixel inside, so the controls may touch but not share a
        // pixel. At its designed size grid 2 ends at 219 + 214 - 1 = 432, which leaves it 14
        // pixels to grow before grid 3 at 447.
        QVERIFY(bench.grid(2)->geometry().right() < bench.grid(3)->x());
        QVERIFY(bench.grid(3)->geometry().right() < bench.grid(4)->x());
    }

    void clientAreaHoldsEveryControl() {
        BenchWindow bench;
        auto* client = bench.form().findChild<QWidget*>(QStringLiteral("Client"));
        // The client area has to begin right below the menu bar, neither under it nor with a gap.
        QCOMPARE(client->mapTo(&bench.form(), QPoint(0, 0)).y(), bench.form().menuBar()->height());
        // The least size comes from the grids: grid 4 ends at 677 + 102 = 779, and the bottom ones
        // end at 504 + 156 = 660. Wider fonts may make the area larger.
        QVERIFY(client->width() >= 779);
        QVERIFY(client->height() >= 660);
        // Only direct children are taken, since a deeper widget's geometry is relative to its own
        // parent and can't be compared with the client's size.
        for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect place = child->geometry();
            QVERIFY2(place.right() < client->width() && place.bottom() < client->height(), qPrintable(Name(child)));
        }
        // The window opens showing all of it, with no scroll bar.
        auto* scroll = bench.form().findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        // Equal sizes mean that nothing is cut off and also that no empty border is left around
        // the area.
        QCOMPARE(scroll->viewport()->size(), client->size());
    }

    void fontIsSansSerifAtEightPoints() {
        BenchWindow bench;
        // QFontInfo tells which font is really used after matching, where QFont would only repeat
        // the request. The test therefore needs DejaVu Sans installed.
        const QFontInfo font(bench.edit(1)->font());
        QCOMPARE(font.pointSize(), 8);
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    }

    void captionsAreNotClipped() {
        BenchWindow bench;
        QStringList captions;
        for (const QLabel* label : bench.form().findChildren<QLabel*>()) {
            // Labels of other windows and hidden ones are passed over, as they may not have been
            // laid out yet.
            if (label->window() != &bench.form() || !label->isVisible()) continue;
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            QVERIFY2(needed <= label->width(), qPrintable(label->text()));
            QVERIFY2(label->height() >= QFontMetrics(label->font()).height(), qPrintable(label->text()));
            // The widths are checked only for labels that exist. Collecting the texts lets the
            // list below notice a caption that has gone missing.
            captions << label->text();
        }
        for (const char* caption : {"D",     "B",  "A",      "CO I (3-5)", "M0 I (0-2)", "M1 I (6-8)",
                                    "CA",    "AR", "F(АЛУ)", "Откуда",     "Куда",       "Расшифровка команды",
                                    "Стек",  "SP", "PC",     "VU1Out",     "VS1Out",     "C4",
                                    "OVR",   "F3", "Z",      "P",          "G",          "Flags",
                                    "StReg", "PQ", "РОН",    "0",          "9",          "10",
                                    "15"}) {
            QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
        }
        const struct {
            const char* Name;
            const char* Caption;
        } buttons[] = {
            {"Button5", "Выполнить команды"}, {"Button3", "Сброс регистр. и флаг."}, {"Button2", "Загрузить комады"}};
        for (const auto& expected : buttons) {
            const QPushButton* button = bench.button(expected.Name);
            QCOMPARE(button->text(), QString::fromUtf8(expected.Caption));
            // The 4 extra pixels keep the text off the button's frame.
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 4 <= button->width(),
                     expected.Name);
        }
    }

    void menus() {
        BenchWindow bench;
        QMenuBar* bar = bench.form().menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
        // The bench's two menus first, in their places; the additions after them.
        const QList<QAction*> onBar = bar->actions();
        // The number of menus is fixed, so a new one needs its own line here. The check also
        // guards the indexing below, as a failure leaves the test at once.
        QCOMPARE(onBar.size(), 8);
        QCOMPARE(Plain(onBar[0]->text()), QStringLiteral("Файл"));
        QCOMPARE(onBar[0]->menu()->objectName(), QStringLiteral("N1"));
        QCOMPARE(onBar[1], bench.action("mnuReport"));
        QCOMPARE(Plain(onBar[1]->text()), QStringLiteral("Отчет"));
        // The report entry has no menu under it, so clicking it on the bar triggers the action
        // directly.
        QVERIFY(onBar[1]->menu() == nullptr);
        QCOMPARE(Plain(onBar[2]->text()), QStringLiteral("Выполнение"));
        QCOMPARE(Plain(onBar[3]->text()), QStringLiteral("Проверка"));
        QCOMPARE(Plain(onBar[4]->text()), QStringLiteral("Задания"));
        QCOMPARE(Plain(onBar[5]->text()), QStringLiteral("Вид"));
        QCOMPARE(Plain(onBar[6]->text()), QStringLiteral("Язык"));
        QCOMPARE(Plain(onBar[7]->text()), QStringLiteral("Справка"));

        const QList<QAction*> items = onBar[0]->menu()->actions();
        const QStringList names{"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuClose", ""};
        const QStringList texts{"Новый", "Открыть", "Сохранить", "Сохранить как", "Выйти", ""};
        // Further items may follow the first six, whose order is fixed. The sixth is blank in both
        // name and text.
        QVERIFY(items.size() >= 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(items[i]->objectName(), names[i]);
            QCOMPARE(Plain(items[i]->text()), texts[i]);
        }
    }

    void emptyMenuItemDoesNothing() {
        BenchWindow bench;
        // Puts text on screen that has not been loaded, so a blank item that loaded, reset or
        // opened something would be noticed.
        bench.type(bench.programBox(0, 0), QStringLiteral("9"));
        const BenchState before = bench.form().bench();
        const DocumentState docState = bench.form().docState();
        // Index 5 is the blank sixth entry that menus() expects. The empty text is checked first,
        // so a moved item can't be triggered by mistake.
        QAction* empty = bench.form().findChild<QMenu*>(QStringLiteral("N1"))->actions().at(5);
        QCOMPARE(empty->text(), QString());
        empty->trigger();
        QVERIFY(bench.form().bench() == before);
        QCOMPARE(bench.form().docState(), docState);
        QVERIFY(bench.dialogs().Shown.isEmpty());
        QVERIFY(bench.errors().Messages.isEmpty());
        QCOMPARE(bench.programBox(0, 0)->text(), QStringLiteral("9"));
    }

    void tabOrder() {
        BenchWindow bench;
        QStringList expected;
        // The first 148 boxes follow their numbers: program, stack, then registers. The listing
        // boxes come only after the buttons, so the loop for them stands further down.
        for (int n = 1; n <= 148; ++n) expected << QStringLiteral("Edit%1").arg(n);
        expected << "SPEdit"
                 << "PCEdit"
                 << "RQEdit"
                 << "FlagsEdit"
                 << "VS1OutEdit"
                 << "VU1OutEdit"
                 << "StRegEdit"
                 << "Button2"
                 << "C4FlagEdit"
                 << "OVRFlagEdit"
                 << "F3FlagEdit"
                 << "ZFlagEdit"
                 << "PFlagEdit"
                 << "GFlagEdit"
                 << "C4StRegEdit"
                 << "OVRStRegEdit"
                 << "F3StRegEdit"
                 << "ZStRegEdit"
                 << "Button3"
                 << "Button5";
        for (int n = 149; n <= 164; ++n) expected << QStringLiteral("Edit%1").arg(n);
        expected << "StringGrid1"
                 << "StringGrid2"
                 << "StringGrid3"
                 << "StringGrid4";

        // Press Tab from the first box through the whole window.
        bench.edit(1)->setFocus();
        QStringList visited{Name(QApplication::focusWidget())};
        // Starts at 1 because the first box is already in the list. The key goes to whichever
        // widget has the focus now. A grid that used Tab to move between its cells would appear
        // twice and break the comparison.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << Name(QApplication::focusWidget());
        }
        QCOMPARE(visited, expected);
        // One more Tab from the last grid has to come round to the first box, so there is no
        // further stop that the list has missed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Name(QApplication::focusWidget()), QStringLiteral("Edit1"));
    }
};

ZELMAR_WINDOW_TEST(StartupTest);

}  // namespace zelmar::test

#include "startup_test.moc"
