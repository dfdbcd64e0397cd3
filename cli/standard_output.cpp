/*
 * Makes sure a run learns when its standard output is lost: closed descriptors are filled before
 * files are opened, and the last flush turns a failure into an exit status.
 */
#include "cli/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "cli/runner.h"

namespace zelmar {

void HoldClosedStandardStreams() {
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // Open for reading only, so every write to it fails and is told.
        const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        // With descriptor 0 closed as well, open returns 0, which is then copied onto the stream.
        if (held >= 0 && held != stream) {
            ::dup2(held, stream);
            ::close(held);
        }
    }
}

int StatusAfterOutput(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    // Flushing std::cout may only fill stdio's buffer, so that is flushed too.
    if (&out == &std::cout && std::fflush(stdout) != 0) out.setstate(std::ios::badbit);
    if (out) return status;
    err << "zelmar-run: standard output could not be written (full, closed or gone); what the run printed is "
           "lost or incomplete\n";
    err.flush();
    return exit_status::OutputLost;
}

}  // namespace zelmar
