// The help inside the bench: the "Справка" menu last on the bar, F1 in a
// box opening the help at that box's field or register, the help in the
// interface's language, and the hint of the first start.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "tests/window/window_test_support.h"
#include "window/help/help_part.h"
#include "window/language/language.h"

namespace zelmar::test {
namespace {

// The text of the help's top line as the window shows it.
QString TopLine(const QTextBrowser* browser) { return browser->cursorForPosition(QPoint(4, 4)).block().text(); }

// The focus is checked before the key is sent, because the help must find its place from the box
// that has the focus. A failed check returns from this helper only, so the caller goes on with its
// next line.
void PressF1In(QWidget* box) {
    box->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keySequence(box, QKeySequence(Qt::Key_F1));
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // First in the class: the settings start empty for each test class.
    void firstStartShowsAHintUntilTheFirstPress() {
        {
            // This window lives in its own block and is destroyed before the next one is built, so
            // the second window stands for a later start with the same settings.
            BenchWindow bench;
            bench.form().show();
            QCOMPARE(bench.form().statusBar()->currentMessage(),
                     QStringLiteral("Наберите поля строк, затем F7 — выполнить строку; F1 — справка"));
            QTest::keyClick(bench.programBox(0, 0), Qt::Key_1);
            QCOMPARE(bench.form().statusBar()->currentMessage().contains(QStringLiteral("F1")), false);
        }
        BenchWindow again;
        QVERIFY(!again.form().statusBar()->currentMessage().contains(QStringLiteral("F1 — справка")));
    }

    void helpMenuIsLastOnTheBar() {
        BenchWindow bench;
        const QList<QAction*> items = bench.form().menuBar()->actions();
        QMenu* last = items.constLast()->menu();
        QVERIFY(last != nullptr);
        QCOMPARE(Plain(last->title()), QStringLiteral("Справка"));
        QCOMPARE(bench.action("mnuHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void f1InABoxOpensTheHelpAtItsFieldOrRegister() {
        BenchWindow bench;
        bench.form().show();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check in PressF1In depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&bench.form()));
        // A program box is named by row and field, and the fields run from D at 0 to AR at 7, so
        // field 6 is CA and field 3 is FuncCO. The rows vary to show that only the field decides
        // the heading.
        const struct {
            QLineEdit* Box;
            const char* Heading;
        } cases[] = {
            {bench.programBox(3, 6), "CA: команда перехода"},
            {bench.programBox(0, 3), "CO I (3-5): функция АЛУ и входной перенос"},
            {bench.programBox(15, 7), "AR"},
            {bench.box("RQEdit"), "PQ"},
            {bench.box("SPEdit"), "SP, указатель стека"},
            {bench.edit(140), "РОН 0–15"},
        };
        for (const auto& c : cases) {
            // The help opened by the previous case may have taken the activation, so the bench is
            // made the active window again before each press.
            bench.form().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&bench.form()));
            PressF1In(c.Box);
            QWidget* help = bench.form().help().window();
            QVERIFY(help != nullptr && help->isVisible());
            QTRY_COMPARE(TopLine(bench.form().help().browser()), QString::fromUtf8(c.Heading));
        }
    }

    void helpFollowsTheLanguage() {
        BenchWindow bench;
        bench.form().help().ShowHelp();
        // The pointer is taken once and used across both switches, so the browser has to stay the
        // same object when the language changes.
        const QTextBrowser* browser = bench.form().help().browser();
        UseLanguage(Language::English);
        QTRY_VERIFY(browser->toPlainText().startsWith(QStringLiteral("ZELMAR bench help")));
        const QString text = browser->toPlainText();
        QCOMPARE(bench.form().help().window()->windowTitle(), QStringLiteral("Help"));
        UseLanguage(Language::Russian);
        // The range is Unicode's Cyrillic block, so one Russian letter left in the English text
        // fails here. The check reads the copy taken earlier and comes after the switch back, so
        // its failure does not leave the interface in English.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))), qPrintable(text));
        QTRY_VERIFY(browser->toPlainText().startsWith(QStringLiteral("Справка стенда ZELMAR")));
    }
};

ZELMAR_WINDOW_TEST(HelpTest);

}  // namespace zelmar::test

#include "help_test.moc"
