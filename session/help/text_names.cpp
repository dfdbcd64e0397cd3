/*
 * Turns one entry of the program text into a line saying which grid column it goes to and which
 * number lands there. An entry without "=" is looked up as a sequencer command. One with "=" has
 * its key matched in kTextKeys and is then parsed as a program of its own, so the number comes
 * from ParseProgramText and not from a second list of names. An entry that fails a step comes back
 * unchanged.
 */
#include "session/help/text_names.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/bench_state.h"
#include "core/program_text.h"
#include "session/bench/field_meanings.h"

namespace zelmar {
namespace {

constexpr std::string_view kDash = " \u2014 ";

// A key of the text form and the field it writes; the bit keys add 8 to
// the code of their field.
struct TextKey {
    std::string_view Name;
    int Field;
    bool ExtraBit;
};

// Three fields have two keys each, so the extra-bit flag is needed to tell "fn" from "ci" once the
// field is known.
constexpr std::array<TextKey, 11> kTextKeys{{
    {"D", field::D, false},
    {"B", field::B, false},
    {"A", field::A, false},
    {"fn", field::FuncCO, false},
    {"ci", field::FuncCO, true},
    {"src", field::SrcM0, false},
    {"m0", field::SrcM0, true},
    {"dest", field::DestM1, false},
    {"m1", field::DestM1, true},
    {"ca", field::CA, false},
    {"ar", field::AR, false},
}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so a mere prefix of a key does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<TextKey> KeyOf(std::string_view name) {
    const auto found =
        std::find_if(kTextKeys.begin(), kTextKeys.end(), [&](const TextKey& key) { return SameName(key.Name, name); });
    if (found == kTextKeys.end()) return std::nullopt;
    return *found;
}

// The byte a row of just `entry` puts in `fieldIndex`, as the text form
// reads it; nothing when the text reads no row from it.
std::optional<std::uint8_t> ByteOf(std::string_view entry, int fieldIndex) {
    // A known key may still carry a value the parser rejects; the exception becomes an empty
    // result here, and EntryOnGrid then returns the entry as written.
    try {
        MicroWord word = ParseProgramText(entry)[0];
        return FieldAt(word, fieldIndex);
    } catch (const ProgramTextError&) {
        return std::nullopt;
    }
}

std::string Caption(int fieldIndex) { return std::string(kFieldCaptions[static_cast<std::size_t>(fieldIndex)]); }

}  // namespace

std::string EntryOnGrid(std::string_view entry, Language language) {
    const std::string said(entry);
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) {
        const std::optional<std::uint8_t> command = FindCommand(entry);
        if (!command) return said;
        return said + std::string(kDash) + Caption(field::CA) + ": " + Number(*command);
    }
    const std::optional<TextKey> key = KeyOf(entry.substr(0, equals));
    if (!key) return said;
    const std::optional<std::uint8_t> byte = ByteOf(entry, key->Field);
    if (!byte) return said;
    const std::string place = said + std::string(kDash) + Caption(key->Field) + ": ";
    if (key->ExtraBit) {
        const Text added = key->Field == field::FuncCO  ? translate("TextNames", "код функции + %1")
                           : key->Field == field::SrcM0 ? translate("TextNames", "код источника + %1")
                                                        : translate("TextNames", "код назначения + %1");
        // Clearing the low three bits leaves only what the bit key adds, 8 for "ci=1" and 0 for
        // "ci=0".
        return place + Fill(Say(language, added), {Number(*byte & ~7u)});
    }
    const bool hasExtraBit = key->Field == field::FuncCO || key->Field == field::SrcM0 || key->Field == field::DestM1;
    // A byte above 7 already includes the extra bit, so there is no second number to offer.
    if (!hasExtraBit || *byte > 7) return place + Number(*byte);
    const std::string_view bitKey = key->Field == field::FuncCO ? "ci=1" : key->Field == field::SrcM0 ? "m0=1" : "m1=1";
    // The sentence uses %3 before %2: for byte 1 under "fn" it gets 1, "ci=1" and 9.
    return place +
           Fill(Say(language, translate("TextNames", "%1 (%3 с %2)")), {Number(*byte), bitKey, Number(*byte + 8u)});
}

}  // namespace zelmar
