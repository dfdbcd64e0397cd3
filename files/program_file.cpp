/*
 * Converts a program to and from the flat bytes of its file. Saving goes through ToRecord and an
 * atomic replace, while loading stops at the raw record, which FromRecord turns into a program.
 */
#include "files/program_file.h"

#include <cstring>

#include "files/file_error.h"
#include "files/posix_file.h"

namespace zelmar {

ProgramRecord ToRecord(const ProgramMemory& program) {
    ProgramRecord record{};
    std::memcpy(record.data(), program.data(), record.size());
    return record;
}

ProgramMemory FromRecord(const ProgramRecord& record) {
    ProgramMemory program{};
    std::memcpy(program.data(), record.data(), record.size());
    return program;
}

void SaveProgramFile(const std::string& name, const ProgramMemory& program) {
    const ProgramRecord record = ToRecord(program);
    ReplaceFileAtomically(name, record);
}

ProgramRecord ReadProgramFile(const std::string& name) {
    ProgramRecord record{};
    // The buffer is exactly one record, so 127 bytes fail and 129 pass.
    if (ReadFileStart(name, record) < record.size()) {
        throw MakeFileError(file_error::ReadBeyondEnd);
    }
    return record;
}

}  // namespace zelmar
