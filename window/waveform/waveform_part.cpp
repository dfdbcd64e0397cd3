/*
 * Saves the bench's current run as a set of waveform files under one chosen name, replacing them
 * one by one inside the frame's command runner.
 */
#include "window/waveform/waveform_part.h"

#include <QMainWindow>

#include "files/posix_file.h"
#include "session/bench/screen_bench.h"
#include "session/waveform/run_vcd.h"
#include "window/common/bench_frame.h"
#include "window/common/document_dialogs.h"
#include "window/common/error_report.h"
#include "window/common/qt_text.h"
#include "window/language/language.h"

namespace zelmar {

// The window is the QObject parent, so Qt's ownership ties this object's lifetime to it.
WaveformPart::WaveformPart(BenchFrame& frame) : QObject(&frame.Window()), frame_(frame) {}

void WaveformPart::SaveVcdClick() {
    frame_.RunCommand([this] {
        const std::optional<QString> name = frame_.Dialogs().Choose(FileRole::VcdToSave);
        // Without a chosen name, nothing is written and no status note appears.
        if (!name) return;
        const ScreenBench& bench = frame_.Bench();
        const std::string path = FileSystemName(*name);
        for (const NamedText& file :
             RunVcdFiles(bench.Run(), path, FileNamePart(bench.Doc().FileName), CurrentLanguage())) {
            // Atomicity is per file, not per set: if a later file fails, earlier ones stay
            // replaced.
            OnFile(QString::fromStdString(file.Name),
                   [&](const std::string& written) { ReplaceFileAtomically(written, file.Text); });
        }
        // The note takes the chosen name as UTF-8, not the converted path used for writing.
        frame_.ShowStatusNote(ToQString(VcdSavedNote(bench.Run(), name->toStdString(), CurrentLanguage())));
    });
}

}  // namespace zelmar
