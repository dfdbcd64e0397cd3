/*
 * Builds the iframe that shows a linked bench on another page: the page's address is cut to its
 * folder, embed.html and the link text are added, and address and title are escaped for their
 * attributes.
 */
#include "session/link/embed_snippet.h"

#include "session/report/lab_report_html.h"

namespace zelmar {
namespace {

// The folder of a page's address, with its "/": where embed.html lies.
std::string_view FolderOf(std::string_view page) {
    page = page.substr(0, page.find_first_of("?#"));
    const std::size_t authority = page.find("://");
    const std::size_t pathStart = authority == std::string_view::npos ? 0 : authority + 3;
    const std::size_t slash = page.rfind('/');
    // A slash belonging to "://" ends no folder; a bare host is returned whole and EmbedSnippet
    // adds its "/".
    if (slash == std::string_view::npos || slash < pathStart) return page;
    return page.substr(0, slash + 1);
}

}  // namespace

std::string EmbedSnippet(std::string_view page, std::string_view linkText, std::string_view title) {
    std::string folder(FolderOf(page));
    if (folder.empty() || folder.back() != '/') folder += '/';
    return "<iframe src=\"" + HtmlEscaped(folder + "embed.html#" + std::string(linkText)) +
           "\" width=\"480\" height=\"360\" style=\"border:0; max-width:100%\" title=\"" + HtmlEscaped(title) +
           "\" loading=\"lazy\"></iframe>";
}

}  // namespace zelmar
