#pragma once

#include <QObject>
#include <QPalette>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "core/cycle_record.h"
#include "session/bench/register_box.h"
#include "session/run/row_markers.h"
#include "window/bench/window_layout.h"

class QLineEdit;
class QWidget;

namespace zelmar {

class ScreenBench;

// The marks on the bench's boxes: the colours of the row just run and the
// row to come, a value beyond its field or register, the boxes the last cycle
// changed (bold on a tint), the boxes typed since the last load (italic,
// underlined), and the row numbers that tell all this and the stops by more
// than colour. Each mark also goes into what a screen reader says.
class BoxMarks : public QObject {
    Q_OBJECT

public:
    // `window` gives the font, `client` the palette of an unmarked box.
    BoxMarks(QWidget& window, QWidget& client, const BenchControls& controls, const ScreenBench& bench);

    // Repaints only the rows whose marker changes.
    void Paint(const RowMarkers& wanted);

    // The register boxes the cycle that led here changed.
    void MarkChanged(const std::optional<CycleRecord>& last);
    void MarkTyped(QLineEdit* box, bool typed);
    // A box whose text a load would refuse, marked as it is typed.
    void MarkNotANumber(QLineEdit* box, bool notANumber);

    // The hover help and the tint of program boxes follow their text.
    void ShowFieldHelp(int k);
    void ShowFieldRanges(int row);
    // A register box's value beyond its register: marked, and its help says
    // what will be kept.
    void ShowRegisterRange(QLineEdit* box, RegisterBox shown);
    void ShowRowNumbers();
    // Every mark again: after the language or the font changed.
    void RestyleAll();

private:
    void RestyleBox(QLineEdit* box);
    void RestyleProgramBox(int k);
    QPalette ProgramBoxPalette(int k) const;

    QWidget& window_;
    QWidget& client_;
    const BenchControls& controls_;
    const ScreenBench& bench_;
    RowMarkers markers_{};
    std::array<QPalette, 3> palettes_;  // by RowMarker
    std::bitset<kProgramBytes> beyondRange_;
    std::vector<QLineEdit*> changed_;
    std::vector<QLineEdit*> typed_;
    std::vector<QLineEdit*> notANumbers_;
    std::vector<QLineEdit*> beyondRegisters_;
};

}  // namespace zelmar
