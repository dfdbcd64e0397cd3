// Recovery copies: the boxes a student types are kept on disk a moment
// after each change, so a crash or a flat battery loses at most that
// moment; the next start offers them back.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "files/recovery_file.h"
#include "window/bench/box_marks.h"
#include "window/documents/document_part.h"
#include "window/main/main_window.h"
#include "window/documents/recovery_store.h"
#include "window/main/qt_text.h"

namespace zelmar {
namespace {

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

std::array<QLineEdit*, 7> DocumentPart::SignBoxes() const {
    return {form_.controls_.SPEdit,     form_.controls_.PCEdit,     form_.controls_.RQEdit,   form_.controls_.FlagsEdit,
            form_.controls_.VS1OutEdit, form_.controls_.VU1OutEdit, form_.controls_.StRegEdit};
}

void DocumentPart::SetUpRecovery() {
    recovery_ = std::make_unique<RecoveryKeeper>();
    recovery_->Store = std::make_unique<RecoveryStore>(RecoveryStore::DefaultFolder());
    recovery_->Timer = new QTimer(this);
    recovery_->Timer->setSingleShot(true);
    recovery_->Timer->setInterval(kRecoveryDelayMilliseconds);
    connect(recovery_->Timer, &QTimer::timeout, this, &DocumentPart::WriteRecoveryCopy);
    recovery_->Baseline = CurrentRecoveryCopy();
    const auto watch = [this](QLineEdit* box) {
        connect(box, &QLineEdit::textChanged, recovery_->Timer, qOverload<>(&QTimer::start));
    };
    std::ranges::for_each(form_.controls_.ProgMemEdits, watch);
    std::ranges::for_each(form_.controls_.StackMemEdits, watch);
    std::ranges::for_each(form_.controls_.RONEdits, watch);
    std::ranges::for_each(SignBoxes(), watch);
}

QString DocumentPart::recoveryFileName() const { return recovery_->Store->ownPath(); }

// The program as typed, and the start values: as typed before a load, and
// once loaded those the run started from, unless typed since. The boxes of
// a running bench show where the run is, not where it began.
RecoveryCopy DocumentPart::CurrentRecoveryCopy() const {
    RecoveryCopy copy;
    copy.DocumentState = static_cast<int>(document_.State);
    copy.NameChosen = document_.NameChosen;
    copy.FileName = document_.FileName;
    for (std::size_t k = 0; k < copy.Program.size(); ++k) copy.Program[k] = TextOf(form_.controls_.ProgMemEdits[k]);
    const BenchState& start = form_.session_.Run().Start();
    const auto startValue = [&](const QLineEdit* box, std::uint8_t value) {
        const bool typed = form_.marks_->IsTyped(box);
        return form_.session_.CommandsLoaded() && !typed ? std::to_string(value) : TextOf(box);
    };
    for (std::size_t i = 0; i < copy.Stack.size(); ++i)
        copy.Stack[i] = startValue(form_.controls_.StackMemEdits[i], start.Stack[i]);
    for (std::size_t i = 0; i < copy.RON.size(); ++i)
        copy.RON[i] = startValue(form_.controls_.RONEdits[i], start.RON[i]);
    const std::array<std::uint8_t, 7> sign{start.SP,     start.PC,     start.PQ,   start.Flags,
                                           start.VS1Out, start.VU1Out, start.StReg};
    const std::array<QLineEdit*, 7> signBoxes = SignBoxes();
    for (std::size_t i = 0; i < copy.Sign.size(); ++i) copy.Sign[i] = startValue(signBoxes[i], sign[i]);
    return copy;
}

void DocumentPart::WriteRecoveryCopy() {
    recovery_->Timer->stop();
    const RecoveryCopy copy = CurrentRecoveryCopy();
    if (recovery_->BaselineValid && SameBoxes(copy, recovery_->Baseline)) {
        recovery_->Store->Remove();
        return;
    }
    try {
        recovery_->Store->Write(copy);
    } catch (const std::exception& error) {
        form_.ShowStatusNote(
            TForm1::tr("Не удалось записать копию для восстановления: %1").arg(QString::fromUtf8(error.what())));
    }
}

// What the screen holds now is safe elsewhere: saved, opened from a file,
// or a new program.
void DocumentPart::KeepRecoveryBaseline() {
    recovery_->Timer->stop();
    recovery_->Baseline = CurrentRecoveryCopy();
    recovery_->BaselineValid = true;
    recovery_->Store->Remove();
}

void DocumentPart::DiscardRecoveryCopy() {
    recovery_->Timer->stop();
    recovery_->Store->Remove();
}

// Copies left by windows that died, newest first; the first one restored
// ends the offer, and the rest wait for the next start. A copy declined is
// deleted; a damaged one is reported and kept under another name.
void DocumentPart::OfferRecovery() {
    for (RecoveryStore::Orphan& orphan : recovery_->Store->TakeOrphans()) {
        RecoveryCopy copy;
        try {
            copy = ReadRecoveryFile(FileSystemName(orphan.Path));
        } catch (const std::exception& error) {
            const QString kept = RecoveryStore::SetAside(orphan.Path);
            form_.errors_->ShowError(
                TForm1::tr("Копия несохраненной работы повреждена и не восстановлена (%1).\nОна сохранена как %2.")
                    .arg(QString::fromUtf8(error.what()), kept));
            continue;
        }
        const QString when = QLocale().toString(QFileInfo(orphan.Path).lastModified(), QLocale::ShortFormat);
        const QString question =
            TForm1::tr("Программа была завершена аварийно. Осталась несохраненная работа: %1, %2.\nВосстановить ее?")
                .arg(ToQString(FileNamePart(copy.FileName)), when);
        if (form_.dialogs_->AskYesNo(question) == Answer::Yes) {
            RestoreRecoveryCopy(copy);
            QFile::remove(orphan.Path);
            return;
        }
        QFile::remove(orphan.Path);
    }
}

// The boxes as they were, and the document; the next "Выполнить команды"
// loads them, as after a start. The copy is this window's own at once.
void DocumentPart::RestoreRecoveryCopy(const RecoveryCopy& copy) {
    const auto put = [](QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); };
    for (std::size_t k = 0; k < copy.Program.size(); ++k) put(form_.controls_.ProgMemEdits[k], copy.Program[k]);
    for (std::size_t i = 0; i < copy.Stack.size(); ++i) put(form_.controls_.StackMemEdits[i], copy.Stack[i]);
    for (std::size_t i = 0; i < copy.RON.size(); ++i) put(form_.controls_.RONEdits[i], copy.RON[i]);
    const std::array<QLineEdit*, 7> signBoxes = SignBoxes();
    for (std::size_t i = 0; i < copy.Sign.size(); ++i) put(signBoxes[i], copy.Sign[i]);
    for (QLineEdit* box : form_.controls_.ProgMemEdits) box->setCursorPosition(0);

    // Unsaved work is worth a question before it is left, whatever the
    // document was.
    const bool tied = copy.DocumentState == static_cast<int>(DocumentState::TiedToFile) && copy.NameChosen;
    Opened(document_, copy.FileName, tied ? DocumentState::TiedToFile : DocumentState::Loaded);
    document_.NameChosen = copy.NameChosen;
    SetCaption();
    BenchState reset;
    ResetBench(reset);
    form_.session_.Restart(reset);
    try {
        form_.session_.Restart(form_.ReadScreen());
    } catch (const CellError&) {
        // A half-typed box: the listing shows the default rows until a load.
    }
    form_.ShowAnotherProgram();
    recovery_->BaselineValid = false;
    WriteRecoveryCopy();
}

}  // namespace zelmar
