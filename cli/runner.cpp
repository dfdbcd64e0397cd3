/*
 * Runs programs on the bench as the options ask, and grades them. RunPrograms checks the options,
 * hands a --test run to RunTestFile, and otherwise takes each program through a start state,
 * ProgramRun::Execute, the picture, dump and coverage outputs, and ProgramRun::Grade when there is
 * something to grade against. UsageError stops the run before any program executes, while a
 * failure of one program or output file is folded into the status by WorseStatus and the others
 * still run. The summary and the CSV sheet come last, once all rows are known.
 */
#include "cli/runner.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>

#include "cli/assignment.h"
#include "cli/grading.h"
#include "cli/program_input.h"
#include "cli/program_link.h"
#include "cli/test_run.h"
#include "cli/state_output.h"
#include "core/bench_run.h"
#include "core/cycle.h"
#include "core/explain.h"
#include "core/registers.h"
#include "core/run_cycles.h"
#include "files/file_error.h"
#include "files/posix_file.h"
#include "session/coverage/coverage_report.h"
#include "session/link/bench_link.h"
#include "session/picture/datapath_svg.h"
#include "session/waveform/gtkwave_files.h"
#include "session/waveform/vcd_file.h"
#include "session/report/lab_report.h"

namespace zelmar {
namespace {

// What a program is graded against: the expected end values, a reference program, or both. With
// neither, no grade rows are made for the programs that run.
struct Grading {
    std::vector<Assignment> expectations;
    std::optional<ProgramMemory> reference;
    bool active() const { return !expectations.empty() || reference.has_value(); }
};

std::vector<Assignment> ParseAll(const std::vector<std::string>& texts, const std::string& option) {
    std::vector<Assignment> parsed;
    for (const std::string& text : texts) parsed.push_back(ParseAssignment(text, option));
    return parsed;
}

// Throws UsageError at the first combination that makes no sense. It runs before any program is
// loaded, so a refused command line leaves no output behind.
void CheckCombinations(const RunOptions& options) {
    if (options.programs.empty() && options.fromLink.empty()) throw UsageError{"PROGRAM is required"};
    if (!options.programs.empty() && !options.fromLink.empty()) {
        throw UsageError{"--from-link runs the bench of its LINK; it takes no PROGRAM"};
    }
    if (!options.fromLink.empty() && (!options.testFile.empty() || !options.reference.empty())) {
        throw UsageError{"--from-link runs one bench; it does not combine with --test or --compare"};
    }
    if (options.vpl && (options.json || !options.junit.empty() || !options.gradescope.empty())) {
        throw UsageError{"--vpl prints VPL's lines alone; it does not combine with --json, --junit or --gradescope"};
    }
    if (!options.testFile.empty()) {
        // stepsGiven is tested because the number in steps cannot tell a value that was given from
        // the default.
        if (options.stepsGiven || !options.assignments.empty() || !options.expectations.empty() ||
            !options.reference.empty() || options.trace || options.explain || options.listing || !options.svg.empty() ||
            !options.vcd.empty()) {
            throw UsageError{
                "--test takes start values, lengths and expectations from its FILE; "
                "it does not combine with --steps, --set, --expect, --compare, --trace, "
                "--explain, --listing, --svg or --vcd"};
        }
        // The checks below concern runs without --test; --junit, for one, is refused there but
        // belongs with a test file.
        return;
    }
    if (!options.junit.empty() || !options.gradescope.empty() || options.vpl || options.hideInputs) {
        throw UsageError{"--junit, --gradescope, --vpl and --hide-inputs report the cases of --test; give --test FILE"};
    }
    if (!options.csv.empty() && options.expectations.empty() && options.reference.empty()) {
        throw UsageError{"--csv writes the grade sheet of --expect or --compare; give one of them"};
    }
    if (options.explain && options.json) throw UsageError{"--explain is for text output, not --json"};
    // Folders are expanded before counting, so one folder with two programs is refused too. A
    // --from-link run has no programs here and passes.
    if (!options.svg.empty() && ProgramsOf(options.programs).size() > 1) {
        throw UsageError{"--svg draws the picture of one PROGRAM; give only one"};
    }
    if (!options.vcd.empty() && ProgramsOf(options.programs).size() > 1) {
        throw UsageError{"--vcd writes the run of one PROGRAM; give only one"};
    }
    // The dump is made whole before it is written: some 75 bytes a cycle.
    constexpr std::uint64_t kMostVcdSteps = 10'000'000;
    // Exactly 10000000 cycles are still allowed.
    if (!options.vcd.empty() && options.steps > kMostVcdSteps) {
        throw UsageError{"--vcd writes at most 10000000 cycles (some 750 MB); give fewer --steps"};
    }
    if (options.coverage && options.json) throw UsageError{"--coverage is for text output, not --json"};
    if (options.svg.empty() && (options.svgDetailed || options.svgDark || options.svgEnglish)) {
        throw UsageError{"--svg-detailed, --svg-dark and --svg-english shape the picture of --svg; give --svg OUT"};
    }
}

BenchState ResetWith(const ProgramMemory& program) {
    BenchState state;
    ResetBench(state);
    state.Program = program;
    return state;
}

// Takes the state by value, so the caller's copy keeps its registers. Settings apply in order, and
// the last one for a register wins.
BenchState StartState(BenchState state, const std::vector<Assignment>& settings) {
    for (const Assignment& setting : settings) *RegisterByName(state, setting.name) = setting.value;
    return state;
}

TraceStep Observed(const BenchRun& run) {
    // Before the first step there is no last cycle, so the printed state carries an empty
    // TraceStep.
    if (!run.LastCycle()) return {};
    return {run.Cycle(), run.LastCycle()->Row};
}

// Executes and grades programs under one set of options, printing on one stream as it goes. It
// holds no state of a program between calls, so one object serves the whole list.
class ProgramRun {
public:
    ProgramRun(const RunOptions& options, std::ostream& out) : options_(options), out_(out) {}

    // The state after the run's cycles and the last of them, for the picture.
    struct End {
        BenchState State;
        std::optional<CycleRecord> Last;
    };

    End Execute(BenchState state) const {
        if (options_.listing) {
            out_ << (options_.json ? FormatListingJson(state.Program) : FormatListingText(state.Program));
        }
        // --explain and --trace need every cycle, so they step one by one; otherwise the faster
        // way is open.
        if (!options_.explain && !options_.trace) return RunToEnd(state);
        BenchRun run(state);
        while (run.Cycle() < options_.steps) {
            // A copy must be taken before Step, since ExplainCycle compares the states on both
            // sides of the cycle.
            const BenchState before = run.Current();
            run.Step();
            if (options_.explain) {
                out_ << "cycle " << run.Cycle() << ": " << ExplainCycle(before, run.Current()) << "\n";
            }
            if (options_.trace) PrintState(run.Current(), Observed(run));
        }
        // With --trace the loop has already printed the final state: 3 steps print 3 states, and
        // it is not repeated here. At 0 steps the loop prints nothing, so the start state is
        // printed.
        if (!options_.trace || options_.steps == 0) PrintState(run.Current(), Observed(run));
        return {run.Current(), run.LastCycle()};
    }

    // Checks the end state against the expectations, then the whole run from start against the
    // reference. Every mismatch is printed, but the row keeps only the first, and expectations
    // come before the comparison.
    GradeRow Grade(const std::string& file, const BenchState& start, const BenchState& end,
                   const Grading& grading) const {
        const std::string sha256 = ProgramSha256(start.Program);
        GradeRow row{file, "pass", "", sha256};
        for (const Mismatch& mismatch : FindMismatches(end, grading.expectations)) {
            if (options_.json) {
                out_ << "{\"expect\":" << JsonString(mismatch.name) << ",\"expected\":" << mismatch.expected
                     << ",\"actual\":" << mismatch.actual << "}\n";
            } else {
                out_ << "expect " << Describe(mismatch) << "\n";
            }
            // An empty firstDifference means that nothing has failed yet, so later mismatches
            // leave the row alone.
            if (row.firstDifference.empty()) row = {file, "FAIL", Describe(mismatch), sha256};
        }
        if (grading.reference) {
            // The reference gets the same registers as the program under test; only the program
            // memory differs.
            BenchState reference = start;
            reference.Program = *grading.reference;
            const auto divergence = FirstDivergence(start, reference, options_.steps);
            const std::string detail =
                divergence ? Describe(*divergence)
                           : "agrees with the reference for all " + std::to_string(options_.steps) + " cycles";
            out_ << (options_.json ? "{\"compare\":" + JsonString(detail) + "}" : "compare: " + detail) << "\n";
            if (divergence && row.firstDifference.empty()) row = {file, "FAIL", Describe(*divergence), sha256};
        }
        return row;
    }

private:
    // Only the last state is printed, so the run may skip whole loops; the
    // last cycle runs alone for the row it executed.
    End RunToEnd(BenchState state) const {
        TraceStep step;
        std::optional<CycleRecord> last;
        // At 0 steps nothing runs, and the test also keeps steps - 1 from wrapping around.
        if (options_.steps > 0) {
            RunCyclesSkippingLoops(state, options_.steps - 1);
            // The row is read from PC before the last cycle moves it. For 5 steps, 4 cycles have
            // run by now and the fifth is recorded below.
            step = {options_.steps, state.PC};
            last = StepCycleRecorded(state);
        }
        PrintState(state, step);
        return {state, last};
    }

    void PrintState(const BenchState& state, const TraceStep& step) const {
        out_ << (options_.json ? FormatStateJson(state, step) : FormatStateText(state, step));
    }

    // Both are references, so the options and the stream must outlive this object.
    const RunOptions& options_;
    std::ostream& out_;
};

// Turns a failed write into a message and a status instead of an exception, so the caller can go
// on with the next output.
int WriteOutputFile(const std::string& name, const std::string& text, std::ostream& err) {
    try {
        ReplaceFileAtomically(name, text);
    } catch (const FileError& error) {
        err << "zelmar-run: " << name << ": " << error.what() << "\n";
        return exit_status::FileError;
    }
    return exit_status::Ok;
}

// The picture of the bench after the run's cycles: the last cycle's paths
// drawn active, none at 0 cycles.
int WriteSvg(const RunOptions& options, const BenchState& after, const std::optional<CycleRecord>& last,
             std::ostream& err) {
    const DatapathOptions look{options.svgDetailed ? DatapathLevel::Detailed : DatapathLevel::Simple,
                               options.svgDark ? DatapathPalette::Dark : DatapathPalette::Light,
                               options.svgEnglish ? Language::English : Language::Russian};
    // DatapathSvg takes the last cycle as a pointer, null when no cycle ran.
    return WriteOutputFile(options.svg, DatapathSvg(after, last ? &*last : nullptr, look), err);
}

// The run for waveform viewers, and GTKWave's files beside it.
int WriteVcd(const RunOptions& options, const BenchState& start, const std::string& program, std::ostream& err) {
    const VcdForm form = options.vcdBits ? VcdForm::Bits : VcdForm::Vectors;
    int status = WriteOutputFile(options.vcd, FormatVcd(start, options.steps, {program}, form), err);
    // Without the dump the viewer's files would have nothing to show, so they are not written.
    if (status != exit_status::Ok) return status;
    std::error_code failed;
    const std::filesystem::path whole = std::filesystem::absolute(options.vcd, failed);
    // The files refer to the dump by its absolute path, or by the name as given when that path
    // cannot be found.
    for (const NamedText& file :
         GtkwaveFiles(failed ? options.vcd : whole.string(), start.Program, SheetLanguage(options))) {
        // A failed file does not stop the ones after it; the worst status is kept.
        status = WorseStatus(status, WriteOutputFile(file.Name, file.Text, err));
    }
    return status;
}

void PrintSummary(const RunOptions& options, const std::vector<GradeRow>& rows, std::ostream& out) {
    // Text output gets one table after a blank line, JSON output one object a line for each row.
    if (!options.json) {
        out << "\n" << FormatSummaryTable(rows);
        return;
    }
    for (const GradeRow& row : rows) {
        out << "{\"file\":" << JsonString(row.file) << ",\"verdict\":" << JsonString(row.verdict)
            << ",\"first_difference\":" << JsonString(row.firstDifference) << "}\n";
    }
}

}  // namespace

// Russian unless "en" is asked for; SheetLanguage differs from this only when the language is
// neither "en" nor "ru", where it gives English.
Language StudentLanguage(const RunOptions& options) {
    return options.language == "en" ? Language::English : Language::Russian;
}

Language SheetLanguage(const RunOptions& options) {
    return options.language == "ru" ? Language::Russian : Language::English;
}

int RunPrograms(const RunOptions& given, std::ostream& out, std::ostream& err) {
    // A copy, because a link may supply the number of steps below.
    RunOptions options = given;
    std::optional<BenchLink> linked;
    std::vector<Assignment> settings;
    Grading grading;
    std::vector<std::string> programs;
    try {
        CheckCombinations(options);
        // The call stays inside the try block, so a UsageError thrown from the test run is
        // reported in the same way.
        if (!options.testFile.empty()) return RunTestFile(options, out, err);
        settings = ParseAll(options.assignments, "--set");
        grading.expectations = ParseAll(options.expectations, "--expect");
        if (!options.fromLink.empty()) {
            linked = ReadGivenLink(options.fromLink);
            // The cycle the link carries is only a default; --steps overrides it.
            if (!options.stepsGiven) options.steps = linked->Cycle;
            // This name stands for the file in rows and messages and is never opened.
            programs = {"link"};
        } else {
            programs = ProgramsOf(options.programs);
        }
    } catch (const UsageError& error) {
        err << "zelmar-run: " << error.message << "\n";
        return exit_status::Usage;
    }
    if (!options.reference.empty()) {
        const LoadedProgram reference = LoadProgram(options.reference, err);
        if (!reference.Program) return exit_status::Usage;  // nothing can be compared
        grading.reference = reference.Program;
    }

    const ProgramRun run(options, out);
    const bool several = programs.size() > 1;
    std::vector<GradeRow> rows;
    int status = exit_status::Ok;
    for (const std::string& file : programs) {
        if (several) out << (options.json ? "{\"file\":" + JsonString(file) + "}" : "== " + file) << "\n";
        LoadedProgram loaded;
        // The link has already brought its program, so there is no file to load and no failure to
        // expect.
        if (linked)
            loaded.Program = linked->Start.Program;
        else
            loaded = LoadProgram(file, err);
        if (!loaded.Program) {
            rows.push_back({file, "error", loaded.Problem, ""});
            status = WorseStatus(status, loaded.Status);
            // The unreadable program keeps its row in the summary, and the next one still runs.
            continue;
        }
        // A link brings its own register values, a file starts from reset; --set is applied on top
        // of either.
        const BenchState start = StartState(linked ? linked->Start : ResetWith(*loaded.Program), settings);
        const ProgramRun::End end = run.Execute(start);
        if (!options.svg.empty()) status = WorseStatus(status, WriteSvg(options, end.State, end.Last, err));
        if (!options.vcd.empty()) status = WorseStatus(status, WriteVcd(options, start, file, err));
        if (options.coverage) {
            // Coverage is counted from the start state again, not taken from the run above.
            out << FormatCoverage(CountCoverage(start, options.steps), start.Program, SheetLanguage(options));
        }
        if (!grading.active()) continue;
        rows.push_back(run.Grade(file, start, end.State, grading));
        // Only a FAIL changes the status here; unreadable programs were counted above and never
        // reach this line.
        if (rows.back().verdict == "FAIL") status = WorseStatus(status, exit_status::Differs);
    }

    if (grading.active()) {
        PrintSummary(options, rows, out);
        const CsvFormat format{options.csvSeparator, SheetLanguage(options)};
        if (!options.csv.empty() &&
            WriteOutputFile(options.csv, FormatSummaryCsv(rows, format), err) != exit_status::Ok) {
            // FileError heads the ranking in WorseStatus, so it can be returned without comparing.
            return exit_status::FileError;
        }
    }
    // Output lost in the buffer shows only after a flush, and it then replaces whatever status the
    // programs earned.
    out.flush();
    return out ? status : exit_status::OutputLost;
}

}  // namespace zelmar
