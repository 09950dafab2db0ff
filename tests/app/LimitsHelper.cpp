// Lowers its hard open-files limit to argv[1], raises the soft limit as the program does, and
// exits 0 when the soft limit is then argv[2].
#include "app/StartupRoutines.h"

#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    struct rlimit limit {};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_max = std::strtoul(argv[1], nullptr, 10);
    limit.rlim_cur = 64;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 3;
    Startup::raiseOpenFilesLimit();
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur == std::strtoul(argv[2], nullptr, 10) ? 0 : 1;
}
