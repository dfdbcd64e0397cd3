/*
 * Turns a bench state or a whole program into a string, either as JSON lines or as aligned text.
 * The Format functions build on the small helpers above them and write to no stream, so the caller
 * decides where the text goes. PaddedRight and JsonString also serve the reports. Nothing is kept
 * between calls.
 */
#include "cli/state_output.h"

#include <array>
#include <cstdio>
#include <span>
#include <string_view>

#include "core/listing.h"
#include "core/registers.h"
#include "session/words/utf8_text.h"

namespace zelmar {
namespace {

// std::to_string makes numbers of the bytes; appended directly they would become characters. An
// empty span gives [].
std::string JsonArray(std::span<const std::uint8_t> values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(values[i]);
    }
    return out + "]";
}

// Pads on the left: 7 at width 3 becomes two blanks and the 7. A longer number is kept whole, and
// the test keeps the unsigned subtraction from wrapping round.
std::string Padded(unsigned value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string Bit(const char* name, std::uint8_t byte, std::uint8_t mask) {
    return std::string("  ") + name + " " + ((byte & mask) ? "1" : "0");
}

std::array<std::uint8_t, kFieldsPerRow> FieldsOf(const MicroWord& word) {
    std::array<std::uint8_t, kFieldsPerRow> fields{};
    for (int i = 0; i < kFieldsPerRow; ++i) fields[i] = FieldAt(word, i);
    return fields;
}

}  // namespace

// Text already as wide as the column comes back uncut.
std::string PaddedRight(const std::string& text, std::size_t width) {
    const std::size_t shown = CountCharacters(text);
    return text + std::string(width > shown ? width - shown : 0, ' ');
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : WellFormedUtf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string FormatStateJson(const BenchState& state, const TraceStep& step) {
    std::string out = "{\"cycle\":" + std::to_string(step.cycle);
    out += ",\"row\":" + (step.row ? std::to_string(*step.row) : std::string("null"));
    // Registers below kFirstRONRegister get a key each, under their own names; RON follows as one
    // array.
    for (int i = 0; i < kFirstRONRegister; ++i) {
        out += ",\"";
        out += kRegisterNames[static_cast<std::size_t>(i)];
        out += "\":" + std::to_string(RegisterAt(state, i));
    }
    out += ",\"Stack\":" + JsonArray(state.Stack);
    out += ",\"RON\":" + JsonArray(state.RON);
    return out + "}\n";
}

std::string FormatStateText(const BenchState& state, const TraceStep& step) {
    std::string out = "cycle " + std::to_string(step.cycle);
    out += step.row ? ", row " + std::to_string(*step.row) : std::string(", start");
    out += "\n";
    out += "  PC " + std::to_string(state.PC) + "   SP " + std::to_string(state.SP) + "   PQ " +
           std::to_string(state.PQ) + "   VS1Out " + std::to_string(state.VS1Out) + "   VU1Out " +
           std::to_string(state.VU1Out) + "\n";
    out += "  Flags " + Padded(state.Flags, 3) + Bit("C4", state.Flags, flag::C4) + Bit("OVR", state.Flags, flag::OVR) +
           Bit("F3", state.Flags, flag::F3) + Bit("Z", state.Flags, flag::Z) + Bit("P", state.Flags, flag::P) +
           Bit("G", state.Flags, flag::G) + "\n";
    // StReg is read with the same masks as Flags, but P and G are not shown for it.
    out += "  StReg " + Padded(state.StReg, 3) + Bit("C4", state.StReg, flag::C4) + Bit("OVR", state.StReg, flag::OVR) +
           Bit("F3", state.StReg, flag::F3) + Bit("Z", state.StReg, flag::Z) + "\n";
    out += "  Stack";
    for (std::uint8_t entry : state.Stack) out += Padded(entry, 4);
    out += "\n  RON  ";
    for (std::size_t i = 0; i < state.RON.size(); ++i) {
        if (i == 8) out += "  |";
        out += Padded(state.RON[i], 4);
    }
    return out + "\n";
}

std::string FormatListingJson(const ProgramMemory& program) {
    std::string out;
    // The counter is one byte, so kProgramRows has to stay below 256 or the loop would not end.
    for (std::uint8_t row = 0; row < kProgramRows; ++row) {
        out += "{\"listing\":" + std::to_string(row);
        out += ",\"fields\":" + JsonArray(FieldsOf(program[row]));
        out += ",\"text\":" + JsonString(DecodeMicroWord(program, row)) + "}\n";
    }
    return out;
}

std::string FormatListingText(const ProgramMemory& program) {
    // The heading is spaced by hand to match the rows: three columns for the row number, a blank,
    // then four for each field. A change of width or field order has to be made here too.
    std::string out = "row    D   B   A  CO  M0  M1  CA  AR  listing\n";
    for (std::uint8_t row = 0; row < kProgramRows; ++row) {
        out += Padded(row, 3) + " ";
        for (std::uint8_t field : FieldsOf(program[row])) out += Padded(field, 4);
        out += "  " + DecodeMicroWord(program, row) + "\n";
    }
    return out;
}

}  // namespace zelmar
