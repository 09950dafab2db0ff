// platform::Tools: the program that stands for the tool is started with posix_spawn and an
// argument vector, never through a shell.
#include "World.h"

#include "platform/Tools.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// The environment of this process, plus the simulated tool's name when one serves the path.
std::vector<std::string> childEnvironment(const std::string& simulatedTool)
{
    std::vector<std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("TARNWELL_SIM_TOOL=", 0) != 0)
            variables.push_back(variable);
    }
    if (!simulatedTool.empty())
        variables.push_back("TARNWELL_SIM_TOOL=" + simulatedTool);
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program for the tool at `path`, its standard output and error going to `outputFd`
// (or nowhere when it is -1) and its standard input reading nothing.
ReturnCode spawnTool(const std::string& path, const std::vector<std::string>& arguments, int outputFd, pid_t* pid)
{
    sim::ToolsModel& tools = sim::World::instance().tools();
    const std::string program = tools.programFor(path);
    if (program.empty() || ::access(program.c_str(), X_OK) != 0)
        return ret::kNotFound;

    std::vector<std::string> argv{path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = childEnvironment(tools.simulatedToolName(path));
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> environmentPointers = pointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    const int spawned =
        posix_spawn(pid, program.c_str(), &actions, nullptr, argvPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? ret::kSuccess : ret::kError;
}

// The tool's exit status, -1 when it did not end by itself; false when it cannot be waited for.
bool waitForExit(pid_t pid, int* exitStatus)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    *exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

} // namespace

ReturnCode Tools::run(const std::string& path, const std::vector<std::string>& arguments, ToolResult* result)
{
    if (!result)
        return ret::kBadArgument;
    *result = ToolResult();
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return ret::kError;
    pid_t pid = 0;
    const ReturnCode spawned = spawnTool(path, arguments, pipeFds[1], &pid);
    ::close(pipeFds[1]);
    if (spawned != ret::kSuccess) {
        ::close(pipeFds[0]);
        return spawned;
    }

    // Read to the end so the tool never blocks on a full pipe; keep what fits.
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        const size_t room = kOutputLimit - result->output.size();
        const size_t keep = std::min(room, static_cast<size_t>(got));
        result->output.append(buffer, keep);
        if (keep < static_cast<size_t>(got))
            result->outputCut = true;
    }
    ::close(pipeFds[0]);
    if (!waitForExit(pid, &result->exitStatus))
        return ret::kError;
    sim::World::instance().tools().afterRun(path, arguments, result->exitStatus);
    return ret::kSuccess;
}

ReturnCode Tools::start(const std::string& path, const std::vector<std::string>& arguments)
{
    pid_t pid = 0;
    const ReturnCode spawned = spawnTool(path, arguments, -1, &pid);
    if (spawned != ret::kSuccess)
        return spawned;
    sim::ToolsModel& tools = sim::World::instance().tools();
    tools.startedToolBegan();
    // One small thread per started tool reaps it, so no finished tool lingers as a zombie. The
    // machine outlives every such thread: it is never destroyed.
    auto reap = [pid, path, arguments] {
        int exitStatus = -1;
        waitForExit(pid, &exitStatus);
        sim::World::instance().tools().startedToolEnded(path, arguments, exitStatus);
    };
    try {
        std::thread(reap).detach();
    } catch (...) {
        reap();
    }
    return ret::kSuccess;
}

} // namespace platform
