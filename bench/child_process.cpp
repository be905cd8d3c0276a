/*
 * Runs a child process while collecting what it prints, and reports its exit status and peak
 * memory. Standard output comes through a pipe that is read until it ends or the time runs out.
 * Error output goes into a temporary file instead, read back after the child has been reaped, so
 * that the loop has a single descriptor to watch.
 */
#include "bench/child_process.h"

#include "bench/measure.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A change replaces the variable of the same name; the '=' in the comparison keeps "LANG" from
// matching a change to "LANGUAGE".
std::vector<std::string> environmentWith(const std::vector<std::string>& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        const bool replaced = std::any_of(changes.begin(), changes.end(),
            [&name](const std::string& change) { return change.starts_with(name + '='); });
        if (!replaced)
            result.push_back(variable);
    }
    result.insert(result.end(), changes.begin(), changes.end());
    return result;
}

// The pointers reach into the strings themselves, so the vector must outlive them and stay
// unaltered; posix_spawn takes the closing null as the end.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string readWhole(int fd)
{
    std::string text;
    char buffer[4096];
    // The child wrote through a duplicate of this descriptor, which shares its file offset, so
    // reading has to go back to the start.
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

}  // namespace

ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments,
    const std::vector<std::string>& environmentChanges, double timeoutSeconds)
{
    ChildRun run;
    std::vector<std::string> argv { program };
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environmentWith(environmentChanges);
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> envpPointers = pointersTo(envp);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return run;
    char errorsPath[] = "/tmp/vemsa-bench-errors-XXXXXX";
    const int errors = mkostemp(errorsPath, O_CLOEXEC);
    // The name goes at once; the file itself lasts until its last descriptor is closed.
    unlink(errorsPath);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (errors >= 0)
        posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);

    pid_t pid = 0;
    run.spawnedAtNs = monotonicNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end of its own, the read below would never report end of file.
    close(output[1]);
    if (spawned != 0) {
        run.errors = program + ": " + std::strerror(spawned);
        close(output[0]);
        if (errors >= 0)
            close(errors);
        return run;
    }

    const std::int64_t deadline = run.spawnedAtNs + static_cast<std::int64_t>(timeoutSeconds * 1e9);
    bool open = true;
    while (open) {
        const std::int64_t left = deadline - monotonicNs();
        if (left <= 0)
            break;
        pollfd ready { output[0], POLLIN, 0 };
        // Rounded up to a whole millisecond: with 0.4 ms left it waits 1 ms, where 0 would make
        // the loop spin.
        const int polled = poll(&ready, 1, static_cast<int>(left / 1'000'000 + 1));
        if (polled < 0 && errno != EINTR)
            break;
        if (polled <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(output[0], buffer, sizeof buffer);
        if (n > 0)
            run.output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            open = false;
    }
    close(output[0]);
    // A pipe still open here means that the time ran out or the polling failed; the kill lets the
    // wait below return.
    if (open)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage {};
    // wait4 reaps the child and hands over the resource usage of this one child, which the peak
    // memory is taken from.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }
    run.peakKib = static_cast<double>(usage.ru_maxrss);
    run.finished = !open;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (errors >= 0) {
        run.errors = readWhole(errors);
        close(errors);
    }
    return run;
}

std::string executableDirectory()
{
    char path[4096];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    std::string executable(path, static_cast<std::size_t>(n));
    return executable.substr(0, executable.rfind('/'));
}
