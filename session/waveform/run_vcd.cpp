/*
 * Joins a run to the dump writer and the GTKWave files, applying one limit on cycles to both the
 * dump and the note about it.
 */
#include "session/waveform/run_vcd.h"

#include <algorithm>

#include "session/waveform/vcd_file.h"

namespace zelmar {
namespace {

constexpr Text kSaved = translate("Waveform", "Диаграмма (циклов: %1) записана в %2 вместе с файлами GTKWave");
constexpr Text kSavedCut =
    translate("Waveform", "Диаграмма первых %1 циклов из %2 записана в %3 вместе с файлами GTKWave");

}  // namespace

// The limit counts from the start, so a longer run loses its end: 1,500,000 cycles give the first
// 1,000,000.
std::uint64_t RunVcdCycles(const BenchRun& run) { return std::min(run.Furthest(), kMostVcdCycles); }

std::string RunVcd(const BenchRun& run, const std::string& title) {
    return FormatVcd(run.Start(), RunVcdCycles(run), {title});
}

std::vector<NamedText> RunVcdFiles(const BenchRun& run, const std::string& vcdPath, const std::string& title,
                                   Language language) {
    std::vector<NamedText> files{{vcdPath, RunVcd(run, title)}};
    // The filters use the program at the run's start, the same state the dump begins from.
    for (NamedText& file : GtkwaveFiles(vcdPath, run.Start().Program, language)) files.push_back(std::move(file));
    return files;
}

std::string VcdSavedNote(const BenchRun& run, const std::string& name, Language language) {
    const std::uint64_t cycles = RunVcdCycles(run);
    // True just when the limit took effect, so the note then names both counts.
    if (cycles < run.Furthest()) {
        return Fill(Say(language, kSavedCut), {Number(cycles), Number(run.Furthest()), name});
    }
    return Fill(Say(language, kSaved), {Number(cycles), name});
}

}  // namespace zelmar
