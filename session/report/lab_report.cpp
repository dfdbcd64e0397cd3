/*
 * Builds the report of one bench run as data: titled sections made of paragraphs, tables,
 * preformatted text and pictures. BuildLabReport writes the header facts and then appends the
 * sections in reading order, most of them made by a helper that reads the run without changing it.
 * The starting values come from the run's start, the final ones from its current cycle, and the
 * trace covers the cycles between the two. Wording goes through one Words object, so that the
 * whole report speaks the language of its facts. The check and timing sections appear only when
 * the facts bring them.
 */
#include "session/report/lab_report.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/explain.h"
#include "core/listing.h"
#include "core/program_text.h"
#include "core/registers.h"
#include "session/picture/datapath_svg.h"
#include "session/document/document.h"
#include "session/run/history_rows.h"
#include "session/report/sha256.h"

namespace zelmar {
namespace {

ReportBlock Paragraph(std::string text) { return {ReportBlock::Kind::Paragraph, std::move(text), {}}; }

ReportBlock TableBlock(ReportTable table) { return {ReportBlock::Kind::Table, {}, std::move(table)}; }

std::string Decoded(const ProgramMemory& program, int row) {
    return DecodeMicroWord(program, static_cast<std::uint8_t>(row));
}

// The fields in the order the screen shows a row, left to right.
constexpr std::array<int, kFieldsPerRow> kScreenFieldOrder{field::AR,     field::CA, field::DestM1, field::SrcM0,
                                                           field::FuncCO, field::A,  field::B,      field::D};

// The report's own words, in the language it is made in.
class Words {
public:
    explicit Words(Language language) : language_(language) {}
    std::string operator()(Text text) const { return std::string(Say(language_, text)); }
    // The arguments fill the numbered places of the translated text, %1 first, so a translation
    // may put them in another order.
    std::string operator()(Text text, std::initializer_list<std::string_view> arguments) const {
        return Fill(Say(language_, text), arguments);
    }
    Language language() const { return language_; }

private:
    Language language_;
};

// Gives the program twice: as a table of field values with each row's decoded text, then as
// program text in the .zmt format.
ReportSection ProgramSection(const ProgramMemory& program, const Words& say) {
    const auto headings = HistoryHeadings(say.language());
    // The eight field headings must stay in the order of kScreenFieldOrder: the loop below fills
    // cells by that array, and nothing ties a heading to its field except the position.
    ReportTable table{
        {headings[RowColumn], "AR", "CA", "M1 I(6-8)", "M0 I(0-2)", "CO I(3-5)", "A", "B", "D", headings[TextColumn]},
        {}};
    for (int row = 0; row < kProgramRows; ++row) {
        ReportCells cells{Number(static_cast<std::uint64_t>(row))};
        for (const int field : kScreenFieldOrder) {
            cells.push_back(Number(FieldAt(program[static_cast<std::size_t>(row)], field)));
        }
        cells.push_back(Decoded(program, row));
        table.Rows.push_back(std::move(cells));
    }
    ReportSection section{say(translate("LabReport", "Программа")), {TableBlock(std::move(table))}};
    section.Blocks.push_back(Paragraph(say(translate("LabReport", "Текст программы (формат .zmt):"))));
    section.Blocks.push_back({ReportBlock::Kind::Preformatted, WriteProgramText(program), {}});
    return section;
}

// Writes the value in a fixed width with leading zeros, for bases 2 to 16. Digits that do not fit
// are dropped from the high end, so the width must suit the value.
std::string Digits(unsigned value, int width, unsigned base) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(width), '0');
    // Fills from the right and stops once the value is used up, leaving the zeros already there:
    // 47 in base 16 and width 2 puts F, then 2, giving "2F"; in base 2 and width 8 it gives
    // "00101111".
    for (int at = width - 1; at >= 0 && value != 0; --at, value /= base)
        text[static_cast<std::size_t>(at)] = kDigits[value % base];
    return text;
}

// Used for both the starting and the final state, so the two tables have the same rows in the same
// order and can be read against each other.
ReportTable RegisterTable(const BenchState& state, const Words& say) {
    ReportTable table{{say(translate("LabReport", "Регистр")), say(translate("LabReport", "Десятичное")),
                       say(translate("LabReport", "Шестнадцатеричное")), say(translate("LabReport", "Двоичное"))},
                      {}};
    for (int index = 0; index < kNamedRegisters; ++index) {
        const std::uint8_t value = RegisterAt(state, index);
        // A register is one byte, so two hexadecimal and eight binary digits always hold it.
        table.Rows.push_back({std::string(kRegisterNames[static_cast<std::size_t>(index)]), Number(value),
                              Digits(value, 2, 16), Digits(value, 8, 2)});
    }
    return table;
}

// One row of four cells, in the order of the trace headings. A cycle that changed nothing gets a
// word saying so rather than an empty cell.
ReportCells TraceRow(const ProgramMemory& program, std::uint64_t cycle, const CycleRecord& record, const Words& say) {
    const std::string changes = DescribeChanges(record);
    return {Number(cycle), Number(record.Row), Decoded(program, record.Row),
            changes.empty() ? say(translate("LabReport", "нет")) : changes};
}

// Appends the cycles from first on. Cycles count from 1, and the record at index k belongs to
// cycle first + k; the loop follows the number of records returned, not the number asked for.
void AddTraceRows(ReportTable& table, const BenchRun& run, std::uint64_t first, std::uint64_t count, const Words& say) {
    const std::vector<CycleRecord> records = run.Records(first, count);
    for (std::size_t k = 0; k < records.size(); ++k) {
        // The microcommand's text is decoded from the program the run started with.
        table.Rows.push_back(TraceRow(run.Start().Program, first + k, records[k], say));
    }
}

// Describes the cycles up to the current one. A long run is cut to its first Head and last Tail
// cycles, with one row between them for the gap.
ReportSection TraceSection(const BenchRun& run, TraceLimits limits, const Words& say) {
    ReportSection section{say(translate("LabReport", "Трасса выполнения")), {}};
    const std::uint64_t cycles = run.Cycle();
    // With no cycle run there is nothing to tabulate, so the section ends after a sentence and has
    // no table.
    if (cycles == 0) {
        section.Blocks.push_back(Paragraph(
            say(translate("LabReport", "Ни один цикл не выполнен: конечное состояние совпадает с начальным."))));
        return section;
    }
    std::string summary = say(translate("LabReport",
                                        "Выполнено циклов: %1. Одна строка на цикл: строка программы, "
                                        "микрокоманда и изменённые регистры (было → стало)."),
                              {Number(cycles)});
    // The run can stand at an earlier cycle than the furthest it has reached; the reader is told
    // that later cycles exist but are left out.
    if (run.Furthest() > cycles) {
        summary += say(translate("LabReport", " История продолжается до цикла %1; отчет описывает циклы до текущего."),
                       {Number(run.Furthest())});
    }
    section.Blocks.push_back(Paragraph(summary));
    const auto headings = HistoryHeadings(say.language());
    ReportTable table{{headings[CycleColumn], headings[RowColumn], headings[TextColumn], headings[ChangesColumn]}, {}};
    // When head and tail together cover the run, every cycle is listed once. This also guards the
    // unsigned subtractions in the other branch, where at least one cycle is left to skip.
    if (cycles <= limits.Head + limits.Tail) {
        AddTraceRows(table, run, 1, cycles, say);
    } else {
        // With a head of 100, a tail of 50 and 1000 cycles, the tail starts at 951, and the gap
        // row reports 850 skipped cycles, 101 to 950.
        const std::uint64_t tailFirst = cycles - limits.Tail + 1;
        AddTraceRows(table, run, 1, limits.Head, say);
        // The gap row also has four cells, to match the headings, with its message in the column
        // of the decoded text.
        table.Rows.push_back(
            {"…", "",
             say(translate("LabReport", "пропущено циклов: %1 (%2–%3)"),
                 {Number(tailFirst - limits.Head - 1), Number(limits.Head + 1), Number(tailFirst - 1)}),
             ""});
        AddTraceRows(table, run, tailFirst, limits.Tail, say);
        section.Blocks.push_back(Paragraph(say(translate("LabReport", "Показаны первые %1 и последние %2 циклов."),
                                               {Number(limits.Head), Number(limits.Tail)})));
    }
    // The table goes in last, so that the summary and the note on shortening stand above it.
    section.Blocks.push_back(TableBlock(std::move(table)));
    return section;
}

// Gives the score of a test run and a row for each entry CheckRows makes of it, under headings 0
// to 2 for case, verdict and detail.
ReportSection CheckSection(const CheckRun& check, const ProgramMemory& reported, const Words& say) {
    ReportSection section{
        say(translate("LabReport", "Проверка по тестам")),
        {Paragraph(say(translate("LabReport", "Файл тестов: %1. Пройдено случаев: %2 из %3."),
                       {FileNamePart(check.TestFileName), Number(static_cast<std::uint64_t>(check.Passed())),
                        Number(check.Results.size())}))}};
    // The results may come from a program other than the one reported, for instance after an edit.
    // They are still shown, but with a warning before the table.
    if (check.Program != reported) {
        section.Blocks.push_back(Paragraph(
            say(translate("LabReport", "Внимание: проверялась другая программа, не та, что в этом отчете."))));
    }
    ReportTable table{
        {CheckHeading(0, say.language()), CheckHeading(1, say.language()), CheckHeading(2, say.language())}, {}};
    for (CheckRow& row : CheckRows(check, say.language(), ". ")) {
        table.Rows.push_back({std::move(row.Case), std::move(row.Verdict), std::move(row.Detail)});
    }
    section.Blocks.push_back(TableBlock(std::move(table)));
    return section;
}

// The diagram in pieces a page wide, so that its cells stay as readable on
// paper as on the screen; a span longer than a few pages is cut short.
ReportSection TimingSection(const BenchRun& run, const ReportTiming& timing, const Words& say) {
    // Thirty pieces of 33 cycles make 990 cycles the most that is drawn.
    constexpr std::uint64_t kCyclesAPiece = 33;
    constexpr std::uint64_t kMostPieces = 30;
    // A copy, so that the caller's options keep their own palette, language and cell width; the
    // chosen span and the other settings carry over.
    TimingOptions options = timing.Options;
    options.Palette = DatapathPalette::Light;
    options.Words = say.language();
    options.CellWidth = 16;
    const TimingLayout span = LayOutTiming(run, options);
    // The last cycle drawn, counted inclusively: a span of 1200 cycles from 1 is cut to 990 and
    // ends at 990, while a span of 70 ends at 70.
    const std::uint64_t last = span.First + std::min(span.Count, kCyclesAPiece * kMostPieces) - 1;
    ReportSection section{say(translate("LabReport", "Временная диаграмма")),
                          {Paragraph(say(translate("LabReport", "Циклы %1–%2 из %3 выполненных."),
                                         {Number(span.First), Number(last), Number(run.Furthest())}))}};
    // True only when the limit cut the span; a span drawn whole has last + 1 equal to its end.
    if (last + 1 < span.First + span.Count) {
        section.Blocks.push_back(Paragraph(
            say(translate("LabReport", "Показаны первые %1 циклов выбранных."), {Number(last - span.First + 1)})));
    }
    // The final piece takes what is left: cycles 1 to 70 become 1–33, 34–66 and 67–70, the last
    // with a count of 4.
    for (std::uint64_t first = span.First; first <= last; first += kCyclesAPiece) {
        options.First = first;
        options.Count = std::min(kCyclesAPiece, last - first + 1);
        section.Blocks.push_back({ReportBlock::Kind::TimingPicture, TimingSvg(run, timing.Marks, options), {}});
    }
    return section;
}

}  // namespace

// Hashes the program's bytes as they lie in memory, not a file's text, so programs with equal
// bytes get the same sum whatever their files are called.
std::string ProgramSha256(const ProgramMemory& program) {
    return Sha256Hex({reinterpret_cast<const std::uint8_t*>(program.data()), kProgramBytes});
}

// The facts supply what the run cannot know, such as the student, the date and the file name. The
// order of the calls below is the order of the sections in the report.
LabReport BuildLabReport(const ReportFacts& facts, const BenchRun& run, TraceLimits limits) {
    const Words say(facts.Words);
    const ProgramMemory& program = run.Start().Program;
    std::string fileName = FileNamePart(facts.ProgramFileName);
    // The note is added to the file name itself, so the mismatch with the file shows in the header
    // beside the program's sum.
    if (!facts.ProgramSaved) fileName += say(translate("LabReport", " (программа не сохранена в файл)"));
    LabReport report{say(translate("LabReport", "Отчет по лабораторной работе")),
                     {{say(translate("LabReport", "Работа")), facts.Student.LabTitle},
                      {say(translate("LabReport", "Студент")), facts.Student.Name},
                      {say(translate("LabReport", "Группа")), facts.Student.Group},
                      {say(translate("LabReport", "Дата")), facts.Date},
                      {say(translate("LabReport", "Файл программы")), fileName},
                      {say(translate("LabReport", "SHA-256 программы")), ProgramSha256(program), true}},
                     {}};
    report.Sections.push_back(ProgramSection(program, say));
    report.Sections.push_back(
        {say(translate("LabReport", "Начальные значения")),
         {Paragraph(say(translate("LabReport", "Регистры и стек при загрузке, до первого цикла."))),
          TableBlock(RegisterTable(run.Start(), say))}});
    report.Sections.push_back(TraceSection(run, limits, say));
    // Reads the state at the run's current cycle, the same one where the trace ends, so the two
    // sections agree even when the run has gone further.
    report.Sections.push_back({say(translate("LabReport", "Конечное состояние")),
                               {Paragraph(say(translate("LabReport", "После цикла %1."), {Number(run.Cycle())})),
                                TableBlock(RegisterTable(run.Current(), say))}});
    // The checks are optional, and a null pointer leaves their section out.
    if (facts.Checks != nullptr) report.Sections.push_back(CheckSection(*facts.Checks, program, say));
    // Light and simple, for paper.
    const DatapathOptions look{DatapathLevel::Simple, DatapathPalette::Light, facts.Words};
    // Before the first cycle this picture shows the starting state with no block active.
    report.Sections.push_back({say(translate("LabReport", "Схема последнего цикла")),
                               {{ReportBlock::Kind::DatapathPicture, DatapathSvg(run, look), {}}}});
    if (facts.Timing) report.Sections.push_back(TimingSection(run, *facts.Timing, say));
    // The block holds only its kind, with no picture in it; it marks the place where the window's
    // image belongs.
    report.Sections.push_back(
        {say(translate("LabReport", "Окно стенда")), {{ReportBlock::Kind::WindowPicture, {}, {}}}});
    return report;
}

std::string ReportDocumentTitle(const StudentDetails& student) { return student.LabTitle + " — " + student.Name; }

}  // namespace zelmar
