#include "web/api/page_picture.h"

#include <cctype>

namespace zelmar::page {

PicturePieces PiecesOfPicture(const std::string& svg) {
    PicturePieces read;
    const std::size_t open = svg.find("<svg");
    const std::size_t body = open == std::string::npos ? std::string::npos : svg.find('>', open);
    const std::size_t end = svg.rfind("</svg>");
    if (body == std::string::npos || end == std::string::npos || end < body) return read;
    read.Opening = svg.substr(open, body + 1 - open);
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t at = svg.find('<', body + 1); at < end; at = svg.find('<', at + 1)) {
        const bool closing = svg[at + 1] == '/';
        // Tags alone: a comment or a declaration is no element.
        if (!std::isalpha(static_cast<unsigned char>(svg[at + (closing ? 2 : 1)]))) continue;
        const std::size_t close = svg.find('>', at);
        if (close == std::string::npos || close > end) break;
        if (depth == 0 && !closing) start = at;
        if (closing)
            --depth;
        else if (svg[close - 1] != '/')
            ++depth;
        if (depth == 0) read.Pieces.push_back(svg.substr(start, close + 1 - start));
        at = close;
    }
    return read;
}

PictureChange PictureFollower::Follow(const std::string& svg, bool afresh) {
    PicturePieces now = PiecesOfPicture(svg);
    PictureChange change;
    change.Whole = afresh || now.Opening != shown_.Opening || now.Pieces.size() != shown_.Pieces.size();
    change.Opening = now.Opening;
    change.Count = now.Pieces.size();
    for (std::size_t i = 0; i < now.Pieces.size(); ++i) {
        if (change.Whole || now.Pieces[i] != shown_.Pieces[i]) change.Changed.emplace_back(i, now.Pieces[i]);
    }
    shown_ = std::move(now);
    return change;
}

}  // namespace zelmar::page
