#pragma once

#include <QWidget>
#include <vector>

#include "core/test_case.h"

class QLabel;
class QTableWidget;

namespace zelmar {

// The "Проверка" window: one line a case, passed or not, and for a failure
// the check that failed and the case's message. Choosing a failed case asks
// to see it in the run.
class CheckPanel : public QWidget {
    Q_OBJECT

public:
    explicit CheckPanel(QWidget* owner);

    void Show(const QString& testFile, const TestSuite& suite, const std::vector<CaseResult>& results);
    QTableWidget* table() const { return table_; }
    QString summary() const;

signals:
    void FailedCaseChosen(int index);

private:
    QLabel* summary_;
    QTableWidget* table_;
    std::vector<bool> failed_;
};

// A failure as the student reads it: "на цикле 30 (в конце): RON0 = 6,
// ожидалось 14".
QString DescribeFailureInRussian(const CheckFailure& failure);

}  // namespace zelmar
