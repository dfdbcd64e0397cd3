#include "files/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "files/file_error.h"

namespace zelmar {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failing close can be reported.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

[[noreturn]] void ThrowErrno() { throw FileError::FromErrno(errno); }

std::size_t ReadAll(int fd, std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowErrno();
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            ThrowErrno();
        }
        if (put == 0) throw MakeFileError(file_error::DiskFull);
        done += static_cast<std::size_t>(put);
    }
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// The file that a save really replaces. Links are followed one by one, as
// open() would, so that saving through a link updates the file it names
// rather than the link, and a dangling link leads to the file it would make.
std::string SaveTarget(std::string name) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return name;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), link, sizeof link);
        if (length < 0) ThrowErrno();
        if (static_cast<std::size_t>(length) >= sizeof link) throw MakeFileError(file_error::InvalidName);
        std::string next(link, static_cast<std::size_t>(length));
        const std::size_t slash = name.rfind('/');
        if (!next.starts_with('/') && slash != std::string::npos) next = name.substr(0, slash + 1) + next;
        name = std::move(next);
    }
    throw MakeFileError(file_error::InvalidName);
}

// Makes the rename itself survive a power cut. The new file is complete
// either way, so a failure here is not reported.
void SyncFolderOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::size_t ReadFileStart(const std::string& name, std::span<std::uint8_t> buffer) {
    if (name.empty()) throw MakeFileError(file_error::NotFound);
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) ThrowErrno();
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) ThrowErrno();
    if (!S_ISREG(info.st_mode)) throw MakeFileError(file_error::AccessDenied);
    const std::size_t got = ReadAll(file.get(), buffer);
    if (file.close() != 0) ThrowErrno();
    return got;
}

std::string ReadTextFile(const std::string& name, std::size_t limit) {
    std::string text(limit + 1, '\0');
    const std::size_t got = ReadFileStart(name, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    if (got > limit) throw MakeFileError(file_error::TooLarge);
    text.resize(got);
    return text;
}

void ReplaceFileAtomically(const std::string& name, std::span<const std::uint8_t> bytes) {
    if (name.empty()) throw MakeFileError(file_error::NotFound);
    const std::string target = SaveTarget(name);

    mode_t mode = NewFileMode();
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) throw MakeFileError(file_error::AccessDenied);
        // A write-protected file stays protected, as it would with an
        // in-place write (checked with the rights that open() would use).
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) ThrowErrno();
        mode = existing.st_mode & 07777;
    }

    std::string temporary = target + ".zelmar-XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    // Creating a file fails with ENOENT only when its folder is missing.
    if (file.get() < 0 && errno == ENOENT) throw MakeFileError(file_error::InvalidName);
    if (file.get() < 0) ThrowErrno();
    try {
        if (::fchmod(file.get(), mode) != 0) ThrowErrno();
        WriteAll(file.get(), bytes);
        if (::fsync(file.get()) != 0) ThrowErrno();
        if (file.close() != 0) ThrowErrno();
        if (::rename(temporary.c_str(), target.c_str()) != 0) ThrowErrno();
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(target);
}

void ReplaceFileAtomically(const std::string& name, std::string_view text) {
    ReplaceFileAtomically(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zelmar
