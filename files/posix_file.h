#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelmar {

// Reads up to buffer.size() bytes from the start of a regular file; returns
// how many it got. Anything that is not a regular file (a folder, a FIFO, a
// device) is refused before a byte is read, so nothing can block.
std::size_t ReadFileStart(const std::string& name, std::span<std::uint8_t> buffer);

// The whole of a regular file of at most `limit` bytes, as text; a larger
// one fails with "File too large". Throws FileError.
std::string ReadTextFile(const std::string& name, std::size_t limit);

// Replaces the file `name` with exactly `bytes`, atomically: the bytes go to
// a temporary file beside it, which is flushed to disk and then renamed over
// the old one. On any failure the old file is untouched and the temporary
// file removed. Throws FileError.
void ReplaceFileAtomically(const std::string& name, std::span<const std::uint8_t> bytes);
// The same with the bytes of a text.
void ReplaceFileAtomically(const std::string& name, std::string_view text);

}  // namespace zelmar
