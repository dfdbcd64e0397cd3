/*
 * Starts a program as a child process, waits for it to end and returns its exit status with what
 * it wrote on both output streams. The streams go to temporary files, not pipes, so a child that
 * prints a lot cannot block on a full pipe. The descriptors are arranged before the start, and the
 * files are read only after the wait, when the child has written everything, and then removed.
 */
#include "run_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zelmar::testing {
namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments, StandardOutput output) {
    char outPath[] = "/tmp/zelmar-test-out-XXXXXX";
    char errPath[] = "/tmp/zelmar-test-err-XXXXXX";
    const int outFd = ::mkstemp(outPath);
    const int errFd = ::mkstemp(errPath);
    if (outFd < 0 || errFd < 0) throw std::runtime_error("cannot create capture files");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    switch (output) {
        case StandardOutput::Captured: posix_spawn_file_actions_adddup2(&actions, outFd, 1); break;
        case StandardOutput::Full: posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0); break;
        case StandardOutput::Closed: posix_spawn_file_actions_addclose(&actions, 1); break;
    }
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The path is used as given, with no search through PATH. Failure comes back as the return
    // value, not in errno.
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outFd);
    ::close(errFd);
    if (spawned != 0) throw std::runtime_error("cannot start " + program);

    int status = 0;
    ::waitpid(pid, &status, 0);
    ProcessResult result;
    // A child ended by a signal gets 128 plus the signal's number, as in a shell: an abort, signal
    // 6, gives 134.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadWhole(outPath);
    result.err = ReadWhole(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return result;
}

}  // namespace zelmar::testing
