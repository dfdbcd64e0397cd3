#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/bench_state.h"

namespace zelmar {

// Texts of the decoded listing, UTF-8. Latin and Cyrillic look-alikes are
// deliberate: "РОН" is Cyrillic, "РQ" is Cyrillic Р with Latin Q, and the
// letter in parentheses differs between sources.
struct OperandTexts {
    std::string_view R;
    std::string_view S;
};

inline constexpr std::array<std::string_view, 8> DestinationTexts{
    "PQ=F",
    "Y=F",
    "\u0420\u041E\u041D(B)=F",
    "\u0420\u041E\u041D(B)=F",
    "\u0420\u041E\u041D(B)=F/2,PQ=PQ/2",
    "\u0420\u041E\u041D(B)=F/2",
    "\u0420\u041E\u041D(B)=F*2,PQ=PQ*2",
    "\u0420\u041E\u041D(B)=F*2",
};

inline constexpr std::array<OperandTexts, 8> SourceTexts{{
    {"\u0420\u041E\u041D(\u0410)", "\u0420Q"},
    {"\u0420\u041E\u041D(\u0410)", "\u0420\u041E\u041D(\u0412)"},
    {"0", "\u0420Q"},
    {"0", "\u0420\u041E\u041D(B)"},
    {"0", "\u0420\u041E\u041D(A)"},
    {"D", "\u0420\u041E\u041D(A)"},
    {"D", "\u0420Q"},
    {"D", "0"},
}};

inline constexpr std::array<std::string_view, 8> FunctionTexts{
    "R+S+CO", "S-R-1+CO", "R-S-1+CO", "RvS", "R*S", "/R*S", "R(+)S", "/R/(+)/S",
};

// The sequencer command of a CA byte as the listing writes it: the mnemonic,
// and " AR" after those that jump to or call the row in AR ("Jnz AR").
std::string CommandText(std::uint8_t ca);

// One-line symbolic text of a program row, e.g. "Y=F = D{R*S}0  Jnxt".
std::string DecodeMicroWord(const ProgramMemory& program, std::uint8_t row);

// Number of characters (code points) of a UTF-8 text.
std::size_t CountCharacters(std::string_view utf8);

}  // namespace zelmar
