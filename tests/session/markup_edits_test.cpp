/*
 * Checks that the edits computed from two pieces of markup turn the tree of the first into the
 * tree of the second. Expat reads both texts into Tree nodes, apart from the code under test; Make
 * applies the edits to one tree, and the result is compared with the other. Edits work in order,
 * and a path counts children as the edits before it left them, so a list can't be reordered. Small
 * cases pin the exact edits, a run's pictures test them on real markup, and the last test covers
 * character references.
 */
#include "session/picture/markup_edits.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "session/picture/datapath_svg.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

// A tree of nodes as a browser holds a picture, read by a conforming XML
// parser: elements with their attributes, and texts, whitespace included.
struct Tree {
    bool Text = false;
    std::string Name;  // the tag, or the text
    std::map<std::string, std::string> Attributes;
    std::vector<Tree> Children;
};

// Open is the stack of elements whose end tag has not come yet, with the innermost last. Its
// pointers lead into Root and the Children vectors. They stay valid because new nodes go just to
// the innermost element, so a vector doesn't grow while one of its elements is open.
struct TreeReading {
    std::vector<Tree*> Open;
    Tree Root;
};

Tree ReadTree(const std::string& markup) {
    TreeReading reading;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& state = *static_cast<TreeReading*>(data);
            Tree element{false, name, {}, {}};
            // Expat passes names and values in turn, ending with a null, hence the step of two.
            for (int k = 0; attributes[k]; k += 2) element.Attributes[attributes[k]] = attributes[k + 1];
            Tree* parent = state.Open.empty() ? nullptr : state.Open.back();
            if (!parent) {
                state.Root = element;
                state.Open.push_back(&state.Root);
            } else {
                parent->Children.push_back(element);
                // The pointer must lead to the copy inside the parent, as the local element is
                // gone when the handler returns.
                state.Open.push_back(&parent->Children.back());
            }
        },
        [](void* data, const XML_Char*) { static_cast<TreeReading*>(data)->Open.pop_back(); });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
        auto& state = *static_cast<TreeReading*>(data);
        if (state.Open.empty()) return;
        auto& children = state.Open.back()->Children;
        // Expat may hand over one run of text in several calls, for instance around a reference.
        // The pieces are joined into one node, or the extra nodes would shift the places that
        // paths count.
        if (children.empty() || !children.back().Text) children.push_back({true, {}, {}, {}});
        children.back().Name.append(text, static_cast<std::size_t>(length));
    });
    // The final 1 says that this is the whole document, so an element left unclosed counts as an
    // error.
    const bool read = XML_Parse(parser, markup.data(), static_cast<int>(markup.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    EXPECT_TRUE(read) << markup;
    return reading.Root;
}

// The edits made on the tree as a face makes them; false when an edit's
// node is not there.
bool Make(Tree& root, const std::vector<MarkupEdit>& edits) {
    for (const MarkupEdit& edit : edits) {
        // A path starts below the root, so an empty one would mean the root itself, which has no
        // parent to edit it in.
        if (edit.Path.empty()) return false;
        Tree* parent = &root;
        // All but the last number lead to the parent, and the last is a place among its children.
        // For {1, 1} that is the second child of the root's second child.
        for (std::size_t k = 0; k + 1 < edit.Path.size(); ++k) {
            if (edit.Path[k] >= parent->Children.size()) return false;
            parent = &parent->Children[edit.Path[k]];
        }
        auto& children = parent->Children;
        const std::size_t place = edit.Path.back();
        // A place past the end is cut to the end, as moving an iterator beyond it is undefined. An
        // insertion there appends.
        const auto at = children.begin() + static_cast<std::ptrdiff_t>(std::min(place, children.size()));
        switch (edit.Type) {
            // The continue skips the range check below, because an insertion may stand just after
            // the last child while the other edits need a node that exists.
            case MarkupEdit::Kind::InsertElement: children.insert(at, Tree{false, edit.Name, {}, {}}); continue;
            case MarkupEdit::Kind::InsertText: children.insert(at, Tree{true, edit.Value, {}, {}}); continue;
            default: break;
        }
        if (place >= children.size()) return false;
        Tree& node = children[place];
        switch (edit.Type) {
            case MarkupEdit::Kind::Remove: children.erase(at); break;
            case MarkupEdit::Kind::SetText:
                if (!node.Text) return false;
                node.Name = edit.Value;
                break;
            case MarkupEdit::Kind::SetAttribute:
                if (node.Text) return false;
                node.Attributes[edit.Name] = edit.Value;
                break;
            case MarkupEdit::Kind::RemoveAttribute:
                // Removing an attribute that isn't there fails, while setting one adds it or
                // replaces its value.
                if (node.Text || node.Attributes.erase(edit.Name) == 0) return false;
                break;
            default: return false;
        }
    }
    return true;
}

// Attributes are held in a map, so their order in the markup makes no difference, while the order
// of children does. Comparing Children calls this operator again for each level.
bool operator==(const Tree& a, const Tree& b) {
    return a.Text == b.Text && a.Name == b.Name && a.Attributes == b.Attributes && a.Children == b.Children;
}

// The tree of `shown` ends as that of `wanted` after the edits.
void ExpectEditsMake(const std::string& shown, const std::vector<MarkupEdit>& edits, const std::string& wanted) {
    Tree tree = ReadTree(shown);
    // A failed ASSERT leaves just this helper, and the test that called it goes on.
    ASSERT_TRUE(Make(tree, edits));
    EXPECT_TRUE(tree == ReadTree(wanted)) << shown << "\nto\n" << wanted;
}

using Kind = MarkupEdit::Kind;

struct EditCase {
    const char* Name;
    std::string Shown;
    std::string Wanted;
    std::vector<MarkupEdit> Edits;
};

TEST(MarkupEdits, NameTheFewestNodesThatChange) {
    // Paths follow the tree as it changes. When a title is removed from {0, 0}, the rect after it
    // moves there, so the next edit uses {0, 0} too. Three children going from the end are three
    // removals at {0, 1}. A new block comes before its attributes and children, and whitespace
    // counts as a text child. A changed tag is a removal and an insertion at the same place.
    const std::vector<EditCase> cases = {
        {"alike",
         R"(<svg a="1"><g id="x"><rect x="1"/></g></svg>)",
         R"(<svg a="1"><g id="x"><rect x="1"/></g></svg>)",
         {}},
        {"an attribute of a nested element",
         R"(<svg><text>a</text><g id="x" class="block"><rect x="1" y="2"/><rect x="3"/></g></svg>)",
         R"(<svg><text>a</text><g id="x" class="block"><rect x="1" y="2"/><rect x="4"/></g></svg>)",
         {{Kind::SetAttribute, {1, 1}, "x", "4"}}},
        {"an attribute comes and another goes",
         R"(<svg><g id="x" data-old="5" class="a"/></svg>)",
         R"(<svg><g id="x" class="a b" data-value="6"/></svg>)",
         {{Kind::SetAttribute, {0}, "class", "a b"},
          {Kind::SetAttribute, {0}, "data-value", "6"},
          {Kind::RemoveAttribute, {0}, "data-old", ""}}},
        {"a text",
         "<svg><g><text x=\"1\">5\xE2\x86\x92"
         "6</text></g>\n<text>b</text></svg>",
         "<svg><g><text x=\"1\">6\xE2\x86\x92"
         "7</text></g>\n<text>b</text></svg>",
         {{Kind::SetText,
           {0, 0, 0},
           "",
           "6\xE2\x86\x92"
           "7"}}},
        {"references resolved",
         R"(<svg><g data-explain="a"><text>x</text></g></svg>)",
         R"(<svg><g data-explain="R&lt;S &amp; &quot;q&quot;&#10;&#x41;"><text>&gt;&apos;</text></g></svg>)",
         {{Kind::SetAttribute, {0}, "data-explain", "R<S & \"q\"\nA"}, {Kind::SetText, {0, 0, 0}, "", ">'"}}},
        {"a block gains its title",
         R"(<svg><g id="p"><rect x="1"/><text>5</text></g></svg>)",
         R"(<svg><g id="p"><title>row 5</title><rect x="1"/><text>5</text></g></svg>)",
         {{Kind::InsertElement, {0, 0}, "title", ""}, {Kind::InsertText, {0, 0, 0}, "", "row 5"}}},
        {"a block loses its title",
         R"(<svg><g id="p"><title>row 5</title><rect x="1"/><text>5</text></g></svg>)",
         R"(<svg><g id="p"><rect x="2"/><text>5</text></g></svg>)",
         {{Kind::Remove, {0, 0}, "", ""}, {Kind::SetAttribute, {0, 0}, "x", "2"}}},
        {"another element in place",
         R"(<svg><rect x="1"/><text>a</text></svg>)",
         R"(<svg><circle r="1"/><text>b</text></svg>)",
         {{Kind::Remove, {0}, "", ""},
          {Kind::InsertElement, {0}, "circle", ""},
          {Kind::SetAttribute, {0}, "r", "1"},
          {Kind::SetText, {1, 0}, "", "b"}}},
        {"a block comes whole, its children with it",
         R"(<svg><text>a</text></svg>)",
         R"(<svg><g id="b"><title>t</title><rect x="1"/></g><text>a</text></svg>)",
         {{Kind::InsertElement, {0}, "g", ""},
          {Kind::SetAttribute, {0}, "id", "b"},
          {Kind::InsertElement, {0, 0}, "title", ""},
          {Kind::InsertText, {0, 0, 0}, "", "t"},
          {Kind::InsertElement, {0, 1}, "rect", ""},
          {Kind::SetAttribute, {0, 1}, "x", "1"}}},
        {"children come at the end",
         R"(<svg><g><rect/></g></svg>)",
         "<svg><g><rect/><rect x=\"1\"/>\n</g></svg>",
         {{Kind::InsertElement, {0, 1}, "rect", ""},
          {Kind::SetAttribute, {0, 1}, "x", "1"},
          {Kind::InsertText, {0, 2}, "", "\n"}}},
        {"children go at the end",
         "<svg><g><rect/>\n<rect x=\"1\"/><rect/></g></svg>",
         R"(<svg><g><rect/></g></svg>)",
         {{Kind::Remove, {0, 1}, "", ""}, {Kind::Remove, {0, 1}, "", ""}, {Kind::Remove, {0, 1}, "", ""}}},
        {"a value holding '>' and '/'",
         R"(<svg><g d="a>b/c"><text>1</text></g></svg>)",
         R"(<svg><g d="a>b/c"><text>2</text></g></svg>)",
         {{Kind::SetText, {0, 0, 0}, "", "2"}}},
        {"a declaration before the root",
         "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><text>1</text></svg>\n",
         "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><text>2</text></svg>\n",
         {{Kind::SetText, {0, 0}, "", "2"}}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<MarkupEdit> edits = MarkupEdits(c.Shown, c.Wanted);
        // The loop reads the expected list by the same index, so a difference in length has to
        // stop the test first.
        ASSERT_EQ(edits.size(), c.Edits.size());
        for (std::size_t k = 0; k < edits.size(); ++k) {
            EXPECT_EQ(edits[k].Type, c.Edits[k].Type) << "edit " << k;
            EXPECT_EQ(edits[k].Path, c.Edits[k].Path) << "edit " << k;
            EXPECT_EQ(edits[k].Name, c.Edits[k].Name) << "edit " << k;
            EXPECT_EQ(edits[k].Value, c.Edits[k].Value) << "edit " << k;
        }
        ExpectEditsMake(c.Shown, edits, c.Wanted);
    }
}

TEST(MarkupEdits, MakeEveryStepOfARunsPictureFromTheOneBefore) {
    for (const DatapathLevel level : {DatapathLevel::Simple, DatapathLevel::Detailed}) {
        for (const Language language : {Language::Russian, Language::English}) {
            BenchRun run(test::CountAndCallBench());
            const DatapathOptions options{level, DatapathPalette::Dark, language};
            // Each picture read once and kept, as a face follows the run.
            MarkupTree shown(DatapathSvg(run, options));
            // Call this after the run has moved. It draws the new picture, checks the edits from
            // the one kept, and then keeps the new one, so each comparison starts from the picture
            // before it. Without the move at the end, each step would be compared with the start.
            const auto next = [&](const char* what) {
                SCOPED_TRACE(what);
                MarkupTree wanted(DatapathSvg(run, options));
                ExpectEditsMake(shown.Markup(), MarkupEdits(shown, wanted), wanted.Markup());
                shown = std::move(wanted);
            };
            for (int step = 1; step <= 12; ++step) {
                run.Step();
                next(("step " + std::to_string(step)).c_str());
            }
            // Back to the start: many blocks change at once.
            run.GoTo(0);
            next("back to the start");
        }
    }
}

TEST(MarkupEdits, ResolveReferencesAndLeaveABareAmpersand) {
    // References are resolved in one pass, so "&amp;amp;" gives "&amp;" and not "&". The decimal
    // 1046 and the hexadecimal 416 are the same letter, D0 96 in UTF-8.
    EXPECT_EQ(MarkupText("a &lt;b&gt; &amp;amp; &#1046;&#x416;"), "a <b> &amp; \xD0\x96\xD0\x96");
    // What can't be resolved stays as written: a lone ampersand, an unknown name, wrong or absent
    // digits, and D800, which is a surrogate and not a character.
    EXPECT_EQ(MarkupText("R & S &unknown; &#xZZ; &#; &#xD800;"), "R & S &unknown; &#xZZ; &#; &#xD800;");
    // A code above FFFF takes four bytes in UTF-8.
    EXPECT_EQ(MarkupText("&#x1F600;"), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace zelmar
