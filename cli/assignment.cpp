/*
 * Turns option text into a register name and a byte, checking the name before the value, so a text
 * wrong in both is reported for its register.
 */
#include "cli/assignment.h"

#include "core/registers.h"
#include "core/cell_entry.h"

namespace zelmar {

Assignment ParseAssignment(const std::string& text, const std::string& option) {
    // The first sign splits: RON1=2=3 leaves "2=3" as the value.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        throw UsageError{option + " expects NAME=VALUE, got '" + text + "'"};
    }
    const std::string name = text.substr(0, equals);
    const std::string value = text.substr(equals + 1);
    if (RegisterByName(BenchState{}, name) == nullptr) {
        throw UsageError{option + ": unknown register '" + name + "' (" + RegisterNameSummary(", ") + ")"};
    }
    const auto byte = ParseCellByte(value);
    if (!byte) throw UsageError{option + " " + name + ": " + InvalidIntegerMessage(value)};
    return {name, *byte};
}

}  // namespace zelmar
