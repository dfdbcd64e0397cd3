/*
 * Shows one assignment in a dock beside the bench, with a button that asks for a check and a label
 * for its result. The panel does no checking: the button only emits CheckRequested, and the owner
 * hands the result back through ShowVerdict. It keeps the assignment, its number and the last
 * check, because a change of language rebuilds every text from them.
 */
#include "window/course/course_panel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "window/language/language.h"
#include "window/common/qt_text.h"

namespace zelmar {
namespace {

// Escaping comes before the line breaks are replaced; the other way round the <br> tags would be
// escaped too and appear as text.
QString Html(std::string_view text) { return ToQString(text).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")); }

}  // namespace

CoursePanel::CoursePanel(QWidget* owner)
    : QDockWidget(owner),
      description_(new QTextBrowser(this)),
      verdict_(new QLabel(this)),
      check_(new QPushButton(this)) {
    setObjectName(QStringLiteral("CoursePanel"));
    description_->setObjectName(QStringLiteral("AssignmentText"));
    verdict_->setObjectName(QStringLiteral("AssignmentVerdict"));
    check_->setObjectName(QStringLiteral("CheckAssignment"));
    verdict_->setWordWrap(true);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(description_, 1);
    layout->addWidget(check_);
    layout->addWidget(verdict_);
    setWidget(body);
    setMinimumWidth(320);
    // Docked beside the bench or closed; a floating panel would only hide it.
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    SetTexts();
    // With no assignment yet, this puts up the hint and disables the button.
    ShowDescription();
    connect(check_, &QPushButton::clicked, this, &CoursePanel::CheckRequested);
}

void CoursePanel::SetTexts() {
    setWindowTitle(tr("Задание"));
    check_->setText(tr("Проверить"));
    check_->setToolTip(tr("Проверить программу на экране по открытым тестам задания"));
    description_->setAccessibleName(tr("Описание задания"));
    // Qt names its own buttons once, in the language of that moment; the
    // one that would float the panel stays hidden.
    if (auto* close = findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"))) {
        close->setAccessibleName(tr("Закрыть панель"));
        close->setAccessibleDescription(tr("Скрывает панель задания; меню «Задания» показывает её снова"));
        close->setToolTip(close->accessibleName());
    }
    if (auto* floating = findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"))) {
        floating->setAccessibleName(tr("Открепить панель"));
        floating->setAccessibleDescription(floating->accessibleName());
    }
}

void CoursePanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        ShowDescription();
        // The verdict is worded again from the stored check, so a new language needs no second run
        // of the tests.
        if (lastCheck_) ShowVerdict(*lastCheck_);
    }
    QDockWidget::changeEvent(event);
}

void CoursePanel::ShowAssignment(const CourseAssignment& assignment, int number) {
    // Only the address is kept, and a later language change reads through it again, so the
    // assignment must neither move nor be destroyed meanwhile.
    assignment_ = &assignment;
    number_ = number;
    // The old verdict belongs to the previous assignment; left here, it would come back under the
    // new one at the next language change.
    lastCheck_.reset();
    verdict_->clear();
    ShowDescription();
}

// With no assignment chosen the panel says where to choose one, and there
// is nothing to check.
void CoursePanel::ShowDescription() {
    check_->setEnabled(assignment_ != nullptr && assignment_->Text);
    if (!check_->isEnabled()) {
        description_->setHtml(
            QStringLiteral("<p>%1</p>")
                .arg(tr("Задание не выбрано. Выберите его в меню «Задания»: его шаблон откроется на стенде, а "
                        "«Проверить» проверит программу по тестам задания.")
                         .toHtmlEscaped()));
        return;
    }
    const Language language = CurrentLanguage();
    QString html = QStringLiteral("<h3>%1</h3>").arg(Html(AssignmentListTitle(*assignment_, number_, language)));
    for (const AssignmentSection& section : AssignmentSections(*assignment_->Text, language)) {
        // Both texts go in with a single arg call, so a "%2" inside a heading stays text and is
        // not taken for a place to fill.
        html += QStringLiteral("<p><b>%1</b><br>%2</p>").arg(Html(section.Heading), Html(section.Text));
    }
    description_->setHtml(html);
}

void CoursePanel::ShowVerdict(const CheckRun& check) {
    // When changeEvent calls this, `check` is the value inside lastCheck_ itself, so assigning a
    // CheckRun to itself must stay harmless.
    lastCheck_ = check;
    verdict_->setText(ToQString(AssignmentVerdict(check, CurrentLanguage())));
}

}  // namespace zelmar
