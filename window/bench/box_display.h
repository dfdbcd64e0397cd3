#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "session/bench/screen.h"
#include "window/bench/window_layout.h"

class QLineEdit;
class QMainWindow;
class QWidget;

namespace zelmar {

class BoxMarks;
class ScreenBench;

// Every box the bench reads, in the order of its screen.
std::array<QLineEdit*, kBoxCount> ScreenBoxes(const BenchControls& controls);

// The bench's boxes as display and entry: the texts a person typed, as the
// bench reads them, the values the bench gives back, the listing column,
// and the marks that follow typing (typed since the last load, beyond its
// field or register, the hover help of a field).
class BoxDisplay : public QObject {
    Q_OBJECT

public:
    BoxDisplay(QMainWindow& window, QWidget& client, const BenchControls& controls, ScreenBench& bench);
    ~BoxDisplay() override;

    // Boxes `from` to `to` (not included) show `values`; only a box whose
    // text changes is touched, so that a step repaints just what moved.
    void ShowValues(const Screen& values, int from, int to);
    // Each bit box shows one bit, 0 or 1, of the register of its row.
    void ShowBits(std::uint8_t flags, std::uint8_t stReg);
    void ShowListing(const std::array<std::string, kProgramRows>& listing);
    // The typed marks as the bench sees `screen`, the boxes' texts now;
    // whether any is typed.
    bool FollowTyping(const Screen& screen);

    BoxMarks& marks() const { return *marks_; }

signals:
    // A box was typed into: its typed mark and the typed note follow.
    void Typed();
    void ProgramRowTyped(int row);

private:
    void ConnectTyping();

    const BenchControls& controls_;
    ScreenBench& bench_;
    std::array<QLineEdit*, kBoxCount> boxes_;
    std::unique_ptr<BoxMarks> marks_;
};

}  // namespace zelmar
