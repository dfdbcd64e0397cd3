#pragma once

// A table that shows a window of a run's history moves by a line or two a
// step: a face that keeps the lines it shows is told which of them stay and
// which lines come before and after them, rather than every line again.

#include <cstddef>
#include <string>
#include <vector>

namespace zelmar {

// The lines wanted are `Front`, then the shown lines from `DropFront` on,
// `Kept` of them, then `Back`. The shown lines before those kept and after
// them go.
struct LinesChange {
    std::vector<std::string> Front;
    std::size_t DropFront = 0;
    std::size_t Kept = 0;
    std::vector<std::string> Back;
};

// The longest run of shown lines that the wanted ones begin with after the
// fewest new ones is kept; when none is, every line is new.
LinesChange ChangeOfLines(const std::vector<std::string>& shown, const std::vector<std::string>& wanted);

}  // namespace zelmar
