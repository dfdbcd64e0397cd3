// The "Файл" menu and the report: the window's program as a document.
// A command that is answered Yes saves first and goes on only when the save
// was made; every save writes the program as the screen shows it.
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <array>
#include <string>

#include "window/document_state.h"
#include "files/program_file.h"
#include "files/report_file.h"
#include "window/main_window.h"

namespace zelmar {
namespace {

}  // namespace

ProgramMemory ReadProgramBytes(const std::string& name) { return FromRecord(ReadProgramFile(name)); }

void TForm1::SetCaption() { setWindowTitle(DocumentCaption(TitlePrefix, CurrentFileName)); }

void TForm1::SaveScreenTo(const QString& fileName) {
    LoadScreenIfChanged();
    OnFile(fileName, [&](const std::string& path) { SaveProgramFile(path, bench().Program); });
    KeepRecoveryBaseline();
}

// Asks for a name and saves the screen's program there; the document takes
// the name only once the file is written. False when the dialog is cancelled.
bool TForm1::SaveAs() {
    const std::optional<QString> name = Dialogs->ChooseProgramToSave();
    if (!name) return false;
    SaveScreenTo(*name);
    CurrentFileName = *name;
    NameChosen = true;
    DocState = DocumentState::TiedToFile;
    RememberRecent(*name);
    return true;
}

// The Yes answer of a question: false when the save dialog was cancelled.
bool TForm1::SaveBeforeLeaving() {
    if (DocState == DocumentState::TiedToFile) {
        SaveScreenTo(CurrentFileName);
        return true;
    }
    return SaveAs();
}

// Whether a command that leaves the program may go on. Yes saves first and
// goes on only once the save is made: a save dialog cancelled after Yes
// keeps the program on screen rather than dropping what the person just
// asked to keep. No goes on without saving; Cancel stops.
bool TForm1::MaybeSave(const QString& question) {
    switch (Dialogs->Ask(question)) {
        case Answer::Yes: return SaveBeforeLeaving();
        case Answer::No: return true;
        case Answer::Cancel: break;
    }
    return false;
}

void TForm1::mnuSaveAsClick() {
    RunCommand([this] {
        SaveAs();
        SetCaption();
    });
}

// A program opened or saved under a name keeps it, also when it is loaded
// again: Save writes there. A program that never had a name is not written
// under the bare "Общий.rom" in whatever folder the bench started in; Save
// asks for a name instead.
void TForm1::mnuSaveClick() {
    RunCommand([this] {
        if (NameChosen) {
            SaveScreenTo(CurrentFileName);
        } else {
            SaveAs();
            SetCaption();
        }
    });
}

void TForm1::InitFromFile(const QString& name) { LoadFrom(name, ReadProgramBytes); }

// A reset bench holding the program `read` from the file `name` (an empty
// name: the default rows). A file that cannot be read changes nothing.
void TForm1::LoadFrom(const QString& name, ProgramReader read) {
    BenchState state;
    ResetBench(state);
    if (!name.isEmpty()) state.Program = OnFile(name, read);
    Run.Load(state);
}

// Open and Import text: the question before the program on screen is left,
// a name, that file's program on screen. The document is then `opened`:
// tied to the file, or loaded from one that Save does not write.
void TForm1::OpenDocument(std::optional<QString> (DocumentDialogs::*choose)(), ProgramReader read,
                          DocumentState opened) {
    if (!MayLeaveProgram()) return;
    const std::optional<QString> name = (*Dialogs.*choose)();
    if (!name) return;
    ShowOpenedDocument(*name, read, opened);
}

// The question before an opened file replaces the program on screen.
bool TForm1::MayLeaveProgram() {
    return DocState == DocumentState::New || MaybeSave(OpenQuestion(FileNamePart(CurrentFileName)));
}

void TForm1::ShowOpenedDocument(const QString& name, ProgramReader read, DocumentState opened) {
    LoadFrom(name, read);
    CurrentFileName = name;
    NameChosen = opened == DocumentState::TiedToFile;
    SetCaption();
    DocState = opened;
    ShowAll();
    ShowAnotherProgram();
    RememberRecent(name);
}

// A program that replaced the one on screen starts afresh: the listing
// describes it, no row is marked, and the next "Выполнить команды" loads
// the screen with whatever start values are typed before it, as after a
// start. Keeping the old load would run the new program on zeros.
void TForm1::ShowAnotherProgram() {
    CommandsLoaded = false;
    PrevPC = 0;
    ReSetMarker();
    ShowCommands();
    ShowRunStatus();
    KeepRecoveryBaseline();
}

void TForm1::mnuOpenClick() {
    RunCommand([this] {
        OpenDocument(&DocumentDialogs::ChooseProgramToOpen, ReadProgramBytes, DocumentState::TiedToFile);
    });
}

void TForm1::mnuNewClick() {
    RunCommand([this] {
        if (DocState != DocumentState::New) {
            const QString question = DocState == DocumentState::Loaded
                                         ? NewFileQuestion()
                                         : OldFileQuestion(FileNamePart(CurrentFileName));
            if (!MaybeSave(question)) return;
        }
        NewFile();
    });
}

void TForm1::NewFile() {
    CurrentFileName = kNewFileName;
    NameChosen = false;
    SetCaption();
    BenchState reset;
    ResetBench(reset);
    Run.Load(reset);
    ShowAll();
    ShowAnotherProgram();
    DocState = DocumentState::New;
}

void TForm1::mnuCloseClick() { close(); }

// Whether the window may close.
bool TForm1::FormClose() {
    return DocState == DocumentState::New || MaybeSave(ExitQuestion(FileNamePart(CurrentFileName)));
}

void TForm1::closeEvent(QCloseEvent* event) {
    StopLongRun();
    bool mayClose = false;
    RunCommand([&] { mayClose = FormClose(); });
    event->setAccepted(mayClose);
    if (mayClose) DiscardRecoveryCopy();
}

void TForm1::mnuReportClick() {
    RunCommand([this] {
        const std::optional<QString> name = Dialogs->ChooseReportToSave();
        if (!name) return;
        ReportFileName = *name;
        LoadScreenIfChanged();
        std::array<std::string, kProgramBytes> cellTexts;
        for (std::size_t k = 0; k < cellTexts.size(); ++k) {
            cellTexts[k] = Controls.ProgMemEdits[k]->text().toStdString();
        }
        OnFile(ReportFileName, [&](const std::string& path) { WriteReportFile(path, cellTexts); });
    });
}

}  // namespace zelmar
