// The "Файл" menu and the report: the window's program as a document.
// A command that is answered Yes saves first and goes on only when the save
// was made; every save writes the program as the screen shows it.
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <array>
#include <string>

#include "files/document_state.h"
#include "files/program_file.h"
#include "files/report_file.h"
#include "window/main_window.h"

namespace zelmar {
namespace {

std::string FileSystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

void TForm1::SetCaption() { setWindowTitle(DocumentCaption(TitlePrefix, CurrentFileName)); }

void TForm1::SaveScreenTo(const QString& fileName) {
    LoadAll();
    SaveProgramFile(FileSystemName(fileName), Bench.Program);
}

// Asks for a name and saves the screen's program there; the document takes
// the name only once the file is written. False when the dialog is cancelled.
bool TForm1::SaveAs() {
    const std::optional<QString> name = Dialogs->ChooseProgramToSave();
    if (!name) return false;
    SaveScreenTo(*name);
    CurrentFileName = *name;
    NameChosen = true;
    DocState = doc_state::TiedToFile;
    return true;
}

// The Yes answer of a question: false when the save dialog was cancelled.
bool TForm1::SaveBeforeLeaving() {
    if (DocState == doc_state::TiedToFile) {
        SaveScreenTo(CurrentFileName);
        return true;
    }
    return SaveAs();
}

void TForm1::mnuSaveAsClick() {
    RunCommand([this] {
        SaveAs();
        SetCaption();
    });
}

// A program opened or saved under a name keeps it, also when it is loaded
// again: Save writes there and asks only for a program that never had one.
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

void TForm1::InitFromFile(const QString& name) {
    if (name.isEmpty()) {
        ResetBench(Bench);
        return;
    }
    const ProgramRecord record = ReadProgramFile(FileSystemName(name));
    ResetBench(Bench);
    Bench.Program = FromRecord(record);
}

void TForm1::mnuOpenClick() {
    RunCommand([this] {
        if (DocState != doc_state::New) {
            const Answer answer = Dialogs->Ask(OpenQuestion(FileNamePart(CurrentFileName)));
            if (answer == Answer::Cancel) return;
            if (answer == Answer::Yes && !SaveBeforeLeaving()) return;
        }
        const std::optional<QString> name = Dialogs->ChooseProgramToOpen();
        if (!name) return;
        InitFromFile(*name);
        CurrentFileName = *name;
        NameChosen = true;
        SetCaption();
        DocState = doc_state::TiedToFile;
        ShowAll();
    });
}

Answer TForm1::MesNewFile() { return Dialogs->Ask(NewFileQuestion()); }

Answer TForm1::MesOldFile() { return Dialogs->Ask(OldFileQuestion(FileNamePart(CurrentFileName))); }

void TForm1::mnuNewClick() {
    RunCommand([this] {
        if (DocState != doc_state::New) {
            const Answer answer = DocState == doc_state::Loaded ? MesNewFile() : MesOldFile();
            if (answer == Answer::Cancel) return;
            if (answer == Answer::Yes && !SaveBeforeLeaving()) return;
        }
        NewFile();
    });
}

void TForm1::NewFile() {
    CurrentFileName = kNewFileName;
    NameChosen = false;
    SetCaption();
    ResetBench(Bench);
    ShowAll();
    DocState = doc_state::New;
}

void TForm1::mnuCloseClick() { close(); }

// Whether the window may close.
bool TForm1::FormClose() {
    if (DocState == doc_state::New) return true;
    switch (Dialogs->Ask(ExitQuestion(FileNamePart(CurrentFileName)))) {
        case Answer::Yes: return SaveBeforeLeaving();
        case Answer::No: return true;
        case Answer::Cancel: break;
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    RunCommand([&] { mayClose = FormClose(); });
    event->setAccepted(mayClose);
}

void TForm1::mnuReportClick() {
    RunCommand([this] {
        const std::optional<QString> name = Dialogs->ChooseReportToSave();
        if (!name) return;
        ReportFileName = *name;
        LoadAll();
        std::array<std::string, kProgramBytes> cellTexts;
        for (std::size_t k = 0; k < cellTexts.size(); ++k) {
            cellTexts[k] = ProgMemEdits[k]->text().toStdString();
        }
        WriteReportFile(FileSystemName(ReportFileName), cellTexts);
    });
}

}  // namespace zelmar
