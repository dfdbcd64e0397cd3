#pragma once

#include <array>
#include <string_view>

namespace zelmar {

// The names the text form of a program gives the codes 0–7 of three fields;
// the sequencer commands keep the mnemonics of their own table. A source is
// its R and S operands as the reference table lists them (A and B for РОН(A)
// and РОН(B), Q for PQ); a destination is the register F goes to, "B,YA"
// being the one that also shows РОН(A) on Y.
inline constexpr std::array<std::string_view, 8> kSourceNames{
    "AQ", "AB", "0Q", "0B", "0A", "DA", "DQ", "D0",
};

inline constexpr std::array<std::string_view, 8> kFunctionNames{
    "add", "subr", "subs", "or", "and", "notrs", "xor", "xnor",
};

inline constexpr std::array<std::string_view, 8> kDestinationNames{
    "PQ", "none", "B,YA", "B", "BQ/2", "B/2", "BQ*2", "B*2",
};

}  // namespace zelmar
