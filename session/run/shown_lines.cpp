/*
 * Finds which shown table lines can stay when the wanted lines change.
 */
#include "session/run/shown_lines.h"

#include <string_view>
#include <unordered_map>

namespace zelmar {

LinesChange ChangeOfLines(const std::vector<std::string>& shown, const std::vector<std::string>& wanted) {
    std::unordered_map<std::string_view, std::size_t> placeOf;
    // Going backwards makes the earliest copy of a repeated line win. The keys are views into
    // `shown`.
    for (std::size_t i = shown.size(); i-- > 0;) placeOf[shown[i]] = i;
    LinesChange change;
    std::size_t first = 0;
    while (first < wanted.size() && !placeOf.count(wanted[first])) ++first;
    if (first < wanted.size()) {
        change.DropFront = placeOf[wanted[first]];
        while (change.DropFront + change.Kept < shown.size() && first + change.Kept < wanted.size() &&
               shown[change.DropFront + change.Kept] == wanted[first + change.Kept]) {
            ++change.Kept;
        }
    } else {
        // With nothing shared, Front stays empty and every wanted line lands in Back.
        first = 0;
    }
    // Shown a b c and wanted b c d give DropFront 1, Kept 2 and d in Back.
    change.Front.assign(wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(first));
    change.Back.assign(wanted.begin() + static_cast<std::ptrdiff_t>(first + change.Kept), wanted.end());
    return change;
}

}  // namespace zelmar
