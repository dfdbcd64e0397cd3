/*
 * Checks ChangeOfLines against a table of shown and wanted lines. The change it returns is
 * compared field by field with the row's values. It is then replayed: Front, then Kept lines of
 * the old list after its first DropFront, then Back, which must give the wanted lines.
 */
#include "session/run/shown_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmar {
namespace {

using Lines = std::vector<std::string>;

// The rows fill the fields by position, so their order here is part of the table. DropFront and
// Kept count lines of Shown; Front and Back hold lines of Wanted.
struct LinesCase {
    const char* Name;
    Lines Shown;
    Lines Wanted;
    Lines Front;
    std::size_t DropFront;
    std::size_t Kept;
    Lines Back;
};

TEST(ChangeOfLines, KeepsTheLinesThatStayAndNamesTheRest) {
    const std::vector<LinesCase> cases = {
        {"nothing shown yet", {}, {"1", "2"}, {}, 0, 0, {"1", "2"}},
        {"nothing wanted", {"1", "2"}, {}, {}, 0, 0, {}},
        {"alike", {"1", "2", "3"}, {"1", "2", "3"}, {}, 0, 3, {}},
        {"a step on: a line comes at the end", {"1", "2"}, {"1", "2", "3"}, {}, 0, 2, {"3"}},
        {"a full window moves down", {"1", "2", "3"}, {"2", "3", "4"}, {}, 1, 2, {"4"}},
        {"a step back moves it up", {"2", "3", "4"}, {"1", "2", "3"}, {"1"}, 0, 2, {}},
        {"a jump far away", {"1", "2"}, {"8", "9"}, {}, 0, 0, {"8", "9"}},
        {"a run of another program from the same cycle on",
         {"1 a", "2 a", "3 a"},
         {"1 a", "2 b", "3 b"},
         {},
         0,
         1,
         {"2 b", "3 b"}},
        {"a line changed in the middle", {"1", "2", "3", "4"}, {"1", "2", "x", "4"}, {}, 0, 2, {"x", "4"}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const LinesChange change = ChangeOfLines(c.Shown, c.Wanted);
        EXPECT_EQ(change.Front, c.Front);
        EXPECT_EQ(change.DropFront, c.DropFront);
        EXPECT_EQ(change.Kept, c.Kept);
        EXPECT_EQ(change.Back, c.Back);
        // What a face ends with is what was wanted.
        ASSERT_LE(change.DropFront + change.Kept, c.Shown.size());
        // For the window that moves down, Front is empty, 1 is dropped, 2 and 3 are kept and 4 is
        // added: {2, 3, 4}.
        Lines drawn = change.Front;
        // The ASSERT_LE above keeps both iterators within Shown.
        drawn.insert(drawn.end(), c.Shown.begin() + static_cast<std::ptrdiff_t>(change.DropFront),
                     c.Shown.begin() + static_cast<std::ptrdiff_t>(change.DropFront + change.Kept));
        drawn.insert(drawn.end(), change.Back.begin(), change.Back.end());
        EXPECT_EQ(drawn, c.Wanted);
    }
}

}  // namespace
}  // namespace zelmar
