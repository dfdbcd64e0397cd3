/*
 * Makes links that carry a bench, and opens them again. PrintLink loads the one program, LinkOf
 * builds the bench from it and the request, and the result is printed as an address or as an
 * embedding snippet. LinkOf and PanelOf throw UsageError for a bad option, which PrintLink turns
 * into a message and a status; ReadGivenLink leaves its UsageError to the caller.
 */
#include "cli/program_link.h"

#include <ostream>

#include "cli/assignment.h"
#include "cli/program_input.h"
#include "cli/runner.h"
#include "core/registers.h"
#include "session/link/bench_link.h"
#include "session/link/embed_snippet.h"
#include "session/link/link_words.h"

namespace zelmar {
namespace {

std::uint8_t PanelOf(const std::string& name) {
    if (name == "datapath") return link_panel::Datapath;
    if (name == "history") return link_panel::History;
    if (name == "timing") return link_panel::Timing;
    throw UsageError{"--link-panel expects datapath, history or timing, got '" + name + "'"};
}

BenchLink LinkOf(const LinkRequest& request, const ProgramMemory& program) {
    BenchLink link;
    // The order matters: reset values first, then the program, then the settings, so that a --set
    // replaces the reset value and the last one for a register wins.
    ResetBench(link.Start);
    link.Start.Program = program;
    for (const std::string& text : request.Settings) {
        // RegisterByName gives null for an unknown name, so this needs ParseAssignment to yield
        // only names it knows.
        const Assignment setting = ParseAssignment(text, "--set");
        *RegisterByName(link.Start, setting.name) = setting.value;
    }
    if (request.Cycle > kMostLinkCycles) {
        throw UsageError{"--link carries a cycle up to " + std::to_string(kMostLinkCycles) + ", not " +
                         std::to_string(request.Cycle)};
    }
    link.Cycle = request.Cycle;
    for (const int row : request.Breakpoints) {
        // The range is checked before the shift below, which turns row 3 into the mask 8; a
        // repeated row changes nothing.
        if (row < 0 || row >= kProgramRows) {
            throw UsageError{"--link-breakpoint expects a row from 0 to 15, got " + std::to_string(row)};
        }
        link.Breakpoints |= static_cast<std::uint16_t>(1u << row);
    }
    for (const std::string& name : request.Panels) link.Panels |= PanelOf(name);
    link.Editable = request.Editable;
    return link;
}

}  // namespace

int PrintLink(const LinkRequest& request, const std::vector<std::string>& programs, std::ostream& out,
              std::ostream& err) {
    if (programs.size() != 1) {
        err << "zelmar-run: --link makes the link of one PROGRAM; give exactly one\n";
        return exit_status::Usage;
    }
    const LoadedProgram loaded = LoadProgram(programs.front(), err);
    if (!loaded.Program) return loaded.Status;
    try {
        const BenchLink link = LinkOf(request, *loaded.Program);
        // The presence of a title chooses the snippet, so even an empty title counts.
        out << (request.EmbedTitle ? EmbedSnippet(request.Page, WriteLinkText(link), *request.EmbedTitle)
                                   : LinkAddress(request.Page, link))
            << "\n";
    } catch (const UsageError& error) {
        err << "zelmar-run: " << error.message << "\n";
        return exit_status::Usage;
    }
    out.flush();
    return out ? exit_status::Ok : exit_status::FileError;
}

// The problem is worded in English, and the bench is returned as a copy.
BenchLink ReadGivenLink(const std::string& text) {
    const LinkReading read = ReadLinkText(text);
    if (!read.Link) throw UsageError{"--from-link: " + LinkProblemText(read.Problem, Language::English)};
    return *read.Link;
}

}  // namespace zelmar
