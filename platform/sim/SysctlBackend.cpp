// platform::Sysctl served by the simulated machine's kernel values.
#include "World.h"

#include "platform/Sysctl.h"

namespace platform {

std::optional<int32_t> Sysctl::readInt32(const std::string& name)
{
    const auto value = sim::World::instance().sysctl(name);
    // A missing name and a value of another type look the same to the caller. A value stored as
    // Int64 is refused even when it would fit, so the cast below is applied just to values stored
    // as Int32.
    if (!value || value->type != sim::SysctlValue::Type::Int32)
        return std::nullopt;
    return static_cast<int32_t>(value->number);
}

std::optional<int64_t> Sysctl::readInt64(const std::string& name)
{
    const auto value = sim::World::instance().sysctl(name);
    // An Int32 value is served here too, since widening keeps its value.
    if (!value || value->type == sim::SysctlValue::Type::String)
        return std::nullopt;
    return value->number;
}

std::optional<std::string> Sysctl::readString(const std::string& name)
{
    const auto value = sim::World::instance().sysctl(name);
    if (!value || value->type != sim::SysctlValue::Type::String)
        return std::nullopt;
    return value->text;
}

} // namespace platform

// The process list is the real one: the processes a test starts are real processes.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

std::string firstArgument(int pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/cmdline";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (got <= 0)
        return {};
    // Arguments in cmdline are separated by NUL bytes, so "/bin/sleep" followed by "60" gives
    // "/bin/sleep". If the bytes read hold no NUL, find returns their end and the argument is cut
    // there.
    const size_t end = std::find(buffer, buffer + got, '\0') - buffer;
    return std::string(buffer, end);
}

} // namespace

std::vector<Sysctl::ProcessEntry> Sysctl::listProcesses()
{
    std::vector<ProcessEntry> processes;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return processes;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // Keeps names that are a whole positive number: for "self", strtol stops at the "s" and
        // *end is not NUL. The upper bound makes the casts to int below lossless.
        if (*entry->d_name == '\0' || *end != '\0' || pid <= 0 || pid > 0x7FFFFFFF)
            continue;
        std::string executable = firstArgument(static_cast<int>(pid));
        if (executable.empty())
            continue; // kernel threads, or gone meanwhile
        processes.push_back({static_cast<int>(pid), std::move(executable)});
        if (processes.size() >= kMaxProcesses)
            break;
    }
    ::closedir(proc);
    // readdir promises no order, so the result is sorted by pid, after the cap above has chosen
    // the entries.
    std::sort(processes.begin(), processes.end(),
              [](const ProcessEntry& a, const ProcessEntry& b) { return a.pid < b.pid; });
    return processes;
}

} // namespace platform
