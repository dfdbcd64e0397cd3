/*
 * Turns a RecoveryCopy into checksummed text and back. ParseRecovery checks the version line and
 * the checksum before a Reader walks the values. Array values carry a key but no index, so the
 * order in FormatRecovery is what places them, and the two functions must change together.
 */
#include "files/recovery_file.h"

#include <charconv>
#include <cstdint>
#include <span>

#include "files/posix_file.h"

namespace zelmar {
namespace {

// Both version lines must keep the same length, because ParseRecovery cuts off kVersionLine.size()
// bytes whichever it found.
constexpr std::string_view kVersionLine = "ZELMAR recovery 2\n";
constexpr std::string_view kFirstVersionLine = "ZELMAR recovery 1\n";
constexpr std::string_view kChecksumKey = "crc32 ";
// Room for kProgramBytes + 64 values, each of the greatest length with 32 bytes for its key and
// length: 192 * 131104 = 25171968 bytes.
constexpr std::size_t kMaxFile = (kProgramBytes + 64) * (kMaxRecoveryText + 32);

// The length counts bytes, not characters, so a value may itself hold colons or newlines: "a:b"
// under "file" is written as "file 3:a:b".
void PutValue(std::string& out, std::string_view key, std::string_view value) {
    out.append(key);
    out += ' ';
    out += std::to_string(value.size());
    out += ':';
    out.append(value);
    out += '\n';
}

template <std::size_t N>
void PutTexts(std::string& out, std::string_view key, const std::array<std::string, N>& texts) {
    for (const std::string& text : texts) PutValue(out, key, text);
}

// Takes values off the front of a view, so the text must outlive both the Reader and the views
// that Value returns.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    std::string_view Value(std::string_view key) {
        // The size test keeps the index in range when the text ends right after the key, and the
        // blank keeps a key from matching a longer one.
        if (!rest_.starts_with(key) || rest_.size() == key.size() || rest_[key.size()] != ' ') {
            Fail("expected '" + std::string(key) + "'");
        }
        rest_.remove_prefix(key.size() + 1);
        const std::size_t colon = rest_.find(':');
        // At most seven digits are read, so the number cannot overflow before it is compared with
        // kMaxRecoveryText.
        if (colon == std::string_view::npos || colon == 0 || colon > 7) Fail("bad length");
        // One way only to write a length, so that a copy has one form.
        if (colon > 1 && rest_[0] == '0') Fail("bad length");
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + colon, length);
        // from_chars stops at the first character that is no digit, so "1x:" ends short of the
        // colon and is refused.
        if (error != std::errc{} || end != rest_.data() + colon) Fail("bad length");
        if (length > kMaxRecoveryText) Fail("value too long");
        rest_.remove_prefix(colon + 1);
        // The extra byte is the closing newline; testing the size first keeps rest_[length] in
        // range.
        if (rest_.size() < length + 1 || rest_[length] != '\n') Fail("value cut short");
        const std::string_view value = rest_.substr(0, length);
        rest_.remove_prefix(length + 1);
        ++line_;
        return value;
    }

    template <std::size_t N>
    void Texts(std::string_view key, std::array<std::string, N>& texts) {
        for (std::string& text : texts) text = std::string(Value(key));
    }

    bool AtEnd() const { return rest_.empty(); }

    [[noreturn]] void Fail(const std::string& what) const {
        throw RecoveryError("line " + std::to_string(line_) + ": " + what);
    }

private:
    std::string_view rest_;
    // Starts at 2 because the version line is cut off beforehand, and grows by one a value,
    // whatever newlines a value holds.
    int line_ = 2;
};

// Takes exactly one character, so `highest` may be at most 9. With 2, "2" passes, while "3", "02"
// and an empty value fail.
int Digit(std::string_view value, int highest, const Reader& reader, const char* what) {
    if (value.size() != 1 || value[0] < '0' || value[0] > '0' + highest) {
        reader.Fail(std::string("bad ") + what);
    }
    return value[0] - '0';
}

std::string ChecksumLine(std::string_view body) {
    std::string line(kChecksumKey);
    const std::uint32_t crc = Crc32(body);
    // Writes the highest four bits first and keeps leading zeros, so the line has a fixed length:
    // 0x1a becomes "0000001a".
    for (int shift = 28; shift >= 0; shift -= 4) line += "0123456789abcdef"[(crc >> shift) & 15];
    line += '\n';
    return line;
}

}  // namespace

// The common reflected CRC-32, as in zip and PNG, worked bit by bit without a table; "123456789"
// gives cbf43926.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        // 0 - 1 wraps to all ones and 0 - 0 stays zero, so the polynomial is mixed in only when
        // the bit shifted out is set.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string FormatRecovery(const RecoveryCopy& copy) {
    std::string out(kVersionLine);
    PutValue(out, "document", std::to_string(copy.DocumentState));
    PutValue(out, "named", copy.NameChosen ? "1" : "0");
    PutValue(out, "file", copy.FileName);
    PutTexts(out, "program", copy.Program);
    PutTexts(out, "stack", copy.Stack);
    PutTexts(out, "ron", copy.RON);
    PutTexts(out, "sign", copy.Sign);
    std::string breaks;
    for (const bool stop : copy.Breakpoints) breaks += stop ? '1' : '0';
    PutValue(out, "breaks", breaks);
    PutValue(out, "assignment", copy.Assignment);
    // The checksum is computed before the line is appended, so it covers everything above it, the
    // version line included.
    out += ChecksumLine(out);
    return out;
}

RecoveryCopy ParseRecovery(std::string_view text) {
    const bool first = text.starts_with(kFirstVersionLine);
    if (!first && !text.starts_with(kVersionLine)) throw RecoveryError("not a recovery file of version 1 or 2");
    // Eight hex digits and the newline follow the key: 6 + 9 = 15 bytes.
    const std::size_t checksumLength = kChecksumKey.size() + 9;
    // This wraps for a text under 15 bytes, so the size test must stay first in the condition
    // below, ahead of each use of checksumAt.
    const std::size_t checksumAt = text.size() - checksumLength;
    if (text.size() < kVersionLine.size() + checksumLength ||
        text.substr(checksumAt, kChecksumKey.size()) != kChecksumKey || text.back() != '\n') {
        throw RecoveryError("no checksum at the end");
    }
    if (text.substr(checksumAt) != ChecksumLine(text.substr(0, checksumAt))) {
        throw RecoveryError("checksum does not match");
    }

    Reader reader(text.substr(kVersionLine.size(), checksumAt - kVersionLine.size()));
    RecoveryCopy copy;
    copy.DocumentState = Digit(reader.Value("document"), 2, reader, "document state");
    copy.NameChosen = Digit(reader.Value("named"), 1, reader, "name flag") == 1;
    copy.FileName = std::string(reader.Value("file"));
    reader.Texts("program", copy.Program);
    reader.Texts("stack", copy.Stack);
    reader.Texts("ron", copy.RON);
    reader.Texts("sign", copy.Sign);
    // A version 1 copy keeps the defaults here: no breakpoints and an empty assignment.
    if (!first) {
        const std::string_view breaks = reader.Value("breaks");
        // The lengths must agree before the loop, which indexes Breakpoints by position in the
        // value.
        if (breaks.size() != copy.Breakpoints.size()) reader.Fail("bad breakpoints");
        for (std::size_t row = 0; row < breaks.size(); ++row) {
            copy.Breakpoints[row] = Digit(breaks.substr(row, 1), 1, reader, "breakpoint") == 1;
        }
        copy.Assignment = std::string(reader.Value("assignment"));
    }
    if (!reader.AtEnd()) reader.Fail("more than one copy holds");
    return copy;
}

void WriteRecoveryFile(const std::string& name, const RecoveryCopy& copy) {
    const std::string text = FormatRecovery(copy);
    ReplaceFileAtomically(name, text);
}

RecoveryCopy ReadRecoveryFile(const std::string& name) { return ParseRecovery(ReadTextFile(name, kMaxFile)); }

}  // namespace zelmar
