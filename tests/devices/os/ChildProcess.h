#pragma once
// A helper program run beside the test with its standard input and output on pipes, so the test
// can tell it when to go on and read what it reports. Started without a shell.

#include "TestEnvironment.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tw::test {

class ChildProcess {
public:
    ChildProcess(const std::string& name, const std::vector<std::string>& args)
    {
        int input[2], output[2];
        if (pipe(input) != 0)
            return;
        if (pipe(output) != 0) {
            close(input[0]);
            close(input[1]);
            return;
        }
        const std::string program = programDir() + "/" + name;
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        toChild_ = input[1];
        fromChild_ = output[0];
    }
    ~ChildProcess()
    {
        closeInput();
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            wait();
        }
        if (fromChild_ != -1)
            close(fromChild_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    /** The next line the child writes, without its line end; empty at its end. */
    std::string readLine()
    {
        std::string line;
        char c = 0;
        while (line.size() < 4096) {
            const ssize_t n = read(fromChild_, &c, 1);
            if (n == 0 || (n < 0 && errno != EINTR))
                break;
            if (n < 0)
                continue;
            if (c == '\n')
                break;
            line.push_back(c);
        }
        return line;
    }
    /** Closes the child's standard input: its signal to go on. */
    void closeInput()
    {
        if (toChild_ != -1)
            close(toChild_);
        toChild_ = -1;
    }
    /** Waits for the child's end; its exit status, or -1. */
    int wait()
    {
        if (pid_ <= 0)
            return -1;
        int status = 0;
        while (waitpid(pid_, &status, 0) == -1 && errno == EINTR) {
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
};

} // namespace tw::test
