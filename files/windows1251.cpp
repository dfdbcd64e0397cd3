#include "files/windows1251.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zelmar {
namespace {

// Bytes 0x80..0xBF; 0x98 has no character. Bytes below are ASCII, and
// 0xC0..0xFF are U+0410..U+044F (А to я) in order.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

constexpr char32_t kMalformed = 0xFFFFFFFF;

char ByteFor(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<char>(codePoint);
    if (codePoint >= 0x0410 && codePoint <= 0x044F) {
        return static_cast<char>(codePoint - 0x0410 + 0xC0);
    }
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == codePoint) return static_cast<char>(0x80 + i);
    }
    return '?';
}

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// One character from the start of `text`. A malformed sequence is consumed
// up to the first byte that cannot continue it, so it stands for one
// character; the ranges exclude overlong forms, surrogates and values
// beyond U+10FFFF.
Decoded DecodeFirst(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x80) return {lead, 1};
    std::size_t continuations = 0;
    char32_t codePoint = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        codePoint = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        codePoint = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {kMalformed, 1};
    }
    std::size_t length = 1;
    for (; length <= continuations; ++length) {
        if (length >= text.size()) return {kMalformed, length};
        const auto next = static_cast<std::uint8_t>(text[length]);
        if (next < low || next > high) return {kMalformed, length};
        codePoint = (codePoint << 6) | (next & 0x3Fu);
        low = 0x80;
        high = 0xBF;
    }
    return {codePoint, length};
}

}  // namespace

std::string EncodeWindows1251(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded character = DecodeFirst(utf8);
        bytes.push_back(character.codePoint == kMalformed ? '?' : ByteFor(character.codePoint));
        utf8.remove_prefix(character.length);
    }
    return bytes;
}

}  // namespace zelmar
