/*
 * Shows the executed cycles of a run as a table and lets the user pick one. The model exposes a
 * limited window of rows around the current cycle and fetches the records behind them in blocks,
 * so a long run does not have to be held in the table. The panel's Follow must be called after the
 * run changes: it refreshes the model, selects the current cycle and rewrites the span line. In
 * the other direction, a row picked by the user leaves as CycleChosen, and the panel itself does
 * not move the run.
 */
#include "window/history_panel.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/explain.h"
#include "core/listing.h"
#include "core/sequencer_commands.h"
#include "window/language.h"
#include "window/qt_text.h"

namespace zelmar {
namespace {

// Cycles fetched at once by RecordOf, so that painting neighbouring rows does not ask the run for
// each record.
constexpr std::uint64_t kBlock = 256;

// The order is that of the columns on screen; ColumnCount must stay last, as it is the number of
// columns.
enum Column { CycleColumn, RowColumn, TextColumn, CommandColumn, ChangesColumn, ColumnCount };

QString CommandTaken(const CycleRecord& record) {
    const SequencerCommand& command = CommandOf(record.Command);
    QString text = ToQString(CommandText(record.Command)) + QStringLiteral(" \u2192 ") +
                   QString::number(record.NextRow);
    // An unconditional command has no outcome to tell, so only its target row is shown.
    if (IsConditional(command)) {
        text += record.ConditionHeld ? HistoryModel::tr(" (условие выполнено)") : HistoryModel::tr(" (условие не выполнено)");
    }
    return text;
}

}  // namespace

HistoryModel::HistoryModel(const BenchRun& run, QObject* parent) : QAbstractTableModel(parent), run_(run) {}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    // A valid parent would be a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(count_);
}

int HistoryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case CycleColumn: return tr("Цикл");
        case RowColumn: return tr("Строка");
        case TextColumn: return tr("Микрокоманда");
        case CommandColumn: return tr("Переход");
        case ChangesColumn: return tr("Изменения");
        default: return {};
    }
}

// Cycles count from 1, so zero must not be passed: the subtraction below would wrap. The cycle
// must also exist in the run, as the final index is not checked. The reference holds only until a
// call that loads another block.
const CycleRecord& HistoryModel::RecordOf(std::uint64_t cycle) const {
    if (cached_.empty() || cycle < cachedFirst_ || cycle >= cachedFirst_ + cached_.size()) {
        // Rounds down to the start of a block, blocks being 1 to 256, 257 to 512 and so on. Cycle
        // 300 gives 300 - 43 = 257 and is then entry 43 of the cache.
        cachedFirst_ = cycle - (cycle - 1) % kBlock;
        cached_ = run_.Records(cachedFirst_, kBlock);
    }
    return cached_[static_cast<std::size_t>(cycle - cachedFirst_)];
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    // The tooltip repeats the cell's text, so that text cut off by a narrow column can be read in
    // full.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const std::uint64_t cycle = CycleOfRow(index.row());
    const CycleRecord& record = RecordOf(cycle);
    switch (index.column()) {
        case CycleColumn: return QString::number(cycle);
        case RowColumn: return QString::number(record.Row);
        case TextColumn:
            return InInterfaceLetters(QString::fromStdString(DecodeMicroWord(run_.Start().Program, record.Row)));
        case CommandColumn: return CommandTaken(record);
        case ChangesColumn: return InInterfaceLetters(QString::fromStdString(DescribeChanges(record)));
        default: return {};
    }
}

void HistoryModel::Refresh() {
    beginResetModel();
    // The run may have been executed anew, so the records fetched before can no longer be relied
    // on.
    cached_.clear();
    const std::uint64_t furthest = run_.Furthest();
    const std::uint64_t half = kWindowRows / 2;
    const std::uint64_t current = std::max<std::uint64_t>(run_.Cycle(), 1);
    // Puts the current cycle in the middle; the comparison keeps the unsigned difference from
    // wrapping near the start.
    first_ = current > half ? current - half : 1;
    // Near the end the window moves back so that it stays full. If it held 1000 rows, cycle 5000
    // of 5200 would first give 4500 and then 4201, showing 4201 to 5200.
    if (furthest >= kWindowRows) first_ = std::min(first_, furthest - kWindowRows + 1);
    // Without any cycle furthest is 0 and first_ is 1, so the count is 0.
    count_ = furthest >= first_ ? std::min(kWindowRows, furthest - first_ + 1) : 0;
    endResetModel();
}

void HistoryModel::Retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (count_ > 0) emit dataChanged(index(0, 0), index(static_cast<int>(count_) - 1, ColumnCount - 1));
}

// Gives -1 when no row stands for the current cycle, as before the first cycle, when the run is at
// 0 and the rows begin at 1.
int HistoryModel::CurrentRow() const {
    const std::uint64_t cycle = run_.Cycle();
    if (cycle < first_ || cycle >= first_ + count_) return -1;
    return static_cast<int>(cycle - first_);
}

HistoryPanel::HistoryPanel(const BenchRun& run, QWidget* owner)
    : QWidget(owner, Qt::Tool), run_(run), model_(new HistoryModel(run, this)), table_(new QTableView(this)),
      span_(new QLabel(this)) {
    setObjectName(QStringLiteral("HistoryPanel"));
    setWindowTitle(tr("История"));
    table_->setObjectName(QStringLiteral("HistoryTable"));
    table_->setAccessibleName(tr("История выполнения"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    span_->setObjectName(QStringLiteral("HistorySpan"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(span_);
    layout->addWidget(table_);
    resize(900, 360);
    // Connected after setModel, which gives the table a new selection model; a connection made
    // earlier would miss it.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Follow selects a row too, and the flag keeps that from being reported as the
                // user's choice.
                if (!following_ && current.isValid()) emit CycleChosen(model_->CycleOfRow(current.row()));
            });
}

void HistoryPanel::Follow() {
    if (!isVisible()) return;  // the window calls again when it shows the panel
    following_ = true;
    // The reset drops the selection and may shift the rows, so the current row is looked up only
    // afterwards.
    model_->Refresh();
    const int row = model_->CurrentRow();
    if (row >= 0) {
        table_->selectRow(row);
        table_->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtCenter);
    } else {
        table_->clearSelection();
        table_->setCurrentIndex(QModelIndex());
    }
    table_->resizeColumnToContents(CycleColumn);
    table_->resizeColumnToContents(RowColumn);
    table_->setColumnWidth(TextColumn, 260);
    table_->setColumnWidth(CommandColumn, 230);
    span_->setText(model_->rowCount() == 0
                       ? tr("Циклов ещё нет: выполните программу (F7)")
                       : tr("Циклы %1–%2 из %3; текущий цикл %4")
                             .arg(model_->FirstCycle())
                             .arg(model_->FirstCycle() + static_cast<std::uint64_t>(model_->rowCount()) - 1)
                             .arg(run_.Furthest())
                             .arg(run_.Cycle()));
    following_ = false;
}

void HistoryPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("История"));
        table_->setAccessibleName(tr("История выполнения"));
        model_->Retranslate();
        // Rewrites the span line in the new language. A hidden panel skips this and gets the line
        // at the next Follow after it is shown.
        Follow();
    }
    QWidget::changeEvent(event);
}

void HistoryPanel::hideEvent(QHideEvent* event) {
    // Closing the panel also hides it, so the signal covers its close button as well as a call to
    // hide.
    QWidget::hideEvent(event);
    emit Hidden();
}

}  // namespace zelmar
