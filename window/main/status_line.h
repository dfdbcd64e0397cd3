#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "window/bench/window_layout.h"

class QLabel;
class QMainWindow;
class QStatusBar;

namespace zelmar {

class BenchRun;

// The window's status bar: the cycle and its explanation, the note that
// boxes were typed since the last load, what the last command said, the
// row of the program box with the focus as typed, and at the first start a
// hint where to begin.
class StatusLine : public QObject {
    Q_OBJECT

public:
    // `addBetween` puts its widgets between the typed note and the cycle.
    StatusLine(QMainWindow& window, const BenchControls& controls, const std::function<void(QStatusBar*)>& addBetween);
    ~StatusLine() override;

    // The texts in the interface's language.
    void SetTexts();
    // Where the run is; the last command's note goes.
    void ShowRun(const BenchRun& run);
    void ShowTyped(bool anyTyped);
    // Says what a command did, until the next command.
    void ShowNote(const QString& note);
    // The row of a program box as typed.
    void ShowTypedRow(int row);
    // The first start says where to begin, until the first key or click.
    void ShowFirstStartHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowFocus(QWidget* now);
    void EndFirstStartHint();
    void ElideExplanation();

    QMainWindow& window_;
    const BenchControls& controls_;
    QStatusBar* bar_ = nullptr;
    QLabel* cycleLabel_ = nullptr;
    QLabel* explanationLabel_ = nullptr;
    QLabel* typedNote_ = nullptr;
    QString note_;  // what the last command said, until the next one
    bool hintShowing_ = false;
};

}  // namespace zelmar
