// platform::Tools: the program that stands for the tool is started with posix_spawn and an
// argument vector, never through a shell; one started as the real user is started as the target
// system's backend starts the system's own tool (src/RealUserStart.h).
#include "World.h"
#include "src/ProgramArguments.h"
#include "src/RealUserStart.h"

#include "platform/Paths.h"
#include "platform/Tools.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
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

// Where a started tool's standard streams go: -1 for stdin reads nothing, for stdout and stderr
// writes nowhere.
struct Streams {
    int input = -1;
    int output = -1;
    int error = -1;
};

// The program that stands for the tool at `path`; empty when there is none to start.
std::string programFor(const std::string& path)
{
    const std::string program = sim::World::instance().tools().programFor(path);
    return program.empty() || ::access(program.c_str(), X_OK) != 0 ? std::string() : program;
}

// Starts the program for the tool at `path` with its streams as `streams` says.
ReturnCode spawnTool(const std::string& path, const std::vector<std::string>& arguments, const Streams& streams,
                     pid_t* pid)
{
    sim::ToolsModel& tools = sim::World::instance().tools();
    const std::string program = programFor(path);
    if (program.empty())
        return ret::kNotFound;

    std::vector<std::string> argv{path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = childEnvironment(tools.simulatedToolName(path));
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> environmentPointers = pointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    auto attach = [&actions](int fd, int target, int nowhereFlags) {
        if (fd >= 0)
            posix_spawn_file_actions_adddup2(&actions, fd, target);
        else
            posix_spawn_file_actions_addopen(&actions, target, "/dev/null", nowhereFlags, 0);
    };
    attach(streams.input, STDIN_FILENO, O_RDONLY);
    attach(streams.output, STDOUT_FILENO, O_WRONLY);
    attach(streams.error, STDERR_FILENO, O_WRONLY);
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

void keep(ToolResult* result, const char* data, size_t size, size_t limit)
{
    const size_t room = limit - std::min(limit, result->output.size());
    const size_t kept = std::min(room, size);
    result->output.append(data, kept);
    if (kept < size)
        result->outputCut = true;
}

// How a read of a tool's output ended.
enum class ReadEnd { AtEnd, PastDeadline, Stopped };

// Reads `fd` to its end so the tool never blocks on a full pipe, keeping what fits. With a limit,
// stops once the clock passed `deadline` before the end came; with `stop`, once it is set.
ReadEnd readToEnd(int fd, ToolResult* result, const std::optional<Clock::SteadyTime>& deadline,
                  size_t limit = Tools::kOutputLimit, const std::atomic<bool>* stop = nullptr)
{
    // Short real waits between looks at the clock, so a manual clock that moves ends the wait too.
    constexpr int kPollMs = 50;
    const HeldClock clock = Clock::current();
    char buffer[8192];
    for (;;) {
        if (deadline || stop) {
            if (stop && stop->load())
                return ReadEnd::Stopped;
            if (deadline && clock.steadyNow() >= *deadline)
                return ReadEnd::PastDeadline;
            pollfd ready{fd, POLLIN, 0};
            const int polled = ::poll(&ready, 1, kPollMs);
            if (polled < 0 && errno != EINTR)
                return ReadEnd::AtEnd;
            if (polled <= 0)
                continue;
        }
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return ReadEnd::AtEnd;
        keep(result, buffer, static_cast<size_t>(got), limit);
    }
}

// What runTool keeps of a tool's streams.
struct Kept {
    bool errorOutput = true;
    size_t bytes = Tools::kOutputLimit;
};

ReturnCode runTool(const std::string& path, const std::vector<std::string>& arguments, ToolResult* result,
                   const std::optional<Clock::Duration>& limit, const Kept& kept = {},
                   const std::atomic<bool>* stop = nullptr)
{
    if (!result)
        return ret::kBadArgument;
    *result = ToolResult();
    std::optional<Clock::SteadyTime> deadline;
    if (limit)
        deadline = Clock::current().steadyNow() + *limit;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return ret::kError;
    pid_t pid = 0;
    const ReturnCode spawned = spawnTool(path, arguments, {-1, pipeFds[1], kept.errorOutput ? pipeFds[1] : -1}, &pid);
    ::close(pipeFds[1]);
    if (spawned != ret::kSuccess) {
        ::close(pipeFds[0]);
        return spawned;
    }
    const ReadEnd end = readToEnd(pipeFds[0], result, deadline, kept.bytes, stop);
    ::close(pipeFds[0]);
    if (end != ReadEnd::AtEnd)
        ::kill(pid, SIGKILL);
    if (!waitForExit(pid, &result->exitStatus))
        return ret::kError;
    if (end == ReadEnd::PastDeadline)
        return ret::kTimeout;
    if (end == ReadEnd::Stopped)
        return ret::kAborted;
    sim::World::instance().tools().afterRun(path, arguments, result->exitStatus);
    return ret::kSuccess;
}

} // namespace

ReturnCode Tools::run(const std::string& path, const std::vector<std::string>& arguments, ToolResult* result)
{
    return runTool(path, arguments, result, std::nullopt);
}

ReturnCode Tools::run(const std::string& path, const std::vector<std::string>& arguments, ToolResult* result,
                      Clock::Duration limit)
{
    return runTool(path, arguments, result, limit);
}

ReturnCode Tools::run(const std::string& path, const std::vector<std::string>& arguments, ToolResult* result,
                      const std::atomic<bool>& stop)
{
    return runTool(path, arguments, result, std::nullopt, {}, &stop);
}

ReturnCode Tools::runForStandardOutput(const std::string& path, const std::vector<std::string>& arguments, size_t limit,
                                       ToolResult* result)
{
    return runTool(path, arguments, result, std::nullopt, Kept{false, limit});
}

ReturnCode Tools::runPipe(const std::string& firstPath, const std::vector<std::string>& firstArguments,
                          const std::string& secondPath, const std::vector<std::string>& secondArguments,
                          ToolResult* result)
{
    if (!result)
        return ret::kBadArgument;
    *result = ToolResult();
    // Neither starts unless both can.
    if (programFor(firstPath).empty() || programFor(secondPath).empty())
        return ret::kNotFound;
    int link[2];
    int output[2];
    if (::pipe2(link, O_CLOEXEC) != 0)
        return ret::kError;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(link[0]);
        ::close(link[1]);
        return ret::kError;
    }
    pid_t second = 0;
    pid_t first = 0;
    ReturnCode spawned = spawnTool(secondPath, secondArguments, {link[0], output[1], output[1]}, &second);
    ::close(link[0]);
    ::close(output[1]);
    if (spawned == ret::kSuccess)
        spawned = spawnTool(firstPath, firstArguments, {-1, link[1], -1}, &first);
    // The second sees the end of its input once the first has ended (or never started).
    ::close(link[1]);
    if (second == 0) {
        ::close(output[0]);
        return spawned;
    }
    readToEnd(output[0], result, std::nullopt);
    ::close(output[0]);
    int firstStatus = -1;
    const bool firstWaited = first == 0 || waitForExit(first, &firstStatus);
    const bool secondWaited = waitForExit(second, &result->exitStatus);
    if (spawned != ret::kSuccess)
        return spawned;
    if (!firstWaited || !secondWaited)
        return ret::kError;
    sim::ToolsModel& tools = sim::World::instance().tools();
    tools.afterRun(firstPath, firstArguments, firstStatus);
    tools.afterRun(secondPath, secondArguments, result->exitStatus);
    return ret::kSuccess;
}

ReturnCode Tools::start(const std::string& path, const std::vector<std::string>& arguments)
{
    pid_t pid = 0;
    const ReturnCode spawned = spawnTool(path, arguments, {}, &pid);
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

ReturnCode Tools::startAsRealUser(const std::string& path, const std::vector<std::string>& arguments)
{
    if (path.empty() || path.front() != '/')
        return ret::kBadArgument;
    sim::ToolsModel& tools = sim::World::instance().tools();
    const std::string program = programFor(path);
    if (program.empty())
        return ret::kNotFound;
    // The tool, as the user, cannot write the machine's state: it records its calls in a folder
    // of the user's that the machine makes ready first.
    if (Paths::runsOnBehalfOfAnotherUser()) {
        const Paths::StoreOwner user = Paths::realUser();
        if (!tools.beforeUserStart(path, user.uid, user.gid))
            return ret::kError;
    }
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return realuser::start(program, argv, childEnvironment(tools.simulatedToolName(path)));
}

} // namespace platform
