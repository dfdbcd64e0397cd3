/*
 * Builds the surroundings the file tests need and removes them again: temporary folders, raw
 * reading and writing that bypass the code under test, checks of failures, and guards for rights,
 * mounts and hangs. The guards act in their constructors and undo it in their destructors, so the
 * order in which a test declares them decides the order of cleaning up. A test asks enforced() or
 * mounted() before relying on such a guard, because the system may refuse the change.
 */
#include "file_test_support.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "files/file_error.h"

namespace zelmar::testing_support {
namespace fs = std::filesystem;

namespace {

// Gives the owner every right again, so that removal also works for a
// folder a test had made read-only.
void RestoreRights(const fs::path& path) {
    std::error_code error;
    // Links are not followed, so nothing outside the folder has its rights changed.
    if (!fs::is_directory(fs::symlink_status(path, error))) return;
    ::chmod(path.c_str(), 0700);
    // Goes inside only after the chmod above, since a locked folder cannot be listed before.
    for (const auto& entry : fs::directory_iterator(path, error)) RestoreRights(entry.path());
}

bool GetCapabilities(__user_cap_data_struct (&data)[2]) {
    // Process id 0 means the calling thread. Version 3 of this interface carries 64 capability
    // bits in two structures of 32, hence the array of exactly two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

bool EnterPrivateMountNamespace() {
    // Tried once per process, and later calls get the same answer. The new namespace must come
    // first: marking the mounts private then touches only this process's view and keeps test
    // mounts from spreading to the rest of the system. There is no way back until the process
    // ends.
    static const bool entered =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return entered;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "zelmar-files-XXXXXX").string();
    // Replaces the six X in place and creates the folder, so the string must be writable and holds
    // the real name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category());
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Must come before the removal, which would fail in a folder without write rights.
    RestoreRights(path_);
    // Removal errors are swallowed, because a destructor must not throw.
    std::error_code error;
    fs::remove_all(path_, error);
}

Bytes ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + name);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The bytes may still sit in the stream's buffer; only the flush shows whether the system took
    // them.
    if (!out.flush()) throw std::runtime_error("cannot write " + name);
}

std::vector<std::string> LeftoverTemporaries(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be listed yields an empty list, the same as a clean one.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".zelmar-") != std::string::npos) names.push_back(name);
    }
    return names;
}

::testing::AssertionResult FailsWith(const std::function<void()>& action, int code, const std::string& message) {
    try {
        action();
    } catch (const FileError& error) {
        // Both must match exactly; a message that merely contains the expected text fails.
        if (error.code() == code && error.what() == message) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "failed with code " << error.code() << " \"" << error.what()
                                             << "\", expected code " << code << " \"" << message << "\"";
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << "threw a non-file error: " << error.what();
    }
    return ::testing::AssertionFailure() << "succeeded, expected code " << code << " \"" << message << "\"";
}

FileRightsEnforced::FileRightsEnforced() {
    __user_cap_data_struct data[2]{};
    if (GetCapabilities(data)) {
        // The effective set is saved whole, so the destructor can put back exactly what was there.
        savedEffective_[0] = data[0].effective;
        savedEffective_[1] = data[1].effective;
        // These two capabilities let a process ignore file modes. Only the effective set loses
        // them; the permitted set keeps them, so they can be raised again.
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = SetCapabilities(data);
    }
    // The answer comes from a trial and not from the capabilities: a file with mode 0 is opened,
    // and only a refusal with EACCES counts as enforced. This also covers a process that had
    // nothing to drop.
    std::string probe = (fs::temp_directory_path() / "zelmar-rights-XXXXXX").string();
    const int created = ::mkstemp(probe.data());
    if (created < 0) return;
    ::fchmod(created, 0);
    ::close(created);
    const int opened = ::open(probe.c_str(), O_RDONLY | O_CLOEXEC);
    enforced_ = opened < 0 && errno == EACCES;
    if (opened >= 0) ::close(opened);
    ::unlink(probe.c_str());
}

FileRightsEnforced::~FileRightsEnforced() {
    if (!dropped_) return;
    __user_cap_data_struct data[2]{};
    // Reads the current sets again, so that only the effective one is changed by the call below.
    if (!GetCapabilities(data)) return;
    data[0].effective = savedEffective_[0];
    data[1].effective = savedEffective_[1];
    SetCapabilities(data);
}

PrivateTmpfs::PrivateTmpfs(const fs::path& mountPoint, const std::string& options)
    : mountPoint_(mountPoint), options_(options) {
    // Without a namespace of its own the process must not mount anything, and mounted_ is left as
    // it was.
    if (!EnterPrivateMountNamespace()) return;
    mounted_ = ::mount("zelmar-test", mountPoint_.c_str(), "tmpfs", 0, options_.c_str()) == 0;
}

PrivateTmpfs::~PrivateTmpfs() {
    // Detaches at once even if something in the mount is still in use.
    if (mounted_) ::umount2(mountPoint_.c_str(), MNT_DETACH);
}

bool PrivateTmpfs::RemountReadOnly() {
    return ::mount("zelmar-test", mountPoint_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options_.c_str()) == 0;
}

HangGuard::HangGuard(unsigned seconds) {
    // The default action ends the process, so a blocked call stops the run instead of hanging it.
    std::signal(SIGALRM, SIG_DFL);
    ::alarm(seconds);
}

// Cancels the alarm. A process has only one, so guards must not be nested: the inner one would
// switch off the outer.
HangGuard::~HangGuard() { ::alarm(0); }

}  // namespace zelmar::testing_support
