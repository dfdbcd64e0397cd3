// "Импорт текста…" and "Экспорт текста…": programs as text
// (core/program_text.h) beside the 128-byte program files of Open and Save.
// An imported program is on screen as an opened one, but the document keeps
// no file to save to, so that Save never writes bytes over a text.
#include "files/program_source.h"
#include "session/bench/screen_bench.h"
#include "window/common/bench_frame.h"
#include "window/common/screen_program.h"
#include "window/documents/document_part.h"
#include "window/common/error_report.h"

namespace zelmar {

void DocumentPart::ImportText() {
    frame_.RunCommand([this] { OpenDocument(FileRole::TextToOpen, ReadProgramTextFile, DocumentState::Loaded); });
}

bool DocumentPart::OpenProgramText(const QString& name) {
    if (!MayLeaveProgram()) return false;
    ShowOpenedDocument(name, ReadProgramTextFile, DocumentState::Loaded);
    return true;
}

// Writes the program as the screen shows it, as every save does; the
// document and the run on screen stay as they were.
void DocumentPart::ExportText() {
    frame_.RunCommand([this] {
        const std::optional<QString> name = frame_.Dialogs().Choose(FileRole::TextToSave);
        if (!name) return;
        const ProgramMemory program = ProgramOnScreen(frame_, frame_.CurrentScreen());
        OnFile(*name, [&](const std::string& path) { SaveProgramTextFile(path, program); });
    });
}

}  // namespace zelmar
