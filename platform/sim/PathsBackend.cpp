// platform::Paths on the simulated machine: the home and temporary folders are real, system
// locations live under the machine root.
#include "platform/Paths.h"

#include "platform/FileIdentity.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
} // namespace

std::string Paths::home()
{
    const char* value = std::getenv("HOME");
    if (value && *value)
        return withoutTrailingSlash(value);
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? withoutTrailingSlash(entry->pw_dir) : std::string("/");
}

std::string Paths::tempDir()
{
    return withoutTrailingSlash(envOr("TMPDIR", "/tmp"));
}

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

std::string Paths::sharedTempDir()
{
    return withoutTrailingSlash(envOr("TARNWELL_SHARED_TMP_DIR", "/tmp"));
}

std::string Paths::administratorTempDir()
{
    return system("/private/var/root/tmp");
}

std::string Paths::stateDir()
{
    return machineRoot() + "/.state";
}

std::string Paths::mainBundle()
{
    // The build and install trees keep programs in bin/ and libraries in lib/; the bundle's
    // folder lies beside them, so every program and tool finds the same one.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Paths::mainBundle), &info) == 0 || !info.dli_fname)
        return "./Tarnwell.app/";
    char* resolved = ::realpath(info.dli_fname, nullptr);
    std::string folder = resolved ? resolved : info.dli_fname;
    std::free(resolved);
    for (int level = 0; level < 2; ++level) {
        const size_t slash = folder.rfind('/');
        folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
    }
    return (folder.empty() ? std::string() : folder) + "/Tarnwell.app/";
}

std::string Paths::executable()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

namespace {
// Splits a path into its components, leaving out empty ones and ".".
std::vector<std::string> components(const std::string& path)
{
    std::vector<std::string> parts;
    size_t begin = 0;
    while (begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(begin, end - begin);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        begin = end + 1;
    }
    return parts;
}

bool ownedByUs(uid_t owner)
{
    return owner == geteuid() || owner == getuid();
}

// Opens (creating it when missing) the folder `name` in `parent`. `strict`: a link is never
// followed; otherwise only a link of the superuser's or our own (the system's layout, or one
// the user made), never one another user planted. -1 when refused.
int openFolder(int parent, const std::string& name, bool strict)
{
    struct stat info {};
    if (fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT || (mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST))
            return -1;
        if (fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return -1;
    }
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (S_ISLNK(info.st_mode)) {
        if (strict || (info.st_uid != 0 && info.st_uid != geteuid()))
            return -1;
    } else {
        flags |= O_NOFOLLOW; // a link swapped in after the look is refused
    }
    return openat(parent, name.c_str(), flags);
}
} // namespace

bool Paths::makeDirs(const std::string& path)
{
    if (path.empty())
        return false;
    const std::string root = machineRoot();
    const std::vector<std::string> rootParts = components(root);
    const std::vector<std::string> parts = components(path);
    // How many leading components the path shares with the machine root: inside the root no
    // link is followed, and the root itself must be ours.
    size_t shared = 0;
    const bool absolute = path.front() == '/' && root.front() == '/';
    while (absolute && shared < rootParts.size() && shared < parts.size() && parts[shared] == rootParts[shared])
        ++shared;
    const bool underRoot = absolute && shared == rootParts.size();

    int folder = open(path.front() == '/' ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (size_t i = 0; i < parts.size() && folder != -1; ++i) {
        const int next = openFolder(folder, parts[i], underRoot && i >= rootParts.size());
        close(folder);
        folder = next;
        if (folder != -1 && underRoot && i + 1 == rootParts.size()) {
            struct stat info {};
            if (fstat(folder, &info) != 0 || !ownedByUs(info.st_uid)) {
                close(folder);
                folder = -1;
            }
        }
    }
    if (folder == -1)
        return false;
    close(folder);
    return true;
}

bool Paths::isBundle(const std::string& path)
{
    const std::string folder = withoutTrailingSlash(path);
    const std::string suffix = ".app";
    if (folder.size() <= suffix.size() || folder.compare(folder.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return ::lstat((folder + "/Contents/Info.plist").c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Paths::isSystemProtected(const std::string& systemPath)
{
    const std::vector<std::string> parts = components(systemPath);
    if (systemPath.empty() || systemPath.front() != '/' || parts.empty())
        return false;
    // The machine root stands for "/", and whoever owns it for the superuser of the simulated
    // system (the user of a developer's run, root in CI). Its folders are looked into with the
    // administrator's rights.
    const AdministratorFileRights system;
    std::string path = machineRoot();
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    const uid_t superuser = info.st_uid;
    const auto superusersAlone = [superuser](const struct stat& entry) {
        return entry.st_uid == superuser && (entry.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    };
    if (!superusersAlone(info))
        return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == "..")
            return false;
        path += "/" + parts[i];
        if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode) || !superusersAlone(info))
            return false;
        if (i + 1 < parts.size() && !S_ISDIR(info.st_mode))
            return false;
    }
    return true;
}

} // namespace platform
