/*
 * Shows the results of a check as a table, one row a case, under a summary line, and words a
 * failed check as text. Show keeps copies of what it is given, fills the table and marks in
 * failed_ the rows that may be chosen; activating such a row emits FailedCaseChosen with its
 * number. A language change sets the fixed texts again and, while the panel is on view, runs Show
 * once more from the copies.
 */
#include "window/check_panel.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/registers.h"
#include "window/qt_text.h"

namespace zelmar {
namespace {

enum Column { CaseColumn, ResultColumn, DetailColumn, ColumnCount };

// Passed and failed are told by the word as well as the colour. On a dark
// table the colours are light, so that the word stays readable.
QColor VerdictColour(bool passed, const QPalette& palette) {
    // Lightness runs from 0 to 255: a Base of 40 counts as dark and gets the light colours, one of
    // 128 or more gets the deep ones.
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    if (passed) return dark ? QColor(130, 225, 130) : QColor(0, 110, 0);
    return dark ? QColor(255, 150, 150) : QColor(170, 0, 0);
}

// `say` turns a source text into the text to show. QT_TRANSLATE_NOOP leaves the literal as it is
// and only marks it for the translation tools; its context must stay the one CheckPanel::tr looks
// in, or the text would not be found.
template <typename Translate>
QString Describe(const CheckFailure& failure, Translate say) {
    // A failure without a Cycle is worded as one found at the end, with EndCycle as its number.
    const QString where = failure.Cycle
                              ? say(QT_TRANSLATE_NOOP("zelmar::CheckPanel", "на цикле %1")).arg(*failure.Cycle)
                              : say(QT_TRANSLATE_NOOP("zelmar::CheckPanel", "в конце, на цикле %1")).arg(failure.EndCycle);
    // The first arg fills %1 and %2 in one pass, so a percent sign in either is not taken for a
    // place to fill. The next two fill %3 and %4 in that order: actual, then expected.
    return say(QT_TRANSLATE_NOOP("zelmar::CheckPanel", "%1: %2 = %3, ожидалось %4"))
        .arg(where, ToQString(kRegisterNames[static_cast<std::size_t>(failure.Register)]))
        .arg(failure.Actual)
        .arg(failure.Expected);
}

}  // namespace

QString DescribeFailure(const CheckFailure& failure) {
    return Describe(failure, [](const char* source) { return CheckPanel::tr(source); });
}

QString DescribeFailureInRussian(const CheckFailure& failure) {
    // The source texts are themselves Russian, so decoding them without a translator keeps them
    // Russian in any interface language.
    return Describe(failure, [](const char* source) { return QString::fromUtf8(source); });
}

CheckPanel::CheckPanel(QWidget* owner)
    : QWidget(owner, Qt::Tool), summary_(new QLabel(this)), table_(new QTableWidget(0, ColumnCount, this)) {
    setObjectName(QStringLiteral("CheckPanel"));
    summary_->setObjectName(QStringLiteral("CheckSummary"));
    table_->setObjectName(QStringLiteral("CheckTable"));
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_);
    resize(760, 300);
    SetTexts();
    connect(table_, &QTableWidget::cellActivated, this, [this](int row, int) {
        // A passed case's row is ignored here, and the range test keeps failed_ from being read
        // outside its bounds.
        if (row >= 0 && static_cast<std::size_t>(row) < failed_.size() && failed_[static_cast<std::size_t>(row)]) {
            emit FailedCaseChosen(row);
        }
    });
}

void CheckPanel::SetTexts() {
    setWindowTitle(tr("Проверка по тестам"));
    table_->setAccessibleName(tr("Результаты проверки"));
    table_->setHorizontalHeaderLabels({tr("Случай"), tr("Результат"), tr("Подробности")});
    table_->setToolTip(tr("Двойной щелчок по непройденному случаю: загрузить его начальные "
                          "значения и выполнить до цикла ошибки"));
}

void CheckPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        // Show also opens and raises the window, so a hidden panel is not filled again here.
        if (!results_.empty() && isVisible()) Show(testFile_, suite_, results_);
    }
    QWidget::changeEvent(event);
}

void CheckPanel::Show(const QString& testFile, const TestSuite& suite, const std::vector<CaseResult>& results) {
    testFile_ = testFile;
    suite_ = suite;
    results_ = results;
    table_->setRowCount(static_cast<int>(results.size()));
    failed_.assign(results.size(), false);
    int passed = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const int row = static_cast<int>(i);
        // Cases and results are matched by position, so the suite must hold at least as many cases
        // as there are results.
        const TestCase& testCase = suite.Cases[i];
        const CaseResult& result = results[i];
        failed_[i] = !result.Passed();
        passed += result.Passed() ? 1 : 0;
        auto* verdict = new QTableWidgetItem(result.Passed() ? tr("пройден") : tr("НЕ пройден"));
        verdict->setForeground(VerdictColour(result.Passed(), table_->palette()));
        QFont font = verdict->font();
        font.setBold(!result.Passed());
        verdict->setFont(font);
        // Failure is read only for a case that did not pass, and must be set for every such case.
        QString detail = result.Passed() ? tr("циклов: %1").arg(result.CyclesRun) : DescribeFailure(*result.Failure);
        if (!result.Passed() && !testCase.Message.empty()) detail += QStringLiteral(" — ") + ToQString(testCase.Message);
        table_->setItem(row, CaseColumn, new QTableWidgetItem(ToQString(testCase.Name)));
        table_->setItem(row, ResultColumn, verdict);
        auto* details = new QTableWidgetItem(detail);
        details->setToolTip(detail);
        table_->setItem(row, DetailColumn, details);
    }
    table_->resizeColumnToContents(CaseColumn);
    table_->resizeColumnToContents(ResultColumn);
    // The file name goes in last, so that a "%1" inside it is not replaced by a later arg.
    summary_->setText(tr("Пройдено %1 из %2 — %3").arg(passed).arg(results.size()).arg(testFile));
    // With failed_ at false, true, true this selects row 1; when every case passed, no row is
    // selected here.
    const auto firstFailed = std::find(failed_.begin(), failed_.end(), true);
    if (firstFailed != failed_.end()) table_->selectRow(static_cast<int>(firstFailed - failed_.begin()));
    show();
    raise();
}

QString CheckPanel::summary() const { return summary_->text(); }

}  // namespace zelmar
