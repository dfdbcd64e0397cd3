#pragma once

// The signals a timing diagram can draw: every register and stack entry,
// each flag of Flags and StReg as a level, the row each cycle ran and its
// fields. A face keeps the person's choice as a text of their ids, so that
// the window and the page remember it alike.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bench_state.h"
#include "core/cycle_record.h"

namespace zelmar {

enum class TimingSignalKind {
    Register,  // a register or stack entry, as a value in its cells
    Level,     // a bit of Flags or StReg, high or low
    Row,       // PC, the row a cycle ran and its fields, with the row's text
};

struct TimingSignal {
    std::string_view Id;    // "ron3", "flags-z", "field-ca"; also the elements' ids
    std::string_view Name;  // in the bench's notation: "RON3", "StReg.C4", "CA"
    TimingSignalKind Kind = TimingSignalKind::Register;
    // A register's index in kRegisterNames; a level's bit, in Flags or in
    // StReg; a field's index in a row, kRowRun for the row itself or
    // kNextRow for PC, the row to run next.
    int Source = 0;
    bool InStReg = false;  // a level of StReg rather than of Flags
};

inline constexpr int kRowRun = -1;
inline constexpr int kNextRow = -2;

// Every signal, in the order a list offers them.
std::span<const TimingSignal> TimingSignals();
// The index of a signal by its id, or -1.
int TimingSignalIndex(std::string_view id);

// What the diagram shows until the person chooses: the counter, the
// flags the jumps test and the row.
std::vector<int> DefaultTimingSignals();

// The choice as a face keeps it: ids apart by spaces. A choice reads back
// in the list's order; unknown ids are dropped (a choice kept by another
// version), and a text that names none gives the default.
std::string TimingSignalsText(const std::vector<int>& chosen);
std::vector<int> ParseTimingSignals(std::string_view text);

// Whether signal `index` has a value at a cycle: the row's fields have none
// at cycle 0, where no row ran.
bool HasValueAt(int index, const CycleRecord* record);
// Its value at a cycle: the state after it and what the cycle did (null at
// cycle 0).
unsigned TimingValue(int index, const BenchState& after, const CycleRecord* record);

}  // namespace zelmar
