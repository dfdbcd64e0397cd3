/*
 * Parses SVG text in one pass with expat and gathers what a test asks of it: elements by id,
 * repeated ids, all text and the smallest font size. The callbacks share one Reading, reached
 * through expat's user data pointer. Opening an element pushes its id and closing it pops one, so
 * text inside a title can be given to the element that holds it.
 */
#include "tests/support/svg_reader.h"

#include <expat.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zelmar::test {
namespace {

// The elements open as the parser goes, by id (empty for none), so that a
// <title> reaches the element it belongs to.
struct Reading {
    ParsedSvg Parsed;
    std::vector<std::string> Open;
    int InTitle = 0;
};

}  // namespace

ParsedSvg ParseSvg(const std::string& svg) {
    Reading reading;
    ParsedSvg& parsed = reading.Parsed;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& state = *static_cast<Reading*>(data);
            auto& into = state.Parsed;
            if (std::string_view(name) == "title") ++state.InTitle;
            if (into.Root.empty()) into.Root = name;
            SvgElement element;
            element.Name = name;
            for (int i = 0; attributes[i] != nullptr; i += 2) element.Attributes[attributes[i]] = attributes[i + 1];
            if (const auto size = element.Attributes.find("font-size"); size != element.Attributes.end()) {
                const double points = std::stod(size->second);
                // 0 stands for no size yet, so the first one is taken as it is: sizes 12, 9 and 10
                // leave 9.
                if (into.SmallestFontSize == 0 || points < into.SmallestFontSize) into.SmallestFontSize = points;
            }
            std::istringstream classes(element.Attributes["class"]);
            for (std::string word; classes >> word;) element.Classes.insert(word);
            const auto id = element.Attributes.find("id");
            // Pushed before the return for elements without an id, because the closing handler
            // pops for every element.
            state.Open.push_back(id == element.Attributes.end() ? std::string() : id->second);
            if (id == element.Attributes.end()) return;
            // A repeat is listed and then replaces the earlier element, so an id used three times
            // is listed twice.
            if (into.ById.count(id->second) > 0) into.DuplicateIds.push_back(id->second);
            into.ById[id->second] = element;
        },
        [](void* data, const XML_Char* name) {
            auto& state = *static_cast<Reading*>(data);
            if (std::string_view(name) == "title") --state.InTitle;
            state.Open.pop_back();
        });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
        auto& state = *static_cast<Reading*>(data);
        state.Parsed.Text.append(text, static_cast<std::size_t>(length));
        // A title's text belongs to the element that holds the title.
        if (state.InTitle == 0 || state.Open.size() < 2) return;
        // The last entry is the title itself, so its holder is the one before. Expat may hand over
        // one text in pieces, hence the append.
        const std::string& owner = state.Open[state.Open.size() - 2];
        if (!owner.empty()) state.Parsed.ById[owner].Title.append(text, static_cast<std::size_t>(length));
    });
    // The final 1 marks the text as complete, so an element left open is an error too.
    parsed.WellFormed = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
    if (!parsed.WellFormed) {
        parsed.Error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                       std::to_string(XML_GetCurrentLineNumber(parser));
    }
    XML_ParserFree(parser);
    return std::move(reading.Parsed);
}

}  // namespace zelmar::test
