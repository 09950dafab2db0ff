/*
 * Starts helper programs with a time limit and reads and writes small files for tests. Both run
 * functions spawn the program and leave the waiting to waitForChild(), which watches the child's
 * end and its output in one poll loop, kills it at the deadline and reaps it. The raw wait status
 * is then turned into an exit status, with -1 standing for every other ending.
 */
#include "TestEnvironment.h"

#include "platform/Paths.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <fstream>
#include <sstream>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tw::test {

std::string programDir()
{
    char buffer[4096];
    // readlink() adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return ".";
    std::string path(buffer, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/'));
}

namespace {

using SteadyClock = std::chrono::steady_clock;

int exitStatus(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int msLeft(SteadyClock::time_point deadline)
{
    // Never negative, because poll() takes a negative timeout as "wait for ever".
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the child to end, reading `output` (when not -1) to its end meanwhile. A child still
// running at the deadline is killed. False when it had to be killed.
bool waitForChild(pid_t child, int output, std::string* collected, int limitMs, int* status)
{
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(limitMs);
    // A process descriptor becomes readable when the child ends, so one poll can wait for that and
    // for output together.
    const int exited = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    bool ended = exited == -1; // without a process descriptor the wait below is unbounded
    bool outputOpen = output != -1;
    // Both must finish: output may still be in the pipe after the child ends, and a child may
    // close its output and run on.
    while (!ended || outputOpen) {
        // poll() skips an entry whose descriptor is -1, which is how a finished or absent output
        // drops out.
        pollfd fds[2] = {{exited, POLLIN, 0}, {outputOpen ? output : -1, POLLIN, 0}};
        const int ready = poll(fds, 2, msLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        if (fds[0].revents != 0)
            ended = true;
        // Any event counts, not just POLLIN: a closed pipe may report only a hang-up, and the read
        // then returns 0.
        if (fds[1].revents != 0) {
            char buffer[4096];
            const ssize_t got = read(output, buffer, sizeof buffer);
            if (got > 0)
                collected->append(buffer, static_cast<size_t>(got));
            else if (got == 0 || errno != EINTR)
                outputOpen = false;
        }
    }
    // Catches a child that ended right at the deadline. If it is reaped here, the wait below fails
    // with ECHILD and leaves the status as it is.
    const bool inTime = ended || waitpid(child, status, WNOHANG) == child;
    // The child has not been reaped yet, so its process id cannot have passed to another process.
    if (!inTime)
        kill(child, SIGKILL);
    if (exited != -1)
        close(exited);
    while (waitpid(child, status, 0) == -1 && errno == EINTR) {
    }
    return inTime;
}

std::string hungNote(const std::string& program, int limitMs)
{
    return "\n[" + program + " still ran after " + std::to_string(limitMs) + " ms and was killed]\n";
}

} // namespace

int runHelper(const std::string& name, const std::vector<std::string>& args, int limitMs)
{
    const std::string program = programDir() + "/" + name;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (!waitForChild(child, -1, nullptr, limitMs, &status)) {
        std::cerr << hungNote(program, limitMs);
        return -1;
    }
    return exitStatus(status);
}

ProgramRun runCapturing(const std::string& program, const std::vector<std::string>& argv, int limitMs)
{
    ProgramRun run;
    int output[2];
    // Close-on-exec keeps both pipe ends out of the child; the copies made by dup2 lack the flag
    // and stay open as its output and error.
    if (pipe2(output, O_CLOEXEC) != 0)
        return run;
    std::vector<char*> words;
    for (const std::string& word : argv)
        words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, reading would never reach the end of the output.
    close(output[1]);
    if (spawned == 0) {
        int status = 0;
        run.hung = !waitForChild(child, output[0], &run.output, limitMs, &status);
        if (run.hung)
            run.output += hungNote(program, limitMs);
        run.status = run.hung ? -1 : exitStatus(status);
    }
    close(output[0]);
    return run;
}

bool writeFile(const std::string& path, const std::string& contents)
{
    const size_t slash = path.rfind('/');
    // A bare name has no folder to make, and for "/name" the parent is the root itself.
    if (slash != std::string::npos && slash > 0)
        platform::Paths::makeDirs(path.substr(0, slash));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    return static_cast<bool>(out);
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace tw::test
