#pragma once

#include <QWidget>
#include <vector>

#include "session/checking/checking.h"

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

    void Show(const CheckRun& check);
    QTableWidget* table() const { return table_; }
    QString summary() const;

signals:
    void FailedCaseChosen(int index);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitRows();
    void SetTexts();

    QLabel* summary_;
    QLabel* coverage_;  // what the cases reach together
    QTableWidget* table_;
    std::vector<bool> failed_;
    // What is shown, to show it again in another language.
    CheckRun check_;
};

}  // namespace zelmar
