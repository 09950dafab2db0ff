// Starting a program as the real user alone (Linux system calls; a macOS build replaces this file).
// The new process gives up the administrator's rights before the program runs: forked from a
// process that runs threads, it may make async-signal-safe calls only, so everything it needs is
// made ready before the fork, and the identity is changed with the raw system calls (the C
// library's wrappers would try to reach threads the child does not have). A grandchild runs the
// program, so it is no child of ours to wait for; a pipe that its start closes tells whether it
// started, or why not. Nothing the process holds open reaches the program, its standard streams
// included (one may be a file of the administrator's, or his log): they are the null device. The
// null device and the pipe are kept above the standard streams' numbers, which they would take in
// a process started with its streams closed: placing the streams would then close the pipe.
#include "src/RealUserStart.h"

#include "platform/Authorization.h"
#include "src/ProgramArguments.h"

#include "platform/Paths.h"
#include "platform/SystemLog.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/close_range.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform::realuser {

namespace {

// Whom the started process becomes: nobody else when the process is its real user already.
struct Becoming {
    bool user = false;
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
    // Above the highest descriptor the process may hold (for kernels without close_range).
    int descriptorsBelow = 0;
};

// `fd` moved above the standard streams' numbers, closing on exec; -1 when it cannot be.
int aboveStreams(int fd)
{
    if (fd < 0 || fd > 2)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

// In a forked child from here on.

[[noreturn]] void failWith(int report, int error)
{
    while (::write(report, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

// True when every user and group id the kernel keeps for the process is `uid` and `gid`: none is
// left to take the rights back with.
bool holdsOnly(uid_t uid, gid_t gid)
{
    uid_t users[3] = {0, 0, 0};
    gid_t groups[3] = {0, 0, 0};
    if (::syscall(SYS_getresuid, &users[0], &users[1], &users[2]) != 0 ||
        ::syscall(SYS_getresgid, &groups[0], &groups[1], &groups[2]) != 0)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (users[i] != uid || groups[i] != gid)
            return false;
    }
    return true;
}

// Every descriptor but the standard streams closes as the program starts; the report pipe stays
// open until then.
void closeOnStart(int descriptorsBelow)
{
    if (::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    for (int fd = 3; fd < descriptorsBelow; ++fd)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

[[noreturn]] void run(const Becoming& becoming, const char* program, char* const* argv, char* const* envp, int nowhere,
                      int report)
{
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::setsid();
    // The null device lies above the streams: each copy is a new descriptor, open across the
    // program's start, and none lands on the report pipe.
    for (int stream = 0; stream < 3; ++stream) {
        if (::dup2(nowhere, stream) != stream)
            failWith(report, errno);
    }
    if (becoming.user) {
        // The groups and the group first: without the administrator's user the rights to change
        // them are gone.
        if (::syscall(SYS_setgroups, becoming.groups.size(), becoming.groups.data()) != 0 ||
            ::syscall(SYS_setresgid, becoming.gid, becoming.gid, becoming.gid) != 0 ||
            ::syscall(SYS_setresuid, becoming.uid, becoming.uid, becoming.uid) != 0)
            failWith(report, errno ? errno : EPERM);
        if (!holdsOnly(becoming.uid, becoming.gid))
            failWith(report, EPERM);
    }
    closeOnStart(becoming.descriptorsBelow);
    ::execve(program, argv, envp);
    failWith(report, errno);
}

} // namespace

ReturnCode start(const std::string& program, const std::vector<std::string>& argv,
                 const std::vector<std::string>& environment)
{
    if (program.empty() || program.front() != '/' || argv.empty())
        return ret::kBadArgument;
    Becoming becoming;
    becoming.descriptorsBelow = static_cast<int>(std::min<long>(::sysconf(_SC_OPEN_MAX), 1L << 20));
    if (Paths::runsOnBehalfOfAnotherUser()) {
        const Paths::StoreOwner user = Paths::realUser();
        becoming.user = true;
        becoming.uid = user.uid;
        becoming.gid = user.gid;
        for (const uint32_t group : Authorization::groupsOf(user.uid, user.gid))
            becoming.groups.push_back(group);
    }
    std::vector<std::string> words = argv;
    std::vector<std::string> variables = environment;
    std::vector<char*> argvPointers = pointersTo(words);
    std::vector<char*> envp = pointersTo(variables);

    const int nowhere = aboveStreams(::open("/dev/null", O_RDWR | O_CLOEXEC));
    if (nowhere < 0)
        return ret::kError;
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ::close(nowhere);
        return ret::kError;
    }
    report[0] = aboveStreams(report[0]);
    report[1] = aboveStreams(report[1]);
    if (report[0] < 0 || report[1] < 0) {
        for (const int fd : {nowhere, report[0], report[1]}) {
            if (fd >= 0)
                ::close(fd);
        }
        return ret::kError;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        const pid_t runner = ::fork();
        if (runner == 0)
            run(becoming, program.c_str(), argvPointers.data(), envp.data(), nowhere, report[1]);
        if (runner < 0)
            failWith(report[1], errno);
        ::_exit(0);
    }
    ::close(report[1]);
    ::close(nowhere);
    if (child < 0) {
        ::close(report[0]);
        return ret::kError;
    }
    // Another part of the process may reap the child first; the pipe tells the outcome all the same.
    int status = 0;
    pid_t waited = 0;
    while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    const bool childEnded = waited != child || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == 0 && childEnded)
        return ret::kSuccess;
    SystemLog::write(SystemLog::Priority::Error, program + " was not started" +
                                                     (becoming.user ? " as user " + std::to_string(becoming.uid) : "") +
                                                     ": " + std::strerror(got > 0 ? error : ECHILD));
    return got > 0 && error == ENOENT ? ret::kNotFound : ret::kError;
}

} // namespace platform::realuser
