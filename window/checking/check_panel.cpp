/*
 * Shows a finished check in a panel: a summary line, a line on what the cases cover, and a table
 * with one row a case. Show keeps a copy of the check, has the rows and lines worded in the
 * current language, fills the table and then fits it to the width. FitRows runs again whenever the
 * table's viewport is resized, which the panel learns through an event filter. Activating a failed
 * row emits FailedCaseChosen with its number, and a language change words a visible check again
 * from the copy.
 */
#include "window/checking/check_panel.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "session/coverage/coverage_report.h"
#include "window/language/language.h"
#include "window/common/qt_text.h"
#include "window/common/side_dock.h"

namespace zelmar {
namespace {

// The values number the table's columns from 0, so ColumnCount, kept last, is their count.
enum Column { CaseColumn, ResultColumn, DetailColumn, ColumnCount };

// Passed and failed are told by the word as well as the colour. On a dark
// table the colours are light, so that the word stays readable.
QColor VerdictColour(bool passed, const QPalette& palette) {
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    if (passed) return dark ? QColor(130, 225, 130) : QColor(0, 110, 0);
    return dark ? QColor(255, 150, 150) : QColor(170, 0, 0);
}

}  // namespace

CheckPanel::CheckPanel(QWidget* owner)
    : QWidget(owner),
      summary_(new QLabel(this)),
      coverage_(new QLabel(this)),
      table_(new QTableWidget(0, ColumnCount, this)) {
    setObjectName(QStringLiteral("CheckPanel"));
    summary_->setObjectName(QStringLiteral("CheckSummary"));
    coverage_->setObjectName(QStringLiteral("CheckCoverage"));
    coverage_->setWordWrap(true);
    table_->setObjectName(QStringLiteral("CheckTable"));
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every case's details whole, wrapped to the panel's width, not cut
    // off for a tooltip to show.
    table_->setWordWrap(true);
    table_->setTextElideMode(Qt::ElideNone);
    // FitRows shares out the viewport's width among the columns; where its lower limit for the
    // details makes them wider than that, no scroll bar appears.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport, not the table, is watched: its width is what the columns may fill, and it also
    // changes when the vertical scroll bar comes or goes.
    table_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(coverage_);
    layout->addWidget(table_);
    SetTexts();
    connect(table_, &QTableWidget::cellActivated, this, [this](int row, int) {
        // The row number is also the index of the case sent with the signal, so the rows must stay
        // in the order Show put them in; sorting the table would break this.
        if (row >= 0 && static_cast<std::size_t>(row) < failed_.size() && failed_[static_cast<std::size_t>(row)]) {
            emit FailedCaseChosen(row);
        }
    });
}

void CheckPanel::SetTexts() {
    setWindowTitle(tr("Проверка по тестам"));
    table_->setAccessibleName(tr("Результаты проверки"));
    table_->setHorizontalHeaderLabels({ToQString(CheckHeading(0, CurrentLanguage())),
                                       ToQString(CheckHeading(1, CurrentLanguage())),
                                       ToQString(CheckHeading(2, CurrentLanguage()))});
    table_->setToolTip(
        tr("Двойной щелчок по непройденному случаю: загрузить его начальные "
           "значения и выполнить до цикла ошибки"));
}

void CheckPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        // Case names, verdicts and details are worded when the rows are built, so a new language
        // needs the rows built again. A hidden panel is left alone, since Show would bring it up.
        if (!check_.Results.empty() && isVisible()) Show(check_);
    }
    QWidget::changeEvent(event);
}

void CheckPanel::Show(const CheckRun& check) {
    check_ = check;
    const std::vector<CheckRow> rows = CheckRows(check, CurrentLanguage());
    table_->setRowCount(static_cast<int>(rows.size()));
    // Sized with the rows and cleared, so that no mark from an earlier check outlives it.
    failed_.assign(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        const CheckRow& line = rows[i];
        failed_[i] = !line.Passed;
        auto* verdict = new QTableWidgetItem(ToQString(line.Verdict));
        verdict->setForeground(VerdictColour(line.Passed, table_->palette()));
        QFont font = verdict->font();
        font.setBold(!line.Passed);
        verdict->setFont(font);
        const QString detail = ToQString(line.Detail);
        // The table owns its items: setItem deletes the one that stood in the cell before, so
        // showing check after check does not pile them up.
        table_->setItem(row, CaseColumn, new QTableWidgetItem(ToQString(line.Case)));
        table_->setItem(row, ResultColumn, verdict);
        auto* details = new QTableWidgetItem(detail);
        details->setToolTip(detail);
        table_->setItem(row, DetailColumn, details);
    }
    // Fitting measures the texts, so it comes after all the cells are filled.
    FitRows();
    summary_->setText(ToQString(CheckSummary(check, CurrentLanguage())));
    coverage_->setText(
        ToQString(CasesCoverageLine(CoverageOfCases(check.Program, check.Suite), check.Program, CurrentLanguage())));
    const auto firstFailed = std::find(failed_.begin(), failed_.end(), true);
    if (firstFailed != failed_.end()) table_->selectRow(static_cast<int>(firstFailed - failed_.begin()));
    ShowDocked(this);
}

// A case's name takes at most a third of the width; the details take the
// rest, and each row is as high as its wrapped texts.
void CheckPanel::FitRows() {
    // Both columns are first sized to their texts, so that a name narrowed by an earlier, smaller
    // width can grow back.
    table_->resizeColumnToContents(ResultColumn);
    table_->resizeColumnToContents(CaseColumn);
    const int width = table_->viewport()->width();
    table_->setColumnWidth(CaseColumn, std::min(table_->columnWidth(CaseColumn), width / 3));
    // With a width of 600, a name wanting 300 and a result of 90, the name gets 200 and the
    // details 310. In a very narrow panel the details still keep 60 pixels.
    table_->setColumnWidth(DetailColumn,
                           std::max(width - table_->columnWidth(CaseColumn) - table_->columnWidth(ResultColumn), 60));
    // Heights come last, as the wrapping depends on the final column widths.
    table_->resizeRowsToContents();
}

bool CheckPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && event->type() == QEvent::Resize) FitRows();
    // The resize is only observed: the base's answer lets the viewport handle it as usual.
    return QWidget::eventFilter(watched, event);
}

QString CheckPanel::summary() const { return summary_->text(); }

}  // namespace zelmar
