#pragma once

// What the readers of the bench's TOML files share; for files/ alone, which
// builds with toml++.

#include <toml++/toml.h>

#include <string>
#include <string_view>

#include "core/wording.h"

namespace zelmar {

// The line a value or table stands on, from 1.
inline int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// The table of a file's text; a text that is no TOML throws the file's own
// error at its line, saying `notToml` with toml++'s description.
template <typename FileError>
toml::table ParseToml(std::string_view text, const std::string& name, Text notToml) {
    try {
        return toml::parse(text, name);
    } catch (const toml::parse_error& error) {
        throw FileError(name, static_cast<int>(error.source().begin.line),
                        Wording{notToml, {std::string(error.description())}});
    }
}

}  // namespace zelmar
