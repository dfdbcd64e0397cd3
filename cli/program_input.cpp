#include "cli/program_input.h"

#include <array>
#include <ostream>

#include "cli/runner.h"
#include "files/file_error.h"
#include "files/program_source.h"

namespace zelmar {

LoadedProgram LoadProgram(const std::string& file, std::ostream& err) {
    try {
        return {ReadProgram(file), "", exit_status::Ok};
    } catch (const FileError& error) {
        err << "zelmar-run: " << file << ": " << error.what() << "\n";
        return {std::nullopt, error.what(), exit_status::FileError};
    } catch (const ProgramSourceError& error) {
        err << "zelmar-run: " << error.what() << "\n";
        return {std::nullopt, error.Mistake().what(), exit_status::Usage};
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
