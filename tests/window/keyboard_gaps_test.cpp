// The keys a student reaches for and the window once lacked, pressed into
// whatever has the keys as a person's keyboard would: F10 and the arrows
// along the whole bar, Shift+F10 for a context menu, Ctrl+B for a
// breakpoint on the row of the cursor, Esc to close the help, and a click
// into a box that selects its text as Tab does.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

#include "tests/window/window_test_support.h"
#include "window/help/help_part.h"

namespace zelmar::test {
namespace {

// Where a key goes: the menu open, or else the control with the focus.
QWidget* KeyTaker() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::focusWidget();
}

void Press(QKeyCombination key) {
    QWidget* taker = KeyTaker();
    QVERIFY(taker != nullptr);
    QTest::keyClick(taker, key.key(), key.keyboardModifiers());
}

QString EntryName(const QAction* active) {
    if (active == nullptr) return QStringLiteral("none");
    return active->menu() != nullptr ? active->menu()->objectName() : active->objectName();
}

}  // namespace

class KeyboardGapsTest : public QObject {
    Q_OBJECT

private slots:
    void f10AndTheArrowsWalkPastTheReportAndEscGivesTheKeysBack() {
        BenchWindow bench;
        QLineEdit* box = bench.programBox(2, 3);
        box->setFocus(Qt::OtherFocusReason);
        QMenuBar* bar = bench.form().menuBar();
        QStringList walked;
        Press(Qt::Key_F10);
        for (int step = 0; step < 3; ++step) {
            QTRY_VERIFY(bar->activeAction() != nullptr);
            walked << EntryName(bar->activeAction());
            Press(Qt::Key_Right);
        }
        QCOMPARE(walked, (QStringList{"N1", "mnuReport", "mnuRun"}));
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);  // "Проверка" opened
        Press(Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        Press(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QCOMPARE(box->text(), QStringLiteral("4"));
    }

    void shiftF10OpensTheContextMenuOfTheFocusedRow() {
        BenchWindow bench;
        QLineEdit* listing = bench.edit(152);  // the decoded text of row 3
        listing->setFocus(Qt::OtherFocusReason);
        Press(Qt::SHIFT | Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* stop = menu->findChild<QAction*>(QStringLiteral("mnuBreakpoint"));
        QVERIFY(stop != nullptr && !stop->isChecked());
        menu->close();
    }

    void ctrlBTogglesABreakpointOnTheRowOfTheCursor() {
        BenchWindow bench;
        QCOMPARE(bench.action("mnuToggleBreakpoint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        bench.programBox(5, 6)->setFocus(Qt::OtherFocusReason);
        Press(Qt::CTRL | Qt::Key_B);
        QCOMPARE(bench.form().breakpointRows(), std::uint16_t{1u << 5});
        bench.edit(152)->setFocus(Qt::OtherFocusReason);  // row 3's decoded text
        Press(Qt::CTRL | Qt::Key_B);
        QCOMPARE(bench.form().breakpointRows(), std::uint16_t{(1u << 5) | (1u << 3)});
        bench.programBox(5, 0)->setFocus(Qt::OtherFocusReason);
        Press(Qt::CTRL | Qt::Key_B);
        QCOMPARE(bench.form().breakpointRows(), std::uint16_t{1u << 3});
        // Outside the program it says where a breakpoint goes.
        bench.box("PCEdit")->setFocus(Qt::OtherFocusReason);
        Press(Qt::CTRL | Qt::Key_B);
        QCOMPARE(bench.form().breakpointRows(), std::uint16_t{1u << 3});
    }

    void escClosesTheHelp() {
        BenchWindow bench;
        bench.form().help().ShowHelp();
        QWidget* help = bench.form().help().window();
        QVERIFY(help->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(bench.form().help().browser(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    // A click places the cursor at once; the release selects the text, so
    // that what is typed replaces it.
    void aClickIntoABoxSelectsItsTextAsTabDoes() {
        BenchWindow bench;
        QLineEdit* box = bench.programBox(4, 0);
        QCOMPARE(box->text(), QStringLiteral("0"));
        bench.programBox(0, 0)->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QTest::keyClick(box, Qt::Key_7);
        QCOMPARE(box->text(), QStringLiteral("7"));
    }
};

ZELMAR_WINDOW_TEST(KeyboardGapsTest);

}  // namespace zelmar::test

#include "keyboard_gaps_test.moc"
