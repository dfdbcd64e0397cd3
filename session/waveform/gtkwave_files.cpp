/*
 * Builds in memory the text files that show a dump in GTKWave: one save file and a translate
 * filter for the row number and for four of its fields. GtkwaveFiles makes the filters first and
 * notes their names in the save text as it goes, then puts the save file in front. Signal names
 * and widths come from VcdSignals, the list the dump is written from, so that the traces match its
 * declarations. Nothing is written to disk here.
 */
#include "session/waveform/gtkwave_files.h"

#include <filesystem>

#include "core/listing.h"
#include "packaging/release.h"
#include "session/waveform/vcd_file.h"

namespace zelmar {
namespace {

// The fields a filter names, and the file's name part for each; -1 is the
// row number.
struct Filtered {
    // Passed on to GtkwaveFilter, where a negative number selects the program's rows.
    int Field;
    std::string_view Part;
};
// This order numbers the filters in the save file, from 1 for the row to 5 for DestM1, and is the
// order of their traces.
constexpr Filtered kFiltered[] = {
    {-1, "row"}, {field::CA, "CA"}, {field::FuncCO, "FuncCO"}, {field::SrcM0, "SrcM0"}, {field::DestM1, "DestM1"},
};

// The low three bits choose a text and bit 3 is reported apart: for SrcM0, 11 is binary 1011, so
// it takes entry 3 and M0=1. The default case serves DestM1, the remaining field in kFiltered.
std::string Meaning(int fieldIndex, std::uint8_t value) {
    const std::string bit3 = (value & 8) != 0 ? "1" : "0";
    switch (fieldIndex) {
        case field::CA: return CommandText(value);
        case field::FuncCO: return std::string(FunctionTexts[value & 7u]) + " CO=" + std::to_string(CarryIn(value));
        case field::SrcM0: {
            const OperandTexts& operands = SourceTexts[value & 7u];
            return "R=" + std::string(operands.R) + " S=" + std::string(operands.S) + " M0=" + bit3;
        }
        default: return std::string(DestinationTexts[value & 7u]) + " M1=" + bit3;
    }
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Gives a signal's full path with its range, as a line of the save file. A name that is not in
// VcdSignals gives an empty string, so its trace is simply left out.
std::string Trace(std::string_view scope, std::string_view name) {
    for (const VcdSignal& signal : VcdSignals()) {
        if (signal.Scope != scope || signal.Name != name) continue;
        std::string trace(kVcdTopScope);
        if (!scope.empty()) trace += "." + std::string(scope);
        std::string range = VcdRange(signal);
        // VcdRange starts with a space, which suits the dump's declarations but not a trace name.
        // One-bit signals have no range.
        if (!range.empty()) range.erase(0, 1);  // "PC[7:0]", as GTKWave names it
        return trace + "." + std::string(name) + range + "\n";
    }
    return {};
}

// GTKWave's trace flags: decimal right-justified, binary, translated by
// a filter, and a line of text between traces.
constexpr std::string_view kDecimal = "@24\n";
constexpr std::string_view kBit = "@28\n";
// These are sets of bits in hexadecimal: this is the decimal flag 24 with the translate bit 2000
// added. A flag line holds for the traces after it until the next one, so it must come before
// them.
constexpr std::string_view kTranslated = "@2024\n";
constexpr std::string_view kComment = "@200\n";

}  // namespace

std::string GtkwaveFilter(int fieldIndex, const ProgramMemory& program, Language language) {
    std::string text;
    if (fieldIndex < 0) {
        for (int row = 0; row < kProgramRows; ++row) {
            text += std::to_string(row) + " " +
                    InLettersOf(language, DecodeMicroWord(program, static_cast<std::uint8_t>(row))) + "\n";
        }
        return text;
    }
    // The dump declares fields 8 bits wide, so each of the 256 values gets a line, though Meaning
    // may give several the same text: for SrcM0, 3 and 19 agree in their low four bits.
    for (unsigned value = 0; value < 256; ++value) {
        text += std::to_string(value) + " " +
                InLettersOf(language, Meaning(fieldIndex, static_cast<std::uint8_t>(value))) + "\n";
    }
    return text;
}

std::vector<NamedText> GtkwaveFiles(const std::string& vcdPath, const ProgramMemory& program, Language language) {
    std::filesystem::path base(vcdPath);
    // Just this exact ending is removed: "run.vcd" leads to "run.gtkw", but "run.dump" to
    // "run.dump.gtkw".
    if (base.extension() == ".vcd") base.replace_extension();
    const auto beside = [&base](std::string_view suffix) { return base.string() + std::string(suffix); };

    std::vector<NamedText> files;
    NamedText save;
    save.Name = beside(".gtkw");
    save.Text = "[*] " + std::string(release::kName) + " " + release::kVersion + "\n[dumpfile] " + Quoted(vcdPath) +
                "\n[savefile] " + Quoted(save.Name) +
                "\n[timestart] 0\n[size] 1400 820\n[pos] -1 -1\n*-2.000000 0\n[sst_expanded] 1\n"
                "[signals_width] 320\n[sst_width] 200\n[sst_vpaned_height] 240\n";
    save.Text += kDecimal;
    save.Text += Trace("", "PC");
    int filterNumber = 0;
    for (const Filtered& filtered : kFiltered) {
        files.push_back(
            {beside("." + std::string(filtered.Part) + ".txt"), GtkwaveFilter(filtered.Field, program, language)});
        // The flag, the filter's number and file, and the trace must follow one another in this
        // order. The name is taken from the filter just added, so the two agree.
        save.Text += std::string(kTranslated) + "^" + std::to_string(++filterNumber) + " " + files.back().Name + "\n";
        save.Text += Trace("row", filtered.Field < 0 ? "row" : filtered.Part);
    }
    // Ends the translated display; without it AR would still be under the last flag.
    save.Text += kDecimal;
    save.Text += Trace("row", "AR");
    save.Text += std::string(kComment) + "-Flags\n";
    save.Text += kBit;
    for (const VcdSignal& signal : VcdSignals()) {
        if (signal.Source == VcdSource::FlagBit) save.Text += Trace(signal.Scope, signal.Name);
    }
    save.Text += std::string(kComment) + "-StReg\n";
    save.Text += kBit;
    for (const VcdSignal& signal : VcdSignals()) {
        if (signal.Source == VcdSource::StRegBit) save.Text += Trace(signal.Scope, signal.Name);
    }
    save.Text += std::string(kComment) + "-\n";
    save.Text += kDecimal;
    for (const std::string_view name : {"VS1Out", "PQ", "SP"}) save.Text += Trace("", name);
    for (int i = 0; i < kRegisters; ++i) save.Text += Trace("", "RON" + std::to_string(i));
    // Inserted last because its text needed the filters' names; it still comes first in the
    // result.
    files.insert(files.begin(), std::move(save));
    return files;
}

}  // namespace zelmar
