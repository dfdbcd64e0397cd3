// The "Файл" menu and the report: the window's program as a document.
// A command that is answered Yes saves first and goes on only when the save
// was made; every save writes the program as the screen shows it.
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <array>
#include <string>

#include "files/program_file.h"
#include "window/language/language.h"
#include "window/main/main_window.h"
#include "window/main/qt_text.h"
#include "window/reports/report_part.h"
#include "window/running/run_part.h"

namespace zelmar {

ProgramMemory ReadProgramBytes(const std::string& name) { return FromRecord(ReadProgramFile(name)); }

void TForm1::SetCaption() { setWindowTitle(ToQString(DocumentCaption(Doc, CurrentLanguage()))); }

void TForm1::SaveScreenTo(const QString& fileName) {
    LoadScreenIfChanged();
    OnFile(fileName, [&](const std::string& path) { SaveProgramFile(path, bench().Program); });
    KeepRecoveryBaseline();
}

// Asks for a name and saves the screen's program there; the document takes
// the name only once the file is written. False when the dialog is cancelled.
bool TForm1::SaveAs() {
    const std::optional<QString> name = Dialogs->Choose(FileRole::ProgramToSave);
    if (!name) return false;
    SaveScreenTo(*name);
    SavedAs(Doc, name->toStdString());
    RememberRecent(*name);
    return true;
}

// Whether a command that leaves the program may go on: no question for a
// new document. Yes saves first and goes on only once the save is made: a
// save dialog cancelled after Yes keeps the program on screen rather than
// dropping what the person just asked to keep. No goes on without saving;
// Cancel stops.
bool TForm1::MaybeSave(const std::optional<LeaveQuestion>& question) {
    if (!question) return true;
    switch (Dialogs->Ask(ToQString(question->Question))) {
        case Answer::Yes:
            if (question->OnYes == SaveFirst::ToChosenName) return SaveAs();
            SaveScreenTo(currentFileName());
            return true;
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
        if (const std::optional<std::string> target = SaveTarget(Doc)) {
            SaveScreenTo(QString::fromStdString(*target));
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
    Session.Restart(state);
}

// Open and Import text: the question before the program on screen is left,
// a name, that file's program on screen. The document is then `opened`:
// tied to the file, or loaded from one that Save does not write.
void TForm1::OpenDocument(FileRole role, ProgramReader read, DocumentState opened) {
    if (!MayLeaveProgram()) return;
    const std::optional<QString> name = Dialogs->Choose(role);
    if (!name) return;
    ShowOpenedDocument(*name, read, opened);
}

// The question before an opened file replaces the program on screen.
bool TForm1::MayLeaveProgram() { return MaybeSave(QuestionBeforeLeaving(Doc, Leaving::Open, CurrentLanguage())); }

void TForm1::ShowOpenedDocument(const QString& name, ProgramReader read, DocumentState opened) {
    LoadFrom(name, read);
    Opened(Doc, name.toStdString(), opened);
    SetCaption();
    ShowAll();
    ShowAnotherProgram();
    RememberRecent(name);
}

// A program that replaced the one on screen starts afresh: the listing
// describes it, no row is marked, and the next "Выполнить команды" loads
// the screen with whatever start values are typed before it, as after a
// start. Keeping the old load would run the new program on zeros.
void TForm1::ShowAnotherProgram() {
    ReSetMarker();
    ShowCommands();
    ShowRunStatus();
    KeepRecoveryBaseline();
}

void TForm1::mnuOpenClick() {
    RunCommand([this] { OpenDocument(FileRole::ProgramToOpen, ReadProgramBytes, DocumentState::TiedToFile); });
}

void TForm1::mnuNewClick() {
    RunCommand([this] {
        if (!MaybeSave(QuestionBeforeLeaving(Doc, Leaving::New, CurrentLanguage()))) return;
        NewFile();
    });
}

void TForm1::NewFile() {
    MadeNew(Doc);
    SetCaption();
    BenchState reset;
    ResetBench(reset);
    Session.Restart(reset);
    ShowAll();
    ShowAnotherProgram();
}

void TForm1::mnuCloseClick() { close(); }

// Whether the window may close.
bool TForm1::FormClose() { return MaybeSave(QuestionBeforeLeaving(Doc, Leaving::Exit, CurrentLanguage())); }

void TForm1::closeEvent(QCloseEvent* event) {
    Running->StopLongRun();
    bool mayClose = false;
    RunCommand([&] { mayClose = FormClose(); });
    event->setAccepted(mayClose);
    if (mayClose) DiscardRecoveryCopy();
}

void TForm1::mnuReportClick() { Reports->WriteReport(); }

}  // namespace zelmar
