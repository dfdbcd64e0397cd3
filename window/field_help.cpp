/*
 * Builds the hover text of one program field from what its box holds. FieldHelp parses the text,
 * and a number goes on to ValueHelp, which picks the wording by field. The function, source and
 * destination fields are split into their low three bits, which index the tables of texts, and the
 * bits above them, which give a carry or a shift bit. Nothing is kept between calls, so the answer
 * depends on the arguments alone.
 */
#include "window/field_help.h"

#include <array>
#include <cstdint>
#include <optional>

#include "core/cell_entry.h"
#include "core/listing.h"
#include "core/sequencer_commands.h"

namespace zelmar {
namespace {

// Indexed by the constants of namespace field, so the order must stay that of D = 0 to AR = 7, not
// the order in which the screen shows a row.
constexpr std::array<std::string_view, 8> kFieldCaptions{
    "D", "B", "A", "CO I (3-5)", "M0 I (0-2)", "M1 I (6-8)", "CA", "AR",
};

// F of each ALU function. The arithmetic ones add the carry-in; the two
// subtractions take one off first, so that CO = 1 gives the plain difference.
struct FunctionHelp {
    // Completed by CarryFormula, which appends the constant for the arithmetic functions.
    std::string_view Formula;
    bool Arithmetic;
    // Added to the carry-in before the constant is written: -1 for the two subtractions, 0 for the
    // rest.
    int CarryOffset;
};

// The index is the function number, bits 0 to 2 of the field, and FunctionTexts is read with the
// same index, so the two tables must keep the same order.
constexpr std::array<FunctionHelp, 8> kFunctionHelp{{
    {"R + S", true, 0},
    {"S - R", true, -1},
    {"R - S", true, -1},
    {"R OR S", false, 0},
    {"R AND S", false, 0},
    {"NOT R AND S", false, 0},
    {"R XOR S", false, 0},
    {"NOT (R XOR S)", false, 0},
}};

// Where F goes and what Y shows, by destination. Cyrillic "РОН" with a Latin
// letter, as the listing writes the registers.
constexpr std::array<std::string_view, 8> kDestinationHelp{
    "F into PQ; Y = F",
    "no register written; Y = F",
    "F into \u0420\u041E\u041D(B); Y = \u0420\u041E\u041D(A)",
    "F into \u0420\u041E\u041D(B); Y = F",
    "F into \u0420\u041E\u041D(B), then \u0420\u041E\u041D(B) and PQ shift right together; Y = F",
    "F into \u0420\u041E\u041D(B), then \u0420\u041E\u041D(B) shifts right; Y = F",
    "F into \u0420\u041E\u041D(B), then \u0420\u041E\u041D(B) and PQ shift left together; Y = F",
    "F into \u0420\u041E\u041D(B), then \u0420\u041E\u041D(B) shifts left; Y = F",
};

// Destinations below this one do not shift. It is also subtracted from the destination to find the
// row of kShiftHelp, so destination 6 reads row 2.
constexpr unsigned kFirstShiftingDestination = 4;

// What enters the vacated bits, by shifting destination (4 to 7) and
// ShiftMode. Mode 3 is not symmetrical: to the right it keeps the sign, to
// the left it fills with zero.
constexpr std::array<std::array<std::string_view, 4>, 4> kShiftHelp{{
    {"zeros enter bit 3 of \u0420\u041E\u041D(B) and of PQ",
     "\u0420\u041E\u041D(B) and PQ each rotate by themselves",
     "the 8-bit pair \u0420\u041E\u041D(B):PQ rotates",
     "the 8-bit pair shifts arithmetically, the sign bit of \u0420\u041E\u041D(B) stays"},
    {"a zero enters bit 3",
     "\u0420\u041E\u041D(B) rotates",
     "\u0420\u041E\u041D(B) rotates, as with ShiftMode 1",
     "the sign bit stays (arithmetic shift)"},
    {"zeros enter bit 0 of \u0420\u041E\u041D(B) and of PQ",
     "\u0420\u041E\u041D(B) and PQ each rotate by themselves",
     "the 8-bit pair \u0420\u041E\u041D(B):PQ rotates",
     "the 8-bit pair shifts, a zero enters bit 0 of PQ"},
    {"a zero enters bit 0",
     "\u0420\u041E\u041D(B) rotates",
     "\u0420\u041E\u041D(B) rotates, as with ShiftMode 1",
     "a zero enters bit 0, as with ShiftMode 0"},
}};

constexpr std::string_view kDash = " \u2014 ";

std::string Number(unsigned value) { return std::to_string(value); }

// "CA 18 (only bits 0 to 3 act: 2): " for a value wider than four bits.
std::string Heading(int fieldIndex, std::uint8_t value) {
    // The index is not checked: fieldIndex must be 0 to 7.
    std::string heading(kFieldCaptions[static_cast<std::size_t>(fieldIndex)]);
    heading += ' ' + Number(value);
    if (value > 15) heading += " (only bits 0 to 3 act: " + Number(value & 15u) + ')';
    return heading + ": ";
}

// Carry-in and offset are folded into one constant, and a zero is left out. For S - R, carry-in 0
// gives "F = S - R - 1", 1 gives "F = S - R" and 3 gives "F = S - R + 2".
std::string CarryFormula(const FunctionHelp& function, unsigned carryIn) {
    std::string formula = "F = " + std::string(function.Formula);
    if (!function.Arithmetic) return formula;
    // Signed arithmetic is needed here, since carry-in 0 with offset -1 must give -1 and not wrap
    // round to a huge unsigned number.
    const int constant = static_cast<int>(carryIn) + function.CarryOffset;
    if (constant > 0) formula += " + " + Number(static_cast<unsigned>(constant));
    if (constant < 0) formula += " - " + Number(static_cast<unsigned>(-constant));
    return formula;
}

// The carry-in is the whole byte above the function bits, so a value of 16
// or more adds 2, 3 and so on.
std::string FunctionFieldHelp(std::uint8_t value) {
    // For 25 the function is 1 and the carry-in 3, so the text reads "F = S - R + 2" and names
    // bits 3 to 7 as the source of the carry.
    const unsigned function = value & 7u;
    const unsigned carryIn = CarryIn(value);
    const FunctionHelp& help = kFunctionHelp[function];
    // Heading is not used, because its note that only bits 0 to 3 act would be untrue here: the
    // higher bits of this field count in the carry.
    std::string text(kFieldCaptions[field::FuncCO]);
    text += ' ' + Number(value) + ": " + std::string(FunctionTexts[function]) + std::string(kDash) +
            CarryFormula(help, carryIn) + '\n';
    text += "function " + Number(function) + " (bits 0 to 2), carry-in CO = " + Number(carryIn) +
            (value > 15 ? " (bits 3 to 7)" : " (bit 3)");
    if (!help.Arithmetic) text += ", which a logic function uses only for the flags";
    return text;
}

std::string SourceFieldHelp(std::uint8_t value) {
    const unsigned source = value & 7u;
    const OperandTexts& operands = SourceTexts[source];
    return Heading(field::SrcM0, value) + "R = " + std::string(operands.R) + ", S = " +
           std::string(operands.S) + "\nsource " + Number(source) +
           " (bits 0 to 2), shift bit M0 = " + Number(ShiftBit(value)) +
           " (bit 3), the low bit of ShiftMode";
}

// Value 12 is destination 4 with M1 = 1. If the M0 box of the row holds 8, M0 is 1 too, ShiftMode
// is 3, and the text comes from kShiftHelp[0][3], the arithmetic shift of the pair to the right.
std::string DestinationFieldHelp(std::uint8_t value, std::string_view srcM0Text) {
    const unsigned destination = value & 7u;
    const unsigned m1 = ShiftBit(value);
    std::string text = Heading(field::DestM1, value) + std::string(DestinationTexts[destination]) +
                       std::string(kDash) + std::string(kDestinationHelp[destination]) +
                       "\ndestination " + Number(destination) + " (bits 0 to 2), shift bit M1 = " +
                       Number(m1) + " (bit 3)";
    // Leaves before srcM0Text is parsed, so an unreadable M0 box does not matter to destinations 0
    // to 3.
    if (destination < kFirstShiftingDestination) return text + ", which this destination does not use";
    const std::optional<std::uint8_t> srcM0 = ParseCellByte(srcM0Text);
    // The destination part is still told when M0 cannot be read; only the sentence on the shift,
    // which needs both bits, is replaced.
    if (!srcM0) return text + "\nShiftMode also needs M0 of this row, which is not a number";
    const unsigned shiftMode = ShiftModeOf(*srcM0, value);
    return text + "\nwith M0 = " + Number(ShiftBit(*srcM0)) + " in this row, ShiftMode " + Number(shiftMode) +
           ": " + std::string(kShiftHelp[destination - kFirstShiftingDestination][shiftMode]);
}

// The value is the whole byte. D, B, A and AR describe its low four bits, while Heading tells the
// reader when higher bits were dropped.
std::string ValueHelp(int fieldIndex, std::uint8_t value, std::string_view srcM0Text) {
    const unsigned low = value & 15u;
    switch (fieldIndex) {
        case field::D:
            return Heading(fieldIndex, value) + "the constant " + Number(low) +
                   ", operand R of sources 5, 6 and 7";
        case field::B:
            return Heading(fieldIndex, value) + "register \u0420\u041E\u041D " + Number(low) +
                   ", operand S of sources 1 and 3 and the register that destinations 2 to 7 write";
        case field::A:
            return Heading(fieldIndex, value) + "register \u0420\u041E\u041D " + Number(low) +
                   ", operand R of sources 0 and 1, operand S of sources 4 and 5, and Y of "
                   "destination 2";
        case field::FuncCO: return FunctionFieldHelp(value);
        case field::SrcM0: return SourceFieldHelp(value);
        case field::DestM1: return DestinationFieldHelp(value, srcM0Text);
        case field::CA:
            // The command lookups get the whole byte rather than the low bits computed above.
            return Heading(fieldIndex, value) + CommandText(value) + std::string(kDash) +
                   std::string(CommandOf(value).Help);
        // Serves AR, the one field without a case of its own; any index outside 0 to 7 would
        // already read past the captions in Heading.
        default:
            return Heading(fieldIndex, value) + "jump address, row " + Number(low) +
                   " (for the commands that name AR)";
    }
}

}  // namespace

std::string FieldHelp(int fieldIndex, std::string_view text, std::string_view srcM0Text) {
    const std::optional<std::uint8_t> value = ParseCellByte(text);
    // The text is quoted as typed, so that a stray character in the box can be seen. Zero is a
    // value like any other and does not come here.
    if (!value) {
        return std::string(kFieldCaptions[static_cast<std::size_t>(fieldIndex)]) + ": not a number: '" +
               std::string(text) + "'" + std::string(kDash) + "loading stops at this box";
    }
    return ValueHelp(fieldIndex, *value, srcM0Text);
}

}  // namespace zelmar
