/*
 * Renders program rows as symbolic text from the lookup tables. DecodeMicroWord appends each piece
 * through AppendWithin, which limits the length of the whole line so far. Lengths count UTF-8
 * characters, not bytes, because the Cyrillic letters take two bytes each.
 */
#include "core/listing.h"

#include "core/sequencer_commands.h"

namespace zelmar {
namespace {

constexpr std::size_t kDestinationWidth = 20;
constexpr std::size_t kTextWidth = 8;

// UTF-8 continuation bytes have the top bits 10; every other byte starts a character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Appends text and cuts the whole to `limit` characters, as the fixed-width
// strings of the original listing did. The table texts never reach it.
void AppendWithin(std::string& out, std::string_view text, std::size_t limit) {
    out += text;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (IsContinuationByte(out[i])) continue;
        if (characters == limit) {
            // Byte i starts the first character over the limit, so cutting here never splits a
            // character.
            out.resize(i);
            return;
        }
        ++characters;
    }
}

}  // namespace

std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8) count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

std::string CommandText(std::uint8_t ca) {
    const SequencerCommand& command = CommandOf(ca);
    std::string text(command.Mnemonic);
    if (NamesAR(command)) text += " AR";
    return text;
}

std::string DecodeMicroWord(const ProgramMemory& program, std::uint8_t row) {
    const MicroWord& word = program[row & 15];
    const OperandTexts& operands = SourceTexts[word.SrcM0 & 7];

    std::string text;
    std::size_t limit = kDestinationWidth;
    AppendWithin(text, DestinationTexts[word.DestM1 & 7], limit);
    // The limit is a running total, 20 and then 23, so a short piece leaves its unused room to
    // later ones instead of being padded.
    AppendWithin(text, " = ", limit += 3);
    AppendWithin(text, operands.R, limit += kTextWidth);
    AppendWithin(text, "{", limit += 1);
    AppendWithin(text, FunctionTexts[word.FuncCO & 7], limit += kTextWidth);
    AppendWithin(text, "}", limit += 1);
    AppendWithin(text, operands.S, limit += kTextWidth);
    AppendWithin(text, "  ", limit += 2);
    AppendWithin(text, CommandText(word.CA), limit += kTextWidth);
    return text;
}

}  // namespace zelmar
