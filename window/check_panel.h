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

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();

    QLabel* summary_;
    QTableWidget* table_;
    std::vector<bool> failed_;
    // What is shown, to show it again in another language.
    QString testFile_;
    TestSuite suite_;
    std::vector<CaseResult> results_;
};

// A failure as the student reads it: "в конце, на цикле 30: RON0 = 6,
// ожидалось 14", in the interface's language; the lab report's always in
// Russian.
QString DescribeFailure(const CheckFailure& failure);
QString DescribeFailureInRussian(const CheckFailure& failure);

}  // namespace zelmar
