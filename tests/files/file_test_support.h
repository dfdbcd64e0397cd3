#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/words/words.h"

namespace zelmar::testing_support {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with all its
// contents when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

Bytes ReadBytes(const std::string& name);
void WriteBytes(const std::string& name, const Bytes& bytes);

// Names in `folder` that look like a save's temporary file.
std::vector<std::string> LeftoverTemporaries(const std::filesystem::path& folder);

// Passes when `action` throws FileError with exactly this code and message.
::testing::AssertionResult FailsWith(const std::function<void()>& action, int code, const std::string& message);

// Passes when `action` throws `Error`, a FileLineError, naming `file`,
// this line and a message holding `problem`.
template <typename Error>
::testing::AssertionResult RefusedAt(const std::function<void()>& action, const std::string& file, int line,
                                     const std::string& problem) {
    try {
        action();
    } catch (const Error& error) {
        // The problem as the English interface says it; what() is the Russian.
        const std::string message =
            error.file() + ":" + std::to_string(error.line()) + ": " + Say(Language::English, error.problem());
        if (error.line() == line && message.rfind(file + ":" + std::to_string(line) + ": ", 0) == 0 &&
            message.find(problem) != std::string::npos) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "refused with \"" << message << "\", expected line " << line << " and \"" << problem << "\"";
    }
    return ::testing::AssertionFailure() << "accepted";
}

// Runs with the rights checks that root normally bypasses: while alive, the
// process has no CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH in effect, so file
// modes bind it as they bind any user. enforced() says whether a probe file
// without rights was really refused.
class FileRightsEnforced {
public:
    FileRightsEnforced();
    ~FileRightsEnforced();
    FileRightsEnforced(const FileRightsEnforced&) = delete;
    FileRightsEnforced& operator=(const FileRightsEnforced&) = delete;

    bool enforced() const { return enforced_; }

private:
    bool dropped_ = false;
    bool enforced_ = false;
    std::uint32_t savedEffective_[2]{};
};

// A small tmpfs mounted on `mountPoint` in a mount namespace of this process
// alone, so nothing outside the test sees it. mounted() is false where the
// process may not mount.
class PrivateTmpfs {
public:
    PrivateTmpfs(const std::filesystem::path& mountPoint, const std::string& options);
    ~PrivateTmpfs();
    PrivateTmpfs(const PrivateTmpfs&) = delete;
    PrivateTmpfs& operator=(const PrivateTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    bool RemountReadOnly();

private:
    std::filesystem::path mountPoint_;
    std::string options_;
    bool mounted_ = false;
};

// Kills the test process if the scope lasts longer than a few seconds, so a
// read that blocks fails the test quickly instead of hanging the run.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 3);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace zelmar::testing_support
