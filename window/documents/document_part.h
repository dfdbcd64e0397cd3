#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "core/bench_state.h"
#include "session/document.h"
#include "window/documents/document_dialogs.h"

class QLineEdit;
class QMenu;

namespace zelmar {

struct RecoveryCopy;
struct RecoveryKeeper;
class TForm1;

// The document commands of "Файл": the program on screen as a document with
// its file, the questions before it is left, New, Open, Save, Save as,
// Импорт and Экспорт текста, "Недавние файлы", and the recovery copies of
// what is typed. The window's own methods of these commands come here.
class DocumentPart : public QObject {
    Q_OBJECT

public:
    // Recovery copies of the typed boxes, a moment after each change.
    static constexpr int kRecoveryDelayMilliseconds = 2'000;

    explicit DocumentPart(TForm1& form);
    ~DocumentPart() override;

    const Document& document() const { return document_; }
    // The program typed or run is worth a question before it is dropped.
    void ProgramTouched();
    void ProgramLoaded();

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
    // Reads the program file `name` into the bench, which is reset first;
    // an empty name only resets it. A file that cannot be read changes
    // nothing.
    void InitFromFile(const QString& name);
    // The caption by the title rule.
    void SetCaption();

    // "Недавние файлы" at the end of `file`.
    void CreateRecentMenu(QMenu* file);

    void SetUpRecovery();
    void OfferRecovery();      // at start: the work of windows that died
    void WriteRecoveryCopy();  // now, without waiting for the pause
    void KeepRecoveryBaseline();
    void DiscardRecoveryCopy();
    QString recoveryFileName() const;

private:
    using ProgramReader = ProgramMemory (*)(const std::string& fileName);
    void LoadFrom(const QString& name, ProgramReader read);
    void OpenDocument(FileRole role, ProgramReader read, DocumentState opened);
    bool MayLeaveProgram();
    void ShowOpenedDocument(const QString& name, ProgramReader read, DocumentState opened);
    bool MaybeSave(const std::optional<LeaveQuestion>& question);
    void SaveScreenTo(const QString& fileName);
    void ShowRecentFiles();
    void RememberRecent(const QString& path);
    void OpenRecentFile(const QString& path);
    std::array<QLineEdit*, 7> SignBoxes() const;
    RecoveryCopy CurrentRecoveryCopy() const;
    void RestoreRecoveryCopy(const RecoveryCopy& copy);

    TForm1& form_;
    Document document_;
    QMenu* recentMenu_ = nullptr;
    std::unique_ptr<RecoveryKeeper> recovery_;
};

// A program file's 128 bytes, read for Open.
ProgramMemory ReadProgramBytes(const std::string& fileName);

}  // namespace zelmar
