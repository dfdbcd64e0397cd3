/*
 * Puts an exception into words by asking for its dynamic type: a program mistake with its file,
 * one with line and column alone, then a file with a line. What matched goes through Say into the
 * reader's language; any other error keeps its own what().
 */
#include "session/words/error_words.h"

#include "core/program_text.h"
#include "files/file_error.h"
#include "files/program_source.h"

namespace zelmar {
namespace {

std::string Place(const ProgramTextError& mistake) {
    return std::to_string(mistake.Line()) + ":" + std::to_string(mistake.Column()) + ": ";
}

}  // namespace

std::string DescribeError(const std::exception& error, Language language) {
    if (const auto* source = dynamic_cast<const ProgramSourceError*>(&error)) {
        const ProgramTextError& mistake = source->Mistake();
        return source->file() + ":" + Place(mistake) + Say(language, mistake.wording());
    }
    if (const auto* mistake = dynamic_cast<const ProgramTextError*>(&error)) {
        return Place(*mistake) + Say(language, mistake->wording());
    }
    if (const auto* file = dynamic_cast<const FileLineError*>(&error)) {
        return file->file() + ":" + std::to_string(file->line()) + ": " + Say(language, file->problem());
    }
    return error.what();
}

}  // namespace zelmar
