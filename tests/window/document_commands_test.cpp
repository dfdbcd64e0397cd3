// The "Файл" menu with its questions, through scripted answers: every state
// of the document and every answer, and what each leaves on disk.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "files/document_state.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

enum class Command { Open, New, Exit };

// A question path: the document's state, the command, the answer and what
// the dialogs do, then what must have been shown and happened.
struct QuestionPath {
    const char* Name;
    int From;
    Command Run;
    std::vector<Answer> Answers;
    std::vector<bool> SaveDialog;  // confirmed ("saved.rom") or cancelled
    std::vector<bool> OpenDialog;  // confirmed ("other.rom") or cancelled
    QStringList Shown;
    const char* SavedTo;  // the file that must hold the screen's program
    bool Done;            // opened, new document made, window closed
};

const Answer Yes = Answer::Yes;
const Answer No = Answer::No;
const Answer Cancel = Answer::Cancel;
const QString Q = QStringLiteral("Confirm");
const QString O = QStringLiteral("OpenDialog1");
const QString S = QStringLiteral("SaveDialog1");

const std::vector<QuestionPath> kQuestionPaths{
    {"open, new document", 0, Command::Open, {}, {}, {true}, {O}, nullptr, true},
    {"open, new document, dialog cancelled", 0, Command::Open, {}, {}, {false}, {O}, nullptr, false},
    {"open, loaded, Yes", 1, Command::Open, {Yes}, {true}, {true}, {Q, S, O}, "saved.rom", true},
    {"open, loaded, Yes, open cancelled", 1, Command::Open, {Yes}, {true}, {false}, {Q, S, O}, "saved.rom", false},
    {"open, loaded, Yes, save cancelled", 1, Command::Open, {Yes}, {false}, {}, {Q, S}, nullptr, false},
    {"open, loaded, No", 1, Command::Open, {No}, {}, {true}, {Q, O}, nullptr, true},
    {"open, loaded, Cancel", 1, Command::Open, {Cancel}, {}, {}, {Q}, nullptr, false},
    {"open, tied, Yes", 2, Command::Open, {Yes}, {}, {true}, {Q, O}, "tied.rom", true},
    {"open, tied, No", 2, Command::Open, {No}, {}, {true}, {Q, O}, nullptr, true},
    {"open, tied, Cancel", 2, Command::Open, {Cancel}, {}, {}, {Q}, nullptr, false},
    {"new, new document", 0, Command::New, {}, {}, {}, {}, nullptr, true},
    {"new, loaded, Yes", 1, Command::New, {Yes}, {true}, {}, {Q, S}, "saved.rom", true},
    {"new, loaded, Yes, save cancelled", 1, Command::New, {Yes}, {false}, {}, {Q, S}, nullptr, false},
    {"new, loaded, No", 1, Command::New, {No}, {}, {}, {Q}, nullptr, true},
    {"new, loaded, Cancel", 1, Command::New, {Cancel}, {}, {}, {Q}, nullptr, false},
    {"new, tied, Yes", 2, Command::New, {Yes}, {}, {}, {Q}, "tied.rom", true},
    {"new, tied, No", 2, Command::New, {No}, {}, {}, {Q}, nullptr, true},
    {"new, tied, Cancel", 2, Command::New, {Cancel}, {}, {}, {Q}, nullptr, false},
    {"exit, new document", 0, Command::Exit, {}, {}, {}, {}, nullptr, true},
    {"exit, loaded, Yes", 1, Command::Exit, {Yes}, {true}, {}, {Q, S}, "saved.rom", true},
    {"exit, loaded, Yes, save cancelled", 1, Command::Exit, {Yes}, {false}, {}, {Q, S}, nullptr, false},
    {"exit, loaded, No", 1, Command::Exit, {No}, {}, {}, {Q}, nullptr, true},
    {"exit, loaded, Cancel", 1, Command::Exit, {Cancel}, {}, {}, {Q}, nullptr, false},
    {"exit, tied, Yes", 2, Command::Exit, {Yes}, {}, {}, {Q}, "tied.rom", true},
    {"exit, tied, No", 2, Command::Exit, {No}, {}, {}, {Q}, nullptr, true},
    {"exit, tied, Cancel", 2, Command::Exit, {Cancel}, {}, {}, {Q}, nullptr, false},
};

QString ExpectedQuestion(Command command, int state) {
    const QString name = state == 1 ? QStringLiteral("Общий") : QStringLiteral("tied.rom");
    switch (command) {
        case Command::Open:
            return " Открыт Файл " + name + " !\n\rСохранить его перед открытием другого файла ?";
        case Command::Exit: return " Открыт Файл " + name + " !\n\rСохранить его перед выходом ?";
        case Command::New:
            return state == 1
                       ? QStringLiteral("Открыт Новый файл !\n\rСохранить его \n\rперед созданием другого файла?")
                       : "Открыт файл " + name + " !\n\rСохранить его \n\rперед созданием другого файла ?";
    }
    return {};
}

ProgramMemory DefaultProgram() {
    ProgramMemory program;
    program.fill(kDefaultWord);
    return program;
}

// Another program, for opening: every row "Push" with AR 200.
ProgramMemory OtherProgram() {
    ProgramMemory program = DefaultProgram();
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
    program[9].D = 9;
    return program;
}

}  // namespace

class DocumentCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Brings a fresh window into state 0, 1 (typed and loaded) or 2 (saved as
    // "tied.rom"), with a cell typed after that.
    void Prepare(BenchWindow& bench, int state) {
        QFile::remove(Path("tied.rom"));
        QFile::remove(Path("saved.rom"));
        WriteBytes(Path("other.rom"), ProgramBytes(OtherProgram()));
        if (state >= 1) {
            for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
            bench.click("Button2");
        }
        if (state == 2) {
            bench.dialogs().SaveNames.push_back(Path("tied.rom"));
            bench.trigger("mnuSaveAs");
        }
        if (state >= 1) bench.type(bench.programBox(9, 0), QStringLiteral("9"));
        bench.dialogs().Shown.clear();
        bench.dialogs().Questions.clear();
        QCOMPARE(bench.form().docState(), state);
    }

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
            for (int field = 0; field < 8; ++field) texts << QString::number(FieldAt(word, field));
        }
        return texts;
    }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void questionPaths() {
        for (const QuestionPath& path : kQuestionPaths) {
            const QByteArray name(path.Name);
            BenchWindow bench;
            Prepare(bench, path.From);
            const QString captionBefore = bench.form().windowTitle();
            const QString fileBefore = bench.form().currentFileName();
            const QStringList screenBefore = bench.programTexts();
            ScriptedDialogs& dialogs = bench.dialogs();
            dialogs.Answers.assign(path.Answers.begin(), path.Answers.end());
            for (bool confirm : path.SaveDialog) {
                dialogs.SaveNames.push_back(confirm ? std::optional(Path("saved.rom")) : std::nullopt);
            }
            for (bool confirm : path.OpenDialog) {
                dialogs.OpenNames.push_back(confirm ? std::optional(Path("other.rom")) : std::nullopt);
            }

            Run(bench, path.Run);

            QVERIFY2(dialogs.Shown == path.Shown, name + ": shown " + dialogs.Shown.join(',').toUtf8());
            QVERIFY2(dialogs.Unexpected.isEmpty(), name);
            QVERIFY2(bench.errors().Messages.isEmpty(), name);
            if (!path.Answers.empty()) {
                QVERIFY2(dialogs.Questions == QStringList{ExpectedQuestion(path.Run, path.From)}, name);
            }
            // Only the file named was written, and with the screen's program.
            for (const char* file : {"saved.rom", "tied.rom"}) {
                const QByteArray bytes = ReadBytes(Path(file));
                if (path.SavedTo != nullptr && qstrcmp(path.SavedTo, file) == 0) {
                    QVERIFY2(bytes == ProgramBytes(ScreenProgram()), name + " " + file);
                } else if (qstrcmp(file, "tied.rom") == 0 && path.From == 2) {
                    QVERIFY2(bytes == ProgramBytes(CountAndCallProgram()), name + ": tied.rom rewritten");
                } else {
                    QVERIFY2(!QFile::exists(Path(file)), name + ": " + file + " written");
                }
            }

            TForm1& form = bench.form();
            if (path.Done && path.Run == Command::Open) {
                QVERIFY2(form.currentFileName() == Path("other.rom"), name);
                QVERIFY2(form.docState() == 2, name);
                QVERIFY2(form.windowTitle() == kTitlePrefix + "other.rom", name);
                QVERIFY2(form.bench().Program == OtherProgram(), name);
                QVERIFY2(bench.programTexts() == Texts(OtherProgram()), name);
            } else if (path.Done && path.Run == Command::New) {
                QVERIFY2(form.currentFileName() == QStringLiteral("Общий.rom"), name);
                QVERIFY2(form.docState() == 0, name);
                QVERIFY2(form.windowTitle() == kTitlePrefix + QStringLiteral("Общий.rom"), name);
                QVERIFY2(bench.programTexts() == Texts(DefaultProgram()), name);
            } else if (path.Done) {
                QVERIFY2(!form.isVisible(), name + ": the window stays open");
            } else {
                QVERIFY2(form.isVisible(), name);
                QVERIFY2(bench.programTexts() == screenBefore, name);
                QVERIFY2(form.windowTitle() == captionBefore, name);
                const bool savedAs = path.SavedTo != nullptr && path.From == 1;
                QVERIFY2(form.docState() == (savedAs ? 2 : path.From), name);
                QVERIFY2(form.currentFileName() == (savedAs ? Path("saved.rom") : fileBefore), name);
            }
        }
    }

    // A save that fails after Yes stops the command: Open and New go no
    // further and the window stays open.
    void failedSaveAfterYesStops() {
        for (const Command command : {Command::Open, Command::New, Command::Exit}) {
            BenchWindow bench;
            Prepare(bench, 2);
            QFile::remove(Path("tied.rom"));
            QVERIFY(QDir(folder_.path()).mkdir("tied.rom"));  // no longer a file that can be replaced
            bench.dialogs().Answers.push_back(Yes);
            bench.dialogs().OpenNames.push_back(Path("other.rom"));
            Run(bench, command);
            QCOMPARE(bench.errors().Messages, QStringList{"File access denied"});
            QCOMPARE(bench.dialogs().Shown, QStringList{Q});
            QVERIFY(bench.form().isVisible());
            QCOMPARE(bench.form().docState(), 2);
            QCOMPARE(bench.programTexts(), Texts(ScreenProgram()));
            QVERIFY(QDir(folder_.path()).rmdir("tied.rom"));
        }
    }

    // A box that is not a number stops a save before anything is written.
    void badCellStopsEverySave() {
        for (const Command command : {Command::Open, Command::New, Command::Exit}) {
            BenchWindow bench;
            Prepare(bench, 2);
            bench.type(bench.programBox(3, 3), QStringLiteral("x"));
            bench.dialogs().Answers.push_back(Yes);
            Run(bench, command);
            QCOMPARE(bench.errors().Messages, QStringList{"'x' is not a valid integer value"});
            QCOMPARE(ReadBytes(Path("tied.rom")), ProgramBytes(CountAndCallProgram()));
            QVERIFY(bench.form().isVisible());
            QCOMPARE(bench.form().docState(), 2);
        }
        BenchWindow bench;
        Prepare(bench, 2);
        bench.type(bench.programBox(3, 3), QStringLiteral("x"));
        bench.trigger("mnuSave");
        QCOMPARE(bench.errors().Messages, QStringList{"'x' is not a valid integer value"});
        QCOMPARE(ReadBytes(Path("tied.rom")), ProgramBytes(CountAndCallProgram()));
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // Save writes the screen to the document's file; with no file tied to
    // the document it asks for one, as Save as does.
    void save() {
        {
            BenchWindow bench;
            Prepare(bench, 2);
            bench.trigger("mnuSave");
            QCOMPARE(bench.dialogs().Shown, QStringList{});
            QCOMPARE(ReadBytes(Path("tied.rom")), ProgramBytes(ScreenProgram()));
            QCOMPARE(bench.form().docState(), 2);
        }
        for (int state : {0, 1}) {
            BenchWindow bench;
            Prepare(bench, state);
            bench.dialogs().SaveNames.push_back(Path("saved.rom"));
            bench.trigger("mnuSave");
            QCOMPARE(bench.dialogs().Shown, QStringList{S});
            QCOMPARE(ReadBytes(Path("saved.rom")),
                     ProgramBytes(state == 0 ? DefaultProgram() : ScreenProgram()));
            QCOMPARE(bench.form().docState(), 2);
            QCOMPARE(bench.form().currentFileName(), Path("saved.rom"));
            QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "saved.rom");
        }
        {
            // Loaded again after it was saved under a name: Save keeps that name.
            BenchWindow bench;
            Prepare(bench, 2);
            bench.click("Button2");
            QCOMPARE(bench.form().docState(), 1);
            bench.trigger("mnuSave");
            QCOMPARE(bench.dialogs().Shown, QStringList{});
            QCOMPARE(ReadBytes(Path("tied.rom")), ProgramBytes(ScreenProgram()));
            bench.dialogs().Answers.push_back(No);
            bench.trigger("mnuNew");
            QCOMPARE(bench.form().docState(), 0);
            bench.type(bench.programBox(0, 0), QStringLiteral("5"));
            bench.dialogs().Shown.clear();
            bench.dialogs().SaveNames.push_back(std::nullopt);
            bench.trigger("mnuSave");
            QCOMPARE(bench.dialogs().Shown, QStringList{S});
        }
        {
            BenchWindow bench;
            Prepare(bench, 1);
            bench.dialogs().SaveNames.push_back(std::nullopt);
            bench.trigger("mnuSave");
            QCOMPARE(bench.form().docState(), 1);
            QVERIFY(!QFile::exists(Path("saved.rom")));
            QVERIFY(!QFile::exists(QStringLiteral("Общий")));
        }
    }

    void saveAs() {
        BenchWindow bench;
        Prepare(bench, 2);
        bench.dialogs().SaveNames.push_back(std::nullopt);
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "tied.rom");
        QCOMPARE(bench.form().currentFileName(), Path("tied.rom"));

        // A name that cannot be written is not taken.
        QVERIFY(QDir(folder_.path()).mkdir("folder.rom"));
        bench.dialogs().SaveNames.push_back(Path("folder.rom"));
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.errors().Messages, QStringList{"File access denied"});
        QCOMPARE(bench.form().currentFileName(), Path("tied.rom"));
        QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "tied.rom");
        QVERIFY(QDir(folder_.path()).rmdir("folder.rom"));

        bench.dialogs().SaveNames.push_back(Path("saved.rom"));
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.form().currentFileName(), Path("saved.rom"));
        QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "saved.rom");
        QCOMPARE(ReadBytes(Path("saved.rom")), ProgramBytes(ScreenProgram()));
        QCOMPARE(ReadBytes(Path("tied.rom")), ProgramBytes(CountAndCallProgram()));
    }

    // Which events move DocState, and which leave it.
    void docStateTransitions() {
        struct Transition {
            const char* Name;
            int From;
            std::function<void(BenchWindow&)> Do;
            int To;
        };
        const auto press = [](const char* button) { return [button](BenchWindow& b) { b.click(button); }; };
        const std::vector<Transition> transitions{
            {"load at start", 0, press("Button2"), 1},
            {"load when tied", 2, press("Button2"), 1},
            {"first execute loads", 0, press("Button5"), 1},
            {"execute when tied", 2, press("Button5"), 2},
            {"reset", 1, press("Button3"), 1},
            {"reset at start", 0, press("Button3"), 0},
            {"typing a program box", 0, [](BenchWindow& b) { b.type(b.programBox(15, 7), "1"); }, 1},
            {"typing a program box when tied", 2, [](BenchWindow& b) { b.type(b.programBox(0, 0), "1"); }, 2},
            {"typing the stack", 0, [](BenchWindow& b) { b.type(b.edit(130), "1"); }, 0},
            {"new when loaded", 1, [](BenchWindow& b) { b.dialogs().Answers.push_back(No); b.trigger("mnuNew"); }, 0},
            {"save as", 0, [this](BenchWindow& b) { b.dialogs().SaveNames.push_back(Path("saved.rom")); b.trigger("mnuSaveAs"); }, 2},
            {"open", 0, [this](BenchWindow& b) { b.dialogs().OpenNames.push_back(Path("other.rom")); b.trigger("mnuOpen"); }, 2},
            {"report", 0, [this](BenchWindow& b) { b.dialogs().ReportNames.push_back(Path("r.txt")); b.trigger("mnuReport"); }, 0},
            {"report when loaded", 1, [this](BenchWindow& b) { b.dialogs().ReportNames.push_back(Path("r.txt")); b.trigger("mnuReport"); }, 1},
        };
        for (const Transition& transition : transitions) {
            BenchWindow bench;
            Prepare(bench, transition.From);
            transition.Do(bench);
            QVERIFY2(bench.errors().Messages.isEmpty(), transition.Name);
            QVERIFY2(bench.dialogs().Unexpected.isEmpty(), transition.Name);
            QVERIFY2(bench.form().docState() == transition.To, transition.Name);
        }
    }

    // New resets the bench and shows it; the listing still describes the
    // previous program, and the markers and CommandsLoaded stay.
    void newLeavesListingAndMarkers() {
        BenchWindow bench;
        Prepare(bench, 1);
        bench.click("Button5");
        const QString listing = bench.edit(150)->text();
        const QColor yellow = bench.programBox(1, 0)->palette().color(QPalette::Base);
        bench.dialogs().Answers.push_back(No);
        bench.trigger("mnuNew");
        QCOMPARE(bench.edit(150)->text(), listing);
        QCOMPARE(bench.programBox(1, 0)->palette().color(QPalette::Base), yellow);
        QCOMPARE(bench.form().commandsLoaded(), true);
        QCOMPARE(bench.edit(134)->text(), QStringLiteral("0"));
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("0"));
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
