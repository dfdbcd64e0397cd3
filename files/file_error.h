#pragma once

#include <stdexcept>
#include <string>

#include "core/wording.h"

namespace zelmar {

// A failure of the file layer, with the code and message that the bench has
// always shown for it (2 "File not found", 100 "Read beyond end of file" …).
class FileError : public std::runtime_error {
public:
    FileError(int code, std::string message);
    int code() const { return code_; }

    static FileError FromErrno(int systemError);

private:
    int code_;
};

namespace file_error {
inline constexpr int NotFound = 2;
inline constexpr int InvalidName = 3;
inline constexpr int TooManyOpen = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int TooLarge = 102;  // a text file beyond what a reader takes
}  // namespace file_error

FileError MakeFileError(int code);

// A file that reads but is not what its reader takes, with where and why:
// "lab3.toml:12: неизвестный регистр 'RON16' (…)". what() says it in Russian;
// a face says the problem in its own language.
class FileLineError : public std::runtime_error {
public:
    FileLineError(const std::string& file, int line, Wording problem);
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const Wording& problem() const { return problem_; }

private:
    std::string file_;
    int line_;
    Wording problem_;
};

}  // namespace zelmar
