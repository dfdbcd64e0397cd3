#include "session/words/xml_text.h"

#include "session/words/utf8_text.h"

namespace zelmar {

namespace {

// What a byte of UTF-8 becomes: a reference, nothing for a control byte, or
// itself (an empty reference and not dropped).
std::string_view ReferenceFor(char c) {
    switch (c) {
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '&': return "&amp;";
        case '"': return "&quot;";
        case '\'': return "&apos;";
        case '\n': return "&#10;";
        default: return {};
    }
}

bool Dropped(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; }

// The runs of bytes that stay go in whole.
void AppendEscapedUtf8(std::string& out, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view reference = ReferenceFor(text[at]);
        if (reference.empty() && !Dropped(text[at])) continue;
        out.append(text.substr(from, at - from)).append(reference);
        from = at + 1;
    }
    out.append(text.substr(from));
}

}  // namespace

void AppendXmlEscaped(std::string& out, std::string_view text) {
    if (IsWellFormedUtf8(text))
        AppendEscapedUtf8(out, text);
    else
        AppendEscapedUtf8(out, WellFormedUtf8(text));
}

std::string XmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendXmlEscaped(out, text);
    return out;
}

}  // namespace zelmar
