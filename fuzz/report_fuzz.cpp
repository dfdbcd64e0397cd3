// Any 128 cell texts, well-formed UTF-8 or not, compose a report record of
// 31 elements whose every byte agrees with a second, plain reading of the
// layout: the header, sixteen lines of at most 50 characters, zero elsewhere.
//
// The input's first byte is a separator; the rest, split at it, gives the
// cell texts in program byte order. Missing texts are empty, and the 128th
// takes whatever remains, separators included. The Windows-1251 mapping
// comes from the C library's own converter, not from the file layer.
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "files/report_file.h"
#include "files/windows1251.h"

namespace {

using CellTexts = std::array<std::string, 128>;

static_assert(zelmar::kReportBytes == 1581);

// Code point -> Windows-1251 byte for the upper half, as the C library reads
// the code page; the lower half is ASCII.
const std::map<char32_t, std::uint8_t>& UpperHalf() {
    static const std::map<char32_t, std::uint8_t> table = [] {
        std::map<char32_t, std::uint8_t> result;
        const iconv_t converter = iconv_open("UTF-32LE", "CP1251");
        if (converter == reinterpret_cast<iconv_t>(-1)) std::abort();
        for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
            char in = static_cast<char>(byte);
            unsigned char out[4] = {};
            char* inPointer = &in;
            char* outPointer = reinterpret_cast<char*>(out);
            std::size_t inLeft = 1;
            std::size_t outLeft = sizeof out;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) {
                continue;  // a byte the code page leaves without a character
            }
            const char32_t codePoint = out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
            result.emplace(codePoint, static_cast<std::uint8_t>(byte));
        }
        iconv_close(converter);
        if (result.size() != 127) std::abort();  // 0x98 alone has no character
        return result;
    }();
    return table;
}

char PlainByteFor(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<char>(codePoint);
    const auto& table = UpperHalf();
    const auto found = table.find(codePoint);
    return found == table.end() ? '?' : static_cast<char>(found->second);
}

// UTF-8 by its definition: a lead byte fixes the length of its sequence and
// the code points that length may encode; a sequence is well-formed when it
// encodes one of them and it is not a surrogate.
struct Shape {
    std::size_t length;
    unsigned payloadBits;
    char32_t lowest;
    char32_t highest;
};

bool ShapeOf(std::uint8_t lead, Shape& shape) {
    if (lead < 0x80)
        shape = {1, 7, 0, 0x7F};
    else if ((lead & 0xE0) == 0xC0)
        shape = {2, 5, 0x80, 0x7FF};
    else if ((lead & 0xF0) == 0xE0)
        shape = {3, 4, 0x800, 0xFFFF};
    else if ((lead & 0xF8) == 0xF0)
        shape = {4, 3, 0x10000, 0x10FFFF};
    else
        return false;
    return true;
}

// Whether the first `count` bytes of `text` begin some well-formed sequence:
// the code points they can still lead to form one interval, which must meet
// the shape's range outside the surrogates.
bool BeginsWellFormed(std::string_view text, std::size_t count) {
    Shape shape{};
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (!ShapeOf(lead, shape) || count > shape.length) return false;
    char32_t value = lead & ((1u << shape.payloadBits) - 1);
    for (std::size_t i = 1; i < count; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if ((next & 0xC0) != 0x80) return false;
        value = (value << 6) | (next & 0x3Fu);
    }
    const unsigned missingBits = 6 * static_cast<unsigned>(shape.length - count);
    const auto first = static_cast<char32_t>(value << missingBits);
    const auto last = static_cast<char32_t>(first | ((1u << missingBits) - 1));
    const char32_t low = std::max(first, shape.lowest);
    const char32_t high = std::min(last, shape.highest);
    if (low > high) return false;
    return !(low >= 0xD800 && high <= 0xDFFF);
}

// One byte per character; one '?' per longest piece that begins a
// well-formed sequence without completing it, or per byte that begins none.
std::string PlainEncode(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        if (!BeginsWellFormed(text, 1)) {
            bytes += '?';
            text.remove_prefix(1);
            continue;
        }
        Shape shape{};
        ShapeOf(static_cast<std::uint8_t>(text[0]), shape);
        std::size_t count = 1;
        while (count < shape.length && count < text.size() && BeginsWellFormed(text, count + 1)) ++count;
        if (count < shape.length) {
            bytes += '?';
        } else {
            char32_t value = static_cast<std::uint8_t>(text[0]) & ((1u << shape.payloadBits) - 1);
            for (std::size_t i = 1; i < count; ++i) value = (value << 6) | (text[i] & 0x3F);
            bytes += PlainByteFor(value);
        }
        text.remove_prefix(count);
    }
    return bytes;
}

std::string PlainLine(const CellTexts& cells, int row) {
    std::string line = (row < 10 ? "0" : "") + std::to_string(row) + " ";
    for (int field = 0; field < 8; ++field) line += PlainEncode(cells[static_cast<std::size_t>(8 * row + field)]);
    line = line.substr(0, 50);
    if (line.size() < 50) line += '\r';
    if (line.size() < 50) line += '\n';
    return line;
}

// The element at `element` holds `text` and zero filler.
void ExpectElement(const zelmar::ReportRecord& record, std::size_t element, const std::string& text) {
    const std::size_t start = element * 51;
    if (text.size() > 50 || record[start] != text.size()) std::abort();
    for (std::size_t i = 0; i < 50; ++i) {
        const std::uint8_t expected = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
        if (record[start + 1 + i] != expected) std::abort();
    }
}

CellTexts SplitCells(const std::uint8_t* data, std::size_t size) {
    CellTexts cells;
    if (size == 0) return cells;
    const char separator = static_cast<char>(data[0]);
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (std::size_t k = 0; k < cells.size() && !rest.empty(); ++k) {
        const std::size_t end = k + 1 == cells.size() ? rest.npos : rest.find(separator);
        cells[k] = std::string(rest.substr(0, end));
        rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
    }
    return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CellTexts cells = SplitCells(data, size);
    const zelmar::ReportRecord record = zelmar::ComposeReport(cells);

    const std::string header = PlainEncode("Редактор отчета еще не готов \r\n");
    if (header.size() != 31) std::abort();
    ExpectElement(record, 0, header);
    for (int row = 0; row < 16; ++row) {
        ExpectElement(record, static_cast<std::size_t>(row) + 1, PlainLine(cells, row));
    }
    for (std::size_t i = 17 * 51; i < record.size(); ++i) {
        if (record[i] != 0) std::abort();
    }

    // The encoder on its own: one byte per character of the model.
    for (const std::string& text : cells) {
        if (zelmar::EncodeWindows1251(text) != PlainEncode(text)) std::abort();
    }
    return 0;
}
