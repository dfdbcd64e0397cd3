// The "Файл" menu with its questions, through scripted answers: every state
// of the document and every answer, and what each leaves on disk.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// Checks the file commands against the three states of a document: New, Loaded and TiedToFile.
// Prepare puts a fresh window into one of them and empties the dialog log; a test then queues
// answers and file names, gives a command, and compares the dialogs shown, the caption, the screen
// and the files on disk. The queues have to be filled before the command, since the dialogs draw
// on them while it runs. Two tables hold the question paths and the state changes, one test row
// each. The tests share one temporary folder, so Prepare first removes files left by earlier ones.
enum class Command { Open, New, Exit };

// A question path: the document's state, the command, the answer and what
// the dialogs do, then what must have been shown and happened.
struct QuestionPath {
    const char* Name;
    DocumentState From;
    Command Run;
    std::vector<Answer> Answers;
    // One entry for each time the dialog is to open, in that order; empty where it must not open
    // at all.
    std::vector<bool> SaveDialog;  // confirmed ("saved.rom") or cancelled
    std::vector<bool> OpenDialog;  // confirmed ("other.rom") or cancelled
    // The exact sequence of dialogs: one too many, one missing or a changed order fails the row.
    QStringList Shown;
    // Null when the command must not save. The files are then checked for having stayed as they
    // were.
    const char* SavedTo;  // the file that must hold the screen's program
    // Independent of SavedTo: in "open, loaded, Yes, open cancelled" the program is saved, yet
    // nothing is opened, so this is false.
    bool Done;            // opened, new document made, window closed
};

constexpr DocumentState NewDoc = DocumentState::New;
constexpr DocumentState Loaded = DocumentState::Loaded;
constexpr DocumentState Tied = DocumentState::TiedToFile;
const Answer Yes = Answer::Yes;
const Answer No = Answer::No;
const Answer Cancel = Answer::Cancel;
// These strings are the names under which the dialogs appear in the log. They must stay above
// kQuestionPaths, which copies them: objects of one file are initialised in the order of their
// definition.
const QString Q = QStringLiteral("Confirm");
const QString O = QStringLiteral("OpenDialog1");
const QString S = QStringLiteral("SaveDialog1");

// To read a row, take "exit, loaded, Yes": the question is shown, Yes leads to the save dialog
// because the document has no file yet, the program goes to saved.rom and the window closes. A
// tied document answers Yes without a save dialog, and a new one is not even asked about.
const std::vector<QuestionPath> kQuestionPaths{
    {"open, new document", NewDoc, Command::Open, {}, {}, {true}, {O}, nullptr, true},
    {"open, new document, dialog cancelled", NewDoc, Command::Open, {}, {}, {false}, {O}, nullptr, false},
    {"open, loaded, Yes", Loaded, Command::Open, {Yes}, {true}, {true}, {Q, S, O}, "saved.rom", true},
    {"open, loaded, Yes, open cancelled", Loaded, Command::Open, {Yes}, {true}, {false}, {Q, S, O}, "saved.rom", false},
    {"open, loaded, Yes, save cancelled", Loaded, Command::Open, {Yes}, {false}, {}, {Q, S}, nullptr, false},
    {"open, loaded, No", Loaded, Command::Open, {No}, {}, {true}, {Q, O}, nullptr, true},
    {"open, loaded, Cancel", Loaded, Command::Open, {Cancel}, {}, {}, {Q}, nullptr, false},
    {"open, tied, Yes", Tied, Command::Open, {Yes}, {}, {true}, {Q, O}, "tied.rom", true},
    {"open, tied, No", Tied, Command::Open, {No}, {}, {true}, {Q, O}, nullptr, true},
    {"open, tied, Cancel", Tied, Command::Open, {Cancel}, {}, {}, {Q}, nullptr, false},
    {"new, new document", NewDoc, Command::New, {}, {}, {}, {}, nullptr, true},
    {"new, loaded, Yes", Loaded, Command::New, {Yes}, {true}, {}, {Q, S}, "saved.rom", true},
    {"new, loaded, Yes, save cancelled", Loaded, Command::New, {Yes}, {false}, {}, {Q, S}, nullptr, false},
    {"new, loaded, No", Loaded, Command::New, {No}, {}, {}, {Q}, nullptr, true},
    {"new, loaded, Cancel", Loaded, Command::New, {Cancel}, {}, {}, {Q}, nullptr, false},
    {"new, tied, Yes", Tied, Command::New, {Yes}, {}, {}, {Q}, "tied.rom", true},
    {"new, tied, No", Tied, Command::New, {No}, {}, {}, {Q}, nullptr, true},
    {"new, tied, Cancel", Tied, Command::New, {Cancel}, {}, {}, {Q}, nullptr, false},
    {"exit, new document", NewDoc, Command::Exit, {}, {}, {}, {}, nullptr, true},
    {"exit, loaded, Yes", Loaded, Command::Exit, {Yes}, {true}, {}, {Q, S}, "saved.rom", true},
    {"exit, loaded, Yes, save cancelled", Loaded, Command::Exit, {Yes}, {false}, {}, {Q, S}, nullptr, false},
    {"exit, loaded, No", Loaded, Command::Exit, {No}, {}, {}, {Q}, nullptr, true},
    {"exit, loaded, Cancel", Loaded, Command::Exit, {Cancel}, {}, {}, {Q}, nullptr, false},
    {"exit, tied, Yes", Tied, Command::Exit, {Yes}, {}, {}, {Q}, "tied.rom", true},
    {"exit, tied, No", Tied, Command::Exit, {No}, {}, {}, {Q}, nullptr, true},
    {"exit, tied, Cancel", Tied, Command::Exit, {Cancel}, {}, {}, {Q}, nullptr, false},
};

// Gives the whole text of the question, so spaces and the "\n\r" pairs count. It is called only
// for rows with an answer, and those start from Loaded or Tied, so two names are enough.
QString ExpectedQuestion(Command command, DocumentState state) {
    const QString name = state == Loaded ? QStringLiteral("Общий") : QStringLiteral("tied.rom");
    switch (command) {
        case Command::Open: return " Открыт Файл " + name + " !\n\rСохранить его перед открытием другого файла ?";
        case Command::Exit: return " Открыт Файл " + name + " !\n\rСохранить его перед выходом ?";
        case Command::New:
            // The wording for a loaded document names no file and differs in its spacing too: no
            // space at the start and none before the question mark.
            return state == Loaded
                       ? QStringLiteral("Открыт Новый файл !\n\rСохранить его \n\rперед созданием другого файла?")
                       : "Открыт файл " + name + " !\n\rСохранить его \n\rперед созданием другого файла ?";
    }
    // Each of the three commands returns above; this only gives the function a value on its formal
    // last path.
    return {};
}

// Another program, for opening: every row "Push" with AR 200.
ProgramMemory OtherProgram() {
    ProgramMemory program = DefaultProgram();
    // Changes each row and not just one, so the comparison of screen and memory covers the full
    // length of the program.
    for (MicroWord& word : program) {
        word.CA = 9;
        word.AR = 200;
    }
    return program;
}

// The program the screen shows in the prepared states: the count-and-call
// program with a D of 9 in row 9, typed after the last load.
ProgramMemory ScreenProgram() {
    ProgramMemory program = CountAndCallProgram();
    // This one cell separates the screen from tied.rom, which Prepare writes before typing it.
    // Through it a test can tell a new save from the earlier one.
    program[9].D = 9;
    return program;
}

}  // namespace

// The window is new in each test but the folder is not: what one test leaves there, the next one
// finds.
class DocumentCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // Gives the full path, which is what the form reports as its current file; the caption shows
    // the bare name.
    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Brings a fresh window into state 0, 1 (typed and loaded) or 2 (saved as
    // "tied.rom"), with a cell typed after that.
    void Prepare(BenchWindow& bench, DocumentState state) {
        // Leftovers would mislead later checks: a saved.rom from an earlier row would look as if
        // this command had written it.
        QFile::remove(Path("tied.rom"));
        QFile::remove(Path("saved.rom"));
        // Written for each state, needed or not, so the folder holds a known set of files;
        // badCellStopsEverySave counts them.
        WriteBytes(Path("other.rom"), ProgramBytes(OtherProgram()));
        if (state != NewDoc) {
            for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
            // Loading takes the document from New to Loaded. Tied is reached from there, by the
            // save that follows.
            bench.click("Button2");
        }
        if (state == Tied) {
            bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(Path("tied.rom"));
            bench.trigger("mnuSaveAs");
        }
        // Comes after the load and the save, so the screen is ahead of both the loaded program and
        // the file. Column 0 is the D that ScreenProgram sets to 9. Typing leaves the state as it
        // is.
        if (state != NewDoc) bench.type(bench.programBox(9, 0), QStringLiteral("9"));
        // Preparing a tied document has itself shown a save dialog, which must not count among
        // those of the command under test.
        bench.dialogs().Shown.clear();
        bench.dialogs().Questions.clear();
        // A failure here is recorded but returns only from Prepare, so the test itself goes on;
        // look at this message first when several appear.
        QCOMPARE(bench.form().docState(), state);
    }

    // Goes through the menu items, as a user would, so the questions come from the window itself
    // and not from a direct call.
    static void Run(BenchWindow& bench, Command command) {
        switch (command) {
            case Command::Open: bench.trigger("mnuOpen"); break;
            case Command::New: bench.trigger("mnuNew"); break;
            case Command::Exit: bench.trigger("mnuClose"); break;
        }
    }

    static QStringList Texts(const ProgramMemory& program) {
        QStringList texts;
        for (const MicroWord& word : program) {
            // Puts the eight fields of each row one after the other, row by row. This must be the
            // order in which programTexts reads the boxes, as the two lists are compared as
            // wholes.
            for (int field = 0; field < 8; ++field) texts << QString::number(FieldAt(word, field));
        }
        return texts;
    }

    struct Transition {
        const char* Name;
        DocumentState From;
        // Runs on a window that Prepare has just made. An action that opens dialogs has to queue
        // their answers itself.
        std::function<void(BenchWindow&)> Do;
        DocumentState To;
    };

    // A member function and not a constant table, because some actions capture this object to
    // build paths in its folder. Each call makes the table anew in the same order, so an index
    // taken from one call fits the next.
    std::vector<Transition> Transitions() {
        // Makes an action out of a button's name. Only the pointer is captured, which is enough
        // for string literals since they live as long as the program.
        const auto press = [](const char* button) { return [button](BenchWindow& b) { b.click(button); }; };
        return {
            {"load at start", NewDoc, press("Button2"), Loaded},
            {"load when tied", Tied, press("Button2"), Loaded},
            {"first execute loads", NewDoc, press("Button5"), Loaded},
            {"execute when tied", Tied, press("Button5"), Tied},
            {"reset", Loaded, press("Button3"), Loaded},
            {"reset at start", NewDoc, press("Button3"), NewDoc},
            {"typing a program box", NewDoc, [](BenchWindow& b) { b.type(b.programBox(15, 7), "1"); }, Loaded},
            {"typing a program box when tied", Tied, [](BenchWindow& b) { b.type(b.programBox(0, 0), "1"); }, Tied},
            {"typing the stack", NewDoc, [](BenchWindow& b) { b.type(b.edit(130), "1"); }, NewDoc},
            {"new when loaded", Loaded,
             [](BenchWindow& b) {
                 // A loaded document makes New ask first. No lets it go on without a save, so no
                 // file name is needed.
                 b.dialogs().Answers.push_back(No);
                 b.trigger("mnuNew");
             },
             NewDoc},
            {"save as", NewDoc,
             [this](BenchWindow& b) {
                 // Starting from New there is no question, so the name is the only thing to queue.
                 b.dialogs().NamesFor(FileRole::ProgramToSave).push_back(Path("saved.rom"));
                 b.trigger("mnuSaveAs");
             },
             Tied},
            {"open", NewDoc,
             [this](BenchWindow& b) {
                 // Opening goes straight from New to Tied, without passing through a load by hand.
                 b.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(Path("other.rom"));
                 b.trigger("mnuOpen");
             },
             Tied},
            {"report", NewDoc,
             [this](BenchWindow& b) {
                 // A report is written to a file of its own and must not tie the document to it.
                 b.dialogs().NamesFor(FileRole::ReportToSave).push_back(Path("r.txt"));
                 b.trigger("mnuReport");
             },
             NewDoc},
            {"report when loaded", Loaded,
             [this](BenchWindow& b) {
                 b.dialogs().NamesFor(FileRole::ReportToSave).push_back(Path("r.txt"));
                 b.trigger("mnuReport");
             },
             Loaded},
        };
    }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void questionPaths_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < kQuestionPaths.size(); ++i) {
            // Only the index travels through Qt's test data, so QuestionPath need not be known to
            // its type system. The name still labels the row in the output.
            QTest::newRow(kQuestionPaths[i].Name) << static_cast<int>(i);
        }
    }

    void questionPaths() {
        QFETCH(int, index);
        {
            const QuestionPath& path = kQuestionPaths[static_cast<std::size_t>(index)];
            const QByteArray name(path.Name);
            BenchWindow bench;
            Prepare(bench, path.From);
            // Taken after Prepare and before the command: a row that is not done is measured
            // against these three.
            const QString captionBefore = bench.form().windowTitle();
            const QString fileBefore = bench.form().currentFileName();
            const QStringList screenBefore = bench.programTexts();
            ScriptedDialogs& dialogs = bench.dialogs();
            dialogs.Answers.assign(path.Answers.begin(), path.Answers.end());
            for (bool confirm : path.SaveDialog) {
                // False becomes an empty name, which the scripted dialog treats as cancelled; true
                // becomes a path in the test's folder.
                dialogs.NamesFor(FileRole::ProgramToSave)
                    .push_back(confirm ? std::optional(Path("saved.rom")) : std::nullopt);
            }
            for (bool confirm : path.OpenDialog) {
                dialogs.NamesFor(FileRole::ProgramToOpen)
                    .push_back(confirm ? std::optional(Path("other.rom")) : std::nullopt);
            }

            Run(bench, path.Run);

            // Joins the names really shown into the message, as the bare comparison would not tell
            // which dialog was out of place.
            QVERIFY2(dialogs.Shown == path.Shown, name + ": shown " + dialogs.Shown.join(',').toUtf8());
            QVERIFY2(dialogs.Unexpected.isEmpty(), name);
            QVERIFY2(bench.errors().Messages.isEmpty(), name);
            if (!path.Answers.empty()) {
                // A list of exactly one: a command may ask once, and not again after the answer.
                // Rows without an answer are covered by the check of Shown, which holds no
                // question for them.
                QVERIFY2(dialogs.Questions == QStringList{ExpectedQuestion(path.Run, path.From)}, name);
            }
            // Only the file named was written, and with the screen's program.
            for (const char* file : {"saved.rom", "tied.rom"}) {
                const QByteArray bytes = ReadBytes(Path(file));
                // Each file has one of three fates. The one named by SavedTo holds the screen;
                // tied.rom of a tied document that was not saved still holds the program of its
                // first save; otherwise the file must not exist. For "open, tied, No" that means
                // the old tied.rom and no saved.rom.
                if (path.SavedTo != nullptr && qstrcmp(path.SavedTo, file) == 0) {
                    QVERIFY2(bytes == ProgramBytes(ScreenProgram()), name + " " + file);
                } else if (qstrcmp(file, "tied.rom") == 0 && path.From == Tied) {
                    QVERIFY2(bytes == ProgramBytes(CountAndCallProgram()), name + ": tied.rom rewritten");
                } else {
                    QVERIFY2(!QFile::exists(Path(file)), name + ": " + file + " written");
                }
            }

            TForm1& form = bench.form();
            if (path.Done && path.Run == Command::Open) {
                QVERIFY2(form.currentFileName() == Path("other.rom"), name);
                QVERIFY2(form.docState() == DocumentState::TiedToFile, name);
                QVERIFY2(form.windowTitle() == kTitlePrefix + "other.rom", name);
                // Opening must also reach the bench's own memory, not only the boxes, with no
                // press of the load button between.
                QVERIFY2(form.bench().Program == OtherProgram(), name);
                QVERIFY2(bench.programTexts() == Texts(OtherProgram()), name);
            } else if (path.Done && path.Run == Command::New) {
                // After New the document is back at its default name, whatever file it was tied to
                // before.
                QVERIFY2(form.currentFileName() == QStringLiteral("Общий.rom"), name);
                QVERIFY2(form.docState() == DocumentState::New, name);
                QVERIFY2(form.windowTitle() == kTitlePrefix + QStringLiteral("Общий.rom"), name);
                QVERIFY2(bench.programTexts() == Texts(DefaultProgram()), name);
            } else if (path.Done) {
                // A finished Exit shows only in the window being closed; its files were checked
                // above.
                QVERIFY2(!form.isVisible(), name + ": the window stays open");
            } else {
                QVERIFY2(form.isVisible(), name);
                QVERIFY2(bench.programTexts() == screenBefore, name);
                QVERIFY2(form.windowTitle() == captionBefore, name);
                // True for one kind of row here: a loaded document that was saved before the open
                // dialog was cancelled. The save still counts, so the state becomes tied and the
                // file is saved.rom, while the caption is expected as it was. Otherwise state and
                // file stay as before the command.
                const bool savedAs = path.SavedTo != nullptr && path.From == Loaded;
                QVERIFY2(form.docState() == (savedAs ? Tied : path.From), name);
                QVERIFY2(form.currentFileName() == (savedAs ? Path("saved.rom") : fileBefore), name);
            }
        }
    }

    // A save that fails after Yes stops the command: Open and New go no
    // further and the window stays open.
    void failedSaveAfterYesStops() {
        for (const Command command : {Command::Open, Command::New, Command::Exit}) {
            BenchWindow bench;
            Prepare(bench, Tied);
            // A folder under the same name takes the file's place, which makes the save fail on
            // disk and not in a dialog.
            QFile::remove(Path("tied.rom"));
            QVERIFY(QDir(folder_.path()).mkdir("tied.rom"));  // no longer a file that can be replaced
            bench.dialogs().Answers.push_back(Yes);
            // This name must stay unused. An Open that went on after the failed save would take it
            // and show its dialog, and the check of Shown would fail.
            bench.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(Path("other.rom"));
            Run(bench, command);
            // The error box names the file under the message.
            QCOMPARE(bench.errors().Messages, QStringList{"File access denied\n" + Path("tied.rom")});
            // Only the question was shown, so the command ended at the failed save.
            QCOMPARE(bench.dialogs().Shown, QStringList{Q});
            QVERIFY(bench.form().isVisible());
            QCOMPARE(bench.form().docState(), DocumentState::TiedToFile);
            QCOMPARE(bench.programTexts(), Texts(ScreenProgram()));
            // Needed for the next round of the loop: Prepare deletes files, not folders, and could
            // not save its tied.rom over this one.
            QVERIFY(QDir(folder_.path()).rmdir("tied.rom"));
        }
    }

    // A box that is not a number stops a save before anything is written.
    void badCellStopsEverySave() {
        for (const Command command : {Command::Open, Command::New, Command::Exit}) {
            BenchWindow bench;
            Prepare(bench, Tied);
            // The cell is spoiled only after Prepare, so tied.rom exists by then and holds a good
            // program to compare with.
            bench.type(bench.programBox(3, 3), QStringLiteral("x"));
            bench.dialogs().Answers.push_back(Yes);
            Run(bench, command);
            QCOMPARE(bench.errors().Messages, QStringList{"'x' is not a valid integer value"});
            // Still the program of the first save, without the 9 in row 9: the file was not opened
            // for writing and left half done.
            QCOMPARE(ReadBytes(Path("tied.rom")), ProgramBytes(CountAndCallProgram()));
            QVERIFY(bench.form().isVisible());
            QCOMPARE(bench.form().docState(), DocumentState::TiedToFile);
        }
        // The same for the plain Save, which reaches the bad cell without a question before it.
        BenchWindow bench;
        Prepare(bench, Tied);
        bench.type(bench.programBox(3, 3), QStringLiteral("x"));
        bench.trigger("mnuSave");
        QCOMPARE(bench.errors().Messages, QStringList{"'x' is not a valid integer value"});
        QCOMPARE(ReadBytes(Path("tied.rom")), ProgramBytes(CountAndCallProgram()));
        // The two are other.rom and tied.rom. Hidden files are counted too, so a temporary file
        // left beside them would show. The count also relies on the order of the tests: the r.txt
        // of docStateTransitions comes later.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // Save writes the screen to the document's file; with no file tied to
    // the document it asks for one, as Save as does.
    void save() {
        {
            BenchWindow bench;
            Prepare(bench, Tied);
            bench.trigger("mnuSave");
            // A tied document already has its name, so neither a question nor a save dialog may
            // appear.
            QCOMPARE(bench.dialogs().Shown, QStringList{});
            QCOMPARE(ReadBytes(Path("tied.rom")), ProgramBytes(ScreenProgram()));
            QCOMPARE(bench.form().docState(), DocumentState::TiedToFile);
        }
        for (const DocumentState state : {NewDoc, Loaded}) {
            BenchWindow bench;
            Prepare(bench, state);
            bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(Path("saved.rom"));
            bench.trigger("mnuSave");
            QCOMPARE(bench.dialogs().Shown, QStringList{S});
            // Prepare types nothing for a new document, so its screen is still the default
            // program, and that is what gets saved.
            QCOMPARE(ReadBytes(Path("saved.rom")), ProgramBytes(state == NewDoc ? DefaultProgram() : ScreenProgram()));
            QCOMPARE(bench.form().docState(), DocumentState::TiedToFile);
            QCOMPARE(bench.form().currentFileName(), Path("saved.rom"));
            QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "saved.rom");
        }
        {
            // Loaded again after it was saved under a name: Save keeps that name.
            BenchWindow bench;
            Prepare(bench, Tied);
            // Loading moves the state back from tied to loaded, but the name must survive it.
            // State and file name are thus two separate things, and Save has to go by the name.
            bench.click("Button2");
            QCOMPARE(bench.form().docState(), DocumentState::Loaded);
            bench.trigger("mnuSave");
            QCOMPARE(bench.dialogs().Shown, QStringList{});
            QCOMPARE(ReadBytes(Path("tied.rom")), ProgramBytes(ScreenProgram()));
            // From here the other side is shown: New has to drop the name that the load had kept.
            // Its question is answered with No.
            bench.dialogs().Answers.push_back(No);
            bench.trigger("mnuNew");
            QCOMPARE(bench.form().docState(), DocumentState::New);
            // Typing takes the new document to Loaded again, the same state as before New, but
            // this time with no file behind it.
            bench.type(bench.programBox(0, 0), QStringLiteral("5"));
            // The log still holds New's question; without this the comparison below would see two
            // entries.
            bench.dialogs().Shown.clear();
            // Cancelled on purpose, since only the appearance of the dialog matters: it proves
            // that the old name is gone.
            bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(std::nullopt);
            bench.trigger("mnuSave");
            QCOMPARE(bench.dialogs().Shown, QStringList{S});
        }
        {
            BenchWindow bench;
            Prepare(bench, Loaded);
            bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(std::nullopt);
            bench.trigger("mnuSave");
            QCOMPARE(bench.form().docState(), DocumentState::Loaded);
            QVERIFY(!QFile::exists(Path("saved.rom")));
            // A relative name, so this looks in the working directory: a cancelled dialog must not
            // lead to a file under the default name either.
            QVERIFY(!QFile::exists(QStringLiteral("Общий")));
        }
    }

    void saveAs() {
        BenchWindow bench;
        Prepare(bench, Tied);
        // First the cancelled dialog: caption and file name have to stay with tied.rom.
        bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(std::nullopt);
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "tied.rom");
        QCOMPARE(bench.form().currentFileName(), Path("tied.rom"));

        // A name that cannot be written is not taken.
        QVERIFY(QDir(folder_.path()).mkdir("folder.rom"));
        // The name belongs to a folder, so writing fails although the dialog was confirmed. The
        // document may take a new name only after the write has succeeded.
        bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(Path("folder.rom"));
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.errors().Messages, QStringList{"File access denied\n" + Path("folder.rom")});
        QCOMPARE(bench.form().currentFileName(), Path("tied.rom"));
        QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "tied.rom");
        QVERIFY(QDir(folder_.path()).rmdir("folder.rom"));

        bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(Path("saved.rom"));
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.form().currentFileName(), Path("saved.rom"));
        QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "saved.rom");
        // The new file gets the screen with its late 9, while the old one keeps what it had.
        // Saving under another name must not touch the file left behind.
        QCOMPARE(ReadBytes(Path("saved.rom")), ProgramBytes(ScreenProgram()));
        QCOMPARE(ReadBytes(Path("tied.rom")), ProgramBytes(CountAndCallProgram()));
    }

    // Which events move DocState, and which leave it.
    void docStateTransitions_data() {
        QTest::addColumn<int>("index");
        // This list lives only while the rows are named; the test itself builds its own and finds
        // the entry again by its position.
        const std::vector<Transition> transitions = Transitions();
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            QTest::newRow(transitions[i].Name) << static_cast<int>(i);
        }
    }

    void docStateTransitions() {
        QFETCH(int, index);
        // Copied out of the list, because the vector returned by Transitions is gone at the end of
        // this statement.
        const Transition transition = Transitions()[static_cast<std::size_t>(index)];
        BenchWindow bench;
        Prepare(bench, transition.From);
        transition.Do(bench);
        // Checked before the state, so an action that ended in an error message is reported as
        // such and not as a wrong state.
        QVERIFY(bench.errors().Messages.isEmpty());
        QVERIFY(bench.dialogs().Unexpected.isEmpty());
        QCOMPARE(bench.form().docState(), transition.To);
    }

    // New resets the bench and shows it; the listing still describes the
    // previous program, and the markers and CommandsLoaded stay.
    // New starts afresh: the listing shows the default rows, no row is
    // marked, and the next press loads the screen.
    void newStartsAfresh() {
        BenchWindow bench;
        Prepare(bench, Loaded);
        // Runs row 0, which marks row 1 as the next. The colour is checked first, since otherwise
        // the later check for no marks would also pass if none had ever been set.
        bench.click("Button5");
        QCOMPARE(bench.programBox(1, 0)->palette().color(QPalette::Base), QColor(255, 255, 0));
        bench.dialogs().Answers.push_back(No);
        bench.trigger("mnuNew");
        for (int row = 0; row < 16; ++row) {
            // Boxes 149 to 164 are the listing, one for each of the 16 rows, so row 3 is box 152.
            // The text is that of a default row.
            QCOMPARE(bench.edit(149 + row)->text(), QStringLiteral("Y=F = D{R*S}0  Jnxt"));
            QCOMPARE(bench.programBox(row, 0)->palette().color(QPalette::Base),
                     bench.form().centralWidget()->palette().color(QPalette::Base));
        }
        // With this false, the next press of the execute button loads the screen before it runs,
        // and so cannot run the previous program.
        QCOMPARE(bench.form().commandsLoaded(), false);
        QCOMPARE(bench.edit(134)->text(), QStringLiteral("0"));
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("0"));
        // Compares the whole state with one that was reset apart from the window, so a register
        // that New left unchanged shows up even if no box above looks at it.
        QVERIFY(bench.form().bench() == [] {
            BenchState state;
            ResetBench(state);
            return state;
        }());
    }
};

ZELMAR_WINDOW_TEST(DocumentCommandsTest);

}  // namespace zelmar::test

#include "document_commands_test.moc"
