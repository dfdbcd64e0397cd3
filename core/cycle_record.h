#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/registers.h"

namespace zelmar {

// One register that a cycle changed: its index in kRegisterNames, the
// value before the cycle and after it.
struct RegisterChange {
    std::uint8_t Register = 0;
    std::uint8_t Before = 0;
    std::uint8_t After = 0;

    friend bool operator==(const RegisterChange&, const RegisterChange&) = default;
};

// What one cycle did: the row it executed (the PC it started with, as
// stored), the PC it left for the next cycle, the sequencer command of that
// row, whether a conditional command's condition held, whether StReg
// latched the new flags, and every register and stack entry whose value
// changed, in kRegisterNames order.
struct CycleRecord {
    std::uint8_t Row = 0;
    std::uint8_t NextRow = 0;
    std::uint8_t Command = 0;
    bool ConditionHeld = true;
    bool Latched = false;
    std::uint8_t ChangeCount = 0;
    std::array<RegisterChange, kNamedRegisters> ChangeSlots{};

    std::span<const RegisterChange> Changes() const { return {ChangeSlots.data(), ChangeCount}; }

    friend bool operator==(const CycleRecord&, const CycleRecord&) = default;
};

}  // namespace zelmar
