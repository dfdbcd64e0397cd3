// zelmar-run: executes saved microprograms without the window, prints the
// bench state, and grades programs for the teacher.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "cli/assignment_check.h"
#include "cli/mutants_run.h"
#include "cli/program_conversion.h"
#include "cli/program_link.h"
#include "cli/runner.h"
#include "cli/standard_output.h"
#include "core/parallel.h"
#include "core/registers.h"
#include "files/csv.h"
#include "packaging/release.h"

namespace {

// Checks the text of a cycle count; in CLI11 an empty string returned means accepted, and other
// text is the error shown. Parsing into an unsigned value refuses a sign, a leading space and an
// empty text.
CLI::Validator WholeNumber() {
    return CLI::Validator(
        [](std::string& text) {
            std::uint64_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The end test catches what follows a valid number: "16x" parses as 16 but stops
            // before the x. A number past 64 bits sets error instead.
            if (error != std::errc{} || end != text.data() + text.size()) {
                return "expects a whole number of cycles from 0 up, got '" + text + "'";
            }
            return std::string();
        },
        "");  // the option's own type name already says N
}

// "," ";" or "tab", as the one character that splits a sheet's fields.
CLI::Validator CsvSeparator() {
    // This validator changes the text as well as checking it, so it has to be attached with
    // transform; CLI11 discards changes made by a validator attached with check.
    return CLI::Validator(
        [](std::string& text) {
            if (text == "tab") text = "\t";
            // The length is tested first, so front() is never called on an empty text. The word
            // tab has become one character by now and passes the same test.
            if (text.size() != 1 || !zelmar::IsCsvSeparator(text.front())) {
                return "expects , ; or tab, got '" + text + "'";
            }
            return std::string();
        },
        "");
}

// Defines the options, parses the command line and hands over to one mode. The modes are tried in
// a fixed order: assignment check, mutants, link, conversion, and finally the plain run. Each
// returns its own exit status, so nothing after the chosen mode is reached.
int Run(int argc, char** argv) {
    // CLI11 keeps references to the variables bound below and fills them during parse, so they
    // must stay alive until parse has returned.
    zelmar::RunOptions options;
    CLI::App app{
        "Runs ZELMAR microprogram files (128 bytes each, as the bench window saves them, or "
        "program texts) "
        "without the window, prints the bench state, and grades programs against expected "
        "values or a reference program.",
        "zelmar-run"};
    // These numbers are plain text, not built from zelmar::exit_status, so a change to a status
    // must be made here too.
    app.footer(
        "Exit status:\n"
        "  0  done: every program ran (and, with --expect, --compare or --test, passed)\n"
        "  1  an output file could not be written\n"
        "  2  usage error, or a test file or reference that cannot be used: nothing was run\n"
        "  3  every program was read and some differs from what was expected\n"
        "  4  some program could not be read (a missing or short file, a text with a mistake);\n"
        "     the others were run all the same\n"
        "  5  the standard output could not be written (a full disk, > /dev/full, a closed output):\n"
        "     what the run printed is lost; standard error says so");
    app.set_version_flag("--version", zelmar::release::VersionText("zelmar-run"),
                         "Print the version and the licence and exit");
    app.add_option("--steps", options.steps, "Cycles to execute (default 16; 0 allowed)")
        ->type_name("N")
        ->check(WholeNumber());
    const std::string nameValue = "NAME is " + zelmar::RegisterNameSummary(" or ") +
                                  "; VALUE is typed as in the window: decimal (-1, 12) or hexadecimal ($1F, 0x1F)";
    // An option bound to a list would otherwise take every word that follows. With extra arguments
    // off, "--set PC=3 a.zmt" leaves a.zmt as the PROGRAM, and a second register needs a second
    // --set.
    app.add_option("--set", options.assignments, "Set a register before the run, in the order given; " + nameValue)
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    app.add_option("--expect", options.expectations,
                   "After the run, compare a register with VALUE and print each mismatch")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    app.add_option("--compare", options.reference,
                   "Run REFERENCE beside each PROGRAM from the same start state and report "
                   "the first cycle, row and register where they differ")
        ->type_name("REFERENCE");
    // The pointer is kept so that the separator option can require this one; given alone, the
    // separator is a usage error.
    CLI::Option* csv =
        app.add_option("--csv", options.csv,
                       "With --expect, --compare or --test, write the summary table as CSV (UTF-8 with a byte-order "
                       "mark; a cell a spreadsheet would run as a formula is written as text, after an apostrophe)")
            ->type_name("FILE");
    app.add_option("--csv-separator", options.csvSeparator,
                   "With --csv, split the fields by SEP: , (the default), ; for a spreadsheet that splits on it "
                   "(Excel in Russian), or tab")
        ->type_name("SEP")
        ->transform(CsvSeparator())
        ->needs(csv);
    // Kept for the options below: those that report on test cases need it, and the modes that do
    // not run a test file in this way exclude it.
    CLI::Option* test = app.add_option("--test", options.testFile,
                                       "Run every case of the test file FILE (TOML) on each PROGRAM "
                                       "and report which pass; the cases give start values and "
                                       "run lengths")
                            ->type_name("FILE");
    app.add_option("--feedback", options.feedback,
                   "With --test, write one text file per program into DIR for the student")
        ->type_name("DIR")
        ->needs(test);
    app.add_option("--junit", options.junit,
                   "With --test, write the results as JUnit XML to FILE: a testsuite a program, a testcase a case, "
                   "for GitLab, Jenkins and GitHub Actions")
        ->type_name("FILE")
        ->needs(test);
    app.add_option("--gradescope", options.gradescope,
                   "With --test and one PROGRAM, write Gradescope's results.json to FILE: the score and a test a "
                   "case with its points")
        ->type_name("FILE")
        ->needs(test);
    app.add_flag("--vpl", options.vpl,
                 "With --test and one PROGRAM, print Moodle VPL's evaluation: the feedback as 'Comment :=>>' "
                 "lines and 'Grade :=>>' with the points, and nothing else")
        ->needs(test);
    // IsMember compares exactly, so RU or En is refused.
    app.add_option("--language", options.language,
                   "The language of what the student reads (--feedback, --junit, --gradescope, --vpl; Russian "
                   "when not given) and of the --csv sheet (English when not given): ru or en")
        ->type_name("LANG")
        ->check(CLI::IsMember({"ru", "en"}));
    app.add_flag("--hide-inputs", options.hideInputs,
                 "With --test, leave the cases' start values out of what the student reads and name the cases "
                 "by number, for grading tests whose inputs stay the teacher's")
        ->needs(test);
    app.add_flag("--trace", options.trace, "Print the state after every cycle, not only after the last");
    app.add_flag("--json", options.json,
                 "Print each state as one JSON object a line: cycle, row (the PC the cycle "
                 "started with), PC, SP, PQ, Flags, StReg, VS1Out, VU1Out, Stack, RON; a file name that is not "
                 "UTF-8 has each byte that breaks it written as U+FFFD");
    app.add_flag("--listing", options.listing, "Print the sixteen rows with their decoded text first");
    app.add_flag("--explain", options.explain,
                 "Print a one-line account of every cycle: command and condition, push or pop, "
                 "ALU operation, what was written, whether StReg latched (text output only)");
    app.add_option("--svg", options.svg,
                   "Write the picture of the bench after the run (SVG) to OUT: every register, the paths the "
                   "last cycle used drawn heavier with their values, the next row; 0 steps draw the start")
        ->type_name("OUT");
    app.add_flag("--svg-detailed", options.svgDetailed,
                 "With --svg, draw the detailed picture: field codes, shift bits, carry");
    app.add_flag("--svg-dark", options.svgDark, "With --svg, draw on a dark background");
    app.add_flag("--svg-english", options.svgEnglish, "With --svg, write the picture's words in English");
    CLI::Option* vcd =
        app.add_option("--vcd", options.vcd,
                       "Write the run of the one PROGRAM as a value change dump (VCD) to FILE for waveform viewers: "
                       "a cycle a time unit, a signal a register, flag, stack entry and field of the row run; "
                       "beside it a GTKWave save file (FILE's name with .gtkw) that opens the usual signals, and "
                       "the translate filters it names, that show the fields by their meaning")
            ->type_name("FILE");
    app.add_flag("--vcd-bits", options.vcdBits,
                 "With --vcd, write every value as its bits, one signal each (PC_0 … PC_7), for readers that "
                 "take no wider signal, as sigrok-cli and PulseView of Debian 12")
        ->needs(vcd);
    app.add_flag("--coverage", options.coverage,
                 "Print what the run covers: the cycles on each row, the jumps taken and not, the rows never "
                 "run, the ALU functions, sources and destinations used and the deepest stack; with --test, "
                 "of every case of the test file together, for each PROGRAM");
    // Shared by both conversion options. They exclude each other, so at most one of them fills it.
    std::string converted;
    CLI::Option* writeRom = app.add_option("--write-rom", converted,
                                           "Convert the one PROGRAM, of either form, into the 128-byte "
                                           "program file OUT (- for standard output) and run nothing")
                                ->type_name("OUT");
    // CLI11 applies an exclusion in both directions, so each pair is stated once, on the option
    // defined later, when the pointer to the earlier one exists.
    CLI::Option* writeText = app.add_option("--write-text", converted,
                                            "Convert the one PROGRAM, of either form, into the program "
                                            "text OUT (- for standard output) and run nothing; OUT may not be "
                                            "PROGRAM itself, whose comments and labels it would lose")
                                 ->type_name("OUT")
                                 ->excludes(writeRom);
    // The test file to be measured has its own variable, apart from options.testFile, because
    // --mutants excludes --test.
    std::string mutantTests;
    CLI::Option* mutants =
        app.add_option("--mutants", mutantTests,
                       "Change each field of each row the one PROGRAM runs on the cases of the test file TESTS, "
                       "one at a time, to every other value, run each change against TESTS, and list the "
                       "changes that pass though they differ from PROGRAM on some input of the cases")
            ->type_name("TESTS")
            ->excludes(test);
    std::string assignmentFolder;
    CLI::Option* checkAssignment =
        app.add_option("--check-assignment", assignmentFolder,
                       "Check the assignment folder DIR (or every assignment of the course DIR): every file "
                       "reads, the solution passes both test files, the template fails them, and the "
                       "figures of --mutants for both; takes no PROGRAM")
            ->type_name("DIR")
            ->excludes(test)
            ->excludes(mutants);
    // The request is filled by the link options directly; its start values and cycle are added
    // after parsing, because they come from --set and --steps, which a run uses too.
    zelmar::LinkRequest link;
    // Set before parsing, so the default stands unless --link-page replaces it.
    link.Page = zelmar::kDefaultLinkPage;
    bool linkWanted = false;
    // A link runs nothing, so it excludes the modes that test, convert or check. The options that
    // refine it need this flag and are refused without it.
    CLI::Option* linkFlag =
        app.add_flag("--link", linkWanted,
                     "Print the link that opens the one PROGRAM, with its --set start values, in the page or the "
                     "window, run to cycle --steps when given (0 otherwise); run nothing")
            ->excludes(test)
            ->excludes(writeRom)
            ->excludes(writeText)
            ->excludes(mutants)
            ->excludes(checkAssignment);
    app.add_option("--link-page", link.Page,
                   std::string("With --link, the address of the page the link opens (default ") +
                       zelmar::kDefaultLinkPage + ", where './run web' serves it)")
        ->type_name("URL")
        ->needs(linkFlag);
    // One panel for each use of the option, so that a PROGRAM written after it is not taken for
    // another panel.
    app.add_option("--link-panel", link.Panels, "With --link, a panel the link opens: datapath, history or timing")
        ->type_name("NAME")
        ->allow_extra_args(false)
        ->needs(linkFlag);
    app.add_option("--link-breakpoint", link.Breakpoints, "With --link, a row (0 to 15) the link marks as a stop")
        ->type_name("ROW")
        ->allow_extra_args(false)
        ->needs(linkFlag);
    app.add_flag("--link-editable", link.Editable,
                 "With --link, let the bench of a lecture page (embed.html) change the program")
        ->needs(linkFlag);
    app.add_option("--link-embed", link.EmbedTitle,
                   "With --link, print in place of the link the HTML that shows its bench in a frame of a course "
                   "page (embed.html beside --link-page), named TITLE for screen readers")
        ->type_name("TITLE")
        ->needs(linkFlag);
    // The link brings its own program and start values, which is why PROGRAM stops being required
    // further down when this option is present.
    app.add_option("--from-link", options.fromLink,
                   "Run the bench a link carries (an address or its part after #) in place of PROGRAM: its "
                   "program from its start values to its cycle, or for --steps when given")
        ->type_name("LINK")
        ->excludes(test)
        ->excludes(linkFlag)
        ->excludes(writeRom)
        ->excludes(writeText)
        ->excludes(mutants)
        ->excludes(checkAssignment);
    // PositiveNumber refuses a typed 0, which leaves 0 free to mean that the number of cores
    // decides.
    app.add_option("--jobs", options.jobs, "Threads for --test, --mutants and --check-assignment (default: every core)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    // Not marked as required here, because that depends on which mode was asked for.
    CLI::Option* programs = app.add_option("PROGRAM", options.programs,
                                           "Program files, run one after the other: a name ending in .zmt is a "
                                           "program text, any other a 128-byte program file");
    // A folder to check is all --check-assignment needs.
    const std::vector<std::string> words(argv + 1, argv + argc);
    // The raw words are searched because PROGRAM must be made required or not before parse runs,
    // when no option has been counted yet. Both spellings count, "--check-assignment DIR" and
    // "--check-assignment=DIR"; including the equals sign keeps a longer option name that begins
    // alike from matching.
    const bool checkingAssignment = std::any_of(words.begin(), words.end(), [](const std::string& word) {
        return word == "--check-assignment" || word.rfind("--check-assignment=", 0) == 0;
    });
    const bool fromLink = std::any_of(words.begin(), words.end(), [](const std::string& word) {
        return word == "--from-link" || word.rfind("--from-link=", 0) == 0;
    });
    // In the other modes a missing PROGRAM is then reported by the parser as a usage error, so the
    // code below can expect at least one.
    if (!checkingAssignment && !fromLink) programs->required();

    try {
        app.parse(argc, argv);
        // Counted after parsing, to tell a typed "--steps 16" from the default 16. The link mode
        // below uses this to choose its cycle.
        options.stepsGiven = app.count("--steps") > 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions too. Success derives from ParseError, so it must
        // be caught first or asking for help would end as a usage error. exit prints the text and
        // returns 0.
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        // Printed here and not through app.exit, which would return CLI11's own error codes in
        // place of the usage status promised in the footer.
        std::cerr << "zelmar-run: " << error.what() << "\n"
                  << "Run 'zelmar-run --help' for the options.\n";
        return zelmar::exit_status::Usage;
    }
    // Worked out once for the two modes that take a thread count as an argument; RunPrograms gets
    // the options themselves.
    const unsigned threads = options.jobs == 0 ? zelmar::MachineCores() : options.jobs;
    if (checkAssignment->count() > 0) {
        // The parser accepts program names beside this option, since PROGRAM is merely not
        // required then, so they are refused here.
        if (!options.programs.empty()) {
            std::cerr << "zelmar-run: --check-assignment takes no PROGRAM\n";
            return zelmar::exit_status::Usage;
        }
        return zelmar::CheckAssignments(assignmentFolder, threads, std::cout, std::cerr);
    }
    if (mutants->count() > 0) {
        // The parser has already refused an empty list in this mode, so in practice this turns
        // away two or more programs.
        if (options.programs.size() != 1) {
            std::cerr << "zelmar-run: --mutants measures TESTS by one PROGRAM, the reference; give exactly one\n";
            return zelmar::exit_status::Usage;
        }
        return zelmar::RunMutants(mutantTests, options.programs.front(), threads, std::cout, std::cerr);
    }
    if (linkFlag->count() > 0) {
        link.Settings = options.assignments;
        // Without --steps the link opens at cycle 0, not at the 16 cycles a run would execute by
        // default.
        link.Cycle = options.stepsGiven ? options.steps : 0;
        return zelmar::PrintLink(link, options.programs, std::cout, std::cerr);
    }
    if (writeRom->count() + writeText->count() > 0) {
        // Since the two exclude each other, a count on writeRom settles which one was given.
        const CLI::Option* conversion = writeRom->count() > 0 ? writeRom : writeText;
        std::vector<std::string> runOptions;  // given with it, though a conversion runs nothing
        // Gathers the name of each other option on the command line and passes the list on with
        // the conversion. PROGRAM is skipped as positional and the conversion option as itself:
        // "--write-rom out --steps 5 a.zmt" yields just --steps.
        for (const CLI::Option* option : app.get_options()) {
            if (option->nonpositional() && option->count() > 0 && option != conversion) {
                runOptions.push_back(option->get_name());
            }
        }
        return zelmar::ConvertProgram({conversion->get_name(), converted, runOptions}, options.programs, std::cout,
                                      std::cerr);
    }
    // What remains is a run, including those with --test, --compare or --from-link; these are told
    // apart by the options, not here.
    return zelmar::RunPrograms(options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before Run, so that it takes effect before any option is parsed, file opened or
    // text printed.
    zelmar::HoldClosedStandardStreams();
    // Run is an argument and so has finished before StatusAfterOutput begins. That order lets the
    // final status cover everything the run printed, including the failed output that the help
    // lists as status 5.
    return zelmar::StatusAfterOutput(Run(argc, argv), std::cout, std::cerr);
}
