#include "cli/program_input.h"

#include <array>
#include <ostream>

#include "cli/runner.h"
#include "files/file_error.h"
#include "files/program_source.h"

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
        default: return "ошибка ввода-вывода " + std::to_string(error.code());
    }
}

}  // namespace

LoadedProgram LoadProgram(const std::string& file, std::ostream& err) {
    try {
        return {ReadProgram(file), "", "", exit_status::Ok};
    } catch (const FileError& error) {
        err << "zelmar-run: " << file << ": " << error.what() << "\n";
        return {std::nullopt, error.what(), InRussian(error), exit_status::FileError};
    } catch (const ProgramSourceError& error) {
        err << "zelmar-run: " << error.what() << "\n";
        const ProgramTextError& mistake = error.Mistake();
        return {std::nullopt, mistake.what(),
                "ошибка в тексте, строка " + std::to_string(mistake.Line()) + ", позиция " +
                    std::to_string(mistake.Column()) + ": " + mistake.Message(),
                exit_status::Usage};
    }
}

int WorseStatus(int status, int other) {
    constexpr std::array<int, 4> kWorstFirst{exit_status::FileError, exit_status::Usage, exit_status::Differs,
                                             exit_status::Ok};
    for (const int worst : kWorstFirst) {
        if (status == worst || other == worst) return worst;
    }
    return status;
}

}  // namespace zelmar
