#pragma once

// The dump a face saves of the run on screen: every cycle of its history
// from the start, up to kMostVcdCycles, and beside it GTKWave's files.

#include <cstdint>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "session/waveform/gtkwave_files.h"
#include "session/words/words.h"

namespace zelmar {

// A dump of a million cycles is some 75 MB, about what a viewer and a
// browser tab still take in.
inline constexpr std::uint64_t kMostVcdCycles = 1'000'000;

std::uint64_t RunVcdCycles(const BenchRun& run);

// The dump of the run, its title the program's name.
std::string RunVcd(const BenchRun& run, const std::string& title);

// The dump to `vcdPath` and GTKWave's files beside it, the dump first.
std::vector<NamedText> RunVcdFiles(const BenchRun& run, const std::string& vcdPath, const std::string& title,
                                   Language language);

// What the status line says once they are written.
std::string VcdSavedNote(const BenchRun& run, const std::string& name, Language language);

}  // namespace zelmar
