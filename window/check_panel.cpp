#include "window/check_panel.h"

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
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    if (passed) return dark ? QColor(130, 225, 130) : QColor(0, 110, 0);
    return dark ? QColor(255, 150, 150) : QColor(170, 0, 0);
}

}  // namespace

QString DescribeFailureInRussian(const CheckFailure& failure) {
    const QString where = failure.Cycle ? QStringLiteral("на цикле %1").arg(*failure.Cycle)
                                        : QStringLiteral("в конце, на цикле %1").arg(failure.EndCycle);
    return QStringLiteral("%1: %2 = %3, ожидалось %4")
        .arg(where, ToQString(kRegisterNames[static_cast<std::size_t>(failure.Register)]))
        .arg(failure.Actual)
        .arg(failure.Expected);
}

CheckPanel::CheckPanel(QWidget* owner)
    : QWidget(owner, Qt::Tool), summary_(new QLabel(this)), table_(new QTableWidget(0, ColumnCount, this)) {
    setObjectName(QStringLiteral("CheckPanel"));
    setWindowTitle(QStringLiteral("Проверка по тестам"));
    summary_->setObjectName(QStringLiteral("CheckSummary"));
    table_->setObjectName(QStringLiteral("CheckTable"));
    table_->setAccessibleName(tr("Результаты проверки"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Случай"), QStringLiteral("Результат"), QStringLiteral("Подробности")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setToolTip(QStringLiteral("Двойной щелчок по непройденному случаю: загрузить его начальные "
                                      "значения и выполнить до цикла ошибки"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_);
    resize(760, 300);
    connect(table_, &QTableWidget::cellActivated, this, [this](int row, int) {
        if (row >= 0 && static_cast<std::size_t>(row) < failed_.size() && failed_[static_cast<std::size_t>(row)]) {
            emit FailedCaseChosen(row);
        }
    });
}

void CheckPanel::Show(const QString& testFile, const TestSuite& suite, const std::vector<CaseResult>& results) {
    table_->setRowCount(static_cast<int>(results.size()));
    failed_.assign(results.size(), false);
    int passed = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const int row = static_cast<int>(i);
        const TestCase& testCase = suite.Cases[i];
        const CaseResult& result = results[i];
        failed_[i] = !result.Passed();
        passed += result.Passed() ? 1 : 0;
        auto* verdict = new QTableWidgetItem(result.Passed() ? QStringLiteral("пройден") : QStringLiteral("НЕ пройден"));
        verdict->setForeground(VerdictColour(result.Passed(), table_->palette()));
        QFont font = verdict->font();
        font.setBold(!result.Passed());
        verdict->setFont(font);
        QString detail = result.Passed() ? QStringLiteral("циклов: %1").arg(result.CyclesRun)
                                         : DescribeFailureInRussian(*result.Failure);
        if (!result.Passed() && !testCase.Message.empty()) detail += QStringLiteral(" — ") + ToQString(testCase.Message);
        table_->setItem(row, CaseColumn, new QTableWidgetItem(ToQString(testCase.Name)));
        table_->setItem(row, ResultColumn, verdict);
        auto* details = new QTableWidgetItem(detail);
        details->setToolTip(detail);
        table_->setItem(row, DetailColumn, details);
    }
    table_->resizeColumnToContents(CaseColumn);
    table_->resizeColumnToContents(ResultColumn);
    summary_->setText(QStringLiteral("Пройдено %1 из %2 — %3").arg(passed).arg(results.size()).arg(testFile));
    const auto firstFailed = std::find(failed_.begin(), failed_.end(), true);
    if (firstFailed != failed_.end()) table_->selectRow(static_cast<int>(firstFailed - failed_.begin()));
    show();
    raise();
}

QString CheckPanel::summary() const { return summary_->text(); }

}  // namespace zelmar
