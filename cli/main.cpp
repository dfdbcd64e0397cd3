// zelmar-run: executes a saved microprogram without the window and prints the
// bench state, for teachers and scripts.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/register_names.h"
#include "cli/state_output.h"
#include "core/bench_state.h"
#include "core/cell_entry.h"
#include "core/cycle.h"
#include "files/file_error.h"
#include "files/program_file.h"

namespace {

constexpr int kExitFileError = 1;
constexpr int kExitUsage = 2;

struct RunOptions {
    std::uint64_t steps = 16;
    std::vector<std::string> assignments;
    bool trace = false;
    bool json = false;
    bool listing = false;
    std::string program;
};

struct UsageError {
    std::string message;
};

struct Assignment {
    std::string name;
    std::uint8_t value;
};

Assignment ParseAssignment(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        throw UsageError{"--set expects NAME=VALUE, got '" + assignment + "'"};
    }
    const std::string name = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    zelmar::BenchState scratch;
    if (zelmar::RegisterByName(scratch, name) == nullptr) {
        throw UsageError{"--set: unknown register '" + name +
                         "' (PC, SP, PQ, Flags, StReg, VS1Out, VU1Out, RON0..RON15, "
                         "Stack0..Stack3)"};
    }
    const auto byte = zelmar::ParseCellByte(value);
    if (!byte) throw UsageError{"--set " + name + ": " + zelmar::InvalidIntegerMessage(value)};
    return {name, *byte};
}

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void PrintState(const RunOptions& options, const zelmar::BenchState& state,
                const zelmar::TraceStep& step) {
    Print(options.json ? zelmar::FormatStateJson(state, step)
                       : zelmar::FormatStateText(state, step));
}

int Run(const RunOptions& options) {
    // Usage errors are reported before the file is touched.
    std::vector<Assignment> assignments;
    try {
        for (const std::string& text : options.assignments) assignments.push_back(ParseAssignment(text));
    } catch (const UsageError& error) {
        std::cerr << "zelmar-run: " << error.message << "\n";
        return kExitUsage;
    }

    zelmar::BenchState state;
    zelmar::ResetBench(state);
    try {
        state.Program = zelmar::FromRecord(zelmar::ReadProgramFile(options.program));
    } catch (const zelmar::FileError& error) {
        std::cerr << "zelmar-run: " << options.program << ": " << error.what() << "\n";
        return kExitFileError;
    }
    for (const Assignment& assignment : assignments) {
        *zelmar::RegisterByName(state, assignment.name) = assignment.value;
    }

    if (options.listing) {
        Print(options.json ? zelmar::FormatListingJson(state.Program)
                           : zelmar::FormatListingText(state.Program));
    }
    zelmar::TraceStep step;
    for (std::uint64_t cycle = 1; cycle <= options.steps; ++cycle) {
        step = {cycle, state.PC};
        zelmar::StepCycle(state);
        if (options.trace) PrintState(options, state, step);
    }
    if (!options.trace || options.steps == 0) PrintState(options, state, step);
    return std::fflush(stdout) == 0 ? 0 : kExitFileError;
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions options;
    CLI::App app{
        "Runs a ZELMAR microprogram file (128 bytes) on the bench without the window "
        "and prints the bench state.",
        "zelmar-run"};
    app.add_option("--steps", options.steps, "Cycles to execute (default 16; 0 allowed)")
        ->type_name("N")
        ->check(CLI::Validator(
            [](std::string& text) {
                std::uint64_t value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (error != std::errc{} || end != text.data() + text.size()) {
                    return "expects a whole number of cycles from 0 up, got '" + text + "'";
                }
                return std::string();
            },
            "N"));
    app.add_option("--set", options.assignments,
                   "Set a register before the run; NAME is PC, SP, PQ, Flags, StReg, VS1Out, "
                   "VU1Out, RON0..RON15 or Stack0..Stack3; VALUE is decimal or hexadecimal "
                   "($1F, 0x1F)")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    app.add_flag("--trace", options.trace, "Print the state after every cycle");
    app.add_flag("--json", options.json, "Print each state as one JSON object a line");
    app.add_flag("--listing", options.listing, "Print the sixteen rows with their decoded text first");
    app.add_option("PROGRAM", options.program, "Program file, as the bench window saves it")
        ->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "zelmar-run: " << error.what() << "\n"
                  << "Run 'zelmar-run --help' for the options.\n";
        return kExitUsage;
    }
    return Run(options);
}
