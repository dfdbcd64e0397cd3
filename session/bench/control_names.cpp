/*
 * Builds the spoken names of the bench's boxes from translated patterns and numbers. BoxName takes
 * one flat box number, finds the block it falls in and passes the position inside that block to
 * the function naming that kind of box. Register mnemonics such as PQ and Flags stay the same in
 * every language, so they skip translation.
 */
#include "session/bench/control_names.h"

#include <array>

#include "core/bench_state.h"
#include "session/bench/screen.h"

namespace zelmar {
namespace {

// In program byte order, as the fields are numbered.
constexpr std::array<std::string_view, kFieldsPerRow> kFieldNames{"D", "B", "A", "CO", "M0", "M1", "CA", "AR"};

std::string Numbered(Language language, Text pattern, int number) {
    return Fill(Say(language, pattern), {Number(static_cast<std::uint64_t>(number))});
}

}  // namespace

// The field indexes kFieldNames without a check, so it must be 0 to 7.
std::string ProgramBoxName(int row, int field, Language language) {
    return Fill(Say(language, translate("Accessibility", "Строка %1, поле %2")),
                {Number(static_cast<std::uint64_t>(row)), kFieldNames[static_cast<std::size_t>(field)]});
}

std::string ListingBoxName(int row, Language language) {
    return Numbered(language, translate("Accessibility", "Строка %1, расшифровка"), row);
}

std::string RowNumberName(int row, Language language) {
    return Numbered(language, translate("Accessibility", "Номер строки %1"), row);
}

std::string StackBoxName(int entry, Language language) {
    return Numbered(language, translate("Accessibility", "Стек, ячейка %1"), entry);
}

std::string RegisterBoxName(int index, Language language) {
    return Numbered(language, translate("Accessibility", "РОН %1"), index);
}

std::string StackPointerBoxName(Language language) {
    return std::string(Say(language, translate("Accessibility", "SP, указатель стека")));
}

std::string NextRowBoxName(Language language) {
    return std::string(Say(language, translate("Accessibility", "PC, следующая строка")));
}

// The blocks follow one another as program, stack, registers and single boxes, so each test relies
// on the ones before it having failed. With eight fields to a row, box 30 is row 3, field 6, named
// "Строка 3, поле CA".
std::string BoxName(int box, Language language) {
    if (box < kStackBox) return ProgramBoxName(box / kFieldsPerRow, box % kFieldsPerRow, language);
    if (box < kRegisterBox) return StackBoxName(box - kStackBox, language);
    if (box < kSingleBox) return RegisterBoxName(box - kRegisterBox, language);
    switch (RegisterBoxOf(box)) {
        case RegisterBox::SP: return StackPointerBoxName(language);
        case RegisterBox::PC: return NextRowBoxName(language);
        case RegisterBox::PQ: return std::string(kPQBoxName);
        case RegisterBox::Flags: return "Flags";
        case RegisterBox::VS1Out: return "VS1Out";
        case RegisterBox::VU1Out: return "VU1Out";
        // StReg shares the default, so a register added without its own case would be announced as
        // StReg.
        default: return "StReg";
    }
}

}  // namespace zelmar
