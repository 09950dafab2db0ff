// Prints whom the file system takes this program for: the file-system user of its main thread and
// of a thread it starts, the owner of a file it makes (in the folder of its first argument, named
// by its second) and, on a line of its own, the groups of its main thread. Built twice: as a plain
// program and as one of the administrator's own tools (TW_ADMINISTRATOR_TOOL).
#include "platform/FileIdentity.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#ifdef TW_ADMINISTRATOR_TOOL
TARNWELL_ADMINISTRATOR_TOOL
#endif

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const uint32_t mainUser = platform::FileIdentity::fileUser();
    uint32_t threadUser = 0;
    std::thread([&] { threadUser = platform::FileIdentity::fileUser(); }).join();
    const std::string path = std::string(argv[1]) + "/" + argv[2];
    long fileOwner = -1;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        struct stat info {};
        if (::fstat(fd, &info) == 0)
            fileOwner = static_cast<long>(info.st_uid);
        ::close(fd);
    }
    std::vector<gid_t> groups(static_cast<size_t>(::getgroups(0, nullptr)));
    groups.resize(static_cast<size_t>(::getgroups(static_cast<int>(groups.size()), groups.data())));
    std::string listed;
    for (gid_t group : groups)
        listed += (listed.empty() ? "" : ",") + std::to_string(group);
    std::printf("main %u thread %u file %ld\ngroups %s\n", mainUser, threadUser, fileOwner, listed.c_str());
    return 0;
}
