/*
 * Finds what turns one drawn picture into the next. Reader parses each markup text in one forward
 * pass into nodes that are views into the text, with nothing copied or unescaped. Differ then
 * walks the two trees side by side and appends edits, each with the path its node has once the
 * earlier edits are made. References are resolved by MarkupText only when a text or value goes
 * into an edit, so comparisons run on the markup as written. The nodes are valid only as long as
 * the string they view.
 */
#include "session/picture/markup_edits.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "session/words/utf8_text.h"

namespace zelmar {

// A node of the markup as written: an element with its attributes' text and
// its children, or a text.
struct MarkupTree::Node {
    bool Text = false;
    std::string_view Tag;
    std::string_view Attributes;
    std::string_view Markup;
    std::vector<Node> Children;
};

namespace {

using Node = MarkupTree::Node;

// A letter must follow the '<', so a declaration, a closing tag or a stray '<' does not count. The
// cast is needed because isalpha is undefined for negative char values, which UTF-8 bytes can be.
bool StartsTag(std::string_view markup, std::size_t at) {
    return at + 1 < markup.size() && markup[at] == '<' && std::isalpha(static_cast<unsigned char>(markup[at + 1]));
}

class Reader {
public:
    explicit Reader(std::string_view markup) : markup_(markup) {}

    // Markup without any tag gives an empty node with no children, so a default MarkupTree
    // compares as an empty picture. Text after the root element is not read.
    Node Root() {
        while (at_ < markup_.size() && !StartsTag(markup_, at_)) ++at_;
        return at_ < markup_.size() ? Element() : Node{};
    }

private:
    // Called with at_ on the '<' of a tag; leaves it just past the element's end, so the caller's
    // loop goes on with the next sibling. Each nested element takes one level of recursion.
    Node Element() {
        Node node;
        const std::size_t start = at_++;
        // A search that finds nothing gives npos; the clamp to the size keeps the later arithmetic
        // in range when the markup is cut off.
        const std::size_t nameEnd = std::min(markup_.find_first_of(" \t\n/>", at_), markup_.size());
        node.Tag = markup_.substr(at_, nameEnd - at_);
        // The tag ends at the first '>' outside an attribute's value.
        std::size_t close = nameEnd;
        for (bool quoted = false; close < markup_.size() && (quoted || markup_[close] != '>'); ++close) {
            if (markup_[close] == '"') quoted = !quoted;
        }
        const bool empty = close > 0 && markup_[close - 1] == '/';
        // The slash of an empty element is left out: for <g id="d"/> this is the text between the
        // name and the slash, its leading space included.
        node.Attributes = markup_.substr(nameEnd, (empty ? close - 1 : close) - nameEnd);
        at_ = std::min(close + 1, markup_.size());
        if (!empty) {
            // Nested elements consume their own closing tags, so the first "</" met in this loop
            // closes this element.
            while (at_ < markup_.size() && markup_.compare(at_, 2, "</") != 0) {
                node.Children.push_back(StartsTag(markup_, at_) ? Element() : Text());
            }
            const std::size_t end = markup_.find('>', at_);
            at_ = end == std::string_view::npos ? markup_.size() : end + 1;
        }
        // Covers the element from its '<' through its closing tag, so that Match can compare a
        // whole subtree with one string comparison.
        node.Markup = markup_.substr(start, at_ - start);
        return node;
    }

    Node Text() {
        Node node;
        node.Text = true;
        // The search starts one character on, so a '<' that opens no tag becomes part of a text
        // and the loop in Element moves forward at every turn.
        const std::size_t end = std::min(markup_.find('<', at_ + 1), markup_.size());
        node.Markup = markup_.substr(at_, end - at_);
        at_ = end;
        return node;
    }

    std::string_view markup_;
    std::size_t at_ = 0;
};

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

// Reads name and value pairs in written order, as views with references still escaped. It stops at
// the first piece without a complete quoted value and returns what it has by then.
Attributes AttributesOf(std::string_view text) {
    Attributes read;
    for (std::size_t at = 0;;) {
        const std::size_t name = text.find_first_not_of(" \t\n", at);
        // At the end of the text name is npos; both searches then give npos too, and the next line
        // ends the loop.
        const std::size_t open = text.find('"', text.find('=', name));
        if (open == std::string_view::npos) return read;
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos) return read;
        read.emplace_back(text.substr(name, text.find_first_of(" \t\n=", name) - name),
                          text.substr(open + 1, close - open - 1));
        at = close + 1;
    }
}

// The pointer leads into the given list and is good only while that list lives; null means the
// attribute is absent, which differs from an empty value.
const std::string_view* ValueOf(const Attributes& attributes, std::string_view name) {
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const auto& attribute) { return attribute.first == name; });
    return found == attributes.end() ? nullptr : &found->second;
}

using Path = std::vector<std::size_t>;

class Differ {
public:
    explicit Differ(std::vector<MarkupEdit>& edits) : edits_(edits) {}

    void Children(const std::vector<Node>& shown, const std::vector<Node>& wanted, const Path& parent) {
        // Matched in order; a node that is the only one left out of a match
        // is inserted or removed, so that a block that gains or loses its
        // title keeps the rest of its children.
        const auto alike = [](const Node& a, const Node& b) { return a.Text == b.Text && a.Tag == b.Tag; };
        std::size_t i = 0;
        std::size_t j = 0;
        // The last step of path equals j at the start of each turn: the edited tree then holds the
        // first j wanted children, followed by the shown ones from i on, so shown[i] stands at
        // place j.
        Path path = parent;
        path.push_back(0);
        for (; i < shown.size() && j < wanted.size(); path.back() = j) {
            if (alike(shown[i], wanted[j])) {
                Match(shown[i++], wanted[j++], path);
            } else if (i + 1 < shown.size() && alike(shown[i + 1], wanted[j])) {
                // With title, rect, text shown and rect, text wanted, this removes place 0 and
                // leaves j alone. The rect slides into place 0 and is matched there on the next
                // turn, so one edit does it.
                Add(MarkupEdit::Kind::Remove, path);
                ++i;
            } else if (j + 1 < wanted.size() && alike(shown[i], wanted[j + 1])) {
                Insert(wanted[j++], path);
            } else {
                // Neither neighbour fits, so the node is replaced at its place. Looking only one
                // node ahead can cost extra edits over a longer gap, but the tree still ends as
                // wanted.
                Add(MarkupEdit::Kind::Remove, path);
                Insert(wanted[j++], path);
                ++i;
            }
        }
        // The path stays the same for all of them, because each removal brings the next leftover
        // node to that place.
        for (; i < shown.size(); ++i) Add(MarkupEdit::Kind::Remove, path);
        for (; j < wanted.size(); path.back() = ++j) Insert(wanted[j], path);
    }

private:
    // Both nodes must be of the same kind and tag, as Children has checked; a tag cannot be
    // changed by an edit, only replaced.
    void Match(const Node& shown, const Node& wanted, const Path& path) {
        if (shown.Markup == wanted.Markup) return;
        if (shown.Text) {
            Add(MarkupEdit::Kind::SetText, path, {}, MarkupText(wanted.Markup));
            return;
        }
        // Attributes are compared by name, so the same ones in another order give no edits.
        if (shown.Attributes != wanted.Attributes) CompareAttributes(shown, wanted, path);
        Children(shown.Children, wanted.Children, path);
    }

    void CompareAttributes(const Node& shown, const Node& wanted, const Path& path) {
        const Attributes before = AttributesOf(shown.Attributes);
        const Attributes after = AttributesOf(wanted.Attributes);
        for (const auto& [name, value] : after) {
            const std::string_view* old = ValueOf(before, name);
            if (!old || *old != value) Add(MarkupEdit::Kind::SetAttribute, path, name, MarkupText(value));
        }
        // A second pass over the old names is needed, since the first one sees only names that the
        // wanted element has.
        for (const auto& [name, value] : before) {
            if (!ValueOf(after, name)) Add(MarkupEdit::Kind::RemoveAttribute, path, name);
        }
    }

    // An element goes in empty, then takes its attributes and children.
    void Insert(const Node& node, const Path& path) {
        if (node.Text) {
            Add(MarkupEdit::Kind::InsertText, path, {}, MarkupText(node.Markup));
            return;
        }
        Add(MarkupEdit::Kind::InsertElement, path, node.Tag);
        for (const auto& [name, value] : AttributesOf(node.Attributes)) {
            Add(MarkupEdit::Kind::SetAttribute, path, name, MarkupText(value));
        }
        // Children go in from first to last, each at its final place, and after the element
        // itself, whose path they extend.
        Path child = path;
        child.push_back(0);
        for (const Node& each : node.Children) {
            Insert(each, child);
            ++child.back();
        }
    }

    // Copies the path and name into the edit, so the edits stay usable after both trees are gone.
    void Add(MarkupEdit::Kind kind, const Path& path, std::string_view name = {}, std::string value = {}) {
        edits_.push_back({kind, path, std::string(name), std::move(value)});
    }

    std::vector<MarkupEdit>& edits_;
};

// The character a reference between '&' and ';' stands for, or none.
bool Resolve(std::string_view name, std::string& out) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, c] : kNamed) {
        if (name == entity) {
            out += c;
            return true;
        }
    }
    // Numeric references: "#65" is read as decimal and "#x41" as hexadecimal, both giving 'A'. A
    // bare "#" is refused here.
    if (name.size() < 2 || name[0] != '#') return false;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    unsigned long code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // from_chars stops at the first character that is no digit, so the end is checked too and
    // "#65z" is refused. Surrogates and codes above 0x10FFFF are no characters and are refused as
    // well; out is then left untouched.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty() || code > 0x10FFFF ||
        (code >= 0xD800 && code < 0xE000))
        return false;
    out += Utf8Of(static_cast<char32_t>(code));
    return true;
}

}  // namespace

// Resolves in a single pass without rescanning its output, so "&amp;lt;" becomes "&lt;" and not
// "<".
std::string MarkupText(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t at = 0; at < escaped.size();) {
        const std::size_t amp = escaped.find('&', at);
        out.append(escaped.substr(at, amp - at));
        if (amp == std::string_view::npos) break;
        const std::size_t semicolon = escaped.find(';', amp);
        if (semicolon == std::string_view::npos || !Resolve(escaped.substr(amp + 1, semicolon - amp - 1), out)) {
            // An '&' that begins no known reference is kept as text, and reading resumes right
            // after it: "&x &gt;" gives "&x >", although the first search reached the semicolon of
            // the later reference.
            out += '&';
            at = amp + 1;
        } else {
            at = semicolon + 1;
        }
    }
    return out;
}

// markup_ is declared before root_ and so is filled first; the reader must view the string in its
// final home on the heap, not the parameter.
MarkupTree::MarkupTree(std::string markup)
    : markup_(std::make_unique<std::string>(std::move(markup))),
      root_(std::make_unique<Node>(Reader(*markup_).Root())) {}
// Defaulted here, where Node is complete, as the unique_ptr to it requires. A tree moved from
// holds null pointers and may only be assigned to or destroyed.
MarkupTree::MarkupTree(MarkupTree&&) noexcept = default;
MarkupTree& MarkupTree::operator=(MarkupTree&&) noexcept = default;
MarkupTree::~MarkupTree() = default;

std::vector<MarkupEdit> MarkupEdits(const MarkupTree& shown, const MarkupTree& wanted) {
    std::vector<MarkupEdit> edits;
    // The empty path stands for the root element, whose own tag and attributes are not compared.
    Differ(edits).Children(shown.Root().Children, wanted.Root().Children, {});
    return edits;
}

// The temporary trees live until the call returns, which is long enough because the edits own
// their strings.
std::vector<MarkupEdit> MarkupEdits(std::string_view shown, std::string_view wanted) {
    return MarkupEdits(MarkupTree(std::string(shown)), MarkupTree(std::string(wanted)));
}

}  // namespace zelmar
