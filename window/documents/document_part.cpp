// The "Файл" menu: the window's program as a document. A command that is
// answered Yes saves first and goes on only when the save was made; every
// save writes the program as the screen shows it, and the run on screen
// stays as it is.
#include "window/documents/document_part.h"

#include <QMainWindow>
#include <string>

#include "files/program_file.h"
#include "files/program_source.h"
#include "session/bench/screen_bench.h"
#include "window/common/bench_frame.h"
#include "window/common/screen_program.h"
#include "window/documents/recovery_store.h"
#include "window/language/language.h"
#include "window/common/error_report.h"
#include "window/common/qt_text.h"

namespace zelmar {
namespace {

ProgramMemory ReadProgramBytes(const std::string& name) { return FromRecord(ReadProgramFile(name)); }

}  // namespace

DocumentPart::DocumentPart(BenchFrame& frame) : QObject(&frame.Window()), frame_(frame) {}

DocumentPart::~DocumentPart() = default;

void DocumentPart::SetCaption() {
    frame_.Window().setWindowTitle(ToQString(DocumentCaption(frame_.Bench().Doc(), CurrentLanguage())));
}

void DocumentPart::SaveScreenTo(const Screen& screen, const QString& fileName) {
    const ProgramMemory program = ProgramOnScreen(frame_, screen);
    OnFile(fileName, [&](const std::string& path) { SaveProgramFile(path, program); });
}

void DocumentPart::SaveToDocument() {
    const Screen screen = frame_.CurrentScreen();
    SaveScreenTo(screen, QString::fromStdString(frame_.Bench().Doc().FileName));
    frame_.Bench().SavedToDocument(screen);
    WriteRecoveryCopy();
}

// Asks for a name and saves the screen's program there; the document takes
// the name only once the file is written. False when the dialog is cancelled.
bool DocumentPart::SaveAs() {
    const std::optional<QString> name = frame_.Dialogs().Choose(FileRole::ProgramToSave);
    if (!name) return false;
    const Screen screen = frame_.CurrentScreen();
    SaveScreenTo(screen, *name);
    frame_.Bench().SavedAs(screen, name->toStdString());
    RememberRecent(*name);
    WriteRecoveryCopy();
    return true;
}

// Whether a command that leaves the program may go on: no question for a
// new document. Yes saves first and goes on only once the save is made: a
// save dialog cancelled after Yes keeps the program on screen rather than
// dropping what the person just asked to keep. No goes on without saving;
// Cancel stops.
bool DocumentPart::MaybeSave(const std::optional<LeaveQuestion>& question) {
    if (!question) return true;
    switch (frame_.Dialogs().Ask(ToQString(question->Question))) {
        case Answer::Yes:
            if (question->OnYes == SaveFirst::ToChosenName) return SaveAs();
            SaveToDocument();
            return true;
        case Answer::No: return true;
        case Answer::Cancel: break;
    }
    return false;
}

void DocumentPart::SaveAsCommand() {
    frame_.RunCommand([this] {
        SaveAs();
        SetCaption();
    });
}

// A program opened or saved under a name keeps it, also when it is loaded
// again: Save writes there. A program that never had a name is not written
// under the bare "Общий.rom" in whatever folder the bench started in; Save
// asks for a name instead.
void DocumentPart::Save() {
    frame_.RunCommand([this] {
        if (SaveTarget(frame_.Bench().Doc())) {
            SaveToDocument();
        } else {
            SaveAs();
            SetCaption();
        }
    });
}

// A reset bench holding the program of the file `name`, tied to it; an
// empty name makes a new program. A file that cannot be read changes
// nothing.
void DocumentPart::InitFromFile(const QString& name) {
    if (name.isEmpty()) return NewFile();
    const ProgramMemory program = OnFile(name, ReadProgramBytes);
    frame_.Show(frame_.Bench().ShowOpened(program, name.toStdString(), DocumentState::TiedToFile));
}

// Open and Import text: the question before the program on screen is left,
// a name, that file's program on screen. The document is then `opened`:
// tied to the file, or loaded from one that Save does not write. With no
// `read`, the file's name says how to read it (ShowNamedDocument).
void DocumentPart::OpenDocument(FileRole role, ProgramReader read, DocumentState opened) {
    if (!MayLeaveProgram()) return;
    const std::optional<QString> name = frame_.Dialogs().Choose(role);
    if (!name) return;
    if (read == nullptr) return ShowNamedDocument(*name);
    ShowOpenedDocument(*name, read, opened);
}

// The question before an opened file replaces the program on screen.
bool DocumentPart::MayLeaveProgram() { return MaybeSave(frame_.Bench().QuestionBeforeLeaving(Leaving::Open)); }

void DocumentPart::ShowOpenedDocument(const QString& name, ProgramReader read, DocumentState opened) {
    const ProgramMemory program = OnFile(name, read);
    frame_.Show(frame_.Bench().ShowOpened(program, name.toStdString(), opened));
    frame_.ShowBreakpoints();
    SetCaption();
    RememberRecent(name);
    WriteRecoveryCopy();
}

// Save never writes a program file's bytes over a text.
void DocumentPart::ShowNamedDocument(const QString& name) {
    if (IsProgramTextName(FileSystemName(name))) {
        ShowOpenedDocument(name, ReadProgramTextFile, DocumentState::Loaded);
    } else {
        ShowOpenedDocument(name, ReadProgramBytes, DocumentState::TiedToFile);
    }
}

void DocumentPart::Open() {
    frame_.RunCommand([this] { OpenDocument(FileRole::ProgramToOpen, nullptr, DocumentState::TiedToFile); });
}

void DocumentPart::New() {
    frame_.RunCommand([this] {
        if (!MaybeSave(frame_.Bench().QuestionBeforeLeaving(Leaving::New))) return;
        NewFile();
    });
}

void DocumentPart::NewFile() {
    frame_.Bench().MakeNew();
    SetCaption();
    Outcome shown;
    shown.ShowFrom = kShowAllBoxes;
    frame_.Show(shown);
    frame_.ShowBreakpoints();
    WriteRecoveryCopy();
}

// Whether the window may close.
bool DocumentPart::MayClose() { return MaybeSave(frame_.Bench().QuestionBeforeLeaving(Leaving::Exit)); }

}  // namespace zelmar
