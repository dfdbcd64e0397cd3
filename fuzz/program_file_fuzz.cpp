// A program file of any bytes and any length reads as its first 128 bytes or
// fails with "Read beyond end of file"; nothing else.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/file_error.h"
#include "files/program_file.h"

namespace {

const std::string& ScratchFile() {
    static const std::string name = "/tmp/zelmar-fuzz-program-" + std::to_string(::getpid()) + ".rom";
    // Registered after `name` is built, so it runs before `name` is destroyed.
    static const int removeAtExit = std::atexit([] { std::remove(name.c_str()); });
    (void)removeAtExit;
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& name = ScratchFile();
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    try {
        const zelmar::ProgramRecord record = zelmar::ReadProgramFile(name);
        if (size < record.size()) std::abort();
        if (std::memcmp(record.data(), data, record.size()) != 0) std::abort();
        if (zelmar::ToRecord(zelmar::FromRecord(record)) != record) std::abort();
    } catch (const zelmar::FileError& error) {
        if (size >= 128 || error.code() != 100) std::abort();
        if (std::string(error.what()) != "Read beyond end of file") std::abort();
    }
    return 0;
}
