#include "files/history_csv.h"

#include "core/cycle.h"
#include "core/explain.h"
#include "core/listing.h"
#include "core/registers.h"
#include "core/sequencer_commands.h"
#include "files/csv.h"

namespace zelmar {

std::string FormatHistoryCsv(const BenchRun& run) {
    std::string out = "cycle,row,listing,command,condition,changes";
    for (std::string_view name : kRegisterNames) out += "," + std::string(name);
    out += "\r\n";
    BenchState state = run.Start();
    for (std::uint64_t cycle = 1; cycle <= run.Furthest(); ++cycle) {
        const CycleRecord record = StepCycleRecorded(state);
        const SequencerCommand& command = CommandOf(record.Command);
        out += std::to_string(cycle) + "," + std::to_string(record.Row) + ",";
        out += CsvField(DecodeMicroWord(state.Program, record.Row)) + ",";
        out += CsvField(CommandText(record.Command)) + ",";
        out += IsConditional(command) ? (record.ConditionHeld ? "holds" : "fails") : "";
        out += "," + CsvField(DescribeChanges(record));
        for (int i = 0; i < kNamedRegisters; ++i) out += "," + std::to_string(RegisterAt(state, i));
        out += "\r\n";
    }
    return out;
}

}  // namespace zelmar
