#include "files/history_csv.h"

#include "core/cycle.h"
#include "core/explain.h"
#include "core/listing.h"
#include "core/registers.h"
#include "core/sequencer_commands.h"

namespace zelmar {
namespace {

// The sheet's own words; a spreadsheet is read apart from the face, so they
// are kept here in both languages, as the translation file is read above
// files/, in session/.
struct SheetWord {
    std::string_view English;
    std::string_view Russian;

    std::string In(Language language) const { return std::string(language == Language::Russian ? Russian : English); }
};

constexpr SheetWord kHeadings[] = {{"cycle", "цикл"},      {"row", "строка"},        {"listing", "листинг"},
                                   {"command", "команда"}, {"condition", "условие"}, {"changes", "изменения"}};
constexpr SheetWord kHolds{"holds", "выполнено"};
constexpr SheetWord kFails{"fails", "не выполнено"};

// The registers as the window's labels name them: РОН0 … РОН15 in Russian.
std::string RegisterHeading(int index, Language language) {
    const std::string_view name = kRegisterNames[static_cast<std::size_t>(index)];
    if (language == Language::Russian && name.starts_with("RON")) {
        return "\u0420\u041E\u041D" + std::string(name.substr(3));
    }
    return std::string(name);
}

}  // namespace

std::string FormatHistoryCsv(const BenchRun& run, const CsvFormat& format) {
    std::vector<std::string> header;
    for (const SheetWord& heading : kHeadings) header.push_back(heading.In(format.Headings));
    for (int i = 0; i < kNamedRegisters; ++i) header.push_back(RegisterHeading(i, format.Headings));
    std::string out = std::string(kCsvByteOrderMark) + CsvLine(header, format);
    BenchState state = run.Start();
    // Cycle 0 executed nothing: the start values alone, for the first
    // changes to be read against.
    std::vector<std::string> start{"0", "", "", "", "", ""};
    for (int i = 0; i < kNamedRegisters; ++i) start.push_back(std::to_string(RegisterAt(state, i)));
    out += CsvLine(start, format);
    for (std::uint64_t cycle = 1; cycle <= run.Furthest(); ++cycle) {
        const CycleRecord record = StepCycleRecorded(state);
        const SequencerCommand& command = CommandOf(record.Command);
        std::vector<std::string> line{std::to_string(cycle), std::to_string(record.Row),
                                      DecodeMicroWord(state.Program, record.Row), CommandText(record.Command)};
        line.push_back(!IsConditional(command) ? ""
                       : record.ConditionHeld  ? kHolds.In(format.Headings)
                                               : kFails.In(format.Headings));
        line.push_back(DescribeChanges(record));
        for (int i = 0; i < kNamedRegisters; ++i) line.push_back(std::to_string(RegisterAt(state, i)));
        out += CsvLine(line, format);
    }
    return out;
}

}  // namespace zelmar
