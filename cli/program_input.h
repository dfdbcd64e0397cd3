#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "core/bench_state.h"

namespace zelmar {

// A program file as the runner takes it, in either form (files/program_source.h).
struct LoadedProgram {
    std::optional<ProgramMemory> Program;  // nothing when the file failed
    std::string Problem;                   // then what the summary row says
    std::string ProblemInRussian;          // what the student's feedback says
    int Status = 0;                        // and the exit status it calls for
};

// Reads a program file; a failure is also said on `err`, as
// "zelmar-run: FILE: message" for a file that cannot be read (exit status 1)
// and "zelmar-run: FILE:LINE:COLUMN: message" for a text with a mistake (2).
LoadedProgram LoadProgram(const std::string& file, std::ostream& err);

// The exit status of a run that met both: a file that could not be read
// outranks a text with a mistake, which outranks a program that differs.
int WorseStatus(int status, int other);

}  // namespace zelmar
