#pragma once

// Files a test of the runner writes into its own folder and reads back.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "session/report/sha256.h"

namespace zelmar::testing {

inline std::string WriteInto(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return (folder / name).string();
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string Sha256Of(const std::string& bytes) {
    return Sha256Hex({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// What sha256sum prints for the file.
inline std::string FileSha256(const std::filesystem::path& path) { return Sha256Of(ReadBytes(path)); }

}  // namespace zelmar::testing
