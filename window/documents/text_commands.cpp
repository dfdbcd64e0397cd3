// "Импорт текста…" and "Экспорт текста…": programs as text
// (core/program_text.h) beside the 128-byte program files of Open and Save.
// An imported program is on screen as an opened one, but the document keeps
// no file to save to, so that Save never writes bytes over a text.
#include <QFile>

#include "files/program_source.h"
#include "window/documents/document_part.h"
#include "window/main/main_window.h"

namespace zelmar {

void DocumentPart::ImportText() {
    form_.RunCommand([this] { OpenDocument(FileRole::TextToOpen, ReadProgramTextFile, DocumentState::Loaded); });
}

bool DocumentPart::OpenProgramText(const QString& name) {
    if (!MayLeaveProgram()) return false;
    ShowOpenedDocument(name, ReadProgramTextFile, DocumentState::Loaded);
    return true;
}

// Writes the program as the screen shows it, as every save does; the
// document stays as it was.
void DocumentPart::ExportText() {
    form_.RunCommand([this] {
        const std::optional<QString> name = form_.dialogs_->Choose(FileRole::TextToSave);
        if (!name) return;
        form_.LoadScreenIfChanged();
        OnFile(*name, [&](const std::string& path) { SaveProgramTextFile(path, form_.bench().Program); });
    });
}

}  // namespace zelmar
