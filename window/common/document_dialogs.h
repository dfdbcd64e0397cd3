#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>

#include "session/report/lab_report.h"

class QPrinter;

namespace zelmar {

enum class Answer { Yes, No, Cancel };

// The files the window asks a name for, each with a dialog of its own.
enum class FileRole {
    ProgramToOpen,     // OpenDialog1
    ProgramToSave,     // SaveDialog1
    ReportToSave,      // SaveDialog2
    HistoryToSave,     // HistoryDialog
    TextToOpen,        // TextOpenDialog
    TextToSave,        // TextSaveDialog
    TestFile,          // TestFileDialog
    ReportPdfToSave,   // ReportPdfDialog
    ReportHtmlToSave,  // ReportHtmlDialog
    DatapathToSave,    // DatapathDialog
    VcdToSave,         // VcdDialog
};
inline constexpr std::size_t kFileRoleCount = 11;

struct FileRoleDialog {
    const char* Name;
    bool ForSaving;
    const char* Suffix;
    const char* Filter;  // translated in the context "DocumentDialogs"
    const char* WindowsFolder;
};

extern const std::array<FileRoleDialog, kFileRoleCount> kFileRoleDialogs;

inline const FileRoleDialog& DialogOf(FileRole role) { return kFileRoleDialogs[static_cast<std::size_t>(role)]; }

// Where the window's commands meet the person: the questions before a
// program is left, the file dialogs, and the numbers the run commands ask
// for. The window holds one; tests give it scripted answers.
class DocumentDialogs {
public:
    virtual ~DocumentDialogs() = default;

    // A question with Yes, No and Cancel; closing the box answers Cancel.
    virtual Answer Ask(const QString& question) = 0;
    // A question with Yes and No only; closing the box answers No.
    virtual Answer AskYesNo(const QString& question) = 0;

    // A full file name, or nothing when the dialog was cancelled.
    virtual std::optional<QString> Choose(FileRole role) = 0;

    // A whole number from `minimum` to `maximum`, `value` offered first;
    // nothing when cancelled.
    virtual std::optional<qint64> AskNumber(const QString& title, const QString& label, qint64 value, qint64 minimum,
                                            qint64 maximum) = 0;

    // The lab report: who hands it in (`offered` filled in first), and the
    // printer with its settings. Nothing, or false, when cancelled.
    virtual std::optional<StudentDetails> AskStudent(const StudentDetails& offered) = 0;
    virtual bool ChoosePrinter(QPrinter& printer) = 0;
};

// Qt's own dialogs. The question box is centred on the screen with the title
// "Confirm"; the file dialogs are Qt's widget dialogs, each starting in the
// folder last used by any of them (at first the home folder, "C:\" on
// Windows) and offering again the name last chosen in it. The open dialog accepts a name that does not exist, so that
// the file layer reports it; the save dialogs ask before replacing a file.
class QtDocumentDialogs : public DocumentDialogs {
public:
    // The dialogs are made on first use, as children of `owner`, which may
    // be null; they go with this object.
    explicit QtDocumentDialogs(QWidget* owner) : owner_(owner) {}
    QtDocumentDialogs(const QtDocumentDialogs&) = delete;
    QtDocumentDialogs& operator=(const QtDocumentDialogs&) = delete;
    ~QtDocumentDialogs() override;

    Answer Ask(const QString& question) override;
    Answer AskYesNo(const QString& question) override;
    std::optional<QString> Choose(FileRole role) override;
    std::optional<qint64> AskNumber(const QString& title, const QString& label, qint64 value, qint64 minimum,
                                    qint64 maximum) override;
    std::optional<StudentDetails> AskStudent(const StudentDetails& offered) override;
    bool ChoosePrinter(QPrinter& printer) override;

private:
    struct Chooser {
        QPointer<QFileDialog> Dialog;
        QString LastChosen;
    };

    QWidget* owner_;
    std::array<Chooser, kFileRoleCount> choosers_;
};

}  // namespace zelmar
