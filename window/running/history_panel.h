#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/bench_run.h"

class QLabel;
class QTableView;

namespace zelmar {

// The cycles of a run as table rows: cycle, row, the row's decoded text, the
// command with where it led, and the registers it changed, old → new. A run
// of millions of cycles would be millions of rows, more than a table view
// holds well; the model shows a window of kWindowRows rows around the
// current cycle and moves it when the run moves away.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr std::uint64_t kWindowRows = 10'000;

    explicit HistoryModel(const BenchRun& run, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Reads the run again and places the window so that it holds the
    // current cycle.
    void Refresh();
    std::uint64_t FirstCycle() const { return first_; }
    std::uint64_t CycleOfRow(int row) const { return first_ + static_cast<std::uint64_t>(row); }
    // The table row of the current cycle; -1 at cycle 0.
    int CurrentRow() const;
    // The headings and texts again, in the interface's language.
    void Retranslate();

private:
    const CycleRecord& RecordOf(std::uint64_t cycle) const;

    const BenchRun& run_;
    std::uint64_t first_ = 1;  // the cycle of row 0
    std::uint64_t count_ = 0;
    // A block of records read at once, as the view asks row by row.
    mutable std::uint64_t cachedFirst_ = 0;
    mutable std::vector<CycleRecord> cached_;
};

// The "История" window: the table of cycles, the current cycle selected;
// choosing a line goes to that cycle. Beside the row, the changes come
// before the decoded text, and under the table the current cycle's
// changes are written out whole, wrapped to the panel's width.
class HistoryPanel : public QWidget {
    Q_OBJECT

public:
    HistoryPanel(const BenchRun& run, QWidget* owner);

    // Shows the run as it is now, the current cycle selected.
    void Follow();
    QTableView* table() const { return table_; }
    QLabel* changes() const { return changes_; }
    HistoryModel* model() const { return model_; }

signals:
    void CycleChosen(std::uint64_t cycle);
    void Hidden();

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowChangesOf(int row);

    const BenchRun& run_;
    HistoryModel* model_;
    QTableView* table_;
    QLabel* span_;
    QLabel* changes_;
    bool following_ = false;
};

}  // namespace zelmar
