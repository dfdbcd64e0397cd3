/*
 * Turns the texts of one program row into the line shown for it: each field is parsed into a
 * scratch program and the row is decoded from there, or the first field that is not a number is
 * named.
 */
#include "session/bench/typed_row.h"

#include "core/cell_entry.h"
#include "core/listing.h"

namespace zelmar {
namespace {

// The fields' names as the column captions read.
constexpr std::array<std::string_view, kFieldsPerRow> kFieldNames{"D",         "B",         "A",  "CO I(3-5)",
                                                                  "M0 I(0-2)", "M1 I(6-8)", "CA", "AR"};

}  // namespace

std::string TypedRowText(int row, const std::array<std::string_view, kFieldsPerRow>& fields, Language language) {
    // The typed row sits in row 0 of this scratch program whatever `row` is; `row` goes only into
    // the message.
    ProgramMemory program{};
    for (int field = 0; field < kFieldsPerRow; ++field) {
        const auto byte = ParseCellByte(fields[static_cast<std::size_t>(field)]);
        if (!byte) {
            return Fill(Say(language, translate("Run", "Строка %1: поле %2 не число")),
                        {Number(static_cast<std::uint64_t>(row)), kFieldNames[static_cast<std::size_t>(field)]});
        }
        FieldAt(program[0], field) = *byte;
    }
    return Fill(Say(language, translate("Run", "Строка %1 после загрузки: %2")),
                {Number(static_cast<std::uint64_t>(row)), InLettersOf(language, DecodeMicroWord(program, 0))});
}

}  // namespace zelmar
