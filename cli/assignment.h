#pragma once

#include <cstdint>
#include <string>

namespace zelmar {

// NAME=VALUE of --set and --expect: a register name and a byte typed as in
// the window's edit boxes.
struct Assignment {
    std::string name;
    std::uint8_t value = 0;
};

struct UsageError {
    std::string message;
};

// Throws UsageError naming `option` when the text is not NAME=VALUE with a
// known register and a valid number.
Assignment ParseAssignment(const std::string& text, const std::string& option);

}  // namespace zelmar
