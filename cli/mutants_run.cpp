/*
 * Measures how well a test file guards its reference program, and puts the result into words.
 * RunMutants reads the suite, loads the program and hands both to MeasureTests; the figures that
 * come back go through FormatMutantFigures, which calls DescribeMutation for each wrong change
 * that still passes. Messages about input that cannot be read go to err, and the figures go to
 * out.
 */
#include "cli/mutants_run.h"

#include <array>
#include <ostream>

#include "cli/program_input.h"
#include "cli/runner.h"
#include "files/file_error.h"
#include "files/test_file.h"
#include "session/checking/checking.h"
#include "session/words/error_words.h"

namespace zelmar {
namespace {

// The listing's column heads, in the fields' order.
constexpr std::array<const char*, kFieldsPerRow> kFieldColumns{"D", "B", "A", "CO", "M0", "M1", "CA", "AR"};

// Bit n of the mask stands for row n, so 0x0083 gives "0 1 7" and an empty mask gives "none".
std::string RowsText(std::uint16_t rows) {
    std::string text;
    for (int row = 0; row < kProgramRows; ++row) {
        if ((rows >> row) & 1) text += (text.empty() ? "" : " ") + std::to_string(row);
    }
    return text.empty() ? "none" : text;
}

}  // namespace

std::string DescribeMutation(const Mutation& mutation) {
    // Field is used as an index into kFieldColumns, so the enum and the table must keep the same
    // order.
    return "row " + std::to_string(mutation.Row) + " " + kFieldColumns[static_cast<std::size_t>(mutation.Field)] + " " +
           std::to_string(mutation.From) + " -> " + std::to_string(mutation.To);
}

std::string FormatMutantFigures(const MutantFigures& figures) {
    std::string out;
    out += figures.ReferencePasses ? "the reference passes every case\n"
                                   : "the reference FAILS a case: the figures below are not to be trusted\n";
    out += "rows run: " + RowsText(figures.Rows) + "\n";
    out += "single-field changes: " + std::to_string(figures.Changes) + "\n";
    out += "caught by a case: " + std::to_string(figures.Caught) + "\n";
    out += "equivalent on the inputs of the cases: " + std::to_string(figures.Equivalent) + "\n";
    out += "wrong yet passing: " + std::to_string(figures.FalsePasses.size()) + "\n";
    for (const FalsePass& pass : figures.FalsePasses) {
        // DomainCase is an index into this same figures object's Domain, so a FalsePass makes
        // sense only together with the figures it came from.
        const PreparedCase& domain = figures.Domain[pass.DomainCase];
        out += "  " + DescribeMutation(pass.Change) + ", as case '" + domain.Case.Name +
               "' runs: " + DescribeCaseFailure(pass.Shown, Language::English) + "\n";
    }
    return out;
}

int RunMutants(const std::string& testFile, const std::string& program, unsigned threads, std::ostream& out,
               std::ostream& err) {
    TestSuite suite;
    try {
        suite = ReadTestFile(testFile);
    } catch (const TestFileError& error) {
        err << "zelmar-run: " << DescribeError(error, Language::English) << "\n";
        return exit_status::Usage;
    } catch (const FileError& error) {
        // FileError's text gets the test file's name here, while the branch above prints
        // DescribeError's text as it comes.
        err << "zelmar-run: " << testFile << ": " << error.what() << "\n";
        return exit_status::Usage;
    }
    const LoadedProgram reference = LoadProgram(program, err);
    if (!reference.Program) return reference.Status;
    const MutantFigures figures = MeasureTests(suite, *reference.Program, threads);
    out << "== " << testFile << ", reference " << program << "\n" << FormatMutantFigures(figures);
    // Buffered text may fail only when it is flushed, so the stream is tested after this.
    out.flush();
    if (!out) return exit_status::OutputLost;
    // Ok needs both conditions: a failing reference gives Differs even when the list of false
    // passes is empty.
    return figures.ReferencePasses && figures.FalsePasses.empty() ? exit_status::Ok : exit_status::Differs;
}

}  // namespace zelmar
