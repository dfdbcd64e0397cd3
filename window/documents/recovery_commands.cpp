// Recovery copies: the boxes a student types are kept on disk at most a
// moment after each change, however steadily the typing goes on, so a crash
// or a flat battery loses at most that moment; the next start offers them
// back. What a copy holds and whether
// one is due is the bench's to say; the window keeps the file, the timer
// and the offer.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QTimer>

#include "files/recovery_file.h"
#include "session/bench/screen_bench.h"
#include "window/bench/box_display.h"
#include "window/common/bench_frame.h"
#include "window/documents/document_part.h"
#include "window/documents/recovery_store.h"
#include "window/common/error_report.h"
#include "window/common/qt_text.h"

namespace zelmar {

void DocumentPart::SetUpRecovery() {
    recovery_ = std::make_unique<RecoveryKeeper>();
    recovery_->Store = std::make_unique<RecoveryStore>(RecoveryStore::DefaultFolder());
    recovery_->Timer = new QTimer(this);
    recovery_->Timer->setSingleShot(true);
    recovery_->Clock.start();
    connect(recovery_->Timer, &QTimer::timeout, this, &DocumentPart::WriteRecoveryCopy);
    for (QLineEdit* box : ScreenBoxes(frame_.Controls())) {
        connect(box, &QLineEdit::textChanged, this, &DocumentPart::RecoveryWorkChanged);
    }
}

// A later key keeps the moment the first one set.
void DocumentPart::RecoveryWorkChanged() {
    if (!recovery_) return;
    const std::int64_t wait = recovery_->Schedule.Changed(recovery_->Clock.elapsed());
    recovery_->Timer->start(static_cast<int>(wait));
}

QString DocumentPart::recoveryFileName() const { return recovery_->Store->ownPath(); }

// A copy only of what is safe nowhere else: what was last saved or opened,
// or a fresh bench, needs none.
void DocumentPart::WriteRecoveryCopy() {
    if (!recovery_) return;
    recovery_->Timer->stop();
    recovery_->Schedule.Written();
    const Screen screen = frame_.CurrentScreen();
    if (!frame_.Bench().RecoveryDue(screen)) {
        recovery_->Store->Remove();
        return;
    }
    try {
        recovery_->Store->Write(frame_.Bench().RecoveryCopyOf(screen));
    } catch (const std::exception& error) {
        frame_.ShowStatusNote(
            QCoreApplication::translate("zelmar::TForm1", "Не удалось записать копию для восстановления: %1")
                .arg(QString::fromUtf8(error.what())));
    }
}

void DocumentPart::DiscardRecoveryCopy() {
    recovery_->Timer->stop();
    recovery_->Schedule.Written();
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
            frame_.Errors().ShowError(
                QCoreApplication::translate(
                    "zelmar::TForm1",
                    "Копия несохраненной работы повреждена и не восстановлена (%1).\nОна сохранена как %2.")
                    .arg(QString::fromUtf8(error.what()), kept));
            continue;
        }
        const QString when = QLocale().toString(QFileInfo(orphan.Path).lastModified(), QLocale::ShortFormat);
        const QString question =
            QCoreApplication::translate(
                "zelmar::TForm1",
                "Программа была завершена аварийно. Осталась несохраненная работа: %1, %2.\nВосстановить ее?")
                .arg(WorkName(copy), when);
        if (frame_.Dialogs().AskYesNo(question) == Answer::Yes) {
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
    const Screen screen = frame_.Bench().Restore(copy);
    const std::array<QLineEdit*, kBoxCount> boxes = ScreenBoxes(frame_.Controls());
    for (int box = 0; box < kBoxCount; ++box) {
        boxes[static_cast<std::size_t>(box)]->setText(QString::fromStdString(TextOf(screen, box)));
    }
    for (QLineEdit* box : frame_.Controls().ProgMemEdits) box->setCursorPosition(0);
    SetCaption();
    frame_.Show(Outcome{});
    frame_.ShowBreakpoints();
    if (!copy.Assignment.empty() && assignmentHooks_.Show) assignmentHooks_.Show(copy.Assignment);
    WriteRecoveryCopy();
}

// The work of an assignment not saved under a name of the student's own is
// the assignment's, not its template file's.
QString DocumentPart::WorkName(const RecoveryCopy& copy) const {
    const QString title =
        copy.Assignment.empty() || !assignmentHooks_.Title ? QString() : assignmentHooks_.Title(copy.Assignment);
    if (copy.NameChosen || title.isEmpty()) return ToQString(FileNamePart(copy.FileName));
    return QCoreApplication::translate("zelmar::TForm1", "задание %1").arg(title);
}

}  // namespace zelmar
