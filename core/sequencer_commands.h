#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/bench_state.h"

namespace zelmar {

// What the sequencer does with the next address and the return stack.
enum class SequencerAction : std::uint8_t {
    NextRow,      // go on to PC + 1
    JumpToAR,     // jump to the row in AR
    JumpToZero,   // jump to row 0
    CallAR,       // push PC + 1, jump to AR
    ReturnToTop,  // pop the top entry and jump to it
    JumpToTop,    // jump to the top entry, which stays on the stack
    PushNextRow,  // push PC + 1 and go on to it
    DropTop,      // pop the top entry, dropping it, and go on to PC + 1
};

// One command of the CA field. A conditional command tests one bit of
// StReg and takes `WhenHolds` if the bit equals `WantedBit`, `WhenFails`
// otherwise; an unconditional one (no tested bit) always takes `WhenHolds`.
// Only unconditional commands latch the new flags into StReg: a conditional
// one must leave for the next command the flags it tested.
struct SequencerCommand {
    std::string_view Mnemonic;        // as the listing and the explanation write it
    std::string_view ReferenceCell;   // as the reference table shows it, blanks included
    std::uint8_t TestedBit;           // a flag:: mask of StReg, 0 when unconditional
    std::string_view TestedFlagName;  // "Z", "C4" …, empty when unconditional
    bool WantedBit;
    SequencerAction WhenHolds;
    SequencerAction WhenFails;
    bool Latches;
    std::string_view Help;  // what it does, in plain words
};

inline constexpr std::array<SequencerCommand, 16> kSequencerCommands = [] {
    using enum SequencerAction;
    return std::array<SequencerCommand, 16>{{
        {"Jnz", " Jnz", flag::Z, "Z", false, JumpToAR, NextRow, false, "jump to AR if Z = 0 in StReg"},
        {"Jmp", " Jmp", 0, "", true, JumpToAR, JumpToAR, true, "jump to AR"},
        {"Jnxt", "Jnxt", 0, "", true, NextRow, NextRow, true, "go on to the next row"},
        {"Jadr", "Jadr", 0, "", true, JumpToZero, JumpToZero, true, "jump to row 0"},
        {"Clnz", "Clnz", flag::Z, "Z", false, CallAR, NextRow, false, "call AR if Z = 0 in StReg"},
        {"Call", "Call", 0, "", true, CallAR, CallAR, true, "call AR: push the next row and jump to AR"},
        {"Ret", "Ret", 0, "", true, ReturnToTop, ReturnToTop, true, "return to the row popped from the stack"},
        {"Jsp", "Jsp", 0, "", true, JumpToTop, JumpToTop, true,
         "jump to the row on top of the stack, which stays there"},
        {"Jsnz", "Jsnz", flag::Z, "Z", false, JumpToTop, DropTop, false,
         "jump to the row on top of the stack if Z = 0 in StReg, else pop it and go on"},
        {"Push", "Push", 0, "", true, PushNextRow, PushNextRow, true, "push the next row and go on to it"},
        {"Pop", "Pop", 0, "", true, DropTop, DropTop, true,
         "pop the stack, dropping the row, and go on to the next row"},
        {"Jsnc4", "Jsnc4", flag::C4, "C4", false, JumpToTop, DropTop, false,
         "jump to the row on top of the stack if C4 = 0 in StReg, else pop it and go on"},
        {"Jz", "Jz", flag::Z, "Z", true, JumpToAR, NextRow, false, "jump to AR if Z = 1 in StReg"},
        {"Jf3", "Jf3", flag::F3, "F3", true, JumpToAR, NextRow, false, "jump to AR if F3 = 1 in StReg"},
        {"Jovr", "Jovr", flag::OVR, "OVR", true, JumpToAR, NextRow, false, "jump to AR if OVR = 1 in StReg"},
        {"Jc4", "Jc4", flag::C4, "C4", true, JumpToAR, NextRow, false, "jump to AR if C4 = 1 in StReg"},
    }};
}();

// The command of a CA byte: only its low four bits act.
constexpr const SequencerCommand& CommandOf(std::uint8_t ca) { return kSequencerCommands[ca & 15]; }

constexpr bool IsConditional(const SequencerCommand& command) { return command.TestedBit != 0; }

// Whether the command names a row in AR, which the listing then shows as "AR".
constexpr bool NamesAR(const SequencerCommand& command) {
    const auto usesAR = [](SequencerAction action) {
        return action == SequencerAction::JumpToAR || action == SequencerAction::CallAR;
    };
    return usesAR(command.WhenHolds) || usesAR(command.WhenFails);
}

// Whether a conditional command's condition holds for this StReg; true for
// an unconditional one.
constexpr bool ConditionHolds(const SequencerCommand& command, std::uint8_t stReg) {
    return !IsConditional(command) || ((stReg & command.TestedBit) != 0) == command.WantedBit;
}

constexpr SequencerAction ActionTaken(const SequencerCommand& command, std::uint8_t stReg) {
    return ConditionHolds(command, stReg) ? command.WhenHolds : command.WhenFails;
}

}  // namespace zelmar
