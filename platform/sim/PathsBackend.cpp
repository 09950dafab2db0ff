// platform::Paths on the simulated machine: the home and temporary folders are real, system
// locations live under the machine root.
#include "platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
std::string envOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return (value && *value) ? std::string(value) : fallback;
}

std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
}  // namespace

std::string Paths::home()
{
    const char* value = std::getenv("HOME");
    if (value && *value)
        return withoutTrailingSlash(value);
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? withoutTrailingSlash(entry->pw_dir) : std::string("/");
}

std::string Paths::tempDir() { return withoutTrailingSlash(envOr("TMPDIR", "/tmp")); }

std::string Paths::machineRoot()
{
    return withoutTrailingSlash(envOr("TARNWELL_MACHINE_ROOT", home() + "/.tarnwell/machine"));
}

std::string Paths::system(const std::string& absolutePath)
{
    if (absolutePath.empty() || absolutePath.front() != '/')
        return machineRoot() + "/" + absolutePath;
    return machineRoot() + absolutePath;
}

std::string Paths::ipcKeyDir()
{
    std::string dir = envOr("TARNWELL_IPC_KEY_DIR", "/tmp/");
    if (dir.back() != '/')
        dir.push_back('/');
    return dir;
}

std::string Paths::stateDir() { return machineRoot() + "/.state"; }

bool Paths::makeDirs(const std::string& path)
{
    if (path.empty())
        return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty())
            continue;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace platform
