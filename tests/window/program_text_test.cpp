// "Импорт текста…" and "Экспорт текста…" through the menu items and scripted
// dialogs: what an import puts on screen, the question before it, a text
// with a mistake, and what an export writes.
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "core/program_text.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// The count-and-call program as a teacher would write it.
const QByteArray kCountAndCallText =
    "; count, jump, call\n"
    "        src=D0 fn=or dest=B B=1 D=2\n"
    "count:  src=0B fn=subr dest=B B=1\n"
    "        Jnz count\n"
    "        Call sub\n"
    "end:    Jmp end\n"
    "        Jnxt\n"
    "sub:    Ret\n";

// Every box of the window, by name, with the colour that marks its row.
QStringList Screen(BenchWindow& bench) {
    QStringList boxes;
    for (QLineEdit* box : bench.form().findChildren<QLineEdit*>()) {
        // The name gives the base colour as #rrggbb, so two screens with equal texts but different
        // rows marked compare as different.
        boxes << box->objectName() + "=" + box->text() + " " + box->palette().color(QPalette::Base).name();
    }
    // Sorted so that the comparison does not depend on the order in which findChildren meets the
    // boxes.
    boxes.sort();
    return boxes;
}

ProgramMemory ProgramOf(const QByteArray& text) {
    // Passes a pointer and a length into the caller's bytes, so text has to stay alive during the
    // call.
    return ParseProgramText({text.constData(), static_cast<std::size_t>(text.size())});
}

}  // namespace

class ProgramTextTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // The folder belongs to the test object, so a file written by one test is still there for the
    // next. Tests that reuse a name write the file again first.
    QString Path(const QString& name) const { return folder_.filePath(name); }

private slots:
    void initTestCase() {
        // Qt Test runs this slot before the others and skips them if it fails.
        QVERIFY(folder_.isValid());
        // The text and the built program must agree first: later tests import the one and compare
        // the result with the other.
        QCOMPARE(ProgramOf(kCountAndCallText), CountAndCallProgram());
    }

    // The diagram and the link items follow them, then "О программе".
    void textItemsFollowTheEmptyItem() {
        BenchWindow bench;
        const QList<QAction*> items = bench.form().findChild<QMenu*>(QStringLiteral("N1"))->actions();
        // Checked before the indexing below, which goes up to 11.
        QVERIFY(items.size() >= 12);
        QCOMPARE(items[4], bench.action("mnuClose"));
        // The entry with no text between Close and the import item.
        QCOMPARE(items[5]->text(), QString());
        QCOMPARE(items[6], bench.action("mnuImportText"));
        QCOMPARE(Plain(items[6]->text()), QStringLiteral("Импорт текста…"));
        QCOMPARE(items[7], bench.action("mnuExportText"));
        QCOMPARE(Plain(items[7]->text()), QStringLiteral("Экспорт текста…"));
        // The diagram of the run, another file written from the bench, before "О программе".
        QCOMPARE(items[8], bench.action("mnuSaveVcd"));
        QCOMPARE(items[9], bench.action("mnuShareLink"));
        QCOMPARE(items[10], bench.action("mnuOpenLink"));
        QCOMPARE(items[11], bench.action("mnuAbout"));
    }

    // The screen after importing a text is the screen after opening its
    // bytes; only the document differs: Save asks for a name.
    void importPutsTheProgramOnScreenAsOpenDoes() {
        WriteBytes(Path("count.zmt"), kCountAndCallText);
        // The same program in its byte form, to be opened in the second window.
        WriteBytes(Path("count.rom"), ProgramBytes(CountAndCallProgram()));
        BenchWindow imported;
        BenchWindow opened;
        // Both windows get the same typed value, the same step and the same answer, so a later
        // difference can come only from importing as against opening.
        for (BenchWindow* bench : {&imported, &opened}) {
            bench->type(bench->edit(133), QStringLiteral("9"));
            bench->click("Button5");
            bench->dialogs().Answers.push_back(Answer::No);
        }
        imported.dialogs().NamesFor(FileRole::TextToOpen).push_back(Path("count.zmt"));
        imported.trigger("mnuImportText");
        opened.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(Path("count.rom"));
        opened.trigger("mnuOpen");

        QVERIFY(imported.errors().Messages.isEmpty());
        // The question comes before the file dialog.
        QCOMPARE(imported.dialogs().Shown, (QStringList{"Confirm", "TextOpenDialog"}));
        QVERIFY(imported.form().bench() == opened.form().bench());
        QCOMPARE(Screen(imported), Screen(opened));
        // Checked by itself as well: two windows that both kept an old value would still be equal
        // to each other.
        QCOMPARE(imported.form().bench().RON[1], 0);
        QCOMPARE(imported.form().windowTitle(), kTitlePrefix + "count.zmt");
        QCOMPARE(imported.form().docState(), DocumentState::Loaded);

        // The imported text does not become the file to save to, so Save brings up its dialog and
        // takes this name.
        imported.dialogs().NamesFor(FileRole::ProgramToSave).push_back(Path("saved.rom"));
        imported.trigger("mnuSave");
        QCOMPARE(imported.dialogs().Shown.last(), QStringLiteral("SaveDialog1"));
        QCOMPARE(ReadBytes(Path("saved.rom")), ProgramBytes(CountAndCallProgram()));
        // The save went to the chosen file and left the imported text as it was.
        QCOMPARE(ReadBytes(Path("count.zmt")), kCountAndCallText);
        // Loaded after the import, tied to a file only once the save has gone through.
        QCOMPARE(imported.form().docState(), DocumentState::TiedToFile);
    }

    // The question of Open comes first, with its answers.
    void importAsksBeforeLeavingAProgram() {
        WriteBytes(Path("count.zmt"), kCountAndCallText);
        BenchWindow bench;
        bench.type(bench.programBox(9, 0), QStringLiteral("5"));
        bench.dialogs().Answers.push_back(Answer::Cancel);
        bench.trigger("mnuImportText");
        // Cancel ends the command at the question; the file dialog is not reached.
        QCOMPARE(bench.dialogs().Shown, QStringList{"Confirm"});
        QCOMPARE(bench.dialogs().Questions,
                 QStringList{QStringLiteral(" Открыт Файл Общий !\n\rСохранить его перед открытием другого файла ?")});
        QCOMPARE(bench.programBox(9, 0)->text(), QStringLiteral("5"));

        // Yes leads through a save before the import, so a name is queued for each of the two
        // dialogs.
        bench.dialogs().Answers.push_back(Answer::Yes);
        bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(Path("typed.rom"));
        bench.dialogs().NamesFor(FileRole::TextToOpen).push_back(Path("count.zmt"));
        bench.trigger("mnuImportText");
        // Shown still holds the cancelled attempt: the first Confirm is from there, the other
        // three entries from this one.
        QCOMPARE(bench.dialogs().Shown, (QStringList{"Confirm", "Confirm", "SaveDialog1", "TextOpenDialog"}));
        // Row 9, column 0 of eight bytes to a row: 9 * 8 + 0 = 72, where the typed 5 must have
        // been saved.
        QCOMPARE(ReadBytes(Path("typed.rom"))[72], char(5));
        QVERIFY(bench.form().bench().Program == CountAndCallProgram());
        QVERIFY(bench.dialogs().Unexpected.isEmpty());
    }

    void aTextWithAMistakeChangesNothing() {
        WriteBytes(Path("bad.zmt"), "  D=1\n  Jnzz count\n");
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        bench.click("Button5");
        // State, boxes and caption are kept from after the step, so a bench put back to its start
        // would be noticed too.
        const BenchState before = bench.form().bench();
        const QStringList screen = Screen(bench);
        const QString caption = bench.form().windowTitle();

        // No lets the import go past the question, so that it gets as far as reading the text.
        bench.dialogs().Answers.push_back(Answer::No);
        bench.dialogs().NamesFor(FileRole::TextToOpen).push_back(Path("bad.zmt"));
        bench.trigger("mnuImportText");
        QCOMPARE(bench.errors().Messages, QStringList{Path("bad.zmt") + ":2:3: неизвестная команда 'Jnzz'"});
        QVERIFY(bench.form().bench() == before);
        QCOMPARE(Screen(bench), screen);
        QCOMPARE(bench.form().windowTitle(), caption);
        QCOMPARE(bench.form().docState(), DocumentState::Loaded);
    }

    // The boxes as typed, loaded or not; the document stays as it was.
    void exportWritesTheScreensProgram() {
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        // The box takes hexadecimal after a dollar sign: $C8 is 12 * 16 + 8 = 200, the CA expected
        // in row 7.
        bench.type(bench.programBox(7, 6), QStringLiteral("$C8"));
        ProgramMemory expected = CountAndCallProgram();
        expected[7].CA = 200;
        bench.dialogs().NamesFor(FileRole::TextToSave).push_back(Path("screen.zmt"));
        bench.trigger("mnuExportText");

        QVERIFY(bench.errors().Messages.isEmpty());
        const QByteArray text = ReadBytes(Path("screen.zmt"));
        QCOMPARE(text.toStdString(), WriteProgramText(expected));
        // Reading the text back catches a mistake in the writer, which the comparison above would
        // miss because both of its sides come from the same writer.
        QVERIFY(ProgramOf(text) == expected);
        QCOMPARE(bench.form().docState(), DocumentState::Loaded);
        // The exported file does not become the current document.
        QCOMPARE(bench.form().currentFileName(), QStringLiteral("Общий"));
    }

    void exportCancelledOrOfABadBoxWritesNothing() {
        BenchWindow bench;
        // The first export is cancelled in its dialog.
        bench.dialogs().NamesFor(FileRole::TextToSave).push_back(std::nullopt);
        bench.trigger("mnuExportText");
        bench.type(bench.programBox(2, 3), QStringLiteral("x"));
        bench.dialogs().NamesFor(FileRole::TextToSave).push_back(Path("never.zmt"));
        bench.trigger("mnuExportText");
        // The second export also reaches its dialog: the bad box is reported after a name was
        // chosen, not before.
        QCOMPARE(bench.dialogs().Shown, (QStringList{"TextSaveDialog", "TextSaveDialog"}));
        // One message for two attempts: the cancelled export reports nothing.
        QCOMPARE(bench.errors().Messages, QStringList{"'x' is not a valid integer value"});
        // The name was chosen, yet the refused export does not leave even an empty file.
        QVERIFY(!QFile::exists(Path("never.zmt")));
    }
};

ZELMAR_WINDOW_TEST(ProgramTextTest);

}  // namespace zelmar::test

#include "program_text_test.moc"
