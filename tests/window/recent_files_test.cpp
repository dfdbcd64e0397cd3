// "Недавние файлы": the last programs opened or saved, in every window and
// after a restart.
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "window/documents/recent_files.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {

// Runs windows with scripted dialogs, whose file names and answers are queued before an action is
// triggered, and reads the result from the recent files menu. The list outlives each window and
// each test, so initTestCase empties it once and later tests put the files they need at its top
// themselves.
class RecentFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString Path(const QString& name) const { return folder_.filePath(name); }

    static QStringList Captions(BenchWindow& bench) {
        auto* menu = bench.form().findChild<QMenu*>(QStringLiteral("mnuRecent"));
        // Sent by hand so that the menu brings its items up to date as it would before opening,
        // without a popup. Items that are hidden are left out of the result.
        emit menu->aboutToShow();
        QStringList captions;
        for (const QAction* item : menu->actions()) {
            if (item->isVisible()) captions << item->text();
        }
        return captions;
    }

    // A program whose first field is `value`.
    void WriteProgram(const QString& name, int value) {
        ProgramMemory program = DefaultProgram();
        program[0].D = static_cast<std::uint8_t>(value);
        WriteBytes(Path(name), ProgramBytes(program));
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        RememberRecentFiles({});
    }

    void listKeepsTheNewestEightOnce() {
        QStringList recent;
        // Ten names go in, so /p/1 and /p/0 fall off the end and 9 down to 2 remain. Adding 5
        // again then moves it to the front, without a second entry and without pushing out /p/2.
        for (int i = 0; i < 10; ++i) recent = WithRecentFile(recent, QStringLiteral("/p/%1.rom").arg(i));
        recent = WithRecentFile(recent, QStringLiteral("/p/5.rom"));
        QCOMPARE(recent, (QStringList{"/p/5.rom", "/p/9.rom", "/p/8.rom", "/p/7.rom", "/p/6.rom", "/p/4.rom",
                                      "/p/3.rom", "/p/2.rom"}));
    }

    void openedAndSavedProgramsComeBackFromTheMenu() {
        for (int i = 1; i <= 9; ++i) WriteProgram(QStringLiteral("p%1.rom").arg(i), i);
        {
            // The inner scope destroys this window before the next one is made, so the second can
            // know the names only from what was remembered outside the window.
            BenchWindow bench;
            for (int i = 1; i <= 9; ++i) {
                bench.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(Path(QStringLiteral("p%1.rom").arg(i)));
                // Lets the open go on, without saving, if the window asks about the program it
                // holds.
                bench.dialogs().Answers.push_back(Answer::No);
                bench.trigger("mnuOpen");
            }
            bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(Path("saved.rom"));
            bench.trigger("mnuSaveAs");
            QVERIFY(bench.errors().Messages.isEmpty());
        }
        // Another window, as after a restart, offers them newest first.
        BenchWindow bench;
        // Nine opens and one save make ten names. The newest eight are shown, so p1 and p2 are
        // gone.
        QCOMPARE(Captions(bench), (QStringList{"&1 saved.rom", "&2 p9.rom", "&3 p8.rom", "&4 p7.rom", "&5 p6.rom",
                                               "&6 p5.rom", "&7 p4.rom", "&8 p3.rom"}));
        // The sixth item is p5.rom, whose first field was written as 5; opening it moves it to the
        // top.
        bench.trigger("mnuRecent6");
        QVERIFY(bench.errors().Messages.isEmpty());
        QCOMPARE(bench.programBox(0, 0)->text(), QStringLiteral("5"));
        QCOMPARE(bench.form().currentFileName(), Path("p5.rom"));
        QCOMPARE(bench.form().docState(), DocumentState::TiedToFile);
        QCOMPARE(Captions(bench).first(), QStringLiteral("&1 p5.rom"));
    }

    // The question comes first, as for Open; a file that has gone is
    // reported with its name and leaves the list.
    void aRecentFileAsksFirstAndAMissingOneLeaves() {
        WriteProgram(QStringLiteral("kept.rom"), 3);
        WriteProgram(QStringLiteral("gone.rom"), 4);
        BenchWindow bench;
        // Opened in this order, gone.rom ends up first and kept.rom second, whatever the earlier
        // tests left in the list.
        bench.dialogs().NamesFor(FileRole::ProgramToOpen) = {Path("kept.rom"), Path("gone.rom")};
        bench.dialogs().Answers.push_back(Answer::No);
        bench.trigger("mnuOpen");
        bench.trigger("mnuOpen");
        QCOMPARE(bench.form().currentFileName(), Path("gone.rom"));
        QFile::remove(Path("gone.rom"));
        // The edit gives the window something to ask about, and the 9 shows later whether the
        // program on screen was left alone.
        bench.type(bench.programBox(0, 0), QStringLiteral("9"));

        bench.dialogs().Answers.push_back(Answer::Cancel);
        bench.trigger("mnuRecent2");  // kept.rom
        // One question came from the two opens together and one from this click; Cancel stops
        // before the file is touched.
        QCOMPARE(bench.dialogs().Questions.size(), 2);
        QCOMPARE(bench.form().currentFileName(), Path("gone.rom"));

        bench.dialogs().Answers.push_back(Answer::No);
        bench.trigger("mnuRecent1");  // gone.rom
        QCOMPARE(bench.errors().Messages, QStringList{"File not found\n" + Path("gone.rom")});
        // The No allowed the load, but the failed read must not clear the boxes. The missing entry
        // leaves the menu, and kept.rom moves up to the first place.
        QCOMPARE(bench.programBox(0, 0)->text(), QStringLiteral("9"));
        QVERIFY(!Captions(bench).contains(QStringLiteral("&1 gone.rom")));
        QCOMPARE(Captions(bench).first(), QStringLiteral("&1 kept.rom"));
    }
};

ZELMAR_WINDOW_TEST(RecentFilesTest);

}  // namespace zelmar::test

#include "recent_files_test.moc"
