#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/test_case.h"
#include "files/file_error.h"
#include "files/two_language_text.h"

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

// What a case says to the student and what it is worth, beside what it
// runs: its name and message in both languages (`name.ru`, `name.en`; a
// plain `name = "…"` is both), and its `points`, 1 when not given. The
// case's own Name and Message are the Russian.
struct CaseTerms {
    TwoLanguageText Name;
    TwoLanguageText Message;
    std::uint64_t Points = 1;
};

// A test file with the terms of its cases, one a case in their order.
struct GradedTestFile {
    TestSuite Suite;
    std::vector<CaseTerms> Terms;
};

// The same as ReadTestFile and ParseTestFile, with the terms.
GradedTestFile ReadGradedTestFile(const std::string& name);
GradedTestFile ParseGradedTestFile(std::string_view text, const std::string& name);

// The limit of "until_stop" when a case gives none.
inline constexpr std::uint64_t kDefaultStopLimit = 100'000;

}  // namespace zelmar
