#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/wording.h"

namespace zelmar {

struct RunOptions {
    std::uint64_t steps = 16;
    std::vector<std::string> assignments;   // --set NAME=VALUE, in order
    std::vector<std::string> expectations;  // --expect NAME=VALUE
    std::string reference;                  // --compare REFERENCE
    std::string csv;                        // --csv FILE
    std::string testFile;                   // --test FILE
    std::string feedback;                   // --feedback DIR
    std::string junit;                      // --junit FILE
    std::string gradescope;                 // --gradescope FILE
    bool vpl = false;                       // --vpl
    std::string language;                   // --language ru|en; empty: not given
    char csvSeparator = ',';                // --csv-separator
    bool hideInputs = false;                // --hide-inputs
    std::string svg;                        // --svg OUT: the picture after the run
    bool svgDetailed = false;               // --svg-detailed
    bool svgDark = false;                   // --svg-dark
    bool svgEnglish = false;                // --svg-english
    std::string vcd;                        // --vcd FILE: the run for waveform viewers
    bool vcdBits = false;                   // --vcd-bits: every value as its bits
    bool coverage = false;                  // --coverage: what the run or the cases cover
    bool stepsGiven = false;
    bool trace = false;
    bool json = false;
    bool listing = false;
    bool explain = false;
    std::vector<std::string> programs;
    std::string fromLink;  // --from-link LINK: its bench in place of PROGRAM
    unsigned jobs = 0;     // --jobs N: threads for grading; 0, every core
};

// 0 every program passed (or ran, when nothing grades it); 1 an output
// file could not be written; 2 a usage or test-file mistake, nothing run;
// 3 every program was read and some differs or fails a case; 4 some
// program could not be read, the others were run all the same; 5 the
// standard output could not be written, so what was printed is lost.
namespace exit_status {
inline constexpr int Ok = 0;
inline constexpr int FileError = 1;
inline constexpr int Usage = 2;
inline constexpr int Differs = 3;
inline constexpr int Unreadable = 4;
inline constexpr int OutputLost = 5;
}  // namespace exit_status

// The language of what the student reads (--language, Russian when not
// given) and of the grade sheet (English when not given, as it always was).
Language StudentLanguage(const RunOptions& options);
Language SheetLanguage(const RunOptions& options);

// Runs every program of the options in turn and grades it when asked;
// returns the exit status.
int RunPrograms(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zelmar
