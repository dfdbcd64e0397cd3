#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "session/checking/checking.h"

namespace zelmar {

class CheckPanel;
class BenchFrame;

// The "Проверка" menu: the program on screen against a teacher's test file,
// without touching the run the student is in. It keeps the file chosen last
// and the last check, which the lab report shows.
class CheckPart : public QObject {
    Q_OBJECT

public:
    explicit CheckPart(BenchFrame& frame);

    void CheckByTestsClick();
    void CheckAgainClick();
    // Checks against `testFileName` as if it had been chosen; false when the
    // check could not be made (a bad box, a bad test file).
    bool CheckAgainst(const QString& testFileName);
    // The failed case's start values loaded as a new run, taken to the
    // cycle of the failed check.
    void ShowFailedCase(int index);

    CheckPanel* panel() const { return panel_; }
    const CheckRun* lastCheck() const { return lastCheck_ ? &*lastCheck_ : nullptr; }

private:
    void RunCheck();

    BenchFrame& frame_;
    QString testFileName_;  // the last one chosen
    std::optional<CheckRun> lastCheck_;
    CheckPanel* panel_ = nullptr;
};

}  // namespace zelmar
