#pragma once

// A bench in a link: the program, its start values and, as the person
// chose, the cycle to run to, the breakpoints and the panels shown, as the
// text of a URL's fragment. Nothing is stored anywhere else, so a link
// opens wherever the page does, offline too, and in the window.
//
// The text is "z", the version, "." and the fields packed into bytes,
// URL-safe base64. The packing leaves out what a fresh bench already holds
// (rows equal to the default word, registers at zero) and puts two 4-bit
// fields in a byte; a general compressor does worse on so few bytes (the
// examples take 28 to 48 bytes packed, 33 to 62 as raw deflate) and would
// need a library the browser build cannot fetch. A CRC-32 at the end
// tells a damaged link from a bench. A newer build reads every older
// version; a new field needs a new version.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bench_state.h"

namespace zelmar {

inline constexpr int kLinkVersion = 1;
// Far above what any bench packs into (about 250 letters); a text longer
// than this is refused before it is read.
inline constexpr std::size_t kMaxLinkText = 1024;
// The cycles a link may ask the bench to run before it shows: as far as a
// run to a row goes.
inline constexpr std::uint64_t kMostLinkCycles = 100'000;

// The panels a link opens beside the bench, as bits.
namespace link_panel {
inline constexpr std::uint8_t Datapath = 1;
inline constexpr std::uint8_t History = 2;
inline constexpr std::uint8_t Timing = 4;
inline constexpr std::uint8_t All = Datapath | History | Timing;
}  // namespace link_panel

struct BenchLink {
    BenchState Start;  // the program and every start value
    std::uint64_t Cycle = 0;
    std::uint16_t Breakpoints = 0;  // bit r: a stop before row r
    std::uint8_t Panels = 0;
    // Whether a bench on a lecture page lets the program be changed.
    bool Editable = false;

    friend bool operator==(const BenchLink&, const BenchLink&) = default;
};

// "z1.…"
std::string WriteLinkText(const BenchLink& link);

enum class LinkProblem { None, NotALink, Damaged, Newer, TooLong };
struct LinkReading {
    std::optional<BenchLink> Link;
    LinkProblem Problem = LinkProblem::None;
};
// A whole address, its fragment ("#z1.…") or the text alone, with any
// white space around it. Strict: a text of this form that does not read
// whole and checks out is damaged.
LinkReading ReadLinkText(std::string_view text);

// The address of `page` (its own fragment dropped) with the link.
std::string LinkAddress(std::string_view page, const BenchLink& link);

}  // namespace zelmar
