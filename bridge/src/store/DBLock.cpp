#include "DBLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

void DBLock::lock()
{
    if (m_fd != -1)
        return;
    // Never through a planted link; a lock file that is not a regular file is not used.
    const int fd = open(m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd == -1)
        return;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return;
    }
    while (flock(fd, LOCK_EX) == -1 && errno == EINTR) {
    }
    m_fd = fd;
}

void DBLock::unlock()
{
    if (m_fd == -1)
        return;
    flock(m_fd, LOCK_UN);
    close(m_fd);
    m_fd = -1;
}
