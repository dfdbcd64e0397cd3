#include "cli/program_conversion.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/program_input.h"
#include "cli/runner.h"
#include "core/program_text.h"
#include "files/file_error.h"
#include "files/program_file.h"
#include "files/program_source.h"

namespace zelmar {
namespace {

// The bytes a file OUT would get, for a pipe: `zelmar-run --write-text - a.rom | less`.
bool WriteToOutput(const std::string& option, const ProgramMemory& program, std::ostream& out) {
    if (option == "--write-text") {
        out << WriteProgramText(program);
    } else {
        const ProgramRecord record = ToRecord(program);
        out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
    out.flush();
    return static_cast<bool>(out);
}

// Whether OUT names the file PROGRAM is read from, by another name too.
bool SameFile(const std::string& output, const std::string& program) {
    std::error_code error;
    return std::filesystem::equivalent(output, program, error) && !error;
}

}  // namespace

int ConvertProgram(const Conversion& conversion, const std::vector<std::string>& programs, std::ostream& out,
                   std::ostream& err) {
    if (!conversion.RunOptions.empty()) {
        err << "zelmar-run: " << conversion.Option << " converts a program and runs nothing; it does not "
            << "combine with " << conversion.RunOptions.front() << "\n";
        return exit_status::Usage;
    }
    if (programs.size() != 1) {
        err << "zelmar-run: " << conversion.Option << " converts one PROGRAM; " << programs.size() << " given\n";
        return exit_status::Usage;
    }
    // A program text's comments, labels and layout are the teacher's work,
    // and a conversion keeps only its fields; one over its own input would
    // throw them away.
    if (conversion.Output != "-" && SameFile(conversion.Output, programs.front())) {
        err << "zelmar-run: " << conversion.Option << " " << conversion.Output << " would write over its own PROGRAM "
            << programs.front()
            << ", and what a converted program does not keep (the comments, labels and layout of a program "
               "text) would be lost; give another OUT\n";
        return exit_status::Usage;
    }
    const LoadedProgram loaded = LoadProgram(programs.front(), err);
    if (!loaded.Program) return loaded.Status;
    if (conversion.Output == "-") {
        return WriteToOutput(conversion.Option, *loaded.Program, out) ? exit_status::Ok : exit_status::OutputLost;
    }
    try {
        if (conversion.Option == "--write-text") {
            SaveProgramTextFile(conversion.Output, *loaded.Program);
        } else {
            SaveProgramFile(conversion.Output, *loaded.Program);
        }
    } catch (const FileError& error) {
        err << "zelmar-run: " << conversion.Output << ": " << error.what() << "\n";
        return exit_status::FileError;
    }
    return exit_status::Ok;
}

}  // namespace zelmar
