/*
 * Builds the help text of one program field from the text in its box. FieldHelp parses the text,
 * says so if it is not a number, and otherwise passes the value to ValueHelp, which chooses the
 * wording by field. Fields made of several bit groups have helpers of their own, which mask out
 * each group and use it as an index into the tables here and those of the listing. The destination
 * field also takes the M0 text of its row, because the shift mode needs one bit from each of the
 * two fields.
 */
#include "window/bench/field_help.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <optional>

#include "core/cell_entry.h"
#include "core/listing.h"
#include "core/sequencer_commands.h"
#include "window/main/qt_text.h"

namespace zelmar {
namespace {

// The context must be the one given to QT_TRANSLATE_NOOP, or the lookup fails and the Russian
// source text is shown. The tables hold source texts and are translated at each call, so the help
// follows a change of language.
QString Tr(const char* source) { return QCoreApplication::translate("FieldHelp", source); }

// Indexed by the field constants, so the order must keep in step with them. The captions are shown
// untranslated.
constexpr std::array<std::string_view, 8> kFieldCaptions{
    "D", "B", "A", "CO I (3-5)", "M0 I (0-2)", "M1 I (6-8)", "CA", "AR",
};

// F of each ALU function. The arithmetic ones add the carry-in; the two
// subtractions take one off first, so that CO = 1 gives the plain difference.
struct FunctionHelp {
    // Goes through Tr like the other texts; an entry without a translation mark holds symbols only
    // and comes back unchanged when no translation is found.
    const char* Formula;
    // False leaves the carry out of the formula and adds a note that it only serves the flags.
    bool Arithmetic;
    // Added to the carry-in to give the constant shown after the formula.
    int CarryOffset;
};

// Indexed by the function code, as FunctionTexts is: the two must keep the same order, or the name
// and the formula would disagree.
constexpr std::array<FunctionHelp, 8> kFunctionHelp{{
    {"R + S", true, 0},
    {"S - R", true, -1},
    {"R - S", true, -1},
    {QT_TRANSLATE_NOOP("FieldHelp", "R ИЛИ S"), false, 0},
    {QT_TRANSLATE_NOOP("FieldHelp", "R И S"), false, 0},
    {QT_TRANSLATE_NOOP("FieldHelp", "НЕ R И S"), false, 0},
    {QT_TRANSLATE_NOOP("FieldHelp", "R ИСКЛ.ИЛИ S"), false, 0},
    {QT_TRANSLATE_NOOP("FieldHelp", "НЕ (R ИСКЛ.ИЛИ S)"), false, 0},
}};

// Where F goes and what Y shows, by destination. "РОН" with a Latin letter,
// as the listing writes the registers.
constexpr std::array<const char*, 8> kDestinationHelp{
    QT_TRANSLATE_NOOP("FieldHelp", "F в PQ; Y = F"),
    QT_TRANSLATE_NOOP("FieldHelp", "регистр не записывается; Y = F"),
    QT_TRANSLATE_NOOP("FieldHelp", "F в РОН(B); Y = РОН(A)"),
    QT_TRANSLATE_NOOP("FieldHelp", "F в РОН(B); Y = F"),
    QT_TRANSLATE_NOOP("FieldHelp", "F в РОН(B), затем РОН(B) и PQ вместе сдвигаются вправо; Y = F"),
    QT_TRANSLATE_NOOP("FieldHelp", "F в РОН(B), затем РОН(B) сдвигается вправо; Y = F"),
    QT_TRANSLATE_NOOP("FieldHelp", "F в РОН(B), затем РОН(B) и PQ вместе сдвигаются влево; Y = F"),
    QT_TRANSLATE_NOOP("FieldHelp", "F в РОН(B), затем РОН(B) сдвигается влево; Y = F"),
};

// Destinations from this one on shift. Taking it off turns 4 to 7 into the rows 0 to 3 of
// kShiftHelp.
constexpr unsigned kFirstShiftingDestination = 4;

// What enters the vacated bits, by shifting destination (4 to 7) and
// ShiftMode. Mode 3 is not symmetrical: to the right it keeps the sign, to
// the left it fills with zero.
constexpr std::array<std::array<const char*, 4>, 4> kShiftHelp{{
    {QT_TRANSLATE_NOOP("FieldHelp", "в бит 3 РОН(B) и в бит 3 PQ входят нули"),
     QT_TRANSLATE_NOOP("FieldHelp", "РОН(B) и PQ вращаются каждый сам по себе"),
     QT_TRANSLATE_NOOP("FieldHelp", "вращается 8-битная пара РОН(B):PQ"),
     QT_TRANSLATE_NOOP("FieldHelp", "8-битная пара сдвигается арифметически, знаковый бит РОН(B) сохраняется")},
    {QT_TRANSLATE_NOOP("FieldHelp", "в бит 3 входит ноль"), QT_TRANSLATE_NOOP("FieldHelp", "РОН(B) вращается"),
     QT_TRANSLATE_NOOP("FieldHelp", "РОН(B) вращается, как при ShiftMode 1"),
     QT_TRANSLATE_NOOP("FieldHelp", "знаковый бит сохраняется (арифметический сдвиг)")},
    {QT_TRANSLATE_NOOP("FieldHelp", "в бит 0 РОН(B) и в бит 0 PQ входят нули"),
     QT_TRANSLATE_NOOP("FieldHelp", "РОН(B) и PQ вращаются каждый сам по себе"),
     QT_TRANSLATE_NOOP("FieldHelp", "вращается 8-битная пара РОН(B):PQ"),
     QT_TRANSLATE_NOOP("FieldHelp", "8-битная пара сдвигается, в бит 0 PQ входит ноль")},
    {QT_TRANSLATE_NOOP("FieldHelp", "в бит 0 входит ноль"), QT_TRANSLATE_NOOP("FieldHelp", "РОН(B) вращается"),
     QT_TRANSLATE_NOOP("FieldHelp", "РОН(B) вращается, как при ShiftMode 1"),
     QT_TRANSLATE_NOOP("FieldHelp", "в бит 0 входит ноль, как при ShiftMode 0")},
}};

// What each sequencer command does, by code.
constexpr std::array<const char*, 16> kCommandHelp{
    QT_TRANSLATE_NOOP("FieldHelp", "переход к AR, если Z = 0 в StReg"),
    QT_TRANSLATE_NOOP("FieldHelp", "переход к AR"),
    QT_TRANSLATE_NOOP("FieldHelp", "переход к следующей строке"),
    QT_TRANSLATE_NOOP("FieldHelp", "переход к строке 0"),
    QT_TRANSLATE_NOOP("FieldHelp", "вызов AR, если Z = 0 в StReg"),
    QT_TRANSLATE_NOOP("FieldHelp", "вызов AR: следующая строка в стек, переход к AR"),
    QT_TRANSLATE_NOOP("FieldHelp", "возврат к строке, снятой со стека"),
    QT_TRANSLATE_NOOP("FieldHelp", "переход к строке с вершины стека, которая остается в стеке"),
    QT_TRANSLATE_NOOP("FieldHelp",
                      "переход к строке с вершины стека, если Z = 0 в StReg, иначе снять ее со стека и идти дальше"),
    QT_TRANSLATE_NOOP("FieldHelp", "следующая строка в стек и переход к ней"),
    QT_TRANSLATE_NOOP("FieldHelp", "снять строку со стека, отбросив ее, и перейти к следующей строке"),
    QT_TRANSLATE_NOOP("FieldHelp",
                      "переход к строке с вершины стека, если C4 = 0 в StReg, иначе снять ее со стека и идти дальше"),
    QT_TRANSLATE_NOOP("FieldHelp", "переход к AR, если Z = 1 в StReg"),
    QT_TRANSLATE_NOOP("FieldHelp", "переход к AR, если F3 = 1 в StReg"),
    QT_TRANSLATE_NOOP("FieldHelp", "переход к AR, если OVR = 1 в StReg"),
    QT_TRANSLATE_NOOP("FieldHelp", "переход к AR, если C4 = 1 в StReg"),
};

const QString kDash = QStringLiteral(" \u2014 ");

// The index is not checked: it must be 0 to 7.
QString Caption(int fieldIndex) { return ToQString(kFieldCaptions[static_cast<std::size_t>(fieldIndex)]); }

// "CA 18 (only bits 0 to 3 act: 2): " for a value wider than four bits.
QString Heading(int fieldIndex, std::uint8_t value) {
    if (value > 15) {
        // Each arg fills the lowest marker left, so a caption must not contain a marker such as %1
        // itself.
        return Tr(QT_TRANSLATE_NOOP("FieldHelp", "%1 %2 (действуют только биты 0–3: %3): "))
            .arg(Caption(fieldIndex))
            .arg(value)
            .arg(value & 15u);
    }
    return QStringLiteral("%1 %2: ").arg(Caption(fieldIndex)).arg(value);
}

// For S - R, a carry-in of 0 gives "F = S - R - 1", 1 gives "F = S - R" and 2 gives "F = S - R +
// 1".
QString CarryFormula(const FunctionHelp& function, unsigned carryIn) {
    QString formula = QStringLiteral("F = ") + Tr(function.Formula);
    if (!function.Arithmetic) return formula;
    // Signed, because a carry-in of 0 with an offset of -1 must come out as -1.
    const int constant = static_cast<int>(carryIn) + function.CarryOffset;
    if (constant > 0) formula += QStringLiteral(" + %1").arg(constant);
    // The minus sign is already in the text, so the number is negated to print without one.
    if (constant < 0) formula += QStringLiteral(" - %1").arg(-constant);
    return formula;
}

// The carry-in is the whole byte above the function bits, so a value of 16
// or more adds 2, 3 and so on.
QString FunctionFieldHelp(std::uint8_t value) {
    // 17 is function 1 with a carry-in of 2; 9 is the same function with a carry-in of 1.
    const unsigned function = value & 7u;
    const unsigned carryIn = CarryIn(value);
    const FunctionHelp& help = kFunctionHelp[function];
    // Heading is not used here: above 15 it says that only bits 0 to 3 act, while in this field
    // the upper bits count towards the carry-in.
    QString text = QStringLiteral("%1 %2: ").arg(Caption(field::FuncCO)).arg(value) +
                   ToQString(FunctionTexts[function]) + kDash + CarryFormula(help, carryIn) + u'\n';
    // Up to 15 the carry-in is bit 3 alone; above that the text names bits 3 to 7.
    text +=
        (value > 15 ? Tr(QT_TRANSLATE_NOOP("FieldHelp", "функция %1 (биты 0–2), входной перенос CO = %2 (биты 3–7)"))
                    : Tr(QT_TRANSLATE_NOOP("FieldHelp", "функция %1 (биты 0–2), входной перенос CO = %2 (бит 3)")))
            .arg(function)
            .arg(carryIn);
    if (!help.Arithmetic)
        text += Tr(QT_TRANSLATE_NOOP("FieldHelp", ", который логическая функция использует только для флагов"));
    return text;
}

QString SourceFieldHelp(std::uint8_t value) {
    // 13 is source 5 with M0 = 1. The mask also keeps the index within the eight sources.
    const unsigned source = value & 7u;
    const OperandTexts& operands = SourceTexts[source];
    return Heading(field::SrcM0, value) +
           Tr(QT_TRANSLATE_NOOP(
                  "FieldHelp",
                  "R = %1, S = %2\nисточник %3 (биты 0–2), бит сдвига M0 = %4 (бит 3), младший бит ShiftMode"))
               .arg(ToQString(operands.R), ToQString(operands.S))
               .arg(source)
               .arg(ShiftBit(value));
}

// The M0 field comes as text, since it is needed only when the destination shifts and may not be a
// number.
QString DestinationFieldHelp(std::uint8_t value, std::string_view srcM0Text) {
    // 12 is destination 4 with M1 = 1.
    const unsigned destination = value & 7u;
    const unsigned m1 = ShiftBit(value);
    QString text = Heading(field::DestM1, value) + ToQString(DestinationTexts[destination]) + kDash +
                   Tr(kDestinationHelp[destination]) +
                   Tr(QT_TRANSLATE_NOOP("FieldHelp", "\nназначение %1 (биты 0–2), бит сдвига M1 = %2 (бит 3)"))
                       .arg(destination)
                       .arg(m1);
    // The M0 text is not parsed for these destinations, so a bad M0 field goes unmentioned where
    // it has no effect on the shift.
    if (destination < kFirstShiftingDestination)
        return text + Tr(QT_TRANSLATE_NOOP("FieldHelp", ", который это назначение не использует"));
    const std::optional<std::uint8_t> srcM0 = ParseCellByte(srcM0Text);
    // The help for this field's own value still stands; only the line on the shift mode is
    // replaced.
    if (!srcM0)
        return text + Tr(QT_TRANSLATE_NOOP("FieldHelp", "\nShiftMode зависит и от M0 этой строки, а там не число"));
    // M0 is the low bit of the mode and M1 the high one: 12 here with M0 = 0 gives mode 2, so
    // destination 4 shows that the eight-bit pair rotates. The mode indexes four entries
    // unchecked.
    const unsigned shiftMode = ShiftModeOf(*srcM0, value);
    return text + Tr(QT_TRANSLATE_NOOP("FieldHelp", "\nпри M0 = %1 в этой строке ShiftMode %2: %3"))
                      .arg(ShiftBit(*srcM0))
                      .arg(shiftMode)
                      .arg(Tr(kShiftHelp[destination - kFirstShiftingDestination][shiftMode]));
}

QString ValueHelp(int fieldIndex, std::uint8_t value, std::string_view srcM0Text) {
    // The four bits that act in the plain fields. Heading shows the full value beside them, so 18
    // in B reads as register 2.
    const unsigned low = value & 15u;
    switch (fieldIndex) {
        case field::D:
            return Heading(fieldIndex, value) +
                   Tr(QT_TRANSLATE_NOOP("FieldHelp", "константа %1, операнд R источников 5, 6 и 7")).arg(low);
        case field::B:
            return Heading(fieldIndex, value) +
                   Tr(QT_TRANSLATE_NOOP(
                          "FieldHelp",
                          "регистр РОН %1, операнд S источников 1 и 3 и регистр, который пишут назначения 2–7"))
                       .arg(low);
        case field::A:
            return Heading(fieldIndex, value) +
                   Tr(QT_TRANSLATE_NOOP(
                          "FieldHelp",
                          "регистр РОН %1, операнд R источников 0 и 1, операнд S источников 4 и 5 и Y назначения 2"))
                       .arg(low);
        case field::FuncCO: return FunctionFieldHelp(value);
        case field::SrcM0: return SourceFieldHelp(value);
        case field::DestM1: return DestinationFieldHelp(value, srcM0Text);
        case field::CA:
            // The help table has sixteen entries, so it takes the low four bits: 18 shows the help
            // of command 2.
            return Heading(fieldIndex, value) + ToQString(CommandText(value)) + kDash + Tr(kCommandHelp[low]);
        // AR, the one field without a case of its own; 18 names row 2.
        default:
            return Heading(fieldIndex, value) +
                   Tr(QT_TRANSLATE_NOOP("FieldHelp", "адрес перехода, строка %1 (для команд, которые называют AR)"))
                       .arg(low);
    }
}

}  // namespace

// The srcM0Text argument matters only for the destination field; the others ignore it.
QString FieldHelp(int fieldIndex, std::string_view text, std::string_view srcM0Text) {
    const std::optional<std::uint8_t> value = ParseCellByte(text);
    if (!value) {
        // Both arguments are filled in one pass, so a "%1" typed into the box is shown as typed
        // and not taken for a marker.
        return Tr(QT_TRANSLATE_NOOP("FieldHelp", "%1: не число: '%2' — загрузка остановится на этом поле"))
            .arg(Caption(fieldIndex), ToQString(text));
    }
    return ValueHelp(fieldIndex, *value, srcM0Text);
}

}  // namespace zelmar
