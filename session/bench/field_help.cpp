/*
 * Turns the text of one program box into its hover help. FieldHelp parses the text, puts a note
 * first if the kept byte differs from the typed number, and lets ValueHelp choose the wording by
 * field. The function, source and destination fields have their own builders because their byte
 * packs a code in bits 0–2 with a carry or shift bit above it. The meanings come from the tables
 * in field_meanings.h, indexed by masked codes so that a wide value can't run past them.
 */
#include "session/bench/field_help.h"

#include <array>
#include <cstdint>
#include <optional>

#include "core/cell_entry.h"
#include "core/listing.h"
#include "core/program_text.h"
#include "core/sequencer_commands.h"
#include "session/bench/box_values.h"
#include "session/bench/field_meanings.h"

namespace zelmar {
namespace {

constexpr std::string_view kDash = " \u2014 ";

std::string Caption(int fieldIndex) { return std::string(kFieldCaptions[static_cast<std::size_t>(fieldIndex)]); }

// The value of a field the text form names, as it writes it: "9
// (fn=subr ci=1)". A number the text would write as it is needs no name.
std::string ValueAndName(int fieldIndex, std::uint8_t value) {
    // CO is named at any width because FunctionFieldHelp passes it here directly; M0 and M1 are
    // named only while they fit in four bits.
    const bool named =
        fieldIndex == field::FuncCO || ((fieldIndex == field::SrcM0 || fieldIndex == field::DestM1) && value <= 15);
    return named ? Number(value) + " (" + FieldInText(fieldIndex, value) + ")" : Number(value);
}

// "CA 18 (only bits 0 to 3 act: 2): " for a value wider than four bits.
std::string Heading(int fieldIndex, std::uint8_t value, Language language) {
    // A wide value is shown with the part that acts, and without its text-form name: 18 & 15 gives
    // 2.
    if (value > 15) {
        return Fill(Say(language, translate("FieldHelp", "%1 %2 (действуют только биты 0–3: %3): ")),
                    {Caption(fieldIndex), Number(value), Number(value & 15u)});
    }
    return Caption(fieldIndex) + " " + ValueAndName(fieldIndex, value) + ": ";
}

// The carry-in is the whole byte above the function bits, so a value of 16
// or more adds 2, 3 and so on.
std::string FunctionFieldHelp(std::uint8_t value, Language language) {
    // For 25 the function is 1 and the carry-in 3, so the formula reads F = S - R + 2. This field
    // doesn't use Heading, whose wide form says that only bits 0–3 act, while here the upper bits
    // count as carry.
    const unsigned function = value & 7u;
    const unsigned carryIn = CarryIn(value);
    const FunctionHelp& help = kFunctionHelp[function];
    std::string text = Caption(field::FuncCO) + " " + ValueAndName(field::FuncCO, value) + ": " +
                       std::string(FunctionTexts[function]) + std::string(kDash) +
                       FunctionFormula(function, carryIn, language) + "\n";
    text += Fill(
        value > 15 ? Say(language, translate("FieldHelp", "функция %1 (биты 0–2), входной перенос CO = %2 (биты 3–7)"))
                   : Say(language, translate("FieldHelp", "функция %1 (биты 0–2), входной перенос CO = %2 (бит 3)")),
        {Number(function), Number(carryIn)});
    if (!help.Arithmetic) {
        text += Say(language, translate("FieldHelp", ", который логическая функция использует только для флагов"));
    }
    return text;
}

std::string SourceFieldHelp(std::uint8_t value, Language language) {
    // A value of 12 is source 4 with shift bit 1.
    const unsigned source = value & 7u;
    const OperandTexts& operands = SourceTexts[source];
    return Heading(field::SrcM0, value, language) +
           Fill(Say(language,
                    translate(
                        "FieldHelp",
                        "R = %1, S = %2\nисточник %3 (биты 0–2), бит сдвига M0 = %4 (бит 3), младший бит ShiftMode")),
                {operands.R, operands.S, Number(source), Number(ShiftBit(value))});
}

std::string DestinationFieldHelp(std::uint8_t value, std::string_view srcM0Text, Language language) {
    const unsigned destination = value & 7u;
    const unsigned m1 = ShiftBit(value);
    std::string text =
        Heading(field::DestM1, value, language) + std::string(DestinationTexts[destination]) + std::string(kDash) +
        std::string(Say(language, kDestinationHelp[destination])) +
        Fill(Say(language, translate("FieldHelp", "\nназначение %1 (биты 0–2), бит сдвига M1 = %2 (бит 3)")),
             {Number(destination), Number(m1)});
    // Destinations 0 to 3 shift nothing, so they return before M0 is read, and a bad M0 text
    // doesn't affect their help.
    if (destination < kFirstShiftingDestination) {
        return text + std::string(Say(language, translate("FieldHelp", ", который это назначение не использует")));
    }
    const std::optional<std::uint8_t> srcM0 = ParseCellByte(srcM0Text);
    // Without a number in M0 the mode can't be worked out, so the help says so and still keeps the
    // part that depends on M1 alone.
    if (!srcM0) {
        return text + std::string(Say(
                          language, translate("FieldHelp", "\nShiftMode зависит и от M0 этой строки, а там не число")));
    }
    // Both shift bits make the mode: M1 = 12 with M0 = 8 has both set, giving ShiftMode 3. The
    // shift table starts at destination 4, hence the subtraction, so this case reads its row 0,
    // column 3.
    const unsigned shiftMode = ShiftModeOf(*srcM0, value);
    return text + Fill(Say(language, translate("FieldHelp", "\nпри M0 = %1 в этой строке ShiftMode %2: %3")),
                       {Number(ShiftBit(*srcM0)), Number(shiftMode),
                        Say(language, kShiftHelp[destination - kFirstShiftingDestination][shiftMode])});
}

std::string ValueHelp(int fieldIndex, std::uint8_t value, std::string_view srcM0Text, Language language) {
    // The row, register and command codes are four bits wide; the mask also keeps the index into
    // the 16 entries of kCommandHelp in range.
    const unsigned low = value & 15u;
    switch (fieldIndex) {
        case field::D:
            return Heading(fieldIndex, value, language) +
                   Fill(Say(language, translate("FieldHelp", "константа %1, операнд R источников 5, 6 и 7")),
                        {Number(low)});
        case field::B:
            return Heading(fieldIndex, value, language) +
                   Fill(Say(language,
                            translate(
                                "FieldHelp",
                                "регистр РОН %1, операнд S источников 1 и 3 и регистр, который пишут назначения 2–7")),
                        {Number(low)});
        case field::A:
            return Heading(fieldIndex, value, language) +
                   Fill(Say(language, translate("FieldHelp",
                                                "регистр РОН %1, операнд R источников 0 и 1, операнд S "
                                                "источников 4 и 5 и Y назначения 2")),
                        {Number(low)});
        case field::FuncCO: return FunctionFieldHelp(value, language);
        case field::SrcM0: return SourceFieldHelp(value, language);
        case field::DestM1: return DestinationFieldHelp(value, srcM0Text, language);
        case field::CA:
            return Heading(fieldIndex, value, language) + CommandText(value) + std::string(kDash) +
                   std::string(Say(language, kCommandHelp[low]));
        default:
            return Heading(fieldIndex, value, language) +
                   Fill(Say(language,
                            translate("FieldHelp", "адрес перехода, строка %1 (для команд, которые называют AR)")),
                        {Number(low)});
    }
}

}  // namespace

std::string FieldHelp(int fieldIndex, std::string_view text, std::string_view srcM0Text, Language language) {
    const std::optional<std::uint8_t> value = ParseCellByte(text);
    if (!value) {
        return Fill(Say(language, translate("FieldHelp", "%1: не число: '%2' — загрузка остановится на этом поле")),
                    {Caption(fieldIndex), text});
    }
    // The note comes before the help because the help describes the kept byte: for 300 in CA it
    // says 300 is kept as 44, then explains 44, of which 12 acts. InLettersOf is applied to the
    // help alone, not to the note.
    const std::string storedAs = StoredAsNote(text, language);
    return (storedAs.empty() ? std::string() : storedAs + "\n") +
           InLettersOf(language, ValueHelp(fieldIndex, *value, srcM0Text, language));
}

std::string FunctionFormula(unsigned function, unsigned carryIn, Language language) {
    const FunctionHelp& help = kFunctionHelp[function & 7u];
    // Arithmetic formulas are bare symbols with an empty context, so they are taken as written;
    // the logical ones contain words and go through Say.
    std::string formula = "F = " + std::string(help.Arithmetic ? help.Formula.Russian : Say(language, help.Formula));
    if (!help.Arithmetic) return formula;
    // The carry is made signed before the offset is added, since an unsigned 0 plus -1 would wrap.
    // For S - R, carry 0 gives " - 1", carry 1 adds nothing and carry 3 gives " + 2".
    const int constant = static_cast<int>(carryIn) + help.CarryOffset;
    if (constant > 0) formula += " + " + std::to_string(constant);
    if (constant < 0) formula += " - " + std::to_string(-constant);
    return formula;
}

}  // namespace zelmar
