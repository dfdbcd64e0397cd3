#pragma once

// The picture as the page follows the run: a step changes a few of its
// blocks and keeps its shape, so the page is handed only the top-level
// elements whose text differs from those it was handed last.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zelmar::page {

// A picture's opening tag and the text of each element at its top level,
// in order.
struct PicturePieces {
    std::string Opening;
    std::vector<std::string> Pieces;
};

PicturePieces PiecesOfPicture(const std::string& svg);

// What the page is to draw: every piece when the shape changed, or when it
// asked afresh; otherwise the pieces that changed, by place.
struct PictureChange {
    bool Whole = false;
    std::string Opening;
    std::size_t Count = 0;
    std::vector<std::pair<std::size_t, std::string>> Changed;
};

class PictureFollower {
public:
    PictureChange Follow(const std::string& svg, bool afresh);

private:
    PicturePieces shown_;
};

}  // namespace zelmar::page
