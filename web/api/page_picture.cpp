/*
 * Keeps the last picture as a markup tree and answers a new one with either its whole text or the
 * edits from the old tree. Follow chooses by comparing the opening svg tags, and EncodedEdits
 * flattens a list of edits into one string.
 */
#include "web/api/page_picture.h"

#include <string_view>
#include <utility>

namespace zelmar::page {

namespace {

std::string_view OpeningOf(std::string_view svg) {
    // Without an svg tag, open is npos, the second search fails as well, and the result is empty.
    const std::size_t open = svg.find("<svg");
    const std::size_t close = svg.find('>', open);
    return close == std::string_view::npos ? std::string_view{} : svg.substr(open, close + 1 - open);
}

char LetterOf(MarkupEdit::Kind kind) {
    switch (kind) {
        case MarkupEdit::Kind::SetAttribute: return 'a';
        case MarkupEdit::Kind::RemoveAttribute: return 'r';
        case MarkupEdit::Kind::SetText: return 't';
        case MarkupEdit::Kind::InsertElement: return 'e';
        case MarkupEdit::Kind::InsertText: return 'x';
        case MarkupEdit::Kind::Remove: return 'd';
    }
    return 'd';
}

}  // namespace

PictureChange PictureFollower::Follow(std::string svg, bool afresh) {
    MarkupTree wanted(std::move(svg));
    PictureChange change;
    const std::string_view opening = OpeningOf(wanted.Markup());
    change.Whole = afresh || opening.empty() || opening != OpeningOf(shown_.Markup());
    if (change.Whole)
        change.Picture = wanted.Markup();
    else
        change.Edits = MarkupEdits(shown_, wanted);
    // Replaced only after the two trees have been compared; the next call's edits start from this
    // picture.
    shown_ = std::move(wanted);
    return change;
}

std::string EncodedEdits(const std::vector<MarkupEdit>& edits) {
    std::string out;
    for (const MarkupEdit& edit : edits) {
        if (!out.empty()) out += '\x1e';
        out += LetterOf(edit.Type);
        out += '\x1f';
        // A path of 0, 2, 1 is written as 0.2.1; an empty path leaves its part empty but keeps the
        // separators around it.
        for (std::size_t k = 0; k < edit.Path.size(); ++k) {
            if (k > 0) out += '.';
            out += std::to_string(edit.Path[k]);
        }
        out.append(1, '\x1f').append(edit.Name).append(1, '\x1f').append(edit.Value);
    }
    return out;
}

}  // namespace zelmar::page
