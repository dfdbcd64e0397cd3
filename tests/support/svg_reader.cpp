#include "tests/support/svg_reader.h"

#include <expat.h>

#include <sstream>

namespace zelmar::test {

ParsedSvg ParseSvg(const std::string& svg) {
    ParsedSvg parsed;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &parsed);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& into = *static_cast<ParsedSvg*>(data);
            if (into.Root.empty()) into.Root = name;
            SvgElement element;
            element.Name = name;
            for (int i = 0; attributes[i] != nullptr; i += 2) element.Attributes[attributes[i]] = attributes[i + 1];
            std::istringstream classes(element.Attributes["class"]);
            for (std::string word; classes >> word;) element.Classes.insert(word);
            const auto id = element.Attributes.find("id");
            if (id == element.Attributes.end()) return;
            if (into.ById.count(id->second) > 0) into.DuplicateIds.push_back(id->second);
            into.ById[id->second] = element;
        },
        [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
        static_cast<ParsedSvg*>(data)->Text.append(text, static_cast<std::size_t>(length));
    });
    parsed.WellFormed = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
    if (!parsed.WellFormed) {
        parsed.Error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                       std::to_string(XML_GetCurrentLineNumber(parser));
    }
    XML_ParserFree(parser);
    return parsed;
}

}  // namespace zelmar::test
