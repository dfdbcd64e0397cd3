#pragma once

// The picture as the page follows the run: a step changes a few of its
// attributes and texts and keeps its shape, so the page is handed only the
// changes that make the picture it drew last the new one.

#include <string>
#include <vector>

#include "session/picture/markup_edits.h"

namespace zelmar::page {

// What the page is to draw: the whole picture when its root changed (another
// level of detail, another palette) or when the page asked afresh; otherwise
// the edits to the one it drew.
struct PictureChange {
    bool Whole = false;
    std::string Picture;
    std::vector<MarkupEdit> Edits;
};

class PictureFollower {
public:
    PictureChange Follow(std::string svg, bool afresh);

private:
    MarkupTree shown_;
};

// The edits as one text the page splits: an edit's kind, path, name and value
// between unit separators, the edits between record separators, control
// characters that markup never holds.
std::string EncodedEdits(const std::vector<MarkupEdit>& edits);

}  // namespace zelmar::page
