#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zelmar {

// The SHA-256 of `bytes` in lower-case hexadecimal, as sha256sum prints it.
// The bench hashes a program's 128 bytes, so that a report can be tied to
// the file handed in; it needs no library for that, in any face.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);

}  // namespace zelmar
