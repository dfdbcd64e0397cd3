#pragma once

// What each code of a program field means, in the words of the hover help
// and of the help's tables: one place for both.

#include <array>
#include <string>
#include <string_view>

#include "session/words/words.h"

namespace zelmar {

inline constexpr std::array<std::string_view, 8> kFieldCaptions{
    "D", "B", "A", "CO I (3-5)", "M0 I (0-2)", "M1 I (6-8)", "CA", "AR",
};

// F of each ALU function. The arithmetic ones add the carry-in; the two
// subtractions take one off first, so that CO = 1 gives the plain difference.
struct FunctionHelp {
    Text Formula;
    bool Arithmetic;
    int CarryOffset;
};

inline constexpr std::array<FunctionHelp, 8> kFunctionHelp{{
    {{"", "R + S"}, true, 0},
    {{"", "S - R"}, true, -1},
    {{"", "R - S"}, true, -1},
    {translate("FieldHelp", "R ИЛИ S"), false, 0},
    {translate("FieldHelp", "R И S"), false, 0},
    {translate("FieldHelp", "НЕ R И S"), false, 0},
    {translate("FieldHelp", "R ИСКЛ.ИЛИ S"), false, 0},
    {translate("FieldHelp", "НЕ (R ИСКЛ.ИЛИ S)"), false, 0},
}};

// Where F goes and what Y shows, by destination. "РОН" with a Latin letter,
// as the listing writes the registers.
inline constexpr std::array<Text, 8> kDestinationHelp{
    translate("FieldHelp", "F в PQ; Y = F"),
    translate("FieldHelp", "регистр не записывается; Y = F"),
    translate("FieldHelp", "F в РОН(B); Y = РОН(A)"),
    translate("FieldHelp", "F в РОН(B); Y = F"),
    translate("FieldHelp", "F в РОН(B), затем РОН(B) и PQ вместе сдвигаются вправо; Y = F"),
    translate("FieldHelp", "F в РОН(B), затем РОН(B) сдвигается вправо; Y = F"),
    translate("FieldHelp", "F в РОН(B), затем РОН(B) и PQ вместе сдвигаются влево; Y = F"),
    translate("FieldHelp", "F в РОН(B), затем РОН(B) сдвигается влево; Y = F"),
};

inline constexpr unsigned kFirstShiftingDestination = 4;

// What enters the vacated bits, by shifting destination (4 to 7) and
// ShiftMode. Mode 3 is not symmetrical: to the right it keeps the sign, to
// the left it fills with zero.
inline constexpr std::array<std::array<Text, 4>, 4> kShiftHelp{{
    {translate("FieldHelp", "в бит 3 РОН(B) и в бит 3 PQ входят нули"),
     translate("FieldHelp", "РОН(B) и PQ вращаются каждый сам по себе"),
     translate("FieldHelp", "вращается 8-битная пара РОН(B):PQ"),
     translate("FieldHelp", "8-битная пара сдвигается арифметически, знаковый бит РОН(B) сохраняется")},
    {translate("FieldHelp", "в бит 3 входит ноль"), translate("FieldHelp", "РОН(B) вращается"),
     translate("FieldHelp", "РОН(B) вращается, как при ShiftMode 1"),
     translate("FieldHelp", "знаковый бит сохраняется (арифметический сдвиг)")},
    {translate("FieldHelp", "в бит 0 РОН(B) и в бит 0 PQ входят нули"),
     translate("FieldHelp", "РОН(B) и PQ вращаются каждый сам по себе"),
     translate("FieldHelp", "вращается 8-битная пара РОН(B):PQ"),
     translate("FieldHelp", "8-битная пара сдвигается, в бит 0 PQ входит ноль")},
    {translate("FieldHelp", "в бит 0 входит ноль"), translate("FieldHelp", "РОН(B) вращается"),
     translate("FieldHelp", "РОН(B) вращается, как при ShiftMode 1"),
     translate("FieldHelp", "в бит 0 входит ноль, как при ShiftMode 0")},
}};

// What each sequencer command does, by code.
inline constexpr std::array<Text, 16> kCommandHelp{
    translate("FieldHelp", "переход к AR, если Z = 0 в StReg"),
    translate("FieldHelp", "переход к AR"),
    translate("FieldHelp", "переход к следующей строке"),
    translate("FieldHelp", "переход к строке 0"),
    translate("FieldHelp", "вызов AR, если Z = 0 в StReg"),
    translate("FieldHelp", "вызов AR: следующая строка в стек, переход к AR"),
    translate("FieldHelp", "возврат к строке, снятой со стека"),
    translate("FieldHelp", "переход к строке с вершины стека, которая остается в стеке"),
    translate("FieldHelp",
              "переход к строке с вершины стека, если Z = 0 в StReg, иначе снять ее со стека и идти дальше"),
    translate("FieldHelp", "следующая строка в стек и переход к ней"),
    translate("FieldHelp", "снять строку со стека, отбросив ее, и перейти к следующей строке"),
    translate("FieldHelp",
              "переход к строке с вершины стека, если C4 = 0 в StReg, иначе снять ее со стека и идти дальше"),
    translate("FieldHelp", "переход к AR, если Z = 1 в StReg"),
    translate("FieldHelp", "переход к AR, если F3 = 1 в StReg"),
    translate("FieldHelp", "переход к AR, если OVR = 1 в StReg"),
    translate("FieldHelp", "переход к AR, если C4 = 1 в StReg"),
};

// "F = R + S + 1" for ALU function `function` (0–7) with carry-in `carryIn`.
std::string FunctionFormula(unsigned function, unsigned carryIn, Language language);

}  // namespace zelmar
