// Links that carry a bench: every bench comes back from its text, a link
// of the first version keeps opening, and a damaged, foreign, newer or
// oversized text is told apart and opens nothing.
#include "session/link/bench_link.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "files/recovery_file.h"
#include "session/link/embed_snippet.h"
#include "session/link/url_safe_base64.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

// Takes each random choice from the caller's generator, so a fixed seed gives the same series of
// links on every run of a build, and a failing round can be repeated.
BenchLink RandomLink(std::mt19937& random) {
    // Mostly the small fields a student types, now and then any byte, and
    // rows left at the default word, as real programs are.
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> nibble(0, 15);
    std::uniform_int_distribution<int> byte(0, 255);
    // About one value in ten is drawn from 0 to 255, the rest from 0 to 15. A row with even one
    // field above 15 no longer fits half-byte fields, so both narrow and wide rows turn up.
    const auto value = [&] { return static_cast<std::uint8_t>(percent(random) < 10 ? byte(random) : nibble(random)); };
    BenchLink link;
    link.Start.Program = test::DefaultProgram();
    for (MicroWord& word : link.Start.Program) {
        if (percent(random) < 30) continue;
        word = {value(), value(), value(), value(), value(), value(), value(), value()};
    }
    // Half the start values stay zero, because a link lists only the nonzero ones; the mix
    // exercises both the absent and the present form.
    for (std::uint8_t& entry : link.Start.Stack) entry = percent(random) < 50 ? 0 : value();
    for (std::uint8_t& entry : link.Start.RON) entry = percent(random) < 50 ? 0 : value();
    for (std::uint8_t* single : {&link.Start.SP, &link.Start.PC, &link.Start.PQ, &link.Start.Flags, &link.Start.VS1Out,
                                 &link.Start.VU1Out, &link.Start.StReg}) {
        *single = percent(random) < 50 ? 0 : value();
    }
    // The upper bound is inclusive, so the largest cycle a link may carry can be drawn too.
    link.Cycle = std::uniform_int_distribution<std::uint64_t>(0, kMostLinkCycles)(random);
    link.Breakpoints = static_cast<std::uint16_t>(std::uniform_int_distribution<int>(0, 65535)(random));
    link.Panels = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, link_panel::All)(random));
    link.Editable = percent(random) < 50;
    return link;
}

// True when the text holds nothing but the 64 letters of the URL-safe alphabet and the dot that
// ends the version tag. An empty text passes as well.
bool UrlSafe(const std::string& text) {
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.") ==
           std::string::npos;
}

TEST(BenchLink, EveryBenchComesBackFromItsText) {
    std::mt19937 random(34);
    for (int round = 0; round < 2000; ++round) {
        const BenchLink link = RandomLink(random);
        const std::string text = WriteLinkText(link);
        ASSERT_TRUE(UrlSafe(text)) << text;
        ASSERT_LE(text.size(), kMaxLinkText);
        const LinkReading read = ReadLinkText(text);
        ASSERT_EQ(read.Problem, LinkProblem::None) << text;
        // Link is tested before it is dereferenced, so a reading without a bench fails the
        // assertion instead of reading an empty optional.
        ASSERT_TRUE(read.Link && *read.Link == link) << "round " << round << ": " << text;
    }
}

TEST(BenchLink, TheWidestBenchStaysFarBelowTheLimit) {
    BenchLink link;
    // A field of 255 cannot be packed into half a byte, so each row takes its longest form; with
    // the start values nonzero and the cycle at its limit, nothing is left to shorten.
    for (MicroWord& word : link.Start.Program) word = {255, 255, 255, 255, 255, 255, 255, 255};
    link.Start.Stack.fill(255);
    link.Start.RON.fill(255);
    link.Start.SP = link.Start.PC = link.Start.PQ = link.Start.Flags = 255;
    link.Start.VS1Out = link.Start.VU1Out = link.Start.StReg = 255;
    link.Cycle = kMostLinkCycles;
    link.Breakpoints = 0xFFFF;
    link.Panels = link_panel::All;
    link.Editable = true;
    const std::string text = WriteLinkText(link);
    EXPECT_LT(text.size(), kMaxLinkText / 3);
    // Comparing the optional with a plain link also checks that it holds one: an empty optional
    // equals no value.
    EXPECT_EQ(ReadLinkText(text).Link, link);
}

TEST(BenchLink, AFreshBenchIsAFewLetters) {
    BenchLink link;
    link.Start.Program = test::DefaultProgram();
    const std::string text = WriteLinkText(link);
    // Three letters are the "z1." tag. The other 24 can carry 18 bytes, while a bench with no
    // listed rows or start values needs 17: 13 of body and 4 of checksum, which make 23 letters.
    EXPECT_LE(text.size(), 3u + 24u) << text;
    EXPECT_EQ(ReadLinkText(text).Link, link);
}

// Written by the first build that made links: it must open in every build
// after it, as the same bench.
TEST(BenchLink, ALinkOfTheFirstVersionKeepsOpening) {
    std::ifstream file(ZELMAR_LINK_FIXTURE);
    ASSERT_TRUE(file) << ZELMAR_LINK_FIXTURE;
    std::stringstream text;
    text << file.rdbuf();
    // The expected bench is spelled out field by field and not made with WriteLinkText, so a
    // change made to writer and reader alike still shows up against the stored text.
    BenchLink expected;
    expected.Start.Program = test::CountAndCallProgram();
    expected.Start.RON[1] = 5;
    expected.Start.RON[15] = 200;
    expected.Start.Stack[2] = 9;
    expected.Start.Flags = 3;
    expected.Cycle = 7;
    expected.Breakpoints = 1u << 3;
    expected.Panels = link_panel::Datapath;
    expected.Editable = true;
    const LinkReading read = ReadLinkText(text.str());
    ASSERT_EQ(read.Problem, LinkProblem::None);
    EXPECT_EQ(read.Link, expected);
}

TEST(BenchLink, TakesTheLinkFromAWholeAddressOrItsFragment) {
    BenchLink link;
    link.Start.Program = test::CountAndCallProgram();
    link.Cycle = 3;
    const std::string text = WriteLinkText(link);
    // The same link must be found bare, after a '#', at the end of a whole address and between
    // stray whitespace. The last entry starts from an address that already has a fragment, which
    // LinkAddress must replace and not extend.
    for (const std::string& given :
         {text, "#" + text, "https://example.org/zelmar/index.html#" + text, "  " + text + "\n",
          LinkAddress("https://example.org/zelmar/embed.html#z1.old", link)}) {
        const LinkReading read = ReadLinkText(given);
        EXPECT_EQ(read.Problem, LinkProblem::None) << given;
        EXPECT_EQ(read.Link, link) << given;
    }
    EXPECT_EQ(LinkAddress("https://example.org/zelmar/#z1.old", link), "https://example.org/zelmar/#" + text);
}

TEST(BenchLink, TellsWhatIsWrongWithALinkItCannotOpen) {
    BenchLink link;
    link.Start.Program = test::CountAndCallProgram();
    link.Start.RON[2] = 7;
    const std::string text = WriteLinkText(link);
    // Dropping the three letters of "z1." leaves the payload, which the cases below put behind
    // other tags.
    const std::string payload = text.substr(3);
    std::string changedLetter = text;
    // The replacement depends on the letter found, so the text really changes even when the middle
    // letter is already 'A'.
    changedLetter[text.size() / 2] = changedLetter[text.size() / 2] == 'A' ? 'B' : 'A';
    // The cases also fix which problem wins. A higher version number is reported as Newer although
    // the payload behind it was written for version 1, and excess length is reported as TooLong
    // even for a text with no link tag. "z1." followed by kMaxLinkText letters is over the limit
    // by just the tag.
    struct Case {
        const char* Name;
        std::string Text;
        LinkProblem Problem;
    } const cases[] = {
        {"empty", "", LinkProblem::NotALink},
        {"another site's fragment", "https://example.org/#section-2", LinkProblem::NotALink},
        {"a plain address", "https://example.org/zelmar/", LinkProblem::NotALink},
        {"no version", "z." + payload, LinkProblem::NotALink},
        {"version 0", "z0." + payload, LinkProblem::NotALink},
        {"a letter for the version", "zx." + payload, LinkProblem::NotALink},
        {"a newer version", "z2." + payload, LinkProblem::Newer},
        {"a far newer version", "z17." + payload, LinkProblem::Newer},
        {"cut short", text.substr(0, text.size() - 5), LinkProblem::Damaged},
        {"cut to its tag", "z1.", LinkProblem::Damaged},
        {"one letter changed", changedLetter, LinkProblem::Damaged},
        {"a letter outside the alphabet", text.substr(0, 10) + "+" + text.substr(11), LinkProblem::Damaged},
        {"an escaped letter", text.substr(0, 10) + "%20" + text.substr(10), LinkProblem::Damaged},
        {"a letter added", text + "A", LinkProblem::Damaged},
        {"oversized", "z1." + std::string(kMaxLinkText, 'A'), LinkProblem::TooLong},
        {"oversized foreign", std::string(kMaxLinkText + 1, 'x'), LinkProblem::TooLong},
    };
    for (const Case& each : cases) {
        const LinkReading read = ReadLinkText(each.Text);
        EXPECT_EQ(read.Problem, each.Problem) << each.Name;
        EXPECT_FALSE(read.Link) << each.Name;
    }
}

// Bytes that check out but say what no writer writes: each bench has one
// text, so such bytes are damage.
TEST(BenchLink, RefusesBytesNoWriterWrites) {
    // Wraps a hand-made body so that only its meaning can be refused. The checksum covers the
    // version byte followed by the body, but the version itself is not among the encoded bytes: it
    // appears only in the tag.
    const auto withChecksum = [](std::vector<std::uint8_t> body) {
        std::string checked(1, static_cast<char>(kLinkVersion));
        checked.append(body.begin(), body.end());
        const std::uint32_t crc = Crc32(checked);
        // The checksum goes in lowest byte first: 0x11223344 is appended as 44 33 22 11.
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
        return "z1." + ToUrlSafeBase64(body);
    };
    // options, panels, breakpoints (2), cycle, rows (2), wide rows (2), start values (4)
    const std::vector<std::uint8_t> fresh{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The plain body must be accepted first; otherwise a mistake in the wrapping would make every
    // case below come out as Damaged for the wrong reason.
    ASSERT_EQ(ReadLinkText(withChecksum(fresh)).Problem, LinkProblem::None);
    // The cycle is stored seven bits to a byte, lowest first, with the top bit set while more
    // follow: A1 8D 06 is 33 + 13 * 128 + 6 * 16384 = 100001. A listed row takes four bytes, or
    // eight when its wide bit is set too, which is why a wide bit without its row bit, or a wide
    // row whose fields would all fit in four bytes, is refused.
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Body;
    } const cases[] = {
        {"an unknown option", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"an unknown panel", {0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a cycle past the limit", {0, 0, 0, 0, 0xA1, 0x8D, 0x06, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a wide row that is not there", {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"a row of the default word", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0x00, 0x40, 0x17, 0x02, 0, 0, 0, 0}},
        {"a wide row of small fields", {0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a start value given as zero", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"a start value past the registers", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10}},
        {"bytes left over", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a cycle that never ends", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ReadLinkText(withChecksum(each.Body)).Problem, LinkProblem::Damaged) << each.Name;
    }
}

TEST(UrlSafeBase64, EveryByteStringHasOneText) {
    std::mt19937 random(7);
    for (std::size_t size = 0; size < 40; ++size) {
        std::vector<std::uint8_t> bytes(size);
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
        const std::string text = ToUrlSafeBase64(bytes);
        // This is size * 4 / 3 rounded up, the length without padding: 1 byte gives 2 letters, 2
        // give 3 and 3 give 4.
        EXPECT_EQ(text.size(), (size * 4 + 2) / 3);
        EXPECT_EQ(FromUrlSafeBase64(text), bytes);
    }
    // The bits of FB FF split into 62, 63 and 60, the last filled up with two zero bits. '9' would
    // be 61, which sets one of those filler bits, so accepting it would give the same bytes a
    // second text.
    EXPECT_EQ(ToUrlSafeBase64(std::vector<std::uint8_t>{0xFB, 0xFF}), "-_8");
    EXPECT_FALSE(FromUrlSafeBase64("-_9"));  // bits beyond the last byte
    EXPECT_FALSE(FromUrlSafeBase64("A"));    // no byte string is one letter
    EXPECT_FALSE(FromUrlSafeBase64("AB=="));
}

// The fragment and the query have to go before the last path segment is replaced: the slashes in
// "?from=/lab/" are not part of the path. An address with no path at all gets a slash after the
// host.
TEST(EmbedSnippet, FramesTheLecturePageBesideThePageAddressed) {
    struct Case {
        const char* Page;
        const char* Source;
    } const cases[] = {
        {"https://example.org/zelmar/", "https://example.org/zelmar/embed.html#z1.AB"},
        {"https://example.org/zelmar/index.html#z1.old", "https://example.org/zelmar/embed.html#z1.AB"},
        {"https://example.org/zelmar/?from=/lab/", "https://example.org/zelmar/embed.html#z1.AB"},
        {"https://example.org", "https://example.org/embed.html#z1.AB"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(EmbedSnippet(each.Page, "z1.AB", "ZELMAR"),
                  std::string("<iframe src=\"") + each.Source +
                      "\" width=\"480\" height=\"360\" style=\"border:0; max-width:100%\" title=\"ZELMAR\" "
                      "loading=\"lazy\"></iframe>")
            << each.Page;
    }
    // Both the address and the title land inside quoted attributes, so '&', quotes and angle
    // brackets must come out as entities, while Cyrillic letters pass unchanged.
    const std::string named = EmbedSnippet("https://example.org/a&b/", "z1.AB", "\"Сумма\" <2>");
    EXPECT_NE(named.find("src=\"https://example.org/a&amp;b/embed.html#z1.AB\""), std::string::npos) << named;
    EXPECT_NE(named.find("title=\"&quot;Сумма&quot; &lt;2&gt;\""), std::string::npos) << named;
}

}  // namespace
}  // namespace zelmar
