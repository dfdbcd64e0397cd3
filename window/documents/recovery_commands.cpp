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
#include "window/main/main_window.h"
#include "window/documents/recovery_store.h"
#include "window/main/qt_text.h"

namespace zelmar {
namespace {

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

std::array<QLineEdit*, 7> TForm1::SignBoxes() const {
    return {Controls.SPEdit,     Controls.PCEdit,     Controls.RQEdit,   Controls.FlagsEdit,
            Controls.VS1OutEdit, Controls.VU1OutEdit, Controls.StRegEdit};
}

void TForm1::SetUpRecovery() {
    Recovery = std::make_unique<RecoveryKeeper>();
    Recovery->Store = std::make_unique<RecoveryStore>(RecoveryStore::DefaultFolder());
    Recovery->Timer = new QTimer(this);
    Recovery->Timer->setSingleShot(true);
    Recovery->Timer->setInterval(kRecoveryDelayMilliseconds);
    connect(Recovery->Timer, &QTimer::timeout, this, &TForm1::WriteRecoveryCopy);
    Recovery->Baseline = CurrentRecoveryCopy();
    const auto watch = [this](QLineEdit* box) {
        connect(box, &QLineEdit::textChanged, Recovery->Timer, qOverload<>(&QTimer::start));
    };
    std::ranges::for_each(Controls.ProgMemEdits, watch);
    std::ranges::for_each(Controls.StackMemEdits, watch);
    std::ranges::for_each(Controls.RONEdits, watch);
    std::ranges::for_each(SignBoxes(), watch);
}

QString TForm1::recoveryFileName() const { return Recovery->Store->ownPath(); }

// The program as typed, and the start values: as typed before a load, and
// once loaded those the run started from, unless typed since. The boxes of
// a running bench show where the run is, not where it began.
RecoveryCopy TForm1::CurrentRecoveryCopy() const {
    RecoveryCopy copy;
    copy.DocumentState = static_cast<int>(Doc.State);
    copy.NameChosen = Doc.NameChosen;
    copy.FileName = Doc.FileName;
    for (std::size_t k = 0; k < copy.Program.size(); ++k) copy.Program[k] = TextOf(Controls.ProgMemEdits[k]);
    const BenchState& start = Session.Run().Start();
    const auto startValue = [&](const QLineEdit* box, std::uint8_t value) {
        const bool typed = Marks->IsTyped(box);
        return Session.CommandsLoaded() && !typed ? std::to_string(value) : TextOf(box);
    };
    for (std::size_t i = 0; i < copy.Stack.size(); ++i)
        copy.Stack[i] = startValue(Controls.StackMemEdits[i], start.Stack[i]);
    for (std::size_t i = 0; i < copy.RON.size(); ++i) copy.RON[i] = startValue(Controls.RONEdits[i], start.RON[i]);
    const std::array<std::uint8_t, 7> sign{start.SP,     start.PC,     start.PQ,   start.Flags,
                                           start.VS1Out, start.VU1Out, start.StReg};
    const std::array<QLineEdit*, 7> signBoxes = SignBoxes();
    for (std::size_t i = 0; i < copy.Sign.size(); ++i) copy.Sign[i] = startValue(signBoxes[i], sign[i]);
    return copy;
}

void TForm1::WriteRecoveryCopy() {
    Recovery->Timer->stop();
    const RecoveryCopy copy = CurrentRecoveryCopy();
    if (Recovery->BaselineValid && SameBoxes(copy, Recovery->Baseline)) {
        Recovery->Store->Remove();
        return;
    }
    try {
        Recovery->Store->Write(copy);
    } catch (const std::exception& error) {
        statusBar()->showMessage(
            tr("Не удалось записать копию для восстановления: %1").arg(QString::fromUtf8(error.what())));
    }
}

// What the screen holds now is safe elsewhere: saved, opened from a file,
// or a new program.
void TForm1::KeepRecoveryBaseline() {
    Recovery->Timer->stop();
    Recovery->Baseline = CurrentRecoveryCopy();
    Recovery->BaselineValid = true;
    Recovery->Store->Remove();
}

void TForm1::DiscardRecoveryCopy() {
    Recovery->Timer->stop();
    Recovery->Store->Remove();
}

// Copies left by windows that died, newest first; the first one restored
// ends the offer, and the rest wait for the next start. A copy declined is
// deleted; a damaged one is reported and kept under another name.
void TForm1::OfferRecovery() {
    for (RecoveryStore::Orphan& orphan : Recovery->Store->TakeOrphans()) {
        RecoveryCopy copy;
        try {
            copy = ReadRecoveryFile(FileSystemName(orphan.Path));
        } catch (const std::exception& error) {
            const QString kept = RecoveryStore::SetAside(orphan.Path);
            Errors->ShowError(
                tr("Копия несохраненной работы повреждена и не восстановлена (%1).\nОна сохранена как %2.")
                    .arg(QString::fromUtf8(error.what()), kept));
            continue;
        }
        const QString when = QLocale().toString(QFileInfo(orphan.Path).lastModified(), QLocale::ShortFormat);
        const QString question =
            tr("Программа была завершена аварийно. Осталась несохраненная работа: %1, %2.\nВосстановить ее?")
                .arg(ToQString(FileNamePart(copy.FileName)), when);
        if (Dialogs->AskYesNo(question) == Answer::Yes) {
            RestoreRecoveryCopy(copy);
            QFile::remove(orphan.Path);
            return;
        }
        QFile::remove(orphan.Path);
    }
}

// The boxes as they were, and the document; the next "Выполнить команды"
// loads them, as after a start. The copy is this window's own at once.
void TForm1::RestoreRecoveryCopy(const RecoveryCopy& copy) {
    const auto put = [](QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); };
    for (std::size_t k = 0; k < copy.Program.size(); ++k) put(Controls.ProgMemEdits[k], copy.Program[k]);
    for (std::size_t i = 0; i < copy.Stack.size(); ++i) put(Controls.StackMemEdits[i], copy.Stack[i]);
    for (std::size_t i = 0; i < copy.RON.size(); ++i) put(Controls.RONEdits[i], copy.RON[i]);
    const std::array<QLineEdit*, 7> signBoxes = SignBoxes();
    for (std::size_t i = 0; i < copy.Sign.size(); ++i) put(signBoxes[i], copy.Sign[i]);
    for (QLineEdit* box : Controls.ProgMemEdits) box->setCursorPosition(0);

    // Unsaved work is worth a question before it is left, whatever the
    // document was.
    const bool tied = copy.DocumentState == static_cast<int>(DocumentState::TiedToFile) && copy.NameChosen;
    Opened(Doc, copy.FileName, tied ? DocumentState::TiedToFile : DocumentState::Loaded);
    Doc.NameChosen = copy.NameChosen;
    SetCaption();
    BenchState reset;
    ResetBench(reset);
    Session.Restart(reset);
    try {
        Session.Restart(ReadScreen());
    } catch (const CellError&) {
        // A half-typed box: the listing shows the default rows until a load.
    }
    ShowAnotherProgram();
    Recovery->BaselineValid = false;
    WriteRecoveryCopy();
}

}  // namespace zelmar
