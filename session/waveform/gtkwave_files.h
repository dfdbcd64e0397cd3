#pragma once

// The files that open a dump (vcd_file.h) in GTKWave as a student wants it:
// a save file with the usual signals in decimal, and translate filters that
// show the row run by its listing and its fields by what they mean.

#include <string>
#include <vector>

#include "core/bench_state.h"
#include "session/words/words.h"

namespace zelmar {

struct NamedText {
    std::string Name;
    std::string Text;
};

// The save file and its filters for the dump written to `vcdPath`, named
// after it ("run.vcd": "run.gtkw", "run.row.txt", "run.CA.txt", …) and
// beside it; the save file names them, and the dump, by the paths given.
std::vector<NamedText> GtkwaveFiles(const std::string& vcdPath, const ProgramMemory& program, Language language);

// The translate filter of one field (field::CA …) or, for -1, of the row
// number: every value it may hold, a line each, "value text", in decimal
// as the save file shows them.
std::string GtkwaveFilter(int field, const ProgramMemory& program, Language language);

}  // namespace zelmar
