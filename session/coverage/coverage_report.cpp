/*
 * Turns the counts of a run into text for people: a mark and a hint for each row, one line on what
 * a set of test cases misses, and a plain report. CoverageMarks, CasesCoverageLine and
 * FormatCoverage read Runs and Held side by side by row number, and need the program too, since
 * the counts alone do not tell whether a row's command is conditional. Runs minus Held is how
 * often a condition failed, so Held must not exceed Runs. Nothing is kept between calls.
 */
#include "session/coverage/coverage_report.h"

#include <functional>
#include <vector>

#include "core/listing.h"
#include "core/sequencer_commands.h"

namespace zelmar {
namespace {

constexpr Text kNeverRan = translate("Coverage", "Строка не выполнялась");
constexpr Text kRan = translate("Coverage", "Циклов на строке: %1");
// Filled in the order cycles, condition held, condition failed; the last two add up to the first.
constexpr Text kJumps = translate("Coverage", "Циклов на строке: %1; переход выполнен: %2, не выполнен: %3");
constexpr Text kCycles = translate("Coverage", "Покрытие: циклов %1");
constexpr Text kHeadings = translate("Coverage", "строка  циклов  переход  без перехода  команда");
constexpr Text kRowsNeverRun = translate("Coverage", "Строки, которые не выполнялись: %1");
constexpr Text kNeverTaken = translate("Coverage", "Переход ни разу не выполнен в строках: %1");
constexpr Text kAlwaysTaken = translate("Coverage", "Переход выполнялся всегда в строках: %1");
constexpr Text kFunctions = translate("Coverage", "Функции АЛУ: %1");
constexpr Text kSources = translate("Coverage", "Источники операндов: %1");
constexpr Text kDestinations = translate("Coverage", "Приемники результата: %1");
constexpr Text kNeverUsed = translate("Coverage", "не использованы: %1");
constexpr Text kNone = translate("Coverage", "нет");
constexpr Text kDeepest = translate("Coverage", "Наибольшая глубина стека: %1");
constexpr Text kOverwritten = translate("Coverage", "%1 (больше 4: старые записи затерты)");

constexpr Text kCasesMiss = translate("Coverage", "Случаи не доходят до строк: %1");
constexpr Text kCasesOneWay = translate("Coverage", "Переход только в одну сторону в строках: %1");
constexpr Text kCasesReachAll =
    translate("Coverage", "Случаи проходят все строки программы и обе стороны каждого перехода");

// CoverageCounter leaves Held at 0 on rows with an unconditional command, so a Held of 0 means
// "never jumped" only where this is true.
bool Conditional(const ProgramMemory& program, std::size_t row) { return IsConditional(CommandOf(program[row].CA)); }

// An empty list becomes the word for none, so that a heading filled with it does not end in a
// blank.
std::string Joined(const std::vector<std::string>& parts, Language language) {
    if (parts.empty()) return std::string(Say(language, kNone));
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Pads on the left, so numbers line up at their right edge. A text already as wide as the column
// comes back whole: a very large count pushes the rest of its line to the right and loses no
// digits.
std::string Padded(std::string text, std::size_t width) {
    while (CountCharacters(text) < width) text.insert(text.begin(), ' ');
    return text;
}

// The cycles each code of a part of the row was used for, and the codes
// never used, as one line: "0 R+S+CO: 12, 4 R*S: 3; не использованы: 1 …".
std::string CodeUse(const RunCoverage& coverage, const ProgramMemory& program, Text heading,
                    const std::function<int(const MicroWord&)>& codeOf, const std::function<std::string(int)>& nameOf,
                    Language language) {
    // One slot for each code from 0 to 7. The index is not checked, so codeOf must stay in that
    // range; the callers see to it with "& 7".
    std::array<std::uint64_t, 8> uses{};
    // A row adds its whole run count to the code it uses: two rows with the same code that ran 5
    // and 7 times give that code 12. Rows that never ran add 0, so a code found only on them is
    // listed as unused.
    for (std::size_t row = 0; row < kProgramRows; ++row)
        uses[static_cast<std::size_t>(codeOf(program[row]))] += coverage.Runs[row];
    std::vector<std::string> used;
    std::vector<std::string> unused;
    for (int code = 0; code < 8; ++code) {
        const std::string name = std::to_string(code) + " " + InLettersOf(language, nameOf(code));
        const std::uint64_t count = uses[static_cast<std::size_t>(code)];
        if (count > 0) {
            used.push_back(name + ": " + Number(count));
        } else {
            unused.push_back(name);
        }
    }
    return Fill(Say(language, heading), {Joined(used, language)}) + "; " +
           Fill(Say(language, kNeverUsed), {Joined(unused, language)}) + "\n";
}

}  // namespace

std::array<CoverageMark, kProgramRows> CoverageMarks(const RunCoverage& coverage, const ProgramMemory& program,
                                                     Language language) {
    std::array<CoverageMark, kProgramRows> marks;
    for (std::size_t row = 0; row < kProgramRows; ++row) {
        CoverageMark& mark = marks[row];
        const std::uint64_t runs = coverage.Runs[row];
        const std::uint64_t held = coverage.Held[row];
        // Set before the branches because each of them builds a new mark from mark.Count and then
        // assigns it over the old one.
        mark.Count = Number(runs);
        if (runs == 0) {
            mark = {RowCover::NotRun, mark.Count, "○", "not-run", std::string(Say(language, kNeverRan))};
        } else if (!Conditional(program, row)) {
            mark = {RowCover::Ran, mark.Count, "●", "ran", Fill(Say(language, kRan), {mark.Count})};
        } else {
            // With 10 runs, 4 held is both ways and the hint says 10, 4 and 6; 0 or 10 held is one
            // way. The row has run at least once here, so the two bounds cannot coincide.
            const bool bothWays = held > 0 && held < runs;
            mark = {bothWays ? RowCover::Ran : RowCover::OneWay, mark.Count, bothWays ? "●" : "◐",
                    bothWays ? "ran" : "one-way",
                    Fill(Say(language, kJumps), {mark.Count, Number(held), Number(runs - held)})};
        }
    }
    return marks;
}

std::string CasesCoverageLine(const RunCoverage& coverage, const ProgramMemory& program, Language language) {
    std::vector<std::string> missed;
    std::vector<std::string> oneWay;
    for (std::size_t row = 0; row < kProgramRows; ++row) {
        const std::uint64_t runs = coverage.Runs[row];
        // A row still equal to the default word is not called missed, or a short program would be
        // blamed for the rows it leaves untouched. A row deliberately set to that same word cannot
        // be told apart and is passed over too.
        if (runs == 0 && !(program[row] == kDefaultWord)) missed.push_back(std::to_string(row));
        const std::uint64_t held = coverage.Held[row];
        // Without the test of runs, a conditional row that never ran would have held equal to
        // runs, both 0, and be named in both lists.
        if (runs > 0 && Conditional(program, row) && (held == 0 || held == runs)) oneWay.push_back(std::to_string(row));
    }
    std::vector<std::string> parts;
    if (!missed.empty()) parts.push_back(Fill(Say(language, kCasesMiss), {Joined(missed, language)}));
    if (!oneWay.empty()) parts.push_back(Fill(Say(language, kCasesOneWay), {Joined(oneWay, language)}));
    // Said only when both lists are empty; otherwise the one or two sentences are joined by ". "
    // with no stop at the end.
    if (parts.empty()) return std::string(Say(language, kCasesReachAll));
    std::string line = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) line += ". " + parts[i];
    return line;
}

std::string FormatCoverage(const RunCoverage& coverage, const ProgramMemory& program, Language language) {
    std::string out = Fill(Say(language, kCycles), {Number(coverage.Cycles)}) + "\n";
    out += std::string(Say(language, kHeadings)) + "\n";
    // Holds every row with no cycles, rows with the default word included, unlike the list in
    // CasesCoverageLine.
    std::vector<std::string> neverRun;
    std::vector<std::string> neverTaken;
    std::vector<std::string> alwaysTaken;
    for (std::size_t row = 0; row < kProgramRows; ++row) {
        const std::uint64_t runs = coverage.Runs[row];
        const std::uint64_t held = coverage.Held[row];
        const bool conditional = Conditional(program, row);
        // The widths follow the Russian heading: 6 letters for the first column, then each title
        // with the two spaces before it, 2+6=8, 2+7=9 and 2+12=14. A change to kHeadings needs the
        // same change here.
        std::string line = Padded(std::to_string(row), 6) + Padded(Number(runs), 8);
        // An unconditional row gets blanks of full width in both jump columns, so that its command
        // still starts under the heading.
        line += Padded(conditional ? Number(held) : "", 9) + Padded(conditional ? Number(runs - held) : "", 14);
        line += "  " + InLettersOf(language, DecodeMicroWord(program, static_cast<std::uint8_t>(row)));
        out += line + "\n";
        // Comes first because a conditional row that never ran has held equal to 0 and to runs,
        // and would otherwise count as never taken.
        if (runs == 0) {
            neverRun.push_back(std::to_string(row));
        } else if (conditional && held == 0) {
            neverTaken.push_back(std::to_string(row));
        } else if (conditional && held == runs) {
            alwaysTaken.push_back(std::to_string(row));
        }
    }
    out += Fill(Say(language, kRowsNeverRun), {Joined(neverRun, language)}) + "\n";
    out += Fill(Say(language, kNeverTaken), {Joined(neverTaken, language)}) + "\n";
    out += Fill(Say(language, kAlwaysTaken), {Joined(alwaysTaken, language)}) + "\n";
    // The field also carries CO as 8 on top of the function, so the mask counts codes 3 and 11
    // both as function 3. The masks below drop M0 and M1 from their fields in the same way.
    out += CodeUse(
        coverage, program, kFunctions, [](const MicroWord& word) { return word.FuncCO & 7; },
        [](int code) { return std::string(FunctionTexts[static_cast<std::size_t>(code)]); }, language);
    out += CodeUse(
        coverage, program, kSources, [](const MicroWord& word) { return word.SrcM0 & 7; },
        [](int code) {
            const OperandTexts& operands = SourceTexts[static_cast<std::size_t>(code)];
            return std::string(operands.R) + "," + std::string(operands.S);
        },
        language);
    out += CodeUse(
        coverage, program, kDestinations, [](const MicroWord& word) { return word.DestM1 & 7; },
        [](int code) { return std::string(DestinationTexts[static_cast<std::size_t>(code)]); }, language);
    const std::string deepest = Number(coverage.DeepestStack);
    // A depth equal to kStackEntries fills the stack but overwrites nothing, hence the strict
    // comparison. The wording of kOverwritten names the limit as a number of its own and has to
    // agree with the constant.
    out += Fill(Say(language, kDeepest),
                {coverage.DeepestStack > kStackEntries ? Fill(Say(language, kOverwritten), {deepest}) : deepest}) +
           "\n";
    return out;
}

}  // namespace zelmar
