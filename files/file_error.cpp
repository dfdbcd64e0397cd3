/*
 * Builds the exceptions of the file layer. FromErrno folds the errno values it knows into the few
 * codes of file_error and hands them to MakeFileError, which pairs each code with its message.
 * FileLineError stands apart from that path and carries a file, a line and a wording.
 */
#include "files/file_error.h"

#include <cerrno>

namespace zelmar {

FileError::FileError(int code, std::string message) : std::runtime_error(std::move(message)), code_(code) {}

// The base is built before the members, so InRussian reads the wording while it is still whole;
// only afterwards is it moved into problem_.
FileLineError::FileLineError(const std::string& file, int line, Wording problem)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + InRussian(problem)),
      file_(file),
      line_(line),
      problem_(std::move(problem)) {}

FileError MakeFileError(int code) {
    switch (code) {
        case file_error::NotFound: return {code, "File not found"};
        case file_error::InvalidName: return {code, "Invalid filename"};
        case file_error::TooManyOpen: return {code, "Too many open files"};
        case file_error::AccessDenied: return {code, "File access denied"};
        case file_error::ReadBeyondEnd: return {code, "Read beyond end of file"};
        case file_error::DiskFull: return {code, "Disk full"};
        case file_error::TooLarge: return {code, "File too large"};
        // An unlisted code still gets a text: 7 becomes "I/O error 7".
        default: return {code, "I/O error " + std::to_string(code)};
    }
}

FileError FileError::FromErrno(int systemError) {
    switch (systemError) {
        case ENOENT: return MakeFileError(file_error::NotFound);
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return MakeFileError(file_error::InvalidName);
        case EMFILE:
        case ENFILE: return MakeFileError(file_error::TooManyOpen);
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
        case ETXTBSY:
        case ENXIO:
        case ENODEV: return MakeFileError(file_error::AccessDenied);
        // A quota or a system size limit counts as a full disk, so EFBIG gives 101; TooLarge (102)
        // is left to the readers' own limits.
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return MakeFileError(file_error::DiskFull);
        // Not through MakeFileError: errno values such as EIO (5) share their
        // numbers with the bench's own codes but not their meaning.
        default: return {systemError, "I/O error " + std::to_string(systemError)};
    }
}

}  // namespace zelmar
