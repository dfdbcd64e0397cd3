// The canonical text of a program: every field the default row does not
// already give, in one order, with the columns lined up.
#include <algorithm>
#include <array>
#include <span>

#include "core/program_text.h"
#include "core/program_text_names.h"
#include "core/sequencer_commands.h"

namespace zelmar {
namespace {

// Widths only line the columns up. The reader goes by blanks and punctuation, so changing them
// does not change what a text means.
constexpr std::size_t kLabelWidth = 8;
constexpr std::size_t kFieldsWidth = 40;
constexpr std::size_t kCommandWidth = 14;

std::string RowLabel(std::size_t row) { return "row" + std::to_string(row); }

// At least one blank after the text, more to reach `width`.
std::string Padded(std::string text, std::size_t width) {
    // The blank is needed even when the text is already too wide: without it the next column would
    // run into this one, and a label's colon would no longer end its word.
    text.resize(std::max(width, text.size() + 1), ' ');
    return text;
}

// "src=DQ", "src=DQ m0=1", or the whole byte when the name and the bit
// cannot hold it ("src=200").
std::string NamedField(std::string_view key, std::span<const std::string_view> names, std::uint8_t byte,
                       std::string_view bitKey) {
    std::string text(key);
    // The name covers bits 0–2 and the bit key covers bit 3, so 15 is the largest byte they can
    // hold. A byte of 14 gives names[6] with the bit set: "src=DQ m0=1".
    if (byte > 15) return text + "=" + std::to_string(byte);
    text += "=" + std::string(names[byte & 7]);
    if (ShiftBit(byte) != 0) text += " " + std::string(bitKey) + "=1";
    return text;
}

std::string FieldsText(const MicroWord& word) {
    std::string text;
    const auto add = [&](const std::string& field) {
        if (!text.empty()) text += ' ';
        text += field;
    };
    // The three are written together as soon as one differs from the default, so a row shows its
    // whole operation.
    if (word.SrcM0 != kDefaultWord.SrcM0 || word.FuncCO != kDefaultWord.FuncCO || word.DestM1 != kDefaultWord.DestM1) {
        add(FieldInText(field::SrcM0, word.SrcM0));
        add(FieldInText(field::FuncCO, word.FuncCO));
        add(FieldInText(field::DestM1, word.DestM1));
    }
    const std::array<std::pair<const char*, std::uint8_t>, 3> operands{
        {{"A=", word.A}, {"B=", word.B}, {"D=", word.D}}};
    for (const auto& [key, value] : operands) {
        // A left-out operand is filled by the reader from the default row, so dropping 0 gives the
        // byte back only while the default there is 0.
        if (value != 0) add(key + std::to_string(value));
    }
    return text;
}

std::string SequencerText(const MicroWord& word) {
    const bool named = word.CA < kSequencerCommands.size();
    std::string text = named ? std::string(CommandOf(word.CA).Mnemonic) : "ca=" + std::to_string(word.CA);
    if (NamesAR(CommandOf(word.CA))) {
        // The reader takes a bare target only after a command's name; after "ca=" the row has to
        // be given as "ar=".
        text += named ? " " : " ar=";
        text += word.AR < kProgramRows ? RowLabel(word.AR) : std::to_string(word.AR);
    } else if (word.AR != kDefaultWord.AR) {
        // The command makes no use of this AR, but the byte is kept so that reading the text
        // restores it.
        text += " ar=" + std::to_string(word.AR);
    }
    return text;
}

}  // namespace

std::string FieldInText(int fieldIndex, std::uint8_t byte) {
    switch (fieldIndex) {
        case field::D: return "D=" + std::to_string(byte);
        case field::B: return "B=" + std::to_string(byte);
        case field::A: return "A=" + std::to_string(byte);
        case field::FuncCO: {
            // Needs no whole-byte form: three bits of name and five of carry-in cover all 256
            // values. 9 is "fn=subr ci=1".
            std::string text = "fn=" + std::string(kFunctionNames[byte & 7]);
            if (CarryIn(byte) != 0) text += " ci=" + std::to_string(CarryIn(byte));
            return text;
        }
        case field::SrcM0: return NamedField("src", kSourceNames, byte, "m0");
        case field::DestM1: return NamedField("dest", kDestinationNames, byte, "m1");
        case field::CA:
            return byte < kSequencerCommands.size() ? std::string(CommandOf(byte).Mnemonic)
                                                    : "ca=" + std::to_string(byte);
        default: return "ar=" + std::to_string(byte);
    }
}

std::string WriteProgramText(const ProgramMemory& program) {
    // Filled for the whole program before a line is written, as a later row may jump back to an
    // earlier one.
    std::array<bool, kProgramRows> jumpedTo{};
    int last = -1;
    for (int row = 0; row < kProgramRows; ++row) {
        const MicroWord& word = program[static_cast<std::size_t>(row)];
        if (word != kDefaultWord) last = std::max(last, row);
        if (NamesAR(CommandOf(word.CA)) && word.AR < kProgramRows) {
            jumpedTo[word.AR] = true;
            // A target needs a line to carry its label even if it is a default row. With row 0
            // alone set and jumping to row 9, rows 0 to 9 are written.
            last = std::max(last, int{word.AR});
        }
    }
    std::string text = "; ZELMAR microprogram\n";
    for (int row = 0; row <= last; ++row) {
        const MicroWord& word = program[static_cast<std::size_t>(row)];
        const std::size_t index = static_cast<std::size_t>(row);
        text += Padded(jumpedTo[index] ? RowLabel(index) + ":" : "", kLabelWidth);
        text += Padded(FieldsText(word), kFieldsWidth);
        // Written for default rows too, since a line without items would not count as a row for
        // the reader and would shift those after it.
        text += Padded(SequencerText(word), kCommandWidth);
        text += "; " + std::to_string(row) + "\n";
    }
    return text;
}

}  // namespace zelmar
