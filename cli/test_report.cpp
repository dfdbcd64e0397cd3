#include "cli/test_report.h"

#include <algorithm>

#include "cli/state_output.h"
#include "core/listing.h"
#include "core/registers.h"
#include "files/csv.h"
#include "session/checking.h"

namespace zelmar {
namespace {

std::string RegisterName(int index) { return std::string(kRegisterNames[static_cast<std::size_t>(index)]); }

std::string Where(const CheckFailure& failure) {
    return failure.Cycle ? "at cycle " + Number(*failure.Cycle) : "at cycle " + Number(failure.EndCycle) + " (the end)";
}

// "циклов", "цикла", "цикл" by the number.
std::string CyclesInRussian(std::uint64_t count) {
    constexpr std::string_view kForms[] = {" цикл", " цикла", " циклов"};
    return Number(count) + std::string(kForms[static_cast<std::size_t>(RussianCountOf(count))]);
}

// What a student reads of a run that did not stop, in the runner's output
// and the feedback alike.
std::string DidNotStop(const CheckFailure& failure) { return DescribeFailure(failure, Language::Russian); }

}  // namespace

int ProgramResults::Passed() const {
    return static_cast<int>(std::count_if(Cases.begin(), Cases.end(), [](const CaseResult& c) { return c.Passed(); }));
}

std::string DescribeResult(const CaseResult& result) {
    if (!result.Failure) return "pass (" + Number(result.CyclesRun) + " cycles)";
    const CheckFailure& failure = *result.Failure;
    if (failure.Kind == FailureKind::DidNotStop) return "FAIL: " + DidNotStop(failure);
    return "FAIL " + Where(failure) + ": " + RegisterName(failure.Register) + " expected " + Number(failure.Expected) +
           ", got " + Number(failure.Actual);
}

std::string FirstFailure(const TestSuite& suite, const ProgramResults& program) {
    if (program.Error) return *program.Error;
    for (std::size_t i = 0; i < program.Cases.size(); ++i) {
        if (!program.Cases[i].Passed())
            return "case '" + suite.Cases[i].Name + "': " + DescribeResult(program.Cases[i]);
    }
    return {};
}

std::string FormatTestSummaryTable(const TestSuite& suite, const std::vector<ProgramResults>& programs) {
    std::size_t fileWidth = 4;
    for (const ProgramResults& program : programs) fileWidth = std::max(fileWidth, CountCharacters(program.File));
    std::string out = PaddedRight("file", fileWidth) + "  passed  total  first failure\n";
    for (const ProgramResults& program : programs) {
        const bool ran = !program.Error;
        out += PaddedRight(program.File, fileWidth) + "  " +
               PaddedRight(ran ? Number(static_cast<std::uint64_t>(program.Passed())) : "error", 6) + "  " +
               PaddedRight(ran ? Number(suite.Cases.size()) : "", 5) + "  " + FirstFailure(suite, program) + "\n";
    }
    return out;
}

std::string FormatTestSummaryCsv(const TestSuite& suite, const std::vector<ProgramResults>& programs) {
    std::string out = "file,passed,total,first failure,sha256";
    for (const TestCase& testCase : suite.Cases) out += "," + CsvField(testCase.Name);
    out += "\r\n";
    for (const ProgramResults& program : programs) {
        const bool ran = !program.Error;
        out += CsvField(program.File) + "," + (ran ? Number(static_cast<std::uint64_t>(program.Passed())) : "") + "," +
               (ran ? Number(suite.Cases.size()) : "") + "," + CsvField(FirstFailure(suite, program)) + "," +
               (ran ? program.Sha256 : "");
        for (std::size_t i = 0; i < suite.Cases.size(); ++i) {
            out += ",";
            if (ran) out += program.Cases[i].Passed() ? "pass" : "FAIL";
        }
        out += "\r\n";
    }
    return out;
}

std::string FormatFeedback(const TestSuite& suite, const std::string& testFile, const ProgramResults& program) {
    std::string out = "Программа: " + program.File + "\n";
    out += "Тесты: " + testFile + "\n";
    if (program.Error) return out + "Программу не удалось прочитать: " + program.ErrorInRussian + "\n";
    out += "Пройдено случаев: " + Number(static_cast<std::uint64_t>(program.Passed())) + " из " +
           Number(suite.Cases.size()) + "\n";
    for (std::size_t i = 0; i < program.Cases.size(); ++i) {
        const TestCase& testCase = suite.Cases[i];
        const CaseResult& result = program.Cases[i];
        out += "\nСлучай «" + testCase.Name + "»: ";
        if (result.Passed()) {
            out += "пройден (" + CyclesInRussian(result.CyclesRun) + ")\n";
            continue;
        }
        const CheckFailure& failure = *result.Failure;
        out += "не пройден\n";
        if (failure.Kind == FailureKind::DidNotStop) {
            out += "  " + DidNotStop(failure) + "\n";
        } else {
            out += "  " +
                   (failure.Cycle ? "на цикле " + Number(*failure.Cycle)
                                  : "в конце, на цикле " + Number(failure.EndCycle)) +
                   ": " + RegisterName(failure.Register) + " = " + Number(failure.Actual) + ", ожидалось " +
                   Number(failure.Expected) + "\n";
        }
        if (!testCase.Message.empty()) out += "  " + testCase.Message + "\n";
    }
    return out;
}

}  // namespace zelmar
