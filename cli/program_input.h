#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/bench_state.h"
#include "core/wording.h"

namespace zelmar {

// A program file as the runner takes it, in either form (files/program_source.h).
struct LoadedProgram {
    std::optional<ProgramMemory> Program;  // nothing when the file failed
    std::string Problem;                   // then what the summary row says
    std::string ProblemInRussian;          // what the student's feedback says
    std::string ProblemInEnglish;          // and in English
    int Status = 0;                        // and the exit status it calls for

    const std::string& ProblemIn(Language language) const {
        return language == Language::Russian ? ProblemInRussian : ProblemInEnglish;
    }
};

// Reads a program file; a failure is also said on `err`, as
// "zelmar-run: FILE: message" for a file that cannot be read and
// "zelmar-run: FILE:LINE:COLUMN: message" for a text with a mistake, both
// exit status 4.
LoadedProgram LoadProgram(const std::string& file, std::ostream& err);

// The programs the arguments name: a file as it is, a folder for every
// ".rom" and ".zmt" in it, whatever the case of their letters, in the order
// of their names. Throws UsageError for a folder that holds none.
std::vector<std::string> ProgramsOf(const std::vector<std::string>& arguments);

// The exit status of a run that met both: an output that could not be
// written outranks a program that could not be read, which outranks a
// program that differs.
int WorseStatus(int status, int other);

}  // namespace zelmar
