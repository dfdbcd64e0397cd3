// The "Задания" menu through the real widgets: the course's assignments by
// title, one opened from its template after the question Open asks, its
// panel, "Проверить" with the results as "Проверка" shows them, and the mark
// of a passed assignment kept across starts.
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "files/program_source.h"
#include "window/checking/check_panel.h"
#include "window/course/course_panel.h"
#include "window/course/course_part.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// Takes assignments from their menu through loading, checking and marking, and compares what the
// window shows with the course's own files under kCourse. Choosing one puts its template in the
// program boxes and its text in the course panel. The panel's CheckAssignment button then runs the
// assignment's tests on the boxes, fills the same results panel as an ordinary check, sets the
// verdict and, when all cases pass, ticks the menu item. That tick outlives the window, so a test
// that passes an assignment can affect a window built later.
const QString kCourse = QStringLiteral(ZELMAR_COURSE_DIR);

ProgramMemory CourseProgram(const char* assignment, const char* file) {
    return ReadProgram((kCourse + u'/' + QLatin1String(assignment) + u'/' + QLatin1String(file)).toStdString());
}

// Lists the bytes in the order of the box numbers, D first and AR last in each row, so the result
// can be compared directly with programTexts().
QStringList ProgramTexts(const ProgramMemory& program) {
    QStringList texts;
    for (const MicroWord& word : program) {
        for (std::uint8_t byte : {word.D, word.B, word.A, word.FuncCO, word.SrcM0, word.DestM1, word.CA, word.AR}) {
            // A std::uint8_t is promoted to int here, so byte 44 becomes "44" and not a character.
            texts << QString::number(byte);
        }
    }
    return texts;
}

// Enters a program through the boxes, as a student does, one typeRow per row with the bytes from D
// to AR. The chosen assignment stays chosen, so its check can follow at once.
void TypeProgram(BenchWindow& bench, const ProgramMemory& program) {
    for (int row = 0; row < kProgramRows; ++row) {
        const MicroWord& word = program[static_cast<std::size_t>(row)];
        bench.typeRow(row, {word.D, word.B, word.A, word.FuncCO, word.SrcM0, word.DestM1, word.CA, word.AR});
    }
}

QMenu* CourseMenu(BenchWindow& bench) { return bench.form().findChild<QMenu*>(QStringLiteral("mnuCourse")); }
// findChild also returns hidden widgets, so tests can ask the panel whether it is visible before
// anything has shown it.
CoursePanel* Panel(BenchWindow& bench) { return bench.form().findChild<CoursePanel*>(QStringLiteral("CoursePanel")); }

}  // namespace

class CourseTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs slots in the order of declaration, so this one, which expects no item ticked,
    // comes before the test that passes assignment 2.
    void menuListsTheAssignmentsByTitleWithThePanelHidden() {
        BenchWindow bench;
        QMenu* menu = CourseMenu(bench);
        QVERIFY(menu != nullptr);
        QCOMPARE(Plain(menu->title()), QStringLiteral("Задания"));
        QCOMPARE(bench.form().course().assignments().size(), 12u);
        QCOMPARE(Plain(bench.action("mnuAssignment1")->text()), QStringLiteral("1. Пересылка и сложение регистров"));
        QCOMPARE(Plain(bench.action("mnuAssignment12")->text()),
                 QStringLiteral("12. Свой проект: сортировка трёх чисел и её тесты"));
        for (int number = 1; number <= 12; ++number) {
            QVERIFY(!bench.action(QStringLiteral("mnuAssignment%1").arg(number).toLatin1().constData())->isChecked());
        }
        QVERIFY(!Panel(bench)->isVisible());
    }

    // Shown from the menu before any assignment is chosen, the panel says
    // where to choose one and has nothing to check.
    void thePanelWithNoAssignmentSaysWhereToChooseOne() {
        BenchWindow bench;
        // toggleViewAction is the dock's own show and hide action, so the panel opens without an
        // assignment being chosen.
        Panel(bench)->toggleViewAction()->trigger();
        QVERIFY(Panel(bench)->isVisible());
        QVERIFY2(Panel(bench)->description()->toPlainText().startsWith(QStringLiteral("Задание не выбрано")),
                 qPrintable(Panel(bench)->description()->toPlainText()));
        auto* check = Panel(bench)->findChild<QPushButton*>(QStringLiteral("CheckAssignment"));
        QVERIFY(!check->isEnabled());
        bench.trigger("mnuAssignment3");
        QVERIFY(check->isEnabled());
        QVERIFY(Panel(bench)->description()->toPlainText().startsWith(QStringLiteral("3. ")));
    }

    void choosingOneLoadsItsTemplateAndShowsItsDescription() {
        BenchWindow bench;
        bench.trigger("mnuAssignment3");
        QVERIFY(bench.dialogs().Questions.isEmpty());  // nothing typed, nothing to lose
        QCOMPARE(bench.programTexts(), ProgramTexts(CourseProgram("03-countdown-loop", "template.zmt")));
        // Menu items count from 1 and the course's index from 0, so assignment 3 is index 2.
        QCOMPARE(bench.form().course().current(), std::optional<std::size_t>(2));
        CoursePanel* panel = Panel(bench);
        QVERIFY(panel->isVisible());
        const QString text = panel->description()->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("3. Цикл со счётчиком")), qPrintable(text));
        for (const char* heading : {"Задача", "Исходные данные", "Результат", "Команды", "Подсказка"}) {
            QVERIFY2(text.contains(QString::fromUtf8(heading)), heading);
        }
        QVERIFY(text.contains(QStringLiteral("Jnz")));
        // Qt toggles a checkable action when it is triggered, so the window must undo that: a tick
        // means passed, not chosen.
        QVERIFY(!bench.action("mnuAssignment3")->isChecked());  // the click does not mark it
        QVERIFY(bench.errors().Messages.isEmpty());
    }

    // The question of Open: Cancel keeps the typed program, No drops it.
    void choosingAsksToSaveFirstAsOpenDoes() {
        BenchWindow bench;
        bench.type(bench.programBox(0, 0), QStringLiteral("9"));
        bench.dialogs().Answers = {Answer::Cancel, Answer::No};
        bench.trigger("mnuAssignment1");
        QCOMPARE(bench.dialogs().Questions.size(), 1);
        // After Cancel nothing may have begun: the typed 9 stays, the panel stays hidden and no
        // assignment is current.
        QCOMPARE(bench.programBox(0, 0)->text(), QStringLiteral("9"));
        QVERIFY(!Panel(bench)->isVisible());
        QCOMPARE(bench.form().course().current(), std::nullopt);
        bench.trigger("mnuAssignment1");
        QCOMPARE(bench.dialogs().Questions.size(), 2);
        QCOMPARE(bench.programTexts(), ProgramTexts(CourseProgram("01-move-and-add", "template.zmt")));
        QVERIFY(Panel(bench)->isVisible());
        QVERIFY(bench.dialogs().Unexpected.isEmpty());
    }

    void checkShowsTheResultsAsCheckingDoes() {
        BenchWindow bench;
        bench.trigger("mnuAssignment1");
        // The unchanged template is checked, which passes none of the three cases, so the verdict
        // says 0 of 3 and the menu item stays unticked.
        bench.click("CheckAssignment");
        CheckPanel* results = bench.form().checkPanel();
        QVERIFY(results != nullptr && results->isVisible());
        QCOMPARE(results->table()->rowCount(), 3);
        QCOMPARE(results->table()->item(0, 0)->text(), QStringLiteral("2 + 3 = 5"));
        QCOMPARE(results->table()->item(0, 1)->text(), QStringLiteral("НЕ пройден"));
        QVERIFY(results->summary().endsWith(kCourse + QStringLiteral("/01-move-and-add/tests.toml")));
        QCOMPARE(Panel(bench)->verdict()->text(), QStringLiteral("Пройдено 0 из 3: задание ещё не выполнено"));
        QVERIFY(!bench.action("mnuAssignment1")->isChecked());
        // "Проверить снова" goes on with the assignment's tests.
        bench.trigger("mnuCheckAgain");
        QCOMPARE(results->table()->rowCount(), 3);
        QVERIFY(bench.dialogs().Unexpected.isEmpty());
    }

    void aPassedAssignmentIsMarkedAndTheMarkIsRemembered() {
        {
            // The first window is destroyed at the end of this block, so the tick seen in the
            // second can come only from what was stored.
            BenchWindow bench;
            bench.trigger("mnuAssignment2");
            TypeProgram(bench, CourseProgram("02-subtract-and-flags", "solution.zmt"));
            bench.click("CheckAssignment");
            QCOMPARE(Panel(bench)->verdict()->text(), QStringLiteral("Пройдено 3 из 3: задание выполнено"));
            QVERIFY(bench.action("mnuAssignment2")->isChecked());
            QVERIFY(!bench.action("mnuAssignment1")->isChecked());
        }
        BenchWindow again;
        QVERIFY(again.action("mnuAssignment2")->isChecked());
        QVERIFY(!again.action("mnuAssignment3")->isChecked());
    }

    void aBadBoxStopsTheCheckAndChangesNoVerdict() {
        BenchWindow bench;
        bench.trigger("mnuAssignment1");
        // A box that is no number is refused before the tests run, so there is one error and the
        // verdict stays empty, as it was after choosing.
        bench.type(bench.programBox(1, 0), QStringLiteral("x"));
        bench.click("CheckAssignment");
        QCOMPARE(bench.errors().Messages.size(), 1);
        QCOMPARE(Panel(bench)->verdict()->text(), QString());
    }

    void speaksTheInterfaceLanguage() {
        BenchWindow bench;
        bench.trigger("mnuAssignment5");
        bench.trigger("mnuEnglish");
        // Queued events are delivered here, so widgets that change their texts on such an event
        // have done so before the texts are read.
        QCoreApplication::processEvents();
        // The texts are copied and Russian restored before the first comparison: a failing
        // QCOMPARE returns from the slot at once and would leave later tests in English.
        const QString menuTitle = Plain(CourseMenu(bench)->title());
        const QString item = Plain(bench.action("mnuAssignment5")->text());
        const QString text = Panel(bench)->description()->toPlainText();
        const QString title = Panel(bench)->windowTitle();
        bench.trigger("mnuRussian");
        QCoreApplication::processEvents();
        QCOMPARE(menuTitle, QStringLiteral("Assignments"));
        QCOMPARE(item, QStringLiteral("5. Multiplying by shift and add"));
        QCOMPARE(title, QStringLiteral("Assignment"));
        QVERIFY2(text.startsWith(QStringLiteral("5. Multiplying by shift and add")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Hint")));
        QCOMPARE(Panel(bench)->windowTitle(), QStringLiteral("Задание"));
    }

    // The course's own cases are named, and their messages said, in the
    // interface's language.
    void theChecksOfTheCourseSpeakTheInterfaceLanguage() {
        BenchWindow bench;
        bench.trigger("mnuAssignment2");
        // Joins the text and tooltip of each filled cell, so a phrase is found wherever the table
        // puts it. It needs a check to have run, because only then is there a results panel.
        const auto shown = [&bench] {
            QStringList cells;
            const QTableWidget* table = bench.form().checkPanel()->table();
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    if (const QTableWidgetItem* item = table->item(row, column)) {
                        cells << item->text() << item->toolTip();
                    }
                }
            }
            return cells.join(u'\n');
        };
        bench.click("CheckAssignment");
        const QString russian = shown();
        bench.trigger("mnuEnglish");
        bench.click("CheckAssignment");
        const QString english = shown();
        bench.trigger("mnuRussian");
        // The case subtracts 5 from 3: the result is −2, and −2 + 16 = 14 modulo 16, hence the
        // borrow.
        QVERIFY2(russian.contains(QStringLiteral("3 − 5 = −2, то есть 14, с заёмом")), qPrintable(russian));
        QVERIFY2(russian.contains(QStringLiteral("Разность по модулю 16")), qPrintable(russian));
        QVERIFY2(english.contains(QStringLiteral("3 − 5 = −2, that is 14, with a borrow")), qPrintable(english));
        QVERIFY2(english.contains(QStringLiteral("The difference modulo 16")), qPrintable(english));
        QVERIFY2(!english.contains(QStringLiteral("заём")), qPrintable(english));
    }

    // A teacher's own course, named by ZELMAR_COURSE; an assignment whose
    // file has a mistake is listed, and choosing it says what is wrong, in
    // the interface's language.
    void findsATeachersOwnCourse() {
        QTemporaryDir course;
        QVERIFY(course.isValid());
        QDir(course.path()).mkpath(QStringLiteral("01-mine"));
        // A title without a goal is a mistake, so the assignment is listed under its folder name
        // 01-mine and not under its own title.
        WriteBytes(course.filePath(QStringLiteral("01-mine/assignment.toml")), "title.ru = \"Моё\"\n");
        // The variable is set only while the window is built, which is when the course is looked
        // for. Removing it before the first comparison of the result keeps it from later tests
        // even if this one fails.
        qputenv("ZELMAR_COURSE", QFile::encodeName(course.path()));
        BenchWindow bench;
        qunsetenv("ZELMAR_COURSE");
        QCOMPARE(bench.form().course().assignments().size(), 1u);
        QCOMPARE(Plain(bench.action("mnuAssignment1")->text()), QStringLiteral("1. 01-mine (ошибка в файле задания)"));
        bench.trigger("mnuAssignment1");
        QCOMPARE(bench.errors().Messages.size(), 1);
        QVERIFY2(bench.errors().Messages[0].endsWith(
                     QStringLiteral("assignment.toml:1: нет goal: добавьте [goal] с ru = \"…\"")),
                 qPrintable(bench.errors().Messages[0]));
        QVERIFY(!Panel(bench)->isVisible());
        // The same mistake is reported a second time, now worded in English. Russian returns
        // before the comparisons, so a failure there leaves no later test in English.
        bench.trigger("mnuEnglish");
        bench.trigger("mnuAssignment1");
        bench.trigger("mnuRussian");
        QCOMPARE(bench.errors().Messages.size(), 2);
        QVERIFY2(bench.errors().Messages[1].endsWith(
                     QStringLiteral("assignment.toml:1: no goal: add [goal] with ru = \"…\"")),
                 qPrintable(bench.errors().Messages[1]));
    }
};

ZELMAR_WINDOW_TEST(CourseTest);

}  // namespace zelmar::test

#include "course_test.moc"
