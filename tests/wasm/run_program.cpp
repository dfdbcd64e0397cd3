// Runs one program file with the core built for WebAssembly and prints its
// last state as `zelmar-run --json` does, so that compare.sh can set the two
// builds side by side:
//   run_program [--set NAME=VALUE]... [--words] [--test FILE] --steps N PROGRAM
// With --words it then prints what a face shows of the last cycle in both
// languages, and with --test the check results as rows: compare.sh holds
// these against the same driver built natively, so the words a face reads
// from the translation file are the same in the browser.
// Cycles are stepped one by one here while zelmar-run skips whole loops: the
// two agree only if both the cycle and the skipping are right on both
// targets.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/assignment.h"
#include "cli/state_output.h"
#include "core/bench_state.h"
#include "core/cycle.h"
#include "core/registers.h"
#include "core/bench_run.h"
#include "files/program_source.h"
#include "files/test_file.h"
#include "session/checking/checking.h"
#include "session/run/run_words.h"

namespace {

int Usage(const std::string& message) {
    std::fprintf(stderr, "run_program: %s\nusage: run_program [--set NAME=VALUE]... --steps N PROGRAM\n",
                 message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::vector<std::string> settings;
    std::string steps_text;
    std::string program_file;
    std::string test_file;
    bool words = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if ((argument == "--set" || argument == "--steps") && i + 1 < arguments.size()) {
            (argument == "--set" ? settings.emplace_back() : steps_text) = arguments[++i];
        } else if (argument == "--test" && i + 1 < arguments.size()) {
            test_file = arguments[++i];
        } else if (argument == "--words") {
            words = true;
        } else if (argument.starts_with("--") || !program_file.empty()) {
            return Usage("unexpected argument '" + argument + "'");
        } else {
            program_file = argument;
        }
    }
    std::uint64_t steps = 0;
    const auto [end, error] = std::from_chars(steps_text.data(), steps_text.data() + steps_text.size(), steps);
    if (steps_text.empty() || error != std::errc{} || end != steps_text.data() + steps_text.size()) {
        return Usage("--steps expects a whole number, got '" + steps_text + "'");
    }
    if (program_file.empty()) return Usage("PROGRAM is required");

    zelmar::BenchState state;
    try {
        zelmar::ResetBench(state);
        state.Program = zelmar::ReadProgram(program_file);
        for (const std::string& setting : settings) {
            const zelmar::Assignment assignment = zelmar::ParseAssignment(setting, "--set");
            *zelmar::RegisterByName(state, assignment.name) = assignment.value;
        }
    } catch (const zelmar::UsageError& usage) {
        return Usage(usage.message);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "run_program: %s: %s\n", program_file.c_str(), failure.what());
        return 1;
    }

    const zelmar::BenchState start = state;
    zelmar::TraceStep step;
    for (std::uint64_t cycle = 1; cycle <= steps; ++cycle) {
        step = {cycle, state.PC};
        zelmar::StepCycle(state);
    }
    std::string out = zelmar::FormatStateJson(state, step);
    constexpr zelmar::Language kLanguages[] = {zelmar::Language::Russian, zelmar::Language::English};
    if (words) {
        zelmar::BenchRun run(start);
        run.Run(steps);
        for (const zelmar::Language language : kLanguages) {
            out += zelmar::CycleCaption(run, language) + ": " + zelmar::Explanation(run, language) + "\n";
        }
    }
    if (!test_file.empty()) {
        try {
            const zelmar::CheckRun check = zelmar::RunChecks(test_file, zelmar::ReadTestFile(test_file), start.Program);
            for (const zelmar::Language language : kLanguages) {
                out += zelmar::CheckSummary(check, language) + "\n";
                for (const zelmar::CheckRow& row : zelmar::CheckRows(check, language)) {
                    out += row.Case + " | " + row.Verdict + " | " + row.Detail + "\n";
                }
            }
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "run_program: %s: %s\n", test_file.c_str(), failure.what());
            return 1;
        }
    }
    return std::fputs(out.c_str(), stdout) < 0 ? 1 : 0;
}
