#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "files/two_language_text.h"

namespace zelmar {

// What an assignment of the course says to the student (assignment.toml):
// its title, the goal, where the inputs are and where the result must go,
// the commands and fields it needs, written as in a program text ("Jc4",
// "fn=subr"), and one hint. Only the title and the goal must be given.
struct AssignmentText {
    TwoLanguageText Title;
    TwoLanguageText Goal;
    TwoLanguageText Inputs;
    TwoLanguageText Result;
    std::vector<std::string> Commands;
    TwoLanguageText Hint;
};

// An assignment file that cannot be used, with where and why:
// "assignment.toml:7: unknown command 'Jcc' in commands".
class AssignmentFileError : public FileLineError {
public:
    using FileLineError::FileLineError;
};

// Reads an assignment file (TOML). Throws FileError when it cannot be read
// and AssignmentFileError when it is not a valid assignment file.
AssignmentText ReadAssignmentFile(const std::string& name);

// The same from text; `name` is only for the messages.
AssignmentText ParseAssignmentFile(std::string_view text, const std::string& name);

}  // namespace zelmar
