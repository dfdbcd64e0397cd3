#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zelmar {

// --write-rom OUT or --write-text OUT: one program, of either form, saved in
// the form the option names.
struct Conversion {
    std::string Option;                   // "--write-rom" or "--write-text"
    std::string Output;                   // OUT; "-" for standard output
    std::vector<std::string> RunOptions;  // other options given with it
};

// Reads the one PROGRAM and saves it as OUT, atomically, or writes it on
// `out` for "-", running nothing; returns the exit status. A conversion
// takes no option of a run. Nothing is written when the program cannot be
// read, nor over the PROGRAM file itself.
int ConvertProgram(const Conversion& conversion, const std::vector<std::string>& programs, std::ostream& out,
                   std::ostream& err);

}  // namespace zelmar
