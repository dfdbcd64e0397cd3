#pragma once

#include <string>
#include <string_view>

namespace zelmar {

// Program fields by their place in a row, which is also the program byte
// order.
namespace field {
inline constexpr int D = 0;
inline constexpr int B = 1;
inline constexpr int A = 2;
inline constexpr int FuncCO = 3;
inline constexpr int SrcM0 = 4;
inline constexpr int DestM1 = 5;
inline constexpr int CA = 6;
inline constexpr int AR = 7;
}  // namespace field

// What the box of program field `fieldIndex` tells on hover, UTF-8: the
// field's column caption, the value its text holds and what that value
// does, e.g. "CA 4: Clnz AR — call AR if Z = 0 in StReg". A value wider than
// the field says which bits act; a text that is not a number says so. The
// shifts of M1 I (6-8) depend on the shift bit of the same row's M0 I (0-2),
// so its help also reads `srcM0Text`, the text of that box; the other fields
// ignore it.
std::string FieldHelp(int fieldIndex, std::string_view text, std::string_view srcM0Text);

}  // namespace zelmar
