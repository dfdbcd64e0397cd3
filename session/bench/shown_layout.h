#pragma once

// How every face lays the bench's boxes out beside their byte order: a
// program row read from AR to D, and the flag bits beside Flags and StReg.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/bench_state.h"

namespace zelmar {

// The fields of a program row from left to right: the reverse of their
// byte order, AR first.
inline constexpr std::array<int, kFieldsPerRow> kScreenFieldOrder{7, 6, 5, 4, 3, 2, 1, 0};

// The bits shown one by one beside Flags, from left to right; StReg shows
// the first kLatchedFlagsShown of them, the flags it latches.
struct ShownFlag {
    std::string_view Name;
    std::uint8_t Bit;
};
inline constexpr std::array<ShownFlag, 6> kShownFlags{{
    {"C4", flag::C4},
    {"OVR", flag::OVR},
    {"F3", flag::F3},
    {"Z", flag::Z},
    {"P", flag::P},
    {"G", flag::G},
}};
inline constexpr int kLatchedFlagsShown = 4;

}  // namespace zelmar
