// The "Задания" menu: a course of assignments, each opened from its
// template and checked against its public tests.
#include "window/course/course_part.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <exception>

#include "session/bench/screen_bench.h"
#include "session/checking/course.h"
#include "window/checking/check_part.h"
#include "window/course/course_location.h"
#include "window/course/course_panel.h"
#include "window/documents/document_part.h"
#include "window/language/language.h"
#include "window/common/bench_frame.h"
#include "window/common/qt_text.h"
#include "window/common/settings.h"

namespace zelmar {
namespace {

// Holds a list of assignment names, not numbers, so the marks survive a change of order in the
// course.
const QString kPassedKey = QStringLiteral("course/passed");

QString NameOf(const CourseAssignment& assignment) { return ToQString(assignment.Name); }

// The caption with the first of its letters and digits that no item before
// it underlines underlined: 1 to 9 by their numbers, 10 by its 0, the rest by
// a letter of the title.
QString WithFreeLetter(QString caption, QString& taken) {
    // Ampersands of the title are doubled first, so that they show as such and the only single one
    // is the mark inserted below. With "1" and "0" already taken, "10. Intro" passes over both
    // digits, the full stop and the space, and becomes "10. &Intro".
    caption.replace(u'&', QStringLiteral("&&"));
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar letter = caption[i].toLower();
        if (!letter.isLetterOrNumber() || taken.contains(letter)) continue;
        taken += letter;
        return caption.insert(i, u'&');
    }
    // Every letter and digit is taken: the item goes without an underlined one.
    return caption;
}

}  // namespace

CoursePart::CoursePart(BenchFrame& frame, DocumentPart& documents, CheckPart& checks)
    : QObject(&frame.Window()),
      frame_(frame),
      documents_(documents),
      checks_(checks),
      panel_(new CoursePanel(&frame.Window())) {
    // The list is filled here once and not changed afterwards, which keeps valid both the pointer
    // the panel holds and the indices the menu items carry. Without a course it stays empty, and
    // the menu says so.
    if (const std::optional<std::string> course = FindCourse(CourseCandidates())) assignments_ = ReadCourse(*course);
    frame_.Window().addDockWidget(Qt::RightDockWidgetArea, panel_);
    panel_->hide();
    connect(panel_, &CoursePanel::CheckRequested, this, &CoursePart::CheckAssignmentClick);
    // Recovered work comes back to its assignment, without its template.
    documents.SetAssignmentHooks({[this](const std::string& name) {
                                      // The first hook gives the title for a stored name, or an
                                      // empty string when the course has no such assignment; the
                                      // second then does nothing.
                                      const std::optional<std::size_t> index = Find(name);
                                      return index ? ToQString(AssignmentListTitle(assignments_[*index],
                                                                                   static_cast<int>(*index) + 1,
                                                                                   CurrentLanguage()))
                                                   : QString();
                                  },
                                  [this](const std::string& name) {
                                      if (const std::optional<std::size_t> index = Find(name)) ShowAssignment(*index);
                                  }});
    menu_ = frame_.Window().menuBar()->addMenu(QString());
    menu_->setObjectName(QStringLiteral("mnuCourse"));
    frame_.SetTexts([this] {
        menu_->setTitle(QCoreApplication::translate("zelmar::TForm1", "&Задания"));
        FillMenu();
    });
}

// One item an assignment, checked once passed; the panel's own item last.
void CoursePart::FillMenu() {
    // Clearing the menu deletes the items it owns, so the pointers in items_ must go with them.
    // The panel's toggle action belongs to the dock and survives to be added again.
    menu_->clear();
    items_.clear();
    QAction* show = panel_->toggleViewAction();
    show->setText(QCoreApplication::translate("zelmar::TForm1", "&Панель задания"));
    // The letter after the ampersand is reserved before the assignments choose theirs. If a
    // translation has no ampersand, indexOf gives -1, `marked` is 0 and the first letter is
    // reserved instead.
    const qsizetype marked = show->text().indexOf(u'&') + 1;
    QString taken = show->text().mid(marked, 1).toLower();
    for (std::size_t i = 0; i < assignments_.size(); ++i) {
        const CourseAssignment& assignment = assignments_[i];
        const int number = static_cast<int>(i) + 1;
        QAction* item = menu_->addAction(
            WithFreeLetter(ToQString(AssignmentListTitle(assignment, number, CurrentLanguage())), taken));
        item->setObjectName(QStringLiteral("mnuAssignment%1").arg(number));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { ChooseAssignment(i); });
        items_.push_back(item);
    }
    ShowMarks();
    if (assignments_.empty())
        menu_->addAction(QCoreApplication::translate("zelmar::TForm1", "&Курс не найден"))->setEnabled(false);
    menu_->addSeparator();
    menu_->addAction(show);
}

// A click on an item toggles its mark; the mark says only whether the
// assignment was passed.
void CoursePart::ShowMarks() {
    // setChecked does not emit triggered, so setting the marks cannot open an assignment.
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setChecked(passed(assignments_[i]));
}

bool CoursePart::passed(const CourseAssignment& assignment) const {
    return BenchSettings().value(kPassedKey).toStringList().contains(NameOf(assignment));
}

void CoursePart::MarkPassed(const CourseAssignment& assignment) {
    QStringList done = BenchSettings().value(kPassedKey).toStringList();
    // A name is stored once, however often the assignment is passed. Nothing here takes a name out
    // again, so a later failed check leaves the mark.
    if (done.contains(NameOf(assignment))) return;
    done << NameOf(assignment);
    BenchSettings().setValue(kPassedKey, done);
}

void CoursePart::ChooseAssignment(std::size_t index) {
    frame_.RunCommand([this, index] {
        const CourseAssignment& assignment = assignments_.at(index);
        // An assignment whose text could not be read still has its menu item; the error kept from
        // reading it is raised only when it is chosen, inside the command.
        if (!assignment.Text) std::rethrow_exception(assignment.Error);
        // The template opens before anything else changes, so when it is not opened the previous
        // assignment stays current, in the panel and on the bench.
        if (!documents_.OpenProgramText(ToQString(assignment.FileNamed(kTemplateFileName)))) return;
        ShowAssignment(index);
    });
    // The click has already toggled the item's mark, so the marks are set again even when the
    // template was not opened.
    ShowMarks();
}

void CoursePart::ShowAssignment(std::size_t index) {
    const CourseAssignment& assignment = assignments_.at(index);
    // ChooseAssignment has ruled this out already, but the hook for recovered work comes here
    // directly, and the panel needs a text to show.
    if (!assignment.Text) return;
    // From here on the panel's button checks this assignment. The bench is told the name rather
    // than the index, and Find turns that name back into an index for recovered work.
    current_ = index;
    frame_.Bench().SetAssignment(assignment.Name);
    panel_->ShowAssignment(assignment, static_cast<int>(index) + 1);
    panel_->show();
    panel_->raise();
    frame_.FitToClient();
}

std::optional<std::size_t> CoursePart::Find(const std::string& name) const {
    for (std::size_t i = 0; i < assignments_.size(); ++i) {
        // Should two assignments share a name, the first in the course is found.
        if (assignments_[i].Name == name) return i;
    }
    return std::nullopt;
}

// Checks as "Проверка" does, with the assignment's public tests; every
// case passed marks the assignment.
void CoursePart::CheckAssignmentClick() {
    if (!current_) return;
    const CourseAssignment& assignment = assignments_[*current_];
    if (!checks_.CheckAgainst(ToQString(assignment.FileNamed(kPublicTestsFileName)))) return;
    // The last check is read only after CheckAgainst has returned true; otherwise the panel keeps
    // its earlier verdict.
    const CheckRun& check = *checks_.lastCheck();
    panel_->ShowVerdict(check);
    // The verdict is shown either way, but a single failed case is enough to withhold the mark.
    if (PassedEveryCase(check)) {
        MarkPassed(assignment);
        ShowMarks();
    }
}

}  // namespace zelmar
