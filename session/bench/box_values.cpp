/*
 * Compares the number typed in a box with the byte the box will keep and with the bits its
 * register uses. The predicates only answer whether the two differ, while the note functions put
 * the difference into words. All of them treat text that doesn't parse as nothing to report, so a
 * caller must handle that case itself.
 */
#include "session/bench/box_values.h"

#include <cstdint>
#include <optional>

#include "core/bench_state.h"
#include "core/cell_entry.h"

namespace zelmar {

int UsedBits(RegisterBox box) {
    switch (box) {
        case RegisterBox::SP: return 2;
        case RegisterBox::Flags: return 6;
        default: return 4;
    }
}

bool StoredDiffers(std::string_view text) {
    const std::optional<std::int32_t> number = ParseCellInteger(text);
    return number && (*number < 0 || *number > 255);
}

bool ProgramBoxBeyond(int field, std::string_view text, std::uint8_t destM1OfRow) {
    // The field check sees only the kept byte, so 256, kept as 0, would pass it; StoredDiffers
    // catches that from the typed number.
    const std::optional<std::uint8_t> value = ParseCellByte(text);
    return value && (BeyondFieldRange(field, *value, destM1OfRow) || StoredDiffers(text));
}

bool RegisterBoxBeyond(RegisterBox box, std::string_view text) {
    const std::optional<std::uint8_t> value = ParseCellByte(text);
    return value && (StoredDiffers(text) || *value >> UsedBits(box) != 0);
}

std::string StoredAsNote(std::string_view text, Language language) {
    if (!StoredDiffers(text)) return {};
    const std::int32_t number = *ParseCellInteger(text);
    return Fill(Say(language, translate("BoxValues", "%1 хранится как %2")),
                {std::to_string(number), Number(static_cast<std::uint8_t>(number))});
}

std::string BeyondRegisterNote(RegisterBox box, std::string_view text, Language language) {
    const std::optional<std::uint8_t> value = ParseCellByte(text);
    if (!value) return {};
    std::string note = StoredAsNote(text, language);
    const int bits = UsedBits(box);
    // Both parts can apply: 300 in SP is kept as 44, and 44 & 3 leaves 0, so the note gives both,
    // joined by "; ".
    if (*value >> bits != 0) {
        if (!note.empty()) note += "; ";
        note += Fill(Say(language, translate("BoxValues", "действуют только биты 0–%1: %2")),
                     {Number(static_cast<std::uint64_t>(bits - 1)), Number(*value & ((1u << bits) - 1))});
    }
    return note;
}

}  // namespace zelmar
