#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/bench_state.h"

namespace zelmar {

struct BenchLink;

// --link: the one PROGRAM with its --set start values as a link that opens
// that bench in the page (or the window), at cycle --steps when given.
struct LinkRequest {
    std::string Page;                       // --link-page URL
    std::vector<std::string> Panels;        // --link-panel NAME: datapath, history, timing
    std::vector<int> Breakpoints;           // --link-breakpoint ROW
    bool Editable = false;                  // --link-editable
    std::optional<std::string> EmbedTitle;  // --link-embed TITLE
    std::vector<std::string> Settings;      // --set NAME=VALUE
    std::uint64_t Cycle = 0;                // --steps
};

// The page `./run web` serves, where a link points unless told otherwise.
inline constexpr const char* kDefaultLinkPage = "http://127.0.0.1:8080/";

// Prints the link of the one program on `out`; returns the exit status.
int PrintLink(const LinkRequest& request, const std::vector<std::string>& programs, std::ostream& out,
              std::ostream& err);

// --from-link LINK: the bench a link carries; throws UsageError with what a
// face would say of a link it cannot open.
BenchLink ReadGivenLink(const std::string& text);

}  // namespace zelmar
