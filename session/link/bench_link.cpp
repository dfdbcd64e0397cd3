/*
 * Packs a bench into the text of a link and reads such a text back. Writing puts options, panels,
 * breakpoints, cycle, program and start values through Packer, appends a checksum and encodes the
 * bytes after "z1.". Reading checks the checksum first, then takes the same fields in the same
 * order through Unpacker. The bytes carry no field names, so each pack function and its unpack
 * partner must change together, and the orders in StartValues and FieldsOf are part of the format.
 */
#include "session/link/bench_link.h"

#include <array>
#include <charconv>
#include <span>
#include <vector>

#include "files/recovery_file.h"
#include "session/link/url_safe_base64.h"

namespace zelmar {
namespace {

// The stack, the registers and the seven single values listed in StartValues. It must stay below
// 32, because each value has a bit in a 32-bit mask and UnpackStartValues shifts that mask by this
// count.
constexpr int kStartValues = kStackEntries + kRegisters + 7;
constexpr std::uint8_t kEditable = 1;

// The start values in the order of the boxes beside the program.
std::array<std::uint8_t*, kStartValues> StartValues(BenchState& state) {
    // The pointers lead into `state`, so they serve for both reading and writing and last only as
    // long as it does. A value's index here is its bit in the packed mask.
    std::array<std::uint8_t*, kStartValues> values{};
    std::size_t at = 0;
    for (std::uint8_t& value : state.Stack) values[at++] = &value;
    for (std::uint8_t& value : state.RON) values[at++] = &value;
    for (std::uint8_t* value :
         {&state.SP, &state.PC, &state.PQ, &state.Flags, &state.VS1Out, &state.VU1Out, &state.StReg}) {
        values[at++] = value;
    }
    return values;
}

// WordOf is the inverse and relies on this order. Neighbours share a byte when packed: D with B, A
// with FuncCO, SrcM0 with DestM1, CA with AR.
std::array<std::uint8_t, kFieldsPerRow> FieldsOf(const MicroWord& word) {
    return {word.D, word.B, word.A, word.FuncCO, word.SrcM0, word.DestM1, word.CA, word.AR};
}

MicroWord WordOf(const std::array<std::uint8_t, kFieldsPerRow>& fields) {
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7]};
}

bool Wide(const MicroWord& word) {
    for (const std::uint8_t field : FieldsOf(word)) {
        // Above 15 a field no longer fits the half byte it gets in a narrow row.
        if (field > 15) return true;
    }
    return false;
}

class Packer {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    // Lowest byte first: 0x1234 with a count of 2 becomes 0x34, 0x12.
    void Little(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC,
    // 0x02, and a value below 128 takes one byte.
    void Varint(std::uint64_t value) {
        while (value >= 128) {
            Byte(static_cast<std::uint8_t>(value | 128));
            value >>= 7;
        }
        Byte(static_cast<std::uint8_t>(value));
    }
    std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads what Packer wrote; any read past the end leaves it failed.
class Unpacker {
public:
    explicit Unpacker(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint8_t Byte() {
        if (at_ >= bytes_.size()) {
            // The failure sticks and the read yields 0, so callers can read on and ask once at the
            // end. The 0 also ends a Varint that was cut short.
            failed_ = true;
            return 0;
        }
        return bytes_[at_++];
    }
    std::uint64_t Little(int count) {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) value |= std::uint64_t{Byte()} << (8 * i);
        return value;
    }
    std::uint64_t Varint() {
        std::uint64_t value = 0;
        // Ten bytes cover 64 bits; a tenth byte that still announces another is a failure.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t byte = Byte();
            value |= std::uint64_t{byte & 127u} << shift;
            if ((byte & 128) == 0) return value;
        }
        failed_ = true;
        return 0;
    }
    // Stricter than !Failed(): bytes left over after the last field count against the text too.
    bool Whole() const { return !failed_ && at_ == bytes_.size(); }
    bool Failed() const { return failed_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
    // The version stands only in the text's prefix, not among the packed bytes, so it is hashed in
    // front of them to bring it under the checksum.
    std::string text(1, static_cast<char>(kLinkVersion));
    text.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Crc32(text);
}

// Writes a mask of the rows that differ from the default, a mask of the wide ones among them, then
// those rows in order. Both masks have 16 bits, so kProgramRows may not exceed 16. A narrow row
// takes 4 bytes, a wide one 8.
void PackProgram(Packer& out, const ProgramMemory& program) {
    std::uint16_t rows = 0;
    std::uint16_t wide = 0;
    for (int row = 0; row < kProgramRows; ++row) {
        const MicroWord& word = program[static_cast<std::size_t>(row)];
        if (word == kDefaultWord) continue;
        rows |= static_cast<std::uint16_t>(1u << row);
        if (Wide(word)) wide |= static_cast<std::uint16_t>(1u << row);
    }
    out.Little(rows, 2);
    out.Little(wide, 2);
    for (int row = 0; row < kProgramRows; ++row) {
        if ((rows >> row & 1) == 0) continue;
        const auto fields = FieldsOf(program[static_cast<std::size_t>(row)]);
        if ((wide >> row & 1) != 0) {
            for (const std::uint8_t field : fields) out.Byte(field);
            continue;
        }
        for (std::size_t i = 0; i < fields.size(); i += 2) {
            // The first field of a pair goes in the low half: 3 and 10 give 0xA3.
            out.Byte(static_cast<std::uint8_t>(fields[i] | fields[i + 1] << 4));
        }
    }
}

// A row marked present must differ from the default word and a wide one
// hold a field above 15, so that each bench has one packing.
bool UnpackProgram(Unpacker& in, ProgramMemory& program) {
    const auto rows = static_cast<std::uint16_t>(in.Little(2));
    const auto wide = static_cast<std::uint16_t>(in.Little(2));
    // A wide row has to be marked present as well.
    if ((wide & ~rows) != 0) return false;
    for (int row = 0; row < kProgramRows; ++row) {
        MicroWord& word = program[static_cast<std::size_t>(row)];
        // Rows missing from the mask must end up as the default, whatever `program` held before.
        word = kDefaultWord;
        if ((rows >> row & 1) == 0) continue;
        std::array<std::uint8_t, kFieldsPerRow> fields{};
        if ((wide >> row & 1) != 0) {
            for (std::uint8_t& field : fields) field = in.Byte();
        } else {
            for (std::size_t i = 0; i < fields.size(); i += 2) {
                const std::uint8_t both = in.Byte();
                fields[i] = both & 15;
                fields[i + 1] = static_cast<std::uint8_t>(both >> 4);
            }
        }
        word = WordOf(fields);
        if (word == kDefaultWord || Wide(word) != ((wide >> row & 1) != 0)) return false;
    }
    return !in.Failed();
}

// Takes a copy because StartValues needs a state it can point into for writing, while the link
// being written is const.
void PackStartValues(Packer& out, BenchState state) {
    const auto values = StartValues(state);
    std::uint32_t present = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (*values[i] != 0) present |= 1u << i;
    }
    out.Little(present, 4);
    for (const std::uint8_t* value : values) {
        if (*value != 0) out.Byte(*value);
    }
}

bool UnpackStartValues(Unpacker& in, BenchState& state) {
    const auto present = static_cast<std::uint32_t>(in.Little(4));
    // Bits past the last start value name nothing, so a mask that has one is refused.
    if (present >> kStartValues != 0) return false;
    const auto values = StartValues(state);
    for (std::size_t i = 0; i < values.size(); ++i) {
        *values[i] = (present >> i & 1) != 0 ? in.Byte() : 0;
        // Zeros are left out when packing, so a marked zero would be a second packing of the same
        // bench. A read past the end also gives 0 and stops here.
        if ((present >> i & 1) != 0 && *values[i] == 0) return false;
    }
    return !in.Failed();
}

// The last four bytes are the checksum of all before them. It is compared before a field is read,
// and the fields are still checked for range afterwards.
std::optional<BenchLink> UnpackVersion1(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const std::span<const std::uint8_t> body = bytes.first(bytes.size() - 4);
    Unpacker checksum(bytes.last(4));
    if (checksum.Little(4) != Checksum(body)) return std::nullopt;
    Unpacker in(body);
    BenchLink link;
    const std::uint8_t options = in.Byte();
    link.Editable = (options & kEditable) != 0;
    link.Panels = in.Byte();
    link.Breakpoints = static_cast<std::uint16_t>(in.Little(2));
    link.Cycle = in.Varint();
    if ((options & ~kEditable) != 0 || (link.Panels & ~link_panel::All) != 0 || link.Cycle > kMostLinkCycles) {
        return std::nullopt;
    }
    // The order of these calls is the order of the bytes: the program, the start values, then the
    // test that nothing remains.
    if (!UnpackProgram(in, link.Start.Program) || !UnpackStartValues(in, link.Start) || !in.Whole()) {
        return std::nullopt;
    }
    return link;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

// The cycle is written unchecked, but one above kMostLinkCycles reads back as Damaged, so the
// caller has to keep within the limit.
std::string WriteLinkText(const BenchLink& link) {
    Packer out;
    out.Byte(link.Editable ? kEditable : 0);
    // UnpackVersion1 refuses unknown panel bits, so they are dropped here.
    out.Byte(link.Panels & link_panel::All);
    out.Little(link.Breakpoints, 2);
    out.Varint(link.Cycle);
    PackProgram(out, link.Start.Program);
    PackStartValues(out, link.Start);
    // The checksum is computed before Little appends its first byte, so it covers only the fields.
    out.Little(Checksum(out.Bytes()), 4);
    return "z" + std::to_string(kLinkVersion) + "." + ToUrlSafeBase64(out.Bytes());
}

LinkReading ReadLinkText(std::string_view text) {
    text = Trimmed(text);
    // The page's address is cut off first, so the length limit applies to the link text alone.
    if (const std::size_t hash = text.rfind('#'); hash != std::string_view::npos) text = text.substr(hash + 1);
    if (text.size() > kMaxLinkText) return {std::nullopt, LinkProblem::TooLong};
    const std::size_t dot = text.find('.');
    if (text.size() < 2 || text[0] != 'z' || dot == std::string_view::npos || dot < 2) {
        return {std::nullopt, LinkProblem::NotALink};
    }
    int version = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + dot, version);
    // The digits must run right up to the dot: "z1a." is not a link, nor is a number too large for
    // an int.
    if (error != std::errc{} || end != text.data() + dot || version < 1) return {std::nullopt, LinkProblem::NotALink};
    // Tested before decoding, since the bytes of a later version cannot be judged by this one's
    // rules.
    if (version > kLinkVersion) return {std::nullopt, LinkProblem::Newer};
    const std::optional<std::vector<std::uint8_t>> bytes = FromUrlSafeBase64(text.substr(dot + 1));
    std::optional<BenchLink> link = bytes ? UnpackVersion1(*bytes) : std::nullopt;
    if (!link) return {std::nullopt, LinkProblem::Damaged};
    return {std::move(link), LinkProblem::None};
}

std::string LinkAddress(std::string_view page, const BenchLink& link) {
    return std::string(page.substr(0, page.find('#'))) + "#" + WriteLinkText(link);
}

}  // namespace zelmar
