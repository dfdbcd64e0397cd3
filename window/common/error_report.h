#pragma once

#include <QString>
#include <stdexcept>
#include <string>
#include <utility>

#include "files/file_error.h"

class QLineEdit;
class QWidget;

namespace zelmar {

// The title of the application, shown on the task bar and on the error box.
inline constexpr char kApplicationTitle[] = "ZELMAR";

// A box whose text is not a number; the command that read it stops there.
// The note names the box for the status line.
class CellError : public std::runtime_error {
public:
    CellError(QLineEdit* box, const std::string& message, QString note = {})
        : std::runtime_error(message), box_(box), note_(std::move(note)) {}
    QLineEdit* box() const { return box_; }
    const QString& note() const { return note_; }

private:
    QLineEdit* box_;
    QString note_;
};

// The message as the error box shows it: a full stop is added unless the
// message is empty or already ends in "." or a character sorting before it.
// Of a message of several lines, the first line has the rule.
QString ErrorBoxText(const QString& message);

// The error with the file's name on a second line below its message.
FileError WithFileName(const FileError& error, const QString& fileName);

// The name the file layer opens for a name the window shows.
std::string FileSystemName(const QString& fileName);

// Runs a file operation on `fileName`, given the name the file layer opens.
// A file error it throws comes back naming the file, so that a student sees
// which one failed.
template <typename Operation>
decltype(auto) OnFile(const QString& fileName, Operation&& operation) {
    try {
        return std::forward<Operation>(operation)(FileSystemName(fileName));
    } catch (const FileError& error) {
        throw WithFileName(error, fileName);
    }
}

// Where the window reports a command that ended in an error.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void ShowError(const QString& message) = 0;
};

// The real report: a modal box with the error icon, the application title
// and one OK button.
class MessageBoxErrorReporter : public ErrorReporter {
public:
    explicit MessageBoxErrorReporter(QWidget* owner) : owner_(owner) {}
    void ShowError(const QString& message) override;

private:
    QWidget* owner_;
};

}  // namespace zelmar
