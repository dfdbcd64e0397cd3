#pragma once

#include <array>
#include <string_view>

class QString;

namespace zelmar {

struct BenchControls;

// What a register box tells on hover: the register it shows, under the name
// its label gives it on the window, and what the register is for. UTF-8.
struct RegisterHelp {
    std::string_view Box;  // object name of the edit box
    std::string_view Help;
};

inline constexpr std::array<RegisterHelp, 17> kRegisterHelp{{
    {"SPEdit", "SP: the stack pointer, the next free entry of \u0421\u0442\u0435\u043A"},
    {"PCEdit", "PC: the row that the next step executes"},
    {"RQEdit", "PQ: the Q register of the ALU slice"},
    {"FlagsEdit", "Flags: the flags of the last ALU operation, Z 1, F3 2, OVR 4, C4 8, P 16, G 32"},
    {"VS1OutEdit", "VS1Out: the slice output Y of the last step"},
    {"VU1OutEdit", "VU1Out: the sequencer output, the row that comes next"},
    {"StRegEdit",
     "StReg: the status register, Z, F3, OVR and C4 taken from Flags by the unconditional "
     "commands and tested by the conditional ones"},
    {"C4FlagEdit", "C4 in Flags: the carry out of bit 3"},
    {"OVRFlagEdit", "OVR in Flags: the signed overflow"},
    {"F3FlagEdit", "F3 in Flags: bit 3 of F, the sign"},
    {"ZFlagEdit", "Z in Flags: 1 when F = 0"},
    {"PFlagEdit", "P in Flags: the carry propagate output of the slice"},
    {"GFlagEdit", "G in Flags: the carry generate output of the slice"},
    {"C4StRegEdit", "C4 in StReg: tested by Jsnc4 and Jc4 AR"},
    {"OVRStRegEdit", "OVR in StReg: tested by Jovr AR"},
    {"F3StRegEdit", "F3 in StReg: tested by Jf3 AR"},
    {"ZStRegEdit", "Z in StReg: tested by Jnz AR, Clnz AR, Jsnz and Jz AR"},
}};

// The numbered boxes: "<name> <number>: <help>".
inline constexpr std::string_view kStackEntryName = "\u0421\u0442\u0435\u043A";
inline constexpr std::string_view kStackEntryHelp = "an entry of the return stack";
inline constexpr std::string_view kRegisterName = "\u0420\u041E\u041D";
inline constexpr std::string_view kRegisterHelpText = "a general register of the ALU slice";
inline constexpr std::string_view kListingName =
    "\u0420\u0430\u0441\u0448\u0438\u0444\u0440\u043E\u0432\u043A\u0430 "
    "\u043A\u043E\u043C\u0430\u043D\u0434\u044B, row";
inline constexpr std::string_view kListingNotLoaded =
    "the decoded microinstruction, shown once the commands are loaded";

// Gives every register box and every listing box its help.
void SetRegisterToolTips(const BenchControls& controls);

// The help of the listing box of `row` showing `decoded`: its name, then the
// whole decoded text, which is often wider than the box.
QString ListingHelp(int row, const QString& decoded);

}  // namespace zelmar
