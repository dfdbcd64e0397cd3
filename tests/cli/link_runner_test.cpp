// The runner's links: --link writes the bench a teacher describes with the
// run's own options, and --from-link runs it as that run would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "run_process.h"

namespace zelmar {
namespace {

using testing::ProcessResult;
using testing::RunProcess;

// These tests run the runner twice and compare: a bench turned into a link and run from it must
// print exactly what the same bench prints when run directly. The embed snippet must carry the
// same link fragment, and a stored link must keep decoding to its known start values. Mistaken
// arguments must end with exit code 2, a telling message and nothing on standard output.
const std::string kCountAndCall = std::string(ZELMAR_EXAMPLES_DIR) + "/count-and-call.rom";
const std::string kMultiplyText = std::string(ZELMAR_EXAMPLES_DIR) + "/multiply.zmt";

ProcessResult Runner(const std::vector<std::string>& arguments) { return RunProcess(ZELMAR_RUN_PATH, arguments); }

// The runner's output ends in a newline, which would otherwise become part of the link argument.
// The empty check comes first because back() on an empty string is undefined.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

TEST(RunnerLink, ALinkRunsAsTheRunItDescribes) {
    struct Case {
        const char* Name;
        std::vector<std::string> Bench;   // the program and its start values
        // These options go to the linked and the direct run but not to the linking one, since the
        // link carries the bench and not how its state is printed.
        std::vector<std::string> Output;  // how the state is printed
    } const cases[] = {
        {"a program file at cycle 0", {kCountAndCall}, {}},
        {"start values and a cycle", {kCountAndCall, "--set", "RON1=5", "--set", "Stack3=$F0", "--steps", "9"}, {}},
        {"a program text, traced",
         {kMultiplyText, "--set", "RON2=3", "--set", "RON3=4", "--steps", "30"},
         {"--trace", "--json"}},
    };
    for (const Case& each : cases) {
        std::vector<std::string> linking = each.Bench;
        linking.insert(linking.begin(), {"--link", "--link-page", "https://example.org/zelmar/"});
        const ProcessResult link = Runner(linking);
        ASSERT_EQ(link.exitCode, 0) << each.Name << ": " << link.err;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        ASSERT_EQ(Trimmed(link.out).rfind("https://example.org/zelmar/#z1.", 0), 0u) << link.out;

        std::vector<std::string> direct = each.Bench;
        direct.insert(direct.end(), each.Output.begin(), each.Output.end());
        // A link made without --steps stands for cycle 0, whereas a direct run without --steps
        // does not stop there, so the direct run has to be told.
        if (std::find(direct.begin(), direct.end(), "--steps") == direct.end())
            direct.insert(direct.end(), {"--steps", "0"});
        std::vector<std::string> linked{"--from-link", Trimmed(link.out)};
        linked.insert(linked.end(), each.Output.begin(), each.Output.end());
        const ProcessResult fromLink = Runner(linked);
        const ProcessResult run = Runner(direct);
        EXPECT_EQ(fromLink.exitCode, 0) << each.Name << ": " << fromLink.err;
        // The full text is compared, so a start value lost in the link shows up as soon as it
        // changes anything printed.
        EXPECT_EQ(fromLink.out, run.out) << each.Name;
    }
}

TEST(RunnerLink, TheEmbedSnippetFramesTheSameLinkBesideThePage) {
    const std::vector<std::string> bench{"--link", "--link-page", "https://example.org/zelmar/",
                                         "--set",  "RON1=5",      kCountAndCall};
    const ProcessResult link = Runner(bench);
    std::vector<std::string> embedding = bench;
    // The title holds an ampersand so that the snippet has to escape it as &amp; inside the
    // attribute.
    embedding.insert(embedding.end(), {"--link-embed", "ZELMAR: count & call"});
    const ProcessResult snippet = Runner(embedding);
    ASSERT_EQ(snippet.exitCode, 0) << snippet.err;
    // Everything from '#' on is the bench itself. The snippet keeps it unchanged and puts
    // embed.html in front of it in place of the bare page address.
    const std::string fragment = Trimmed(link.out).substr(Trimmed(link.out).find('#'));
    EXPECT_EQ(Trimmed(snippet.out), "<iframe src=\"https://example.org/zelmar/embed.html" + fragment +
                                        "\" width=\"480\" height=\"360\" style=\"border:0; max-width:100%\" "
                                        "title=\"ZELMAR: count &amp; call\" loading=\"lazy\"></iframe>");
}

TEST(RunnerLink, TheFirstVersionsLinkStillRuns) {
    // The link is read from a stored file and not generated here, so a change to the link format
    // that drops support for it fails this test even when new links still work.
    std::ifstream file(ZELMAR_LINK_FIXTURE);
    std::stringstream text;
    text << file.rdbuf();
    const ProcessResult fromLink = Runner({"--from-link", Trimmed(text.str())});
    // Spells out the bench the stored link holds; the two must stay in step.
    const ProcessResult run = Runner({kCountAndCall, "--set", "RON1=5", "--set", "RON15=200", "--set", "Stack2=9",
                                      "--set", "Flags=3", "--steps", "7"});
    EXPECT_EQ(fromLink.exitCode, 0) << fromLink.err;
    EXPECT_EQ(fromLink.out, run.out);
}

TEST(RunnerLink, MistakesAreUsageErrorsThatRunNothing) {
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        // A fragment of the message, enough to tell which mistake was recognised without fixing
        // the full wording.
        const char* Says;
    } const cases[] = {
        {"a damaged link", {"--from-link", "z1.AQEIAAdfAAAAEjA3"}, "damaged"},
        {"a foreign address", {"--from-link", "https://example.org/#top"}, "not a link"},
        {"a link and a program", {"--from-link", "z1.AAAA", kCountAndCall}, "no PROGRAM"},
        {"two programs", {"--link", kCountAndCall, kMultiplyText}, "exactly one"},
        {"a cycle past the limit", {"--link", kCountAndCall, "--steps", "100001"}, "up to 100000"},
        {"a row past the program", {"--link", kCountAndCall, "--link-breakpoint", "16"}, "0 to 15"},
        {"an unknown panel", {"--link", kCountAndCall, "--link-panel", "tables"}, "datapath, history or timing"},
        {"a link option alone", {kCountAndCall, "--link-editable"}, "--link"},
    };
    for (const Case& each : cases) {
        const ProcessResult result = Runner(each.Arguments);
        EXPECT_EQ(result.exitCode, 2) << each.Name;
        // Empty output shows that the arguments were refused before any state or link was printed.
        EXPECT_TRUE(result.out.empty()) << each.Name << ": " << result.out;
        EXPECT_NE(result.err.find(each.Says), std::string::npos) << each.Name << ": " << result.err;
    }
}

}  // namespace
}  // namespace zelmar
