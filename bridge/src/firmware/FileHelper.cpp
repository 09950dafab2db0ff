/*
 * Opens a regular file of limited size for reading and owns its descriptor until closeFile() or
 * destruction.
 */
#include "firmware/FileHelper.h"

#include "ql_api/FlashRecords.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileHelper::FileHelper(const std::string& path)
{
    // O_NONBLOCK: a FIFO or device at the path must not hold the worker; it is refused below.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd == -1)
        return;
    struct stat info {};
    // The checks use the open descriptor, so they apply to the very file that will be read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<uint64_t>(info.st_size) > ql::flash::kMaxImageSize) {
        close(fd);
        return;
    }
    m_fd = fd;
    m_length = static_cast<uint32_t>(info.st_size);
    m_open = true;
}

FileHelper::~FileHelper()
{
    closeFile();
}

// The outcome is in `*count` alone: 0 at the end of the file, -1 on failure or when nothing is
// open.
int FileHelper::ReadFromFile(void* buffer, uint32_t size, int64_t* count)
{
    ssize_t got = -1;
    if (m_open) {
        do
            got = read(m_fd, buffer, size);
        while (got < 0 && errno == EINTR);
    }
    if (count)
        *count = got;
    return 0;
}

int64_t FileHelper::FileSeek(int64_t offset, int whence)
{
    return m_open ? static_cast<int64_t>(lseek(m_fd, static_cast<off_t>(offset), whence)) : -1;
}

void FileHelper::closeFile()
{
    // Clearing the state makes a second call harmless, as when the destructor follows an explicit
    // close.
    if (m_open)
        close(m_fd);
    m_fd = -1;
    m_open = false;
}
