#pragma once

#include <string>
#include <string_view>

namespace zelmar {

// The HTML a course page, a Moodle label or a slide holds to show the bench
// of `linkText` (a link's text after "#") in a small frame: the lecture page
// beside `page` (an address whose own file, query and fragment are dropped), 480 ×
// 360 and no wider than its column, named `title` for screen readers, and
// loaded only when scrolled near.
std::string EmbedSnippet(std::string_view page, std::string_view linkText, std::string_view title);

}  // namespace zelmar
