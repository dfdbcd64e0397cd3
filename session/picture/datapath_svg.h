#pragma once

// The picture of the bench: one SVG drawing of every block of the slice and
// the sequencer with the values of a cycle, written without a toolkit, so
// that the window, the runner, the page and the report show the same one.
//
// Every block and path is an element with a stable id ("ron0" … "ron15",
// "pq", "port-a", "port-b", "d", "r", "s", "alu", "co", "f", "y",
// "shift-ron", "shift-pq", "flags", "streg", "pc", "sp", "stack0" …
// "stack3", "sequencer", "vu1out", "row"; and "prog0" … "prog15" for the
// program rows, "field-ar", "field-ca", "field-m1", "field-m0",
// "field-funcco", "field-a", "field-b" for the fields of the row run,
// "latch" for the way from Flags to StReg), its value as a decimal number in
// data-value, class "active" when the cycle used it and "changed" when the
// cycle changed it (with data-old), and data-explain: the words of the
// cycle's explanation (core/explain.h) for its part.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bench_run.h"
#include "core/bench_state.h"
#include "core/cycle_record.h"
#include "session/words/words.h"

namespace zelmar {

enum class DatapathLevel { Simple, Detailed };
enum class DatapathPalette { Light, Dark };

struct DatapathOptions {
    // Simple: blocks and values; detailed: field codes, shift bits, carry.
    DatapathLevel Level = DatapathLevel::Simple;
    DatapathPalette Palette = DatapathPalette::Light;
    Language Words = Language::Russian;
};

// One block or path of the picture, as the SVG carries it.
struct DatapathBlock {
    std::string Id;
    unsigned Value = 0;
    bool Active = false;
    bool Changed = false;
    unsigned Old = 0;  // the value before the cycle, when Changed
    std::string Explain;
};

// The blocks of the picture of `after`, reached by the cycle `record`
// (null at cycle 0: nothing is active), in drawing order.
std::vector<DatapathBlock> DatapathBlocks(const BenchState& after, const CycleRecord* record, Language words);

// The SVG of that picture (UTF-8, a whole document).
std::string DatapathSvg(const BenchState& after, const CycleRecord* record, const DatapathOptions& options = {});
// The same, written into `out` (emptied first), so that a face drawing
// every step reuses one buffer; the blocks drawn, as DatapathBlocks gives
// them in the options' language.
std::vector<DatapathBlock> WriteDatapathSvg(std::string& out, const BenchState& after, const CycleRecord* record,
                                            const DatapathOptions& options = {});

// The picture of a run at its current cycle, reached by its last one.
std::string DatapathSvg(const BenchRun& run, const DatapathOptions& options = {});
std::vector<DatapathBlock> WriteDatapathSvg(std::string& out, const BenchRun& run, const DatapathOptions& options = {});

// The box of the bench a block stands for, where a click on the block puts
// the cursor: a register or stack entry by its index in kRegisterNames, or
// a program byte (row * 8 + field) of the row `rowRun` or of a program row.
struct BenchBox {
    enum class Kind { Register, ProgramByte };
    Kind Type = Kind::Register;
    int Index = 0;

    friend bool operator==(const BenchBox&, const BenchBox&) = default;
};
std::optional<BenchBox> BoxOfBlock(std::string_view id, int rowRun);
// The same in the picture of a run: of the row its last cycle ran, or of
// the row PC names before the first.
std::optional<BenchBox> BoxOfBlock(std::string_view id, const BenchRun& run);

}  // namespace zelmar
