/*
 * Turns a file's bytes or a typed text into a program, or into a message that says why there is
 * none. ReadOpenedProgram checks for an empty or oversized file before it looks at the name, then
 * passes a text to ReadProgramText and decodes anything else as a record. Line and Column are set
 * only for a mistake in a text.
 */
#include "session/document/opened_program.h"

#include <algorithm>

#include "core/program_text.h"
#include "files/program_file.h"
#include "files/program_source.h"

namespace zelmar {
namespace {

OpenedProgram Refused(std::string problem) {
    OpenedProgram opened;
    opened.Problem = std::move(problem);
    return opened;
}

}  // namespace

OpenedProgram ReadProgramText(std::string_view text, Language language) {
    // Only ProgramTextError becomes a message; any other exception goes on to the caller.
    try {
        return {ParseProgramText(text), {}, 0, 0};
    } catch (const ProgramTextError& mistake) {
        OpenedProgram opened =
            Refused(Fill(Say(language, translate("OpenedProgram", "Строка %1, позиция %2: %3")),
                         {Number(static_cast<std::uint64_t>(mistake.Line())),
                          Number(static_cast<std::uint64_t>(mistake.Column())), Say(language, mistake.wording())}));
        opened.Line = mistake.Line();
        opened.Column = mistake.Column();
        return opened;
    }
}

OpenedProgram ReadOpenedProgram(const std::string& name, std::span<const std::uint8_t> bytes, Language language) {
    if (bytes.empty()) return Refused(Fill(Say(language, translate("OpenedProgram", "Файл %1 пуст")), {name}));
    if (bytes.size() > kMaxProgramFileBytes) {
        return Refused(
            Fill(Say(language, translate("OpenedProgram", "Файл %1 слишком велик для программы стенда")), {name}));
    }
    if (IsProgramTextName(name)) {
        return ReadProgramText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), language);
    }
    // Must come before the copy below, which takes record.size() bytes unchecked. A longer file
    // within the size limit is accepted, and the bytes after the record are ignored.
    if (bytes.size() < kProgramBytes) {
        return Refused(Fill(Say(language, translate("OpenedProgram", "Файл %1 короче программы: %2 байт вместо 128")),
                            {name, Number(bytes.size())}));
    }
    ProgramRecord record{};
    std::copy_n(bytes.begin(), record.size(), record.begin());
    return {FromRecord(record), {}, 0, 0};
}

}  // namespace zelmar
