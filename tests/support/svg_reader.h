#pragma once

// The datapath picture read through a conforming XML parser (expat, Debian's
// libexpat1-dev), as a browser or Qt SVG reads it: a document that is not
// well-formed does not parse, and every element with an id is kept with its
// classes and attributes.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zelmar::test {

struct SvgElement {
    std::string Name;
    std::set<std::string> Classes;
    std::map<std::string, std::string> Attributes;
    std::string Title;  // the text of its own <title>, as a hover shows it
};

struct ParsedSvg {
    bool WellFormed = false;
    std::string Error;
    std::string Root;
    std::map<std::string, SvgElement> ById;
    std::vector<std::string> DuplicateIds;
    std::string Text;  // all character data, joined
    // The smallest font-size of any element, in the drawing's units; 0 when
    // none has one.
    double SmallestFontSize = 0;
};

ParsedSvg ParseSvg(const std::string& svg);

}  // namespace zelmar::test
