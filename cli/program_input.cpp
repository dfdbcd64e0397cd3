/*
 * Turns the runner's program arguments into loaded programs and settles which exit status wins.
 * ProgramsOf expands folders into file names, and LoadProgram then reads one file at a time,
 * turning the file layer's exceptions into a LoadedProgram with wordings for the summary and for
 * the student in both languages. WorseStatus lets a caller go on after a failure and still return
 * the gravest status.
 */
#include "cli/program_input.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/assignment.h"
#include "cli/runner.h"
#include "files/file_error.h"
#include "files/program_source.h"
#include "session/checking/grading_words.h"

namespace zelmar {
namespace {

// The file layer speaks the bench's English; a student's feedback is Russian
// throughout.
std::string InRussian(const FileError& error) {
    switch (error.code()) {
        case file_error::NotFound: return "файл не найден";
        case file_error::InvalidName: return "неверное имя файла";
        case file_error::TooManyOpen: return "открыто слишком много файлов";
        case file_error::AccessDenied: return "нет доступа к файлу";
        case file_error::ReadBeyondEnd: return "файл короче " + std::to_string(kProgramBytes) + " байт";
        case file_error::DiskFull: return "диск заполнен";
        case file_error::TooLarge: return "файл слишком велик";
        // A code without a wording of its own still shows its number.
        default: return "ошибка ввода-вывода " + std::to_string(error.code());
    }
}

std::string TextMistake(const ProgramTextError& mistake, Language language) {
    // The values fill the wording's places in this order: line, column, then the mistake itself.
    return Fill(Say(language, grading_words::kTextMistake),
                {std::to_string(mistake.Line()), std::to_string(mistake.Column()), Say(language, mistake.wording())});
}

bool IsProgramName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Only the letters A to Z are lowered, whatever the locale, so "LAB.ROM" counts as a program.
    // Names given directly as arguments are not put to this test.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return extension == ".rom" || extension == std::string(kProgramTextSuffix);
}

}  // namespace

LoadedProgram LoadProgram(const std::string& file, std::ostream& err) {
    try {
        return {ReadProgram(file), "", "", "", exit_status::Ok};
    } catch (const FileError& error) {
        err << "zelmar-run: " << file << ": " << error.what() << "\n";
        // The values follow LoadedProgram's field order: program, summary text, Russian, English,
        // status.
        return {std::nullopt, error.what(), InRussian(error), error.what(), exit_status::Unreadable};
    } catch (const ProgramSourceError& error) {
        err << "zelmar-run: " << error.what() << "\n";
        const ProgramTextError& mistake = error.Mistake();
        return {std::nullopt, mistake.what(), TextMistake(mistake, Language::Russian),
                TextMistake(mistake, Language::English), exit_status::Unreadable};
    }
}

std::vector<std::string> ProgramsOf(const std::vector<std::string>& arguments) {
    std::vector<std::string> programs;
    for (const std::string& argument : arguments) {
        std::error_code error;
        // A path that does not exist is no directory either, so it stays in the list and
        // LoadProgram reports it.
        if (!std::filesystem::is_directory(argument, error)) {
            programs.push_back(argument);
            continue;
        }
        std::vector<std::string> inFolder;
        // Subfolders are not entered. A folder that cannot be opened yields no entries and so ends
        // in the UsageError below.
        for (const auto& entry : std::filesystem::directory_iterator(argument, error)) {
            if (IsProgramName(entry.path())) inFolder.push_back(entry.path().string());
        }
        if (inFolder.empty()) throw UsageError{argument + " is a folder with no .rom or .zmt file"};
        // Directory order is unspecified, so each folder is sorted by itself; the arguments keep
        // the order they were given in.
        std::sort(inFolder.begin(), inFolder.end());
        programs.insert(programs.end(), inFolder.begin(), inFolder.end());
    }
    return programs;
}

int WorseStatus(int status, int other) {
    // The rank is the place in this list, not the number: for Ok and Differs the loop passes the
    // first three and returns Differs. A new status needs a place here, or two such statuses fall
    // through to the first argument.
    constexpr std::array<int, 5> kWorstFirst{exit_status::FileError, exit_status::Usage, exit_status::Unreadable,
                                             exit_status::Differs, exit_status::Ok};
    for (const int worst : kWorstFirst) {
        if (status == worst || other == worst) return worst;
    }
    return status;
}

}  // namespace zelmar
