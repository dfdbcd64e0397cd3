#pragma once

#include <iosfwd>
#include <string>

#include "core/mutants.h"

namespace zelmar {

// "row 7 M0 3 -> 2", a change as the listing's columns name its field.
std::string DescribeMutation(const Mutation& mutation);

// The figures of a test file against its reference, a line each, then every
// wrong change the tests let through with the input that shows it.
std::string FormatMutantFigures(const MutantFigures& figures);

// --mutants TESTS PROGRAM: every single-field change of the rows PROGRAM
// runs, against TESTS; returns the exit status (3 when a wrong change
// passes or PROGRAM fails a case).
int RunMutants(const std::string& testFile, const std::string& program, unsigned threads, std::ostream& out,
               std::ostream& err);

}  // namespace zelmar
