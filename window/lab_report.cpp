/*
 * Gathers a run, its program and the student's details into a LabReport, a list of titled sections
 * made of paragraphs, tables and preformatted text, without laying anything out. BuildLabReport
 * fixes the order of the sections and calls one helper for each larger part. The program and the
 * initial values come from the start of the run, the trace covers the cycles up to the current
 * one, and the final table shows the state there, so these parts agree as long as the run does not
 * move meanwhile.
 */
#include "window/lab_report.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <algorithm>
#include <array>

#include "core/explain.h"
#include "core/listing.h"
#include "core/program_text.h"
#include "core/registers.h"
#include "window/check_panel.h"
#include "window/document_state.h"
#include "window/qt_text.h"

namespace zelmar {
namespace {

ReportBlock Paragraph(const QString& text) { return {ReportBlock::Kind::Paragraph, text, {}}; }

ReportBlock TableBlock(ReportTable table) { return {ReportBlock::Kind::Table, {}, std::move(table)}; }

QString Decoded(const ProgramMemory& program, int row) {
    return QString::fromStdString(DecodeMicroWord(program, static_cast<std::uint8_t>(row)));
}

// The fields in the order the screen shows a row, left to right.
constexpr std::array<int, kFieldsPerRow> kScreenFieldOrder{
    field::AR, field::CA, field::DestM1, field::SrcM0, field::FuncCO, field::A, field::B, field::D};

// Gives the program twice: as a table of field values with each row decoded, and as program text.
// The headings are in the order of kScreenFieldOrder and must change together with it.
ReportSection ProgramSection(const ProgramMemory& program) {
    ReportTable table{{QStringLiteral("Строка"), QStringLiteral("AR"), QStringLiteral("CA"),
                       QStringLiteral("M1 I(6-8)"), QStringLiteral("M0 I(0-2)"), QStringLiteral("CO I(3-5)"),
                       QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("Микрокоманда")},
                      {}};
    for (int row = 0; row < kProgramRows; ++row) {
        QStringList cells{QString::number(row)};
        for (const int field : kScreenFieldOrder) {
            // The constant names the field by its place in the program bytes, so the screen order
            // affects only the columns and not which value is read.
            cells << QString::number(FieldAt(program[static_cast<std::size_t>(row)], field));
        }
        cells << Decoded(program, row);
        table.Rows.push_back(cells);
    }
    ReportSection section{QStringLiteral("Программа"), {TableBlock(std::move(table))}};
    section.Blocks.push_back(Paragraph(QStringLiteral("Текст программы (формат .zmt):")));
    section.Blocks.push_back({ReportBlock::Kind::Preformatted, ToQString(WriteProgramText(program)), {}});
    return section;
}

// Used for both the initial and the final state, so the two tables have the same rows and can be
// compared line by line.
ReportTable RegisterTable(const BenchState& state) {
    ReportTable table{{QStringLiteral("Регистр"), QStringLiteral("Десятичное"), QStringLiteral("Шестнадцатеричное"),
                       QStringLiteral("Двоичное")},
                      {}};
    for (int index = 0; index < kNamedRegisters; ++index) {
        const std::uint8_t value = RegisterAt(state, index);
        // Zero padding keeps the width constant: 10 is written as 10, 0A and 00001010.
        table.Rows.push_back({ToQString(kRegisterNames[static_cast<std::size_t>(index)]), QString::number(value),
                              QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper(),
                              QStringLiteral("%1").arg(value, 8, 2, QLatin1Char('0'))});
    }
    return table;
}

QStringList TraceRow(const ProgramMemory& program, std::uint64_t cycle, const CycleRecord& record) {
    const QString changes = QString::fromStdString(DescribeChanges(record));
    // A cycle that changed nothing gets a word of its own, so that the empty cell is not taken for
    // a gap in the trace.
    return {QString::number(cycle), QString::number(record.Row), Decoded(program, record.Row),
            changes.isEmpty() ? QStringLiteral("нет") : changes};
}

// The cycle number is not taken from the record but counted from first, so the records must come
// in order and without gaps. The loop runs over what was returned, and a shorter answer simply
// gives fewer rows.
void AddTraceRows(ReportTable& table, const BenchRun& run, std::uint64_t first, std::uint64_t count) {
    const std::vector<CycleRecord> records = run.Records(first, count);
    for (std::uint64_t k = 0; k < records.size(); ++k) {
        table.Rows.push_back(TraceRow(run.Start().Program, first + k, records[k]));
    }
}

// Shows every cycle of a short run, but only the first Head and last Tail cycles of a long one,
// with one row between them for the rest.
ReportSection TraceSection(const BenchRun& run, TraceLimits limits) {
    ReportSection section{QStringLiteral("Трасса выполнения"), {}};
    const std::uint64_t cycles = run.Cycle();
    if (cycles == 0) {
        section.Blocks.push_back(
            Paragraph(QStringLiteral("Ни один цикл не выполнен: конечное состояние совпадает с начальным.")));
        return section;
    }
    QString summary = QStringLiteral("Выполнено циклов: %1. Одна строка на цикл: строка программы, "
                                     "микрокоманда и изменённые регистры (было → стало).")
                          .arg(cycles);
    // The run may have been stepped back, in which case its history reaches beyond the current
    // cycle. The report stops at the current one and says so.
    if (run.Furthest() > cycles) {
        summary += QStringLiteral(" История продолжается до цикла %1; отчет описывает циклы до текущего.")
                       .arg(run.Furthest());
    }
    section.Blocks.push_back(Paragraph(summary));
    ReportTable table{{QStringLiteral("Цикл"), QStringLiteral("Строка"), QStringLiteral("Микрокоманда"),
                       QStringLiteral("Изменения")},
                      {}};
    // At exactly Head + Tail cycles everything still fits, so the row for skipped cycles stands
    // for at least one.
    if (cycles <= limits.Head + limits.Tail) {
        AddTraceRows(table, run, 1, cycles);
    } else {
        // With 100 cycles, Head 10 and Tail 5, the tail begins at 96, and the row between says
        // that 85 cycles were skipped, 11 to 95.
        const std::uint64_t tailFirst = cycles - limits.Tail + 1;
        AddTraceRows(table, run, 1, limits.Head);
        table.Rows.push_back({QStringLiteral("…"), QString(),
                              QStringLiteral("пропущено циклов: %1 (%2–%3)")
                                  .arg(tailFirst - limits.Head - 1)
                                  .arg(limits.Head + 1)
                                  .arg(tailFirst - 1),
                              QString()});
        AddTraceRows(table, run, tailFirst, limits.Tail);
        section.Blocks.push_back(Paragraph(
            QStringLiteral("Показаны первые %1 и последние %2 циклов.").arg(limits.Head).arg(limits.Tail)));
    }
    // The table goes in last, so the note on shortening, already added above, is read before it.
    section.Blocks.push_back(TableBlock(std::move(table)));
    return section;
}

// Sums up the last check and lists its cases. The results are matched to the cases of the suite by
// position, so both must be in the same order.
ReportSection CheckSection(const CheckedTests& checks, const ProgramMemory& reported) {
    const auto passed = std::count_if(checks.Results.begin(), checks.Results.end(),
                                      [](const CaseResult& result) { return result.Passed(); });
    ReportSection section{QStringLiteral("Проверка по тестам"),
                          {Paragraph(QStringLiteral("Файл тестов: %1. Пройдено случаев: %2 из %3.")
                                         .arg(FileNamePart(checks.FileName))
                                         .arg(passed)
                                         .arg(checks.Results.size()))}};
    // Results for another program are still printed, but with a warning; the whole program memory
    // is compared, not the file name.
    if (checks.Program != reported) {
        section.Blocks.push_back(
            Paragraph(QStringLiteral("Внимание: проверялась другая программа, не та, что в этом отчете.")));
    }
    ReportTable table{{QStringLiteral("Случай"), QStringLiteral("Результат"), QStringLiteral("Подробности")}, {}};
    // Stops at the shorter of the two lists, so neither index runs past its end.
    for (std::size_t i = 0; i < checks.Results.size() && i < checks.Suite.Cases.size(); ++i) {
        const CaseResult& result = checks.Results[i];
        const TestCase& testCase = checks.Suite.Cases[i];
        QString details = QStringLiteral("циклов: %1").arg(result.CyclesRun);
        // A passed case shows the number of cycles it ran. A failed one shows the reason instead,
        // followed by the test's own message if it has one; Failure is read only here, so a result
        // that did not pass must carry it.
        if (!result.Passed()) {
            details = DescribeFailureInRussian(*result.Failure);
            if (!testCase.Message.empty()) details += QStringLiteral(". ") + ToQString(testCase.Message);
        }
        table.Rows.push_back({ToQString(testCase.Name),
                              result.Passed() ? QStringLiteral("пройден") : QStringLiteral("НЕ пройден"), details});
    }
    section.Blocks.push_back(TableBlock(std::move(table)));
    return section;
}

}  // namespace

// Hashes the raw program bytes rather than their text form and returns 64 lower-case hex digits.
// This needs ProgramMemory to hold kProgramBytes bytes in one unbroken piece.
QString ProgramSha256(const ProgramMemory& program) {
    const QByteArray bytes(reinterpret_cast<const char*>(program.data()), kProgramBytes);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The program is the one the run started with, so the listing, the hash and the trace all speak of
// the same bytes.
LabReport BuildLabReport(const ReportFacts& facts, const BenchRun& run, TraceLimits limits) {
    const ProgramMemory& program = run.Start().Program;
    QString fileName = FileNamePart(facts.ProgramFileName);
    // The note stands beside the name because the file, if there is one, may not hold the program
    // reported here.
    if (!facts.ProgramSaved) fileName += QStringLiteral(" (программа не сохранена в файл)");
    LabReport report{QStringLiteral("Отчет по лабораторной работе"),
                     {{QStringLiteral("Работа"), facts.Student.LabTitle},
                      {QStringLiteral("Студент"), facts.Student.Name},
                      {QStringLiteral("Группа"), facts.Student.Group},
                      {QStringLiteral("Дата"), facts.Date},
                      {QStringLiteral("Файл программы"), fileName},
                      {QStringLiteral("SHA-256 программы"), ProgramSha256(program), true}},
                     {}};
    report.Sections.push_back(ProgramSection(program));
    report.Sections.push_back({QStringLiteral("Начальные значения"),
                               {Paragraph(QStringLiteral("Регистры и стек при загрузке, до первого цикла.")),
                                TableBlock(RegisterTable(run.Start()))}});
    report.Sections.push_back(TraceSection(run, limits));
    report.Sections.push_back({QStringLiteral("Конечное состояние"),
                               {Paragraph(QStringLiteral("После цикла %1.").arg(run.Cycle())),
                                TableBlock(RegisterTable(run.Current()))}});
    // A null pointer means that there is no check to report, and the section is left out
    // altogether.
    if (facts.Checks != nullptr) report.Sections.push_back(CheckSection(*facts.Checks, program));
    // The block carries no image, only the place where the picture of the window belongs.
    report.Sections.push_back({QStringLiteral("Окно стенда"), {{ReportBlock::Kind::WindowPicture, {}, {}}}});
    return report;
}

}  // namespace zelmar
