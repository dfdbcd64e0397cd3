#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/bench_state.h"
#include "session/bench/screen.h"
#include "session/document/document.h"
#include "window/common/document_dialogs.h"

class QMenu;

namespace zelmar {

class BenchFrame;
struct RecoveryCopy;
struct RecoveryKeeper;

// The document commands of "Файл": the program on screen as a document with
// its file, the questions before it is left, New, Open, Save, Save as,
// Импорт and Экспорт текста, "Недавние файлы", and the recovery copies of
// what is typed. The document itself, the questions and what the recovery
// copy holds are the bench's (session/bench/screen_bench.h); this part asks
// the person, reads and writes the files and keeps the copies on disk.
class DocumentPart : public QObject {
    Q_OBJECT

public:
    explicit DocumentPart(BenchFrame& frame);
    ~DocumentPart() override;

    void New();
    void Open();
    void Save();
    void SaveAsCommand();  // "Сохранить как"
    bool SaveAs();         // false when the dialog was cancelled
    void NewFile();
    bool MayClose();  // the question before the window closes
    void ImportText();
    void ExportText();
    // A program text the bench chose (an assignment's template) on screen as
    // Import text puts one, after the same question; false when the person
    // keeps the program on screen.
    bool OpenProgramText(const QString& name);
    // Reads the program file `name` into the bench, which is reset first,
    // tied to the file; an empty name makes a new program. A file that
    // cannot be read changes nothing.
    void InitFromFile(const QString& name);
    // The question before the program on screen is left for an opened
    // one; false when the person keeps it.
    bool MayLeaveProgram();
    // The caption by the title rule.
    void SetCaption();

    // "Недавние файлы" at the end of `file`.
    void CreateRecentMenu(QMenu* file);

    // Recovery copies of the typed boxes, on RecoverySchedule's time
    // (session/bench/recovery_schedule.h).
    void SetUpRecovery();
    void OfferRecovery();  // at start: the work of windows that died
    // Work changed outside the boxes (a breakpoint): a copy is due as after
    // a key.
    void RecoveryWorkChanged();
    void WriteRecoveryCopy();  // now, without waiting
    // How the course names an assignment, by its folder name, in the offer
    // of recovered work (empty for one it has not), and puts it back on
    // screen with the work.
    struct AssignmentHooks {
        std::function<QString(const std::string&)> Title;
        std::function<void(const std::string&)> Show;
    };
    void SetAssignmentHooks(AssignmentHooks hooks) { assignmentHooks_ = std::move(hooks); }
    void DiscardRecoveryCopy();
    QString recoveryFileName() const;

private:
    using ProgramReader = ProgramMemory (*)(const std::string& fileName);
    void OpenDocument(FileRole role, ProgramReader read, DocumentState opened);
    void ShowOpenedDocument(const QString& name, ProgramReader read, DocumentState opened);
    // A file by its name: a program text as Import text opens it, any other
    // as a program file tied to the document.
    void ShowNamedDocument(const QString& name);
    bool MaybeSave(const std::optional<LeaveQuestion>& question);
    void SaveScreenTo(const Screen& screen, const QString& fileName);
    void SaveToDocument();
    void ShowRecentFiles();
    void RememberRecent(const QString& path);
    void OpenRecentFile(const QString& path);
    void RestoreRecoveryCopy(const RecoveryCopy& copy);
    QString WorkName(const RecoveryCopy& copy) const;

    BenchFrame& frame_;
    QMenu* recentMenu_ = nullptr;
    std::unique_ptr<RecoveryKeeper> recovery_;
    AssignmentHooks assignmentHooks_;
};

}  // namespace zelmar
