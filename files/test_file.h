#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/test_case.h"
#include "files/file_error.h"

namespace zelmar {

// A test file that cannot be used, with where and why:
// "lab3.toml:12: unknown register 'RON16'".
class TestFileError : public FileLineError {
public:
    using FileLineError::FileLineError;
};

// Reads a test file (TOML). Throws FileError when it cannot be read and
// TestFileError when it is not a valid test file.
TestSuite ReadTestFile(const std::string& name);

// The same from text; `name` is only for the messages.
TestSuite ParseTestFile(std::string_view text, const std::string& name);

// The limit of "until_stop" when a case gives none.
inline constexpr std::uint64_t kDefaultStopLimit = 100'000;

}  // namespace zelmar
