/*
 * Keeps the fixed table of signals a timing diagram can draw and answers questions about it by
 * index. The lookups turn ids into table positions, the text functions turn lists of positions
 * into ids and back, and the value functions take a position and read that signal from a cycle's
 * state and record. Sorting positions therefore gives the table's order. The table is constant, so
 * the functions share no changing state and may be called in any order.
 */
#include "session/timing/timing_signals.h"

#include <algorithm>
#include <array>

#include "core/registers.h"

namespace zelmar {
namespace {

using enum TimingSignalKind;

// An entry's place here is its index everywhere else, so inserting one shifts those after it. Ids
// hold no spaces, because ParseTimingSignals splits at them. A level's number is a bit position
// counted from 0, not a mask.
constexpr std::array<TimingSignal, 46> kSignals{{
    {"pc", "PC", Row, kNextRow},
    {"row", "Row", Row, kRowRun},
    {"sp", "SP", Register, 1},
    {"pq", "PQ", Register, 2},
    {"flags", "Flags", Register, 3},
    {"streg", "StReg", Register, 4},
    {"vs1out", "VS1Out", Register, 5},
    {"vu1out", "VU1Out", Register, 6},
    {"ron0", "RON0", Register, 7},
    {"ron1", "RON1", Register, 8},
    {"ron2", "RON2", Register, 9},
    {"ron3", "RON3", Register, 10},
    {"ron4", "RON4", Register, 11},
    {"ron5", "RON5", Register, 12},
    {"ron6", "RON6", Register, 13},
    {"ron7", "RON7", Register, 14},
    {"ron8", "RON8", Register, 15},
    {"ron9", "RON9", Register, 16},
    {"ron10", "RON10", Register, 17},
    {"ron11", "RON11", Register, 18},
    {"ron12", "RON12", Register, 19},
    {"ron13", "RON13", Register, 20},
    {"ron14", "RON14", Register, 21},
    {"ron15", "RON15", Register, 22},
    {"stack0", "Stack0", Register, 23},
    {"stack1", "Stack1", Register, 24},
    {"stack2", "Stack2", Register, 25},
    {"stack3", "Stack3", Register, 26},
    {"flags-z", "Flags.Z", Level, 0},
    {"flags-f3", "Flags.F3", Level, 1},
    {"flags-ovr", "Flags.OVR", Level, 2},
    {"flags-c4", "Flags.C4", Level, 3},
    {"flags-p", "Flags.P", Level, 4},
    {"flags-g", "Flags.G", Level, 5},
    {"streg-z", "StReg.Z", Level, 0, true},
    {"streg-f3", "StReg.F3", Level, 1, true},
    {"streg-ovr", "StReg.OVR", Level, 2, true},
    {"streg-c4", "StReg.C4", Level, 3, true},
    {"field-ar", "AR", Row, field::AR},
    {"field-ca", "CA", Row, field::CA},
    {"field-m1", "M1", Row, field::DestM1},
    {"field-m0", "M0", Row, field::SrcM0},
    {"field-funcco", "CO", Row, field::FuncCO},
    {"field-a", "A", Row, field::A},
    {"field-b", "B", Row, field::B},
    {"field-d", "D", Row, field::D},
}};

// The register indices above are typed by hand, 1 to 26, while PC is read through kNextRow. A
// change in the number of registers stops the build here until the table is brought into step.
static_assert(kRegisterNames.size() == 27);

}  // namespace

std::span<const TimingSignal> TimingSignals() { return kSignals; }

int TimingSignalIndex(std::string_view id) {
    const auto found =
        std::find_if(kSignals.begin(), kSignals.end(), [id](const TimingSignal& signal) { return signal.Id == id; });
    return found == kSignals.end() ? -1 : static_cast<int>(found - kSignals.begin());
}

std::vector<int> DefaultTimingSignals() {
    std::vector<int> signals;
    // Each id must be in kSignals, since a -1 would be kept as an index. The order written here
    // does not matter: once sorted, the list begins 0, 2, 3 for PC, SP and PQ.
    for (const std::string_view id :
         {"pc", "field-ca", "ron0", "ron1", "ron2", "pq", "sp", "flags-z", "flags-c4", "streg-z", "streg-c4"}) {
        signals.push_back(TimingSignalIndex(id));
    }
    std::sort(signals.begin(), signals.end());
    return signals;
}

std::string TimingSignalsText(const std::vector<int>& chosen) {
    std::string text;
    for (const int index : chosen) {
        // An index outside the table adds neither an id nor a space: {0, 99, 39} gives "pc
        // field-ca".
        if (index < 0 || index >= static_cast<int>(kSignals.size())) continue;
        if (!text.empty()) text += ' ';
        text += kSignals[static_cast<std::size_t>(index)].Id;
    }
    return text;
}

std::vector<int> ParseTimingSignals(std::string_view text) {
    std::vector<int> signals;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find(' '), text.size());
        const int index = TimingSignalIndex(text.substr(0, end));
        // Repeats are dropped: "ron1 pc pc" finds 9, 0, 0, keeps 9, 0 and is sorted to 0, 9.
        if (index >= 0 && std::find(signals.begin(), signals.end(), index) == signals.end()) signals.push_back(index);
        text.remove_prefix(end);
    }
    std::sort(signals.begin(), signals.end());
    // An empty choice does not survive being kept: its text is empty and reads back as the
    // default.
    return signals.empty() ? DefaultTimingSignals() : signals;
}

bool HasValueAt(int index, const CycleRecord* record) {
    const TimingSignal& signal = kSignals[static_cast<std::size_t>(index)];
    // Registers, levels and PC come from the state, which cycle 0 has too; the other row signals
    // need a record. The index must be within the table.
    return record != nullptr || signal.Kind != Row || signal.Source == kNextRow;
}

unsigned TimingValue(int index, const BenchState& after, const CycleRecord* record) {
    const TimingSignal& signal = kSignals[static_cast<std::size_t>(index)];
    switch (signal.Kind) {
        case Register: return RegisterAt(after, signal.Source);
        // With StReg at 8, StReg.C4 has Source 3 and gives (8 >> 3) & 1 = 1.
        case Level: return ((signal.InStReg ? after.StReg : after.Flags) >> signal.Source) & 1u;
        case Row:
            if (signal.Source == kNextRow) return after.PC;
            // This 0 looks like a real one; HasValueAt tells the two apart.
            if (record == nullptr) return 0;
            if (signal.Source == kRowRun) return record->Row;
            return FieldAt(after.Program[record->Row & 15], signal.Source);
    }
    return 0;
}

}  // namespace zelmar
