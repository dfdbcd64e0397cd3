#pragma once

#include <QAction>
#include <QPalette>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/bench_state.h"
#include "session/document/document.h"
#include "window/common/document_dialogs.h"
#include "window/common/error_report.h"
#include "window/main/main_window.h"
#include "tests/support/bench_programs.h"

namespace zelmar::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, TestFactory>& TestClasses();

struct TestRegistration {
    TestRegistration(const char* name, TestFactory make);
};

#define ZELMAR_WINDOW_TEST(Class)                                      \
    static const ::zelmar::test::TestRegistration registration##Class( \
        #Class, [] { return std::unique_ptr<QObject>(new Class); })

class RecordingErrorReporter : public ErrorReporter {
public:
    void ShowError(const QString& message) override { Messages << message; }
    QStringList Messages;
};

// Answers questions and file dialogs from queues and records what was shown:
// "Confirm" for a question, the dialog's name for a file dialog. A call with
// nothing left in its queue is recorded in Unexpected and cancelled.
class ScriptedDialogs : public DocumentDialogs {
public:
    Answer Ask(const QString& question) override;
    // Answers from Answers too (Cancel counts as No); records "YesNo".
    Answer AskYesNo(const QString& question) override;
    // Answers from the names queued for the role; records the dialog's name.
    std::optional<QString> Choose(FileRole role) override;
    // Answers from Numbers; records "Number: <title>" in Shown.
    std::optional<qint64> AskNumber(const QString& title, const QString& label, qint64 value, qint64 minimum,
                                    qint64 maximum) override;
    // Answers from Students; records "StudentDialog" and what was offered.
    std::optional<StudentDetails> AskStudent(const StudentDetails& offered) override;
    // A name from PrintFiles turns the printer into a PDF file of that name,
    // as "print to file" does; records "PrintDialog".
    bool ChoosePrinter(QPrinter& printer) override;

    std::deque<Answer> Answers;
    // The names the file dialog of a role answers, nothing for a cancel.
    std::deque<std::optional<QString>>& NamesFor(FileRole role) { return names_[static_cast<std::size_t>(role)]; }
    std::deque<std::optional<qint64>> Numbers;
    std::deque<std::optional<StudentDetails>> Students;
    std::deque<std::optional<QString>> PrintFiles;
    StudentDetails LastStudentOffered;
    // What the last AskNumber offered: value, minimum, maximum.
    std::array<qint64, 3> LastOffered{};

    QStringList Questions;
    QStringList Shown;
    QStringList Unexpected;

private:
    Answer NextAnswer(const QString& question, const QString& shown, Answer closed);
    std::optional<QString> Next(std::deque<std::optional<QString>>& names, const QString& dialog);

    std::array<std::deque<std::optional<QString>>, kFileRoleCount> names_;
};

// A fresh window with a recording error box and scripted dialogs, shown and
// active on the offscreen platform.
class BenchWindow {
public:
    BenchWindow();
    ~BenchWindow();

    TForm1& form() { return *form_; }
    RecordingErrorReporter& errors() { return *errors_; }
    ScriptedDialogs& dialogs() { return *dialogs_; }

    QLineEdit* edit(int number) const;  // "Edit<number>"
    QLineEdit* programBox(int row, int field) const { return edit(8 * row + field + 1); }
    QLineEdit* box(const char* name) const;
    QPushButton* button(const char* name) const;
    QTableWidget* grid(int number) const;
    QAction* action(const char* name) const;

    // Replaces the text of a box by typing, as a person does.
    void type(QLineEdit* box, const QString& text);
    // Replaces the text of a box through the clipboard.
    void paste(QLineEdit* box, const QString& text);
    void typeRow(int row, const std::array<int, 8>& fields);
    void click(const char* buttonName);
    void trigger(const char* actionName);
    // The 128 program boxes' texts, in program byte order.
    QStringList programTexts() const;

private:
    RecordingErrorReporter* errors_;
    ScriptedDialogs* dialogs_;
    std::unique_ptr<TForm1> form_;
};

// The caption's fixed start, as the window shows it in Russian.
inline const QString kTitlePrefix = QString::fromUtf8(kTitlePrefixText.Russian.data());

// A caption as it shows, without the "&" that marks its underlined letter.
QString Plain(const QString& caption);

// Runs `act` on the next modal dialog once it shows. A dialog that `act`
// leaves open is rejected a few seconds later, so that no test hangs on it.
void OnNextModal(std::function<void(QWidget*)> act);

// A dark desktop's palette: light text on dark backgrounds.
QPalette DarkPalette();

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
// The 128 bytes of a program file for `program`.
QByteArray ProgramBytes(const ProgramMemory& program);

}  // namespace zelmar::test
