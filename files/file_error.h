#pragma once

#include <stdexcept>
#include <string>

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
// "lab3.toml:12: unknown register 'RON16'".
class FileLineError : public std::runtime_error {
public:
    FileLineError(const std::string& file, int line, const std::string& problem);
    int line() const { return line_; }

private:
    int line_;
};

}  // namespace zelmar
