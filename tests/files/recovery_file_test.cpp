/*
 * Formats recovery copies as text, parses them back and expects the same copy, with the awkward
 * copy as the main sample. Each value is stored as a key, a length and that many bytes, and a
 * CRC-32 line closes the text. The tests first rely on the checksum to catch damage, then seal
 * wrong bodies with a correct checksum so that the parser's own checks have to refuse them. The
 * last test takes the same copy through a real file.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_test_support.h"
#include "files/file_error.h"
#include "files/recovery_file.h"

namespace zelmar {
namespace {

using testing_support::TempFolder;

// Texts a student can leave in the boxes, the awkward ones included: what
// looks like the format's own keys, line breaks, colons, Cyrillic, empty
// and very long texts.
RecoveryCopy AwkwardCopy() {
    RecoveryCopy copy;
    copy.DocumentState = 2;
    copy.NameChosen = true;
    copy.FileName = "/home/студент/лаб 3/prog:1.rom";
    // Values wrap at 256, so box 37 holds 259 % 256 = 3. The boxes set below replace some of
    // these.
    for (std::size_t k = 0; k < copy.Program.size(); ++k) copy.Program[k] = std::to_string(k * 7 % 256);
    copy.Program[0] = "";
    copy.Program[1] = "$1F";
    copy.Program[2] = "-1";
    copy.Program[3] = "7 ";
    copy.Program[4] = "crc32 00000000\n";
    // Looks like a closing checksum line. Only the stored length tells the parser that it is data.
    copy.Program[5] = "program 3:abc\nron 1:x";
    // Holds a line break followed by what could pass for the next value, so splitting the text at
    // line breaks would go wrong here.
    copy.Program[127] = std::string(kMaxRecoveryText, 'x');
    copy.Stack = {"1", "2", "три", "\r\n"};
    for (std::size_t i = 0; i < copy.RON.size(); ++i) copy.RON[i] = std::to_string(i);
    copy.Sign = {"0", "15", "0x0F", "x1", "", "255", "ä"};
    copy.Breakpoints[0] = copy.Breakpoints[9] = copy.Breakpoints[15] = true;
    copy.Assignment = "03-countdown-loop\nassignment 0:";
    return copy;
}

TEST(RecoveryFile, EveryTextComesBackAsItWas) {
    const RecoveryCopy copy = AwkwardCopy();
    EXPECT_EQ(ParseRecovery(FormatRecovery(copy)), copy);
    // The blank copy covers the other extreme, where values have length 0.
    EXPECT_EQ(ParseRecovery(FormatRecovery(RecoveryCopy{})), RecoveryCopy{});
}

TEST(RecoveryFile, StartsWithItsVersionAndEndsWithItsChecksum) {
    const std::string text = FormatRecovery(RecoveryCopy{});
    // The number before the colon is the length of the value: 'document 1:0' holds the single
    // character 0, and 'file 0:' an empty name.
    EXPECT_TRUE(text.starts_with("ZELMAR recovery 2\ndocument 1:0\nnamed 1:0\nfile 0:\nprogram 0:\n"));
    EXPECT_NE(text.find("\nsign 0:\nbreaks 16:0000000000000000\nassignment 0:\ncrc32 "), std::string::npos);
    // The checksum line is 15 bytes long: 'crc32 ' is 6, the hexadecimal digits 8 and the line
    // break 1. The checksum covers all that precedes it.
    const std::string body = text.substr(0, text.size() - 15);
    // Fifteen characters and the terminating zero.
    char expected[16];
    std::snprintf(expected, sizeof expected, "crc32 %08x\n", Crc32(body));
    EXPECT_EQ(text.substr(text.size() - 15), expected);
}

TEST(RecoveryFile, ChecksumIsTheStandardCrc32) {
    // The customary check value of CRC-32, computed over these nine digits.
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
}

// CRC-32 finds every error within 32 bits, so no flipped bit anywhere, nor
// any cut, passes as a copy (one bit a byte, a different one each time).
TEST(RecoveryFile, AnyFlippedBitOrCutIsFound) {
    RecoveryCopy copy = AwkwardCopy();
    // Both loops parse the text once for each of its bytes, so the work grows with the square of
    // its length.
    copy.Program[127] = "12";  // keeps the loops short
    const std::string text = FormatRecovery(copy);
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::string damaged = text;
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << (at % 8)));
        EXPECT_THROW(ParseRecovery(damaged), RecoveryError) << "byte " << at;
    }
    // Starts with an empty text and stops one byte short of the whole, so even losing just the
    // final line break must be noticed.
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_THROW(ParseRecovery(text.substr(0, length)), RecoveryError) << "cut at " << length;
    }
}

// Texts with a correct checksum that are still not a copy: what a later
// version or a bug could write.
std::string Sealed(std::string body) {
    // With a matching checksum the text gets past the damage check, and a refusal has to come from
    // the parser's look at the content.
    char line[16];
    std::snprintf(line, sizeof line, "crc32 %08x\n", Crc32(body));
    return body + line;
}

TEST(RecoveryFile, WellSealedNonsenseIsRefusedWithItsReason) {
    std::string whole = FormatRecovery(RecoveryCopy{});
    // Drops the 15-byte checksum line, as each changed body needs a new one.
    const std::string body = whole.substr(0, whole.size() - 15);
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = body;
        // Changes the first match only. A text that is not found gives npos, and replace then
        // throws std::out_of_range, so the pattern must occur in the body.
        changed.replace(changed.find(from), from.size(), to);
        return Sealed(changed);
    };
    struct Case {
        const char* Name;
        std::string Text;
        const char* Reason;
    };
    // The numbers cut whole lines: 18 is the length of the version line and 14 that of 'assignment
    // 0:' with its line break. Lengths fail in different ways: 9999 is well formed but runs past
    // the end, 99999999 is refused as a number, and 131073 comes with all its characters and is
    // still too long.
    const std::vector<Case> cases = {
        {"another version", Sealed("ZELMAR recovery 3\n" + body.substr(18)), "not a recovery file"},
        {"document state 3", replaced("document 1:0", "document 1:3"), "bad document state"},
        {"name flag 2", replaced("named 1:0", "named 1:2"), "bad name flag"},
        {"key out of order", replaced("named 1:0\nfile 0:", "file 0:\nnamed 1:0"), "expected 'named'"},
        {"length not a number", replaced("file 0:", "file x:"), "bad length"},
        {"length with a leading zero", replaced("file 0:", "file 00:"), "bad length"},
        {"length past the end", replaced("file 0:", "file 9999:"), "value cut short"},
        {"length beyond the limit", replaced("file 0:", "file 99999999:"), "bad length"},
        {"one value missing", Sealed(body.substr(0, body.size() - 14)), "expected 'assignment'"},
        {"one value too many", Sealed(body + "assignment 0:\n"), "more than one copy"},
        {"breakpoints of 15 rows", replaced("breaks 16:0000000000000000", "breaks 15:000000000000000"),
         "bad breakpoints"},
        {"a breakpoint neither 0 nor 1", replaced("breaks 16:0000000000000000", "breaks 16:000000000000000x"),
         "bad breakpoint"},
        {"no line break after a value", replaced("file 0:\n", "file 0:;"), "value cut short"},
        {"a value too long", replaced("file 0:", "file 131073:" + std::string(131073, 'x')), "value too long"},
    };
    for (const Case& c : cases) {
        try {
            ParseRecovery(c.Text);
            ADD_FAILURE() << c.Name << ": accepted";
        } catch (const RecoveryError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Reason), std::string::npos) << c.Name << ": " << error.what();
        }
    }
}

// A copy left by the version before breakpoints and assignments were kept
// is still offered, with neither.
TEST(RecoveryFile, ACopyOfTheFirstVersionIsReadWithoutBreakpointsOrAssignment) {
    RecoveryCopy copy = AwkwardCopy();
    const std::string text = FormatRecovery(copy);
    // None of the awkward texts contains this key, so the first match is the real one.
    const std::size_t breaks = text.find("breaks 16:");
    // Keeps what lies between the version line and the breakpoints, which is all that a version 1
    // copy holds.
    const std::string first = Sealed("ZELMAR recovery 1\n" + text.substr(18, breaks - 18));
    copy.Breakpoints = {};
    copy.Assignment.clear();
    EXPECT_EQ(ParseRecovery(first), copy);
    // Here only the version line is changed. The 33 bytes taken off are 18 of header and 15 of
    // checksum, so the breakpoints and the assignment stay in and must not pass as version 1.
    EXPECT_THROW(ParseRecovery(Sealed("ZELMAR recovery 1\n" + text.substr(18, text.size() - 33))), RecoveryError);
}

TEST(RecoveryFile, WrittenAtomicallyAndReadBack) {
    const TempFolder folder;
    const std::string name = folder / "copy";
    const RecoveryCopy copy = AwkwardCopy();
    WriteRecoveryFile(name, copy);
    EXPECT_EQ(ReadRecoveryFile(name), copy);
    EXPECT_TRUE(testing_support::LeftoverTemporaries(folder.path()).empty());
    EXPECT_THROW(ReadRecoveryFile(folder / "missing"), FileError);
    // A file that can be read but holds no copy gives RecoveryError, whereas a missing one gives
    // FileError.
    testing_support::WriteBytes(name, {'Z', 'E', 'L'});
    EXPECT_THROW(ReadRecoveryFile(name), RecoveryError);
}

}  // namespace
}  // namespace zelmar
