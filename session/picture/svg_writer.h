#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "session/words/xml_text.h"

namespace zelmar {

// Appends SVG markup to a string: text as given, numbers and escaped
// attribute values, with no allocation beyond the string's own.
class SvgWriter {
public:
    explicit SvgWriter(std::string& out) : out_(out) {}

    void Raw(std::string_view text) { out_ += text; }
    void Number(long value) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        out_.append(buffer, end);
    }
    void Escaped(std::string_view text) { AppendXmlEscaped(out_, text); }
    void Attribute(std::string_view name, std::string_view value) {
        out_ += ' ';
        out_ += name;
        out_ += "=\"";
        Escaped(value);
        out_ += '"';
    }
    void Attribute(std::string_view name, long value) {
        out_ += ' ';
        out_ += name;
        out_ += "=\"";
        Number(value);
        out_ += '"';
    }

private:
    std::string& out_;
};

}  // namespace zelmar
