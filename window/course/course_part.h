#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "files/course_folder.h"

class QAction;
class QMenu;

namespace zelmar {

class BenchFrame;
class CheckPart;
class CoursePanel;
class DocumentPart;

// The "Задания" menu: the assignments of the course by title, a mark on
// those the student has passed (remembered), and the panel of the one
// chosen, whose "Проверить" checks the program on screen against the
// assignment's public tests as "Проверка" does.
class CoursePart : public QObject {
    Q_OBJECT

public:
    // The assignment's template opens as `documents` opens a program text;
    // its check is `checks`'.
    CoursePart(BenchFrame& frame, DocumentPart& documents, CheckPart& checks);

    const std::vector<CourseAssignment>& assignments() const { return assignments_; }
    std::optional<std::size_t> current() const { return current_; }

private:
    // Asks to save first as Open does, puts the assignment's template on
    // screen and shows its description.
    void ChooseAssignment(std::size_t index);
    // The assignment shown with its description, and told to the bench.
    void ShowAssignment(std::size_t index);
    std::optional<std::size_t> Find(const std::string& name) const;
    void CheckAssignmentClick();
    bool passed(const CourseAssignment& assignment) const;
    void FillMenu();
    void ShowMarks();
    void MarkPassed(const CourseAssignment& assignment);

    BenchFrame& frame_;
    DocumentPart& documents_;
    CheckPart& checks_;
    QMenu* menu_ = nullptr;
    CoursePanel* panel_ = nullptr;
    std::vector<CourseAssignment> assignments_;
    std::vector<QAction*> items_;
    std::optional<std::size_t> current_;
};

}  // namespace zelmar
