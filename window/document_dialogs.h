#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <optional>

namespace zelmar {

enum class Answer { Yes, No, Cancel };

// Where the document commands meet the person: the questions before a
// program is left, and the three file dialogs. The window holds one; tests
// give it scripted answers.
class DocumentDialogs {
public:
    virtual ~DocumentDialogs() = default;

    // A question with Yes, No and Cancel; closing the box answers Cancel.
    virtual Answer Ask(const QString& question) = 0;

    // A full file name, or nothing when the dialog was cancelled.
    virtual std::optional<QString> ChooseProgramToOpen() = 0;    // OpenDialog1
    virtual std::optional<QString> ChooseProgramToSave() = 0;    // SaveDialog1
    virtual std::optional<QString> ChooseReportToSave() = 0;     // SaveDialog2
};

// Qt's own dialogs. The question box is centred on the screen with the title
// "Confirm"; the file dialogs are Qt's widget dialogs, each starting in the
// home folder ("C:\" on Windows) and offering again the name last chosen in
// it. The open dialog accepts a name that does not exist, so that the file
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
    std::optional<QString> ChooseProgramToOpen() override;
    std::optional<QString> ChooseProgramToSave() override;
    std::optional<QString> ChooseReportToSave() override;

private:
    struct Chooser {
        QPointer<QFileDialog> Dialog;
        QString LastChosen;
    };
    std::optional<QString> Choose(Chooser& chooser, const char* name, bool forSaving,
                                  const QString& suffix, const QString& filter,
                                  const QString& windowsFolder);

    QWidget* owner_;
    Chooser open_;
    Chooser saveProgram_;
    Chooser saveReport_;
};

}  // namespace zelmar
