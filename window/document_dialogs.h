#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <optional>

class QPrinter;

namespace zelmar {

enum class Answer { Yes, No, Cancel };

// Who hands a lab report in, and for which lab.
struct StudentDetails {
    QString Name;
    QString Group;
    QString LabTitle;

    friend bool operator==(const StudentDetails&, const StudentDetails&) = default;
};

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
    virtual std::optional<QString> ChooseProgramToOpen() = 0;    // OpenDialog1
    virtual std::optional<QString> ChooseProgramToSave() = 0;    // SaveDialog1
    virtual std::optional<QString> ChooseReportToSave() = 0;     // SaveDialog2
    virtual std::optional<QString> ChooseHistoryToSave() = 0;    // HistoryDialog
    virtual std::optional<QString> ChooseTextToOpen() = 0;       // TextOpenDialog
    virtual std::optional<QString> ChooseTextToSave() = 0;       // TextSaveDialog
    virtual std::optional<QString> ChooseTestFile() = 0;         // TestFileDialog

    // A whole number from `minimum` to `maximum`, `value` offered first;
    // nothing when cancelled.
    virtual std::optional<qint64> AskNumber(const QString& title, const QString& label, qint64 value,
                                            qint64 minimum, qint64 maximum) = 0;

    // The lab report: who hands it in (`offered` filled in first), where the
    // PDF or HTML goes, and the printer with its settings. Nothing, or
    // false, when cancelled.
    virtual std::optional<StudentDetails> AskStudent(const StudentDetails& offered) = 0;
    virtual std::optional<QString> ChooseReportPdfToSave() = 0;   // ReportPdfDialog
    virtual std::optional<QString> ChooseReportHtmlToSave() = 0;  // ReportHtmlDialog
    virtual bool ChoosePrinter(QPrinter& printer) = 0;
};

// Qt's own dialogs. The question box is centred on the screen with the title
// "Confirm"; the file dialogs are Qt's widget dialogs, each starting in the
// folder last used by any of them (at first the home folder, "C:\" on
// Windows) and offering again the name last chosen in it. The open dialog accepts a name that does not exist, so that the file
// layer reports it; the save dialogs ask before replacing a file.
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
    std::optional<QString> ChooseProgramToOpen() override;
    std::optional<QString> ChooseProgramToSave() override;
    std::optional<QString> ChooseReportToSave() override;
    std::optional<QString> ChooseHistoryToSave() override;
    std::optional<QString> ChooseTextToOpen() override;
    std::optional<QString> ChooseTextToSave() override;
    std::optional<QString> ChooseTestFile() override;
    std::optional<qint64> AskNumber(const QString& title, const QString& label, qint64 value,
                                    qint64 minimum, qint64 maximum) override;
    std::optional<StudentDetails> AskStudent(const StudentDetails& offered) override;
    std::optional<QString> ChooseReportPdfToSave() override;
    std::optional<QString> ChooseReportHtmlToSave() override;
    bool ChoosePrinter(QPrinter& printer) override;

private:
    struct Chooser {
        QPointer<QFileDialog> Dialog;
        QString LastChosen;
    };
    std::optional<QString> Choose(Chooser& chooser, const char* name, bool forSaving,
                                  const QString& suffix, const char* filter,
                                  const QString& windowsFolder);

    QWidget* owner_;
    Chooser open_;
    Chooser saveProgram_;
    Chooser saveReport_;
    Chooser saveHistory_;
    Chooser openText_;
    Chooser saveText_;
    Chooser openTests_;
    Chooser saveReportPdf_;
    Chooser saveReportHtml_;
};

}  // namespace zelmar
