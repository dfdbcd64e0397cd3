/*
 * Shows the cycles a run has done as a table, with the span shown above it and the changes of the
 * selected cycle below. HistoryModel reads a BenchRun that it holds by reference, keeping a window
 * of cycles and a cached block of their records. Nothing here watches the run, so Follow must be
 * called after it changes: it rebuilds the window and selects the current cycle. A row the user
 * picks goes out as CycleChosen instead, and the flag following_ tells the two cases apart.
 */
#include "window/running/history_panel.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "session/run/history_rows.h"
#include "window/language/language.h"
#include "window/common/qt_text.h"

namespace zelmar {
namespace {

constexpr std::uint64_t kBlock = 256;

}  // namespace

HistoryModel::HistoryModel(const BenchRun& run, QObject* parent) : QAbstractTableModel(parent), run_(run) {}

int HistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(count_); }

int HistoryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : HistoryColumnCount; }

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= HistoryColumnCount) {
        return {};
    }
    return ToQString(HistoryHeadings(CurrentLanguage())[static_cast<std::size_t>(section)]);
}

// Records are fetched in blocks that start at cycles 1, 257, 513 and so on: for cycle 300, 299 %
// 256 is 43, so the block starts at 257 and the record has index 43 in it. The cycle must be at
// least 1, as cycle - 1 is unsigned. The reference holds until the next fetch or Refresh.
const CycleRecord& HistoryModel::RecordOf(std::uint64_t cycle) const {
    if (cached_.empty() || cycle < cachedFirst_ || cycle >= cachedFirst_ + cached_.size()) {
        cachedFirst_ = cycle - (cycle - 1) % kBlock;
        cached_ = run_.Records(cachedFirst_, kBlock);
    }
    return cached_[static_cast<std::size_t>(cycle - cachedFirst_)];
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    if (index.column() < 0 || index.column() >= HistoryColumnCount) return {};
    const std::uint64_t cycle = CycleOfRow(index.row());
    const HistoryRow row = HistoryRowOf(run_.Start().Program, cycle, RecordOf(cycle), CurrentLanguage());
    return ToQString(row[static_cast<std::size_t>(index.column())]);
}

void HistoryModel::Refresh() {
    beginResetModel();
    // The run may have taken another path under the same cycle numbers, so old records must not be
    // reused.
    cached_.clear();
    const HistoryWindow window = HistoryWindowAround(run_, kWindowRows);
    first_ = window.First;
    count_ = window.Count;
    endResetModel();
}

// The rows stay the same and only their words change, so no reset is made and the selection
// survives.
void HistoryModel::Retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, HistoryColumnCount - 1);
    if (count_ > 0) emit dataChanged(index(0, 0), index(static_cast<int>(count_) - 1, HistoryColumnCount - 1));
}

// Gives -1 when the current cycle is outside the window; with first_ 101 and count_ 50, cycle 120
// is row 19.
int HistoryModel::CurrentRow() const {
    const std::uint64_t cycle = run_.Cycle();
    if (cycle < first_ || cycle >= first_ + count_) return -1;
    return static_cast<int>(cycle - first_);
}

HistoryPanel::HistoryPanel(const BenchRun& run, QWidget* owner)
    : QWidget(owner),
      run_(run),
      model_(new HistoryModel(run, this)),
      table_(new QTableView(this)),
      span_(new QLabel(this)),
      changes_(new QLabel(this)) {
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
    // Only the shown order changes; the column numbers used elsewhere stay the model's own.
    table_->horizontalHeader()->moveSection(ChangesColumn, TextColumn);
    span_->setObjectName(QStringLiteral("HistorySpan"));
    changes_->setObjectName(QStringLiteral("HistoryChanges"));
    changes_->setWordWrap(true);
    changes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(span_);
    layout->addWidget(table_);
    layout->addWidget(changes_);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                ShowChangesOf(current.isValid() ? current.row() : -1);
                // Without the flag, Follow's own selection would send the window to a cycle, which
                // calls Follow again.
                if (!following_ && current.isValid()) emit CycleChosen(model_->CycleOfRow(current.row()));
            });
}

void HistoryPanel::Follow() {
    if (!isVisible()) return;  // the window calls again when it shows the panel
    following_ = true;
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
    table_->setColumnWidth(ChangesColumn, 260);
    table_->setColumnWidth(TextColumn, 260);
    table_->setColumnWidth(CommandColumn, 230);
    // Called directly too, since no signal comes when there was no current row and there is none
    // now.
    ShowChangesOf(row);
    span_->setText(ToQString(
        HistorySpan(run_, {model_->FirstCycle(), static_cast<std::uint64_t>(model_->rowCount())}, CurrentLanguage())));
    following_ = false;
}

// Table row `row`'s cycle and what it changed; nothing at cycle 0.
void HistoryPanel::ShowChangesOf(int row) {
    // Row -1 gives an invalid index, which hides the label.
    const QModelIndex changed = model_->index(row, ChangesColumn);
    changes_->setVisible(changed.isValid());
    if (!changed.isValid()) return;
    changes_->setText(tr("Цикл %1: %2").arg(model_->CycleOfRow(row)).arg(changed.data().toString()));
}

void HistoryPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("История"));
        table_->setAccessibleName(tr("История выполнения"));
        model_->Retranslate();
        // The span, the changes line and the column widths depend on the language; a hidden panel
        // catches up when it is next shown.
        Follow();
    }
    QWidget::changeEvent(event);
}

void HistoryPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit Hidden();
}

}  // namespace zelmar
