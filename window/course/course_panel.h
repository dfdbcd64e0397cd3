#pragma once

#include <QDockWidget>
#include <optional>

#include "session/checking/course.h"

class QLabel;
class QPushButton;
class QTextBrowser;

namespace zelmar {

// The "Задание" panel: the description of the assignment chosen, the
// "Проверить" button, and what the last check of it said.
class CoursePanel : public QDockWidget {
    Q_OBJECT

public:
    explicit CoursePanel(QWidget* owner);

    // `assignment` has its text and outlives the panel's showing it.
    void ShowAssignment(const CourseAssignment& assignment, int number);
    void ShowVerdict(const CheckRun& check);
    QTextBrowser* description() const { return description_; }
    QLabel* verdict() const { return verdict_; }

signals:
    void CheckRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    void ShowDescription();

    QTextBrowser* description_;
    QLabel* verdict_;
    QPushButton* check_;
    // What is shown, to show it again in another language.
    const CourseAssignment* assignment_ = nullptr;
    int number_ = 0;
    std::optional<CheckRun> lastCheck_;
};

}  // namespace zelmar
