#pragma once

// A run as a value change dump, the file waveform viewers read (GTKWave,
// PulseView, sigrok): one time unit a cycle, time t the bench after cycle t
// with the row that cycle ran and its fields. At time 0 no row has run, so
// the row and its fields are unknown (x) there; a last time stamp after the
// last cycle gives it its width in a viewer.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/bench_state.h"

namespace zelmar {

// Every value as one signal of its width (the usual form), or every bit
// of it as a signal of its own in the top scope, the scope it would be in
// leading its name ("PC_0" … "PC_7",
// "flags_Z_0", "row_CA_3"), for readers that take nothing wider than a bit
// and know no scopes (the sigrok of Debian 12 and its PulseView).
enum class VcdForm { Vectors, Bits };

// Where a signal's value comes from.
enum class VcdSource : std::uint8_t { Register, FlagBit, StRegBit, Row, Field };

// One signal of the dump: its scope under the top one ("" for the top),
// its name, its width in bits, and what it shows: a register of
// kRegisterNames, a bit of Flags or StReg, the row run, or a field of it.
struct VcdSignal {
    std::string_view Scope;
    std::string_view Name;
    int Width = 8;
    VcdSource Source = VcdSource::Register;
    int Index = 0;  // the register, the flag:: bit, or the field
};

inline constexpr std::string_view kVcdTopScope = "zelmar";

// The signals in the order the dump declares them.
std::span<const VcdSignal> VcdSignals();

// " [7:0]" after the name of a signal wider than a bit.
std::string VcdRange(const VcdSignal& signal);

// The value a signal shows for the bench `after` a cycle that ran `row`
// (nothing at time 0: unknown).
std::optional<std::uint8_t> VcdValue(const VcdSignal& signal, const BenchState& after, std::optional<std::uint8_t> row);

// What the header says beside the bench's name and version: the program
// the run is of.
struct VcdHeader {
    std::string Title;
};

// The dump of `cycles` cycles from `start`, time 0 to `cycles`.
std::string FormatVcd(const BenchState& start, std::uint64_t cycles, const VcdHeader& header,
                      VcdForm form = VcdForm::Vectors);

}  // namespace zelmar
