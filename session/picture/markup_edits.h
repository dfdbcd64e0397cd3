#pragma once

// A picture drawn once and then followed through the run: a step changes a
// few attributes and texts of a picture whose shape mostly stays, so a face
// that shows it as a tree of nodes is handed the few changes that make its
// tree the new picture's, rather than a text to parse again.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelmar {

// One change to a tree of nodes. `Path` leads from the root element to the
// node, each step a place among its parent's child nodes, texts counted; a
// node to insert goes at that place, before the node that holds it now, or
// last when none does; an element goes in empty, named by its tag, and the
// edits after it give it its attributes and children. Names and values are
// as the tree holds them, the markup's references resolved.
struct MarkupEdit {
    enum class Kind { SetAttribute, RemoveAttribute, SetText, InsertElement, InsertText, Remove };
    Kind Type = Kind::SetText;
    std::vector<std::size_t> Path;
    std::string Name;
    std::string Value;
};

// A markup text with its tree of nodes, read once: the picture drawn last
// is compared with each new one. The markup is this bench's: one root
// element, double-quoted attributes, no comments; a declaration before the
// root is passed over.
class MarkupTree {
public:
    explicit MarkupTree(std::string markup = {});
    MarkupTree(MarkupTree&&) noexcept;
    MarkupTree& operator=(MarkupTree&&) noexcept;
    ~MarkupTree();

    const std::string& Markup() const { return *markup_; }

    struct Node;
    const Node& Root() const { return *root_; }

private:
    // Apart from the tree, which reads it in place, so that a move leaves
    // the tree's views of it whole.
    std::unique_ptr<std::string> markup_;
    std::unique_ptr<Node> root_;
};

// The edits, in the order they are to be made, that turn the children of
// the root element of `shown` into those of `wanted`, each made on the tree
// as the edits before it left it; none when they are alike.
std::vector<MarkupEdit> MarkupEdits(const MarkupTree& shown, const MarkupTree& wanted);
std::vector<MarkupEdit> MarkupEdits(std::string_view shown, std::string_view wanted);

// A text of the markup with its character and entity references resolved.
std::string MarkupText(std::string_view escaped);

}  // namespace zelmar
