// platform::Authorization served by the simulated machine. A privileged start that the machine's
// user authorises is recorded in the machine's state folder (one line per start: the program and
// its arguments separated by tabs), never run: the program it would start is this one.
#include "World.h"

#include "platform/Authorization.h"
#include "platform/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr size_t kMaxRecordBytes = 64 * 1024;
constexpr off_t kMaxLogBytes = 1 << 20;
}  // namespace

bool Authorization::processHasAdminRights()
{
    return sim::World::instance().access().processIsAdmin;
}

bool Authorization::executeWithPrivileges(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty() || program.front() != '/')
        return false;
    if (!sim::World::instance().access().authorizationGranted)
        return false;
    std::string record = program;
    for (const std::string& argument : arguments)
        record += '\t' + argument;
    record += '\n';
    if (record.size() > kMaxRecordBytes)
        return false;
    const std::string dir = Paths::stateDir();
    if (!Paths::makeDirs(dir))
        return false;
    const int fd =
        ::open((dir + "/privileged-starts").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size < kMaxLogBytes;
    ok = ok && ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    ::close(fd);
    return ok;
}

}  // namespace platform
