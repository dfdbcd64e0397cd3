// The "Файл" menu: the window's program as a document. A command that is
// answered Yes saves first and goes on only when the save was made; every
// save writes the program as the screen shows it.
#include "window/documents/document_part.h"

#include <QFile>
#include <QLineEdit>
#include <string>

#include "files/program_file.h"
#include "window/documents/recovery_store.h"
#include "window/language/language.h"
#include "window/main/main_window.h"
#include "window/main/qt_text.h"

namespace zelmar {

DocumentPart::DocumentPart(TForm1& form) : QObject(&form), form_(form) {}

DocumentPart::~DocumentPart() = default;

void DocumentPart::ProgramTouched() {
    if (document_.State == DocumentState::New) zelmar::ProgramLoaded(document_);
}

void DocumentPart::ProgramLoaded() { zelmar::ProgramLoaded(document_); }

ProgramMemory ReadProgramBytes(const std::string& name) { return FromRecord(ReadProgramFile(name)); }

void DocumentPart::SetCaption() { form_.setWindowTitle(ToQString(DocumentCaption(document_, CurrentLanguage()))); }

void DocumentPart::SaveScreenTo(const QString& fileName) {
    form_.LoadScreenIfChanged();
    OnFile(fileName, [&](const std::string& path) { SaveProgramFile(path, form_.bench().Program); });
    KeepRecoveryBaseline();
}

// Asks for a name and saves the screen's program there; the document takes
// the name only once the file is written. False when the dialog is cancelled.
bool DocumentPart::SaveAs() {
    const std::optional<QString> name = form_.dialogs_->Choose(FileRole::ProgramToSave);
    if (!name) return false;
    SaveScreenTo(*name);
    SavedAs(document_, name->toStdString());
    RememberRecent(*name);
    return true;
}

// Whether a command that leaves the program may go on: no question for a
// new document. Yes saves first and goes on only once the save is made: a
// save dialog cancelled after Yes keeps the program on screen rather than
// dropping what the person just asked to keep. No goes on without saving;
// Cancel stops.
bool DocumentPart::MaybeSave(const std::optional<LeaveQuestion>& question) {
    if (!question) return true;
    switch (form_.dialogs_->Ask(ToQString(question->Question))) {
        case Answer::Yes:
            if (question->OnYes == SaveFirst::ToChosenName) return SaveAs();
            SaveScreenTo(QString::fromStdString(document_.FileName));
            return true;
        case Answer::No: return true;
        case Answer::Cancel: break;
    }
    return false;
}

void DocumentPart::SaveAsCommand() {
    form_.RunCommand([this] {
        SaveAs();
        SetCaption();
    });
}

// A program opened or saved under a name keeps it, also when it is loaded
// again: Save writes there. A program that never had a name is not written
// under the bare "Общий.rom" in whatever folder the bench started in; Save
// asks for a name instead.
void DocumentPart::Save() {
    form_.RunCommand([this] {
        if (const std::optional<std::string> target = SaveTarget(document_)) {
            SaveScreenTo(QString::fromStdString(*target));
        } else {
            SaveAs();
            SetCaption();
        }
    });
}

void DocumentPart::InitFromFile(const QString& name) { LoadFrom(name, ReadProgramBytes); }

// A reset bench holding the program `read` from the file `name` (an empty
// name: the default rows). A file that cannot be read changes nothing.
void DocumentPart::LoadFrom(const QString& name, ProgramReader read) {
    BenchState state;
    ResetBench(state);
    if (!name.isEmpty()) state.Program = OnFile(name, read);
    form_.session_.Restart(state);
}

// Open and Import text: the question before the program on screen is left,
// a name, that file's program on screen. The document is then `opened`:
// tied to the file, or loaded from one that Save does not write.
void DocumentPart::OpenDocument(FileRole role, ProgramReader read, DocumentState opened) {
    if (!MayLeaveProgram()) return;
    const std::optional<QString> name = form_.dialogs_->Choose(role);
    if (!name) return;
    ShowOpenedDocument(*name, read, opened);
}

// The question before an opened file replaces the program on screen.
bool DocumentPart::MayLeaveProgram() {
    return MaybeSave(QuestionBeforeLeaving(document_, Leaving::Open, CurrentLanguage()));
}

void DocumentPart::ShowOpenedDocument(const QString& name, ProgramReader read, DocumentState opened) {
    LoadFrom(name, read);
    Opened(document_, name.toStdString(), opened);
    SetCaption();
    form_.ShowAll();
    form_.ShowAnotherProgram();
    RememberRecent(name);
}

void DocumentPart::Open() {
    form_.RunCommand([this] { OpenDocument(FileRole::ProgramToOpen, ReadProgramBytes, DocumentState::TiedToFile); });
}

void DocumentPart::New() {
    form_.RunCommand([this] {
        if (!MaybeSave(QuestionBeforeLeaving(document_, Leaving::New, CurrentLanguage()))) return;
        NewFile();
    });
}

void DocumentPart::NewFile() {
    MadeNew(document_);
    SetCaption();
    BenchState reset;
    ResetBench(reset);
    form_.session_.Restart(reset);
    form_.ShowAll();
    form_.ShowAnotherProgram();
}

// Whether the window may close.
bool DocumentPart::MayClose() { return MaybeSave(QuestionBeforeLeaving(document_, Leaving::Exit, CurrentLanguage())); }

}  // namespace zelmar
