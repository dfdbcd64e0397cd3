/*
 * Drives the real main window from tests. A bench builds the window around a recording error
 * reporter and scripted dialogs, and keeps plain pointers to both, so a test can queue answers
 * beforehand and read the records afterwards. Widgets are looked up by object name; typing and
 * button clicks go through simulated events, while menu actions are triggered directly. Answers
 * must be queued before the step that asks for them, because an empty queue gives a cancel and an
 * entry in Unexpected. Test classes enter a shared map of factories during static initialisation.
 */
#include "tests/window/window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <QTest>
#include <QTimer>

namespace zelmar::test {

// A function-local static, because registrations in other source files run during static
// initialisation in no fixed order; the map is built by whichever call comes first.
std::map<std::string, TestFactory>& TestClasses() {
    static std::map<std::string, TestFactory> classes;
    return classes;
}

// emplace leaves an existing entry alone, so of two classes with one name the first registered
// stays.
TestRegistration::TestRegistration(const char* name, TestFactory make) { TestClasses().emplace(name, std::move(make)); }

Answer ScriptedDialogs::NextAnswer(const QString& question, const QString& shown, Answer closed) {
    Questions << question;
    Shown << shown;
    if (Answers.empty()) {
        Unexpected << question;
        return closed;
    }
    const Answer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

Answer ScriptedDialogs::Ask(const QString& question) {
    return NextAnswer(question, QStringLiteral("Confirm"), Answer::Cancel);
}

Answer ScriptedDialogs::AskYesNo(const QString& question) {
    // The shared queue may hold Cancel, which this kind of question cannot return; whatever is not
    // Yes becomes No.
    return NextAnswer(question, QStringLiteral("YesNo"), Answer::No) == Answer::Yes ? Answer::Yes : Answer::No;
}

std::optional<QString> ScriptedDialogs::Next(std::deque<std::optional<QString>>& names, const QString& dialog) {
    Shown << dialog;
    if (names.empty()) {
        Unexpected << dialog;
        return std::nullopt;
    }
    // Two kinds of nothing: an empty queue is an unplanned dialog and was recorded above, while a
    // queued nullopt is a planned cancel and leaves Unexpected alone. The value is copied out
    // before pop_front destroys it.
    const bool confirmed = names.front().has_value();
    const QString name = names.front().value_or(QString());
    names.pop_front();
    if (!confirmed) return std::nullopt;
    return name;
}

std::optional<QString> ScriptedDialogs::Choose(FileRole role) {
    return Next(NamesFor(role), QString::fromLatin1(DialogOf(role).Name));
}

std::optional<qint64> ScriptedDialogs::AskNumber(const QString& title, const QString&, qint64 value, qint64 minimum,
                                                 qint64 maximum) {
    Shown << QStringLiteral("Number: ") + title;
    // Stored before the queue is looked at, so the offered range can be checked after a cancel
    // too. The queued number is returned as it is, even outside minimum and maximum.
    LastOffered = {value, minimum, maximum};
    if (Numbers.empty()) {
        Unexpected << title;
        return std::nullopt;
    }
    const std::optional<qint64> number = Numbers.front();
    Numbers.pop_front();
    return number;
}

std::optional<StudentDetails> ScriptedDialogs::AskStudent(const StudentDetails& offered) {
    Shown << QStringLiteral("StudentDialog");
    LastStudentOffered = offered;
    if (Students.empty()) {
        Unexpected << QStringLiteral("StudentDialog");
        return std::nullopt;
    }
    const std::optional<StudentDetails> answer = Students.front();
    Students.pop_front();
    return answer;
}

bool ScriptedDialogs::ChoosePrinter(QPrinter& printer) {
    const std::optional<QString> file = Next(PrintFiles, QStringLiteral("PrintDialog"));
    // A cancel returns before the printer is touched, so its format and file name stay as they
    // were.
    if (!file) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*file);
    return true;
}

BenchWindow::BenchWindow() {
    auto errors = std::make_unique<RecordingErrorReporter>();
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // Taken before the moves below empty both unique_ptrs. errors() and dialogs() use these
    // pointers later, so they rely on the form keeping the objects.
    errors_ = errors.get();
    dialogs_ = dialogs.get();
    form_ = std::make_unique<TForm1>(std::move(errors), std::move(dialogs));
    form_->show();
    QApplication::setActiveWindow(form_.get());
    // Focus and key events depend on an active window. Failing to get one only warns, and the test
    // goes on.
    if (!QTest::qWaitForWindowActive(form_.get())) qWarning("the bench window did not become active");
}

BenchWindow::~BenchWindow() {
    // Whatever state a test leaves, the window goes without a question.
    form_->hide();
}

QLineEdit* BenchWindow::edit(int number) const {
    // The temporary byte array lives until the whole expression ends, so the pointer stays valid
    // during the call to box().
    return box(QStringLiteral("Edit%1").arg(number).toLatin1().constData());
}

QLineEdit* BenchWindow::box(const char* name) const {
    auto* found = form_->findChild<QLineEdit*>(QString::fromLatin1(name));
    // qFatal ends the program, so callers of the lookups need no null check.
    if (found == nullptr) qFatal("no edit box named %s", name);
    return found;
}

QPushButton* BenchWindow::button(const char* name) const {
    auto* found = form_->findChild<QPushButton*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("no button named %s", name);
    return found;
}

QTableWidget* BenchWindow::grid(int number) const {
    auto* found = form_->findChild<QTableWidget*>(QStringLiteral("StringGrid%1").arg(number));
    if (found == nullptr) qFatal("no StringGrid%d", number);
    return found;
}

QAction* BenchWindow::action(const char* name) const {
    auto* found = form_->findChild<QAction*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("no menu item named %s", name);
    return found;
}

void BenchWindow::type(QLineEdit* box, const QString& text) {
    box->setFocus();
    // With everything selected the first typed key replaces the old text. An empty text has no key
    // to send, so Delete removes the selection instead.
    box->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClicks(box, text);
    }
}

void BenchWindow::paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
}

void BenchWindow::typeRow(int row, const std::array<int, 8>& fields) {
    for (int field = 0; field < 8; ++field) {
        // Row 2, field 3 is box 8 * 2 + 3 + 1, which is "Edit20".
        type(programBox(row, field), QString::number(fields[static_cast<std::size_t>(field)]));
    }
}

void BenchWindow::click(const char* buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }

void BenchWindow::trigger(const char* actionName) { action(actionName)->trigger(); }

QStringList BenchWindow::programTexts() const {
    QStringList texts;
    for (int k = 1; k <= kProgramBytes; ++k) texts << edit(k)->text();
    return texts;
}

QString Plain(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&File && Go" gives "File & Go": the mark is skipped and the character after it is
        // always copied. A lone "&" at the very end has nothing to mark and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;  // "&&" is one "&"
        plain += caption[i];
    }
    return plain;
}

// Call this before the step that opens the dialog: exec() blocks its caller, but the timer still
// fires in the dialog's own event loop.
void OnNextModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    auto* waited = new int(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            // At 10 ms a tick, tick 501 gives up; `act` is then never called.
            if (++*waited > 500) {  // five seconds without a dialog
                poll->stop();
                poll->deleteLater();
                delete waited;
            }
            return;
        }
        // Stopped before `act`, which may run the event loop and would otherwise be entered again
        // by the next tick. deleteLater, because the timer is still emitting the signal that runs
        // this lambda.
        poll->stop();
        poll->deleteLater();
        delete waited;
        // Taken before `act`, which may destroy the dialog; the QPointer then turns null and the
        // later rejection does nothing.
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(modal);
        act(modal);
        QTimer::singleShot(3000, [dialog] {
            if (dialog && dialog->isVisible()) {
                qWarning("a dialog was left open; rejecting it");
                dialog->reject();
            }
        });
    });
    poll->start(10);
}

QPalette DarkPalette() {
    QPalette dark;
    // setColor without a group sets the active, inactive and disabled colours alike.
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

QByteArray ProgramBytes(const ProgramMemory& program) {
    QByteArray bytes;
    for (const MicroWord& word : program) {
        // Row by row, the order programBox() uses. The cast keeps the bits: a field of 200 is
        // stored as byte 0xC8.
        for (int field = 0; field < 8; ++field) bytes.append(static_cast<char>(FieldAt(word, field)));
    }
    return bytes;
}

}  // namespace zelmar::test
